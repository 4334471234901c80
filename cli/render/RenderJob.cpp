/*
 * Carries out the `egd render` flow without Qt: parseRenderArguments fills a RenderRequest, and
 * runRenderRequest sends it to speech output, one job (runRenderJob) or a batch (runRenderBatch).
 * Each job asks the RenderBackend, in order, for incompleteness, then write, then appendMetrics. A
 * batch reads its input line by line; each line is parsed by parseRenderBatchLine into a fresh
 * RenderJob and answered by one JSON line on standard output. formulaMetrics and appendMetrics
 * turn a laid-out formula into the JSON fields that both paths print.
 */
#include "RenderJob.h"

#include "BoundedLines.h"
#include "ColorText.h"
#include "Command.h"
#include "JsonReader.h"
#include "JsonWriter.h"
#include "RenderUsage.h"
#include "speech/SpokenMath.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <tuple>
#include <utility>

namespace egd::cli {
namespace {

// NaN and infinities fail isfinite; both bounds are inclusive.
bool validSize(double size) {
    return std::isfinite(size) && size >= 1 && size <= 2048;
}

// Always ends in '}', which runBatchLine replaces with ',' to add metrics.
std::string batchFailure(const std::string& message) {
    std::string out = "{";
    json::appendKey(out, "ok");
    out += "false,";
    json::appendKey(out, "error");
    json::appendString(out, message);
    return out + "}";
}

std::string utf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text)
        json::appendUtf8(out, c);
    return out;
}

// {"ok":true, …metrics, "output"}, {"ok":false,"error", …metrics} for a formula not read in full,
// or {"ok":false,"error"}. `exitCode` is raised to the line's.
std::string runBatchLine(const std::string& line, int& exitCode, bool lenient, const RenderBackend& backend) {
    RenderJob job;
    std::string error;
    if (!parseRenderBatchLine(line, job, error)) {
        // A bad line sets an input error over any earlier code, while incompleteness below is
        // recorded only if no earlier line failed.
        exitCode = kExitInputError;
        return batchFailure(error);
    }
    // Lenient jobs skip the check, leaving missing empty.
    const std::string missing = lenient ? std::string() : backend.incompleteness(job);
    if (!missing.empty()) {
        if (exitCode == kExitOk)
            exitCode = kExitIncomplete;
        std::string out = batchFailure(missing);
        out.back() = ',';
        backend.appendMetrics(out, job);
        return out + "}";
    }
    // A job without output is only measured.
    if (!job.output.empty() && !backend.write(job, error)) {
        exitCode = kExitInputError;
        return batchFailure(error);
    }
    std::string out = "{";
    json::appendKey(out, "ok");
    out += "true,";
    backend.appendMetrics(out, job);
    if (!job.output.empty()) {
        out += ',';
        json::appendKey(out, "output");
        json::appendString(out, job.output);
    }
    return out + "}";
}

} // namespace

namespace {

// The formula from a file or "-" (standard input), at most one read past the bound, so that a
// longer one is refused as such.
bool readFormula(const std::string& source, std::string& latex, std::string& error) {
    // "-" reads standard input, which is never closed here.
    std::FILE* in = source == "-" ? stdin : std::fopen(source.c_str(), "rb");
    if (!in) {
        error = "cannot read " + source + ": " + std::strerror(errno);
        return false;
    }
    latex.clear();
    char buffer[1 << 14];
    std::size_t got;
    // Stops once the text is over the bound, having read at most one buffer past it: at 65536
    // bytes one more read adds up to 16384, so formulaTooLong sees the excess.
    while (latex.size() <= kMaxFormulaBytes && (got = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        latex.append(buffer, got);
    // Checked before fclose; reaching end of file is not a failure.
    const bool failed = std::ferror(in);
    if (in != stdin)
        std::fclose(in);
    if (failed)
        error = "cannot read " + source;
    return !failed;
}

} // namespace

std::string formulaTooLong(const std::string& latex) {
    if (latex.size() <= kMaxFormulaBytes)
        return {};
    return "the formula is longer than " + std::to_string(kMaxFormulaBytes) + " bytes";
}

// Both sides and the total must fit: 9000 x 9000 is 81,000,000 pixels, over 1 << 26 = 67,108,864,
// even when maxSide allows 9000.
std::string imageTooLarge(double width, double height, int maxSide) {
    if (std::isfinite(width) && std::isfinite(height) && width <= maxSide && height <= maxSide &&
        width * height <= double(kMaxImagePixels))
        return {};
    const auto pixels = [](double extent) {
        return std::isfinite(extent) ? std::to_string(static_cast<long long>(std::ceil(extent))) : "endless";
    };
    return "the formula is too large for an image: " + pixels(width) + " x " + pixels(height) +
           " pixels, at most " + std::to_string(maxSide) + " a side and " + std::to_string(kMaxImagePixels) +
           " in all";
}

int renderUsageError(const std::string& message) {
    std::cerr << "egd render: " << message << "\n" << kRenderUsage;
    return kExitUsage;
}

bool parseRenderArguments(int argc, char** argv, RenderRequest& request, int& exitCode) {
    RenderJob& job = request.job;
    bool haveLatex = false;
    // Sets the exit code and returns false, so each caller can return it in one step.
    const auto answer = [&](int code) {
        exitCode = code;
        return false;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kRenderUsage;
            return answer(kExitOk);
        }
        if (arg == "--metrics") {
            request.printMetrics = true;
            continue;
        }
        if (arg == "--speech") {
            request.printSpeech = true;
            continue;
        }
        if (arg == "--lenient") {
            request.lenient = true;
            continue;
        }
        // Every option not handled above takes the next argument as its value, so an unknown
        // option in last place is reported as missing a value.
        if (i + 1 >= argc)
            return answer(renderUsageError("missing value for " + arg));
        const char* value = argv[++i];
        if (arg == "--latex") {
            job.latex = value;
            haveLatex = true;
        } else if (arg == "--latex-file") {
            std::string error;
            if (!readFormula(value, job.latex, error))
                return answer(renderUsageError(error));
            haveLatex = true;
        } else if (arg == "-o" || arg == "--output") {
            job.output = value;
        } else if (arg == "--batch") {
            request.batch = value;
        } else if (arg == "--size") {
            char* end = nullptr;
            // "32px" fails on the trailing text; an empty value passes the end check but parses as
            // 0 and fails validSize.
            job.size = std::strtod(value, &end);
            if (!end || *end || !validSize(job.size))
                return answer(renderUsageError(
                    std::string("--size must be a number of pixels from 1 to 2048, not '") + value + "'"));
            // A repeated option overrides the earlier one.
            job.sizeText = value;
        } else if (arg == "--color" || arg == "--background") {
            const auto color = parseColorText(value);
            if (!color)
                return answer(renderUsageError(std::string("not a colour: '") + value + "'"));
            const bool foreground = arg == "--color";
            (foreground ? job.color : job.background) = *color;
            (foreground ? job.colorText : job.backgroundText) = value;
        } else {
            return answer(renderUsageError("unknown option " + arg));
        }
    }
    // Batch lines each start from a default RenderJob in runBatchLine, so the job options read
    // here do not reach them.
    if (!request.batch.empty()) {
        if (haveLatex)
            return answer(renderUsageError("--batch takes the formulas from its input, not --latex"));
        return true;
    }
    if (!haveLatex)
        return answer(renderUsageError("--latex is required"));
    // Reported as an input error, without the usage text.
    if (const std::string tooLong = formulaTooLong(job.latex); !tooLong.empty()) {
        std::cerr << "egd render: " << tooLong << "\n";
        return answer(kExitInputError);
    }
    // A single job must produce a file, metrics or speech.
    if (job.output.empty() && !request.printMetrics && !request.printSpeech)
        return answer(renderUsageError("-o FILE is required (or --metrics, --speech)"));
    return true;
}

bool parseRenderBatchLine(const std::string& line, RenderJob& job, std::string& error) {
    const auto fail = [&](const std::string& message) {
        error = message;
        return false;
    };
    const json::ParseResult parsed = json::Reader::parse(line);
    if (!parsed.value || parsed.value->type != json::Value::Type::object)
        return fail(parsed.value ? "a line must be a JSON object" : parsed.error);
    const json::Value& v = *parsed.value;
    const json::Value* latex = v.find("latex");
    if (!latex || latex->type != json::Value::Type::string)
        return fail("\"latex\" must be a string");
    job.latex = latex->text;
    if (const std::string tooLong = formulaTooLong(job.latex); !tooLong.empty())
        return fail(tooLong);
    if (const json::Value* output = v.find("output")) {
        if (output->type != json::Value::Type::string)
            return fail("\"output\" must be a string");
        job.output = output->text;
    }
    if (const json::Value* size = v.find("size")) {
        // A size that is not a JSON number becomes NaN, so validSize rejects it with the same
        // message.
        job.size = size->type == json::Value::Type::number ? std::strtod(size->text.c_str(), nullptr) : NAN;
        if (!validSize(job.size))
            return fail("\"size\" must be a number of pixels from 1 to 2048");
        job.sizeText = size->text;
    }
    // Both colour keys share one check; the pointers select which fields each one fills, and
    // absent keys keep the defaults.
    for (const auto& [key, color, text] : {std::tuple{"color", &job.color, &job.colorText},
                                           std::tuple{"background", &job.background, &job.backgroundText}}) {
        const json::Value* value = v.find(key);
        if (!value)
            continue;
        const auto parsedColor =
            value->type == json::Value::Type::string ? parseColorText(value->text) : std::nullopt;
        if (!parsedColor)
            return fail(std::string("\"") + key + "\" is not a colour");
        *color = *parsedColor;
        *text = value->text;
    }
    return true;
}

FormulaMetrics formulaMetrics(const math::Formula& formula, double size, double margin) {
    const double unit = formula.pixelsPerUnit(size);
    // Box lengths are scaled from formula units to pixels by pixelsPerUnit.
    FormulaMetrics m{formula.box.width * unit, formula.box.height * unit, formula.box.depth * unit, {},
                     formula.unknown,          formula.problems};
    const auto frame = formula.imageFrame(size, margin);
    m.margin[0] = frame.top;
    // Right and bottom margins are what is left of the frame: a frame 100 wide with left 4 and
    // width 90 gives a right margin of 6.
    m.margin[1] = frame.width - frame.left - m.width;
    m.margin[2] = frame.height - frame.top - m.height - m.depth;
    m.margin[3] = frame.left;
    return m;
}

void appendMetrics(std::string& out, const FormulaMetrics& m) {
    // Rounds to thousandths: 12.34567 prints as 12.346.
    const auto rounded = [](double x) { return std::round(x * 1000) / 1000; };
    json::appendKey(out, "width");
    json::appendNumber(out, rounded(m.width));
    out += ',';
    json::appendKey(out, "height");
    json::appendNumber(out, rounded(m.height));
    out += ',';
    json::appendKey(out, "depth");
    json::appendNumber(out, rounded(m.depth));
    out += ',';
    json::appendKey(out, "margin");
    out += '[';
    for (int side = 0; side < 4; ++side) {
        if (side)
            out += ',';
        json::appendNumber(out, rounded(m.margin[side]));
    }
    out += "],";
    for (const auto& [key, list] : {std::pair{"unknown", &m.unknown}, std::pair{"errors", &m.errors}}) {
        // Only "errors" needs a comma before it, since "unknown" follows the "]," of the margin.
        if (*key == 'e')
            out += ',';
        json::appendKey(out, key);
        out += '[';
        for (std::size_t i = 0; i < list->size(); ++i) {
            if (i)
                out += ',';
            json::appendString(out, utf8((*list)[i]));
        }
        out += ']';
    }
}

std::string incompleteness(const std::vector<std::u32string>& unknown,
                           const std::vector<std::u32string>& errors) {
    std::string out;
    // Unknown pieces join with ", " after "unknown "; errors join with "; ", with no prefix if
    // they come first.
    for (const std::u32string& text : unknown)
        out += (out.empty() ? "unknown " : ", ") + utf8(text);
    for (const std::u32string& text : errors)
        out += (out.empty() ? "" : "; ") + utf8(text);
    return out;
}

int runRenderJob(RenderJob job, bool printMetrics, bool lenient, const RenderBackend& backend) {
    std::string error;
    const std::string missing = lenient ? std::string() : backend.incompleteness(job);
    if (!missing.empty()) {
        // Nothing is drawn from a formula that was not read in full: the file would look like success.
        if (printMetrics) {
            std::string out = "{";
            backend.appendMetrics(out, job);
            std::cout << out << "}\n";
        }
        std::cerr << "egd render: cannot typeset the formula: " << missing
                  << " (--lenient draws what can be read)\n";
        return kExitIncomplete;
    }
    // On a write failure no metrics are printed.
    if (!job.output.empty() && !backend.write(job, error)) {
        std::cerr << "egd render: " << error << "\n";
        return kExitInputError;
    }
    if (printMetrics) {
        std::string out = "{";
        backend.appendMetrics(out, job);
        std::cout << out << "}\n";
    }
    return kExitOk;
}

int runRenderBatch(const std::string& source, bool lenient, const RenderBackend& backend) {
    std::FILE* in = source == "-" ? stdin : std::fopen(source.c_str(), "rb");
    if (!in)
        return renderUsageError("cannot read " + source + ": " + std::strerror(errno));
    int exitCode = kExitOk;
    std::size_t lineNumber = 0;
    // A line over the bound gets an error result but reading goes on; each result is flushed so a
    // reader sees it as soon as it is made.
    const bool read = readBoundedLines(in, [&](std::string_view line, bool tooLong) {
        ++lineNumber;
        if (tooLong) {
            exitCode = kExitInputError;
            std::cout << batchFailure("line " + std::to_string(lineNumber) + " is longer than " +
                                      std::to_string(kMaxLineBytes) + " bytes")
                      << "\n"
                      << std::flush;
            return;
        }
        // Blank lines get no result but are still counted, so reported line numbers match the
        // input.
        if (line.find_first_not_of(" \t\r") == std::string_view::npos)
            return;
        std::cout << runBatchLine(std::string(line), exitCode, lenient, backend) << "\n" << std::flush;
    });
    if (in != stdin)
        std::fclose(in);
    // A read failure overrides any exit code the lines set.
    if (!read) {
        std::cerr << "egd render: cannot read " << source << "\n";
        return kExitInputError;
    }
    return exitCode;
}

int runRenderRequest(const RenderRequest& request, const RenderBackend& backend) {
    // A batch ignores the speech and metrics flags.
    if (!request.batch.empty())
        return runRenderBatch(request.batch, request.lenient, backend);
    if (request.printSpeech) {
        // Speech alone returns before the incompleteness check, so it succeeds for any formula.
        std::cout << math::spokenLatex(request.job.latex) << "\n";
        if (request.job.output.empty() && !request.printMetrics)
            return kExitOk;
    }
    return runRenderJob(request.job, request.printMetrics, request.lenient, backend);
}

} // namespace egd::cli
