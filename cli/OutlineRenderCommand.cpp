// egd render in egd-render: PNG, SVG and metrics without Qt. PDF needs Qt's PDF writer, so a
// one-shot PDF is handed to egd-qt whole and a PDF line of a batch is written by it.
#include "ColorText.h"
#include "Command.h"
#include "JsonReader.h"
#include "JsonWriter.h"
#include "OutlineRenderer.h"
#include "RenderUsage.h"
#include "SiblingTool.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace egd::cli;

// Pixel size used when neither --size nor a batch "size" is given.
constexpr double kDefaultSize = 32;
constexpr const char* kQtTool = "egd-qt";

// One render request, filled from the command line by runRender or from one batch line by
// runBatchLine.
struct Job {
    std::string latex;
    std::string output; // empty: measure only
    double size = kDefaultSize;
    uint32_t color = 0xFF000000;
    uint32_t background = 0;
    // As given, for handing the job to egd-qt.
    std::string sizeText, colorText, backgroundText;
};

// One renderer for the whole process, built on first use, so every line of a batch reuses it.
OutlineRenderer& renderer() {
    static OutlineRenderer instance;
    return instance;
}

// Prints the message and the usage text to stderr; callers return the usage exit code it yields.
int usageError(const std::string& message) {
    std::cerr << "egd render: " << message << "\n" << kRenderUsage;
    return kExitUsage;
}

// NaN and infinities fail isfinite; 1 and 2048 pass, 0.5 and 4096 do not.
bool validSize(double size) {
    return std::isfinite(size) && size >= 1 && size <= 2048;
}

// Picks 1 to 4 bytes by the code point's range; U+00E9 is below 0x800, so it gives 0xC3 (0xC0 | 3)
// and 0xA9 (0x80 | 0x29).
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The metrics object's members, without braces, so a batch result can add its own.
void appendMetrics(std::string& out, const egd::math::Formula& formula, double size) {
    // Values are rounded to three decimals, so 12.34567 is written as 12.346. Ascent goes under
    // "height" and descent under "depth".
    const auto m = OutlineRenderer::metrics(formula, size);
    const auto rounded = [](double x) { return std::round(x * 1000) / 1000; };
    json::appendKey(out, "width");
    json::appendNumber(out, rounded(m.width));
    out += ',';
    json::appendKey(out, "height");
    json::appendNumber(out, rounded(m.ascent));
    out += ',';
    json::appendKey(out, "depth");
    json::appendNumber(out, rounded(m.descent));
    out += ',';
    json::appendKey(out, "unknown");
    out += '[';
    // Each unknown entry, a UTF-32 string, is turned into UTF-8 and written as one JSON string.
    for (std::size_t i = 0; i < formula.unknown.size(); ++i) {
        if (i)
            out += ',';
        std::string text;
        for (char32_t c : formula.unknown[i])
            appendUtf8(text, c);
        json::appendString(out, text);
    }
    out += ']';
}

// A file type this program does not write (PDF), by egd-qt in a process of its own.
bool writeWithQtTool(const Job& job, std::string& error) {
    // Output and LaTeX are always passed. Size, colour and background are passed only when their
    // text was kept, so egd-qt parses the very texts the batch line gave.
    std::vector<std::string> args = {"render", "--latex", job.latex, "-o", job.output};
    for (const auto& [option, text] :
         {std::pair{"--size", &job.sizeText}, std::pair{"--color", &job.colorText},
          std::pair{"--background", &job.backgroundText}})
        if (!text->empty()) {
            args.emplace_back(option);
            args.push_back(*text);
        }
    std::string errorText;
    if (runSibling(kQtTool, args, errorText) == kExitOk)
        return true;
    // Its message is the line it prefixes; Qt may add warnings of its own around it.
    for (const std::string prefix : {"\negd render: ", "\negd: "}) {
        // The newline put in front lets a prefix match at the very start of the text as well as
        // after a line.
        const std::size_t at = ("\n" + errorText).find(prefix);
        if (at != std::string::npos) {
            // start is an index in errorText itself: the one-character shift from the added
            // newline cancels the prefix's own newline. With "w\negd render: bad\n" the match is
            // at 2, start is 14, and error becomes "bad". A message with no later newline runs to
            // the end.
            const std::size_t start = at + prefix.size() - 1;
            error = errorText.substr(start, errorText.find('\n', start) - start);
            return false;
        }
    }
    // No known prefix in egd-qt's output, so a plain message naming the file.
    error = "cannot write " + job.output;
    return false;
}

bool write(const Job& job, std::string& error) {
    // The suffix alone picks the writer: "pdf" goes to egd-qt and every other suffix goes to the
    // outline renderer.
    if (fileSuffix(job.output) == "pdf")
        return writeWithQtTool(job, error);
    return renderer().writeFile(job.output, job.latex, job.size, job.color, job.background, error);
}

// Metrics are printed only after a successful write; a failed write returns the input-error code
// and prints nothing to stdout.
int runOne(const Job& job, bool printMetrics) {
    std::string error;
    if (!job.output.empty() && !write(job, error)) {
        std::cerr << "egd render: " << error << "\n";
        return kExitInputError;
    }
    if (printMetrics) {
        std::string out = "{";
        // The metrics come from a fresh layout of the LaTeX at the job's size.
        appendMetrics(out, *renderer().layout(job.latex), job.size);
        std::cout << out << "}\n";
    }
    return kExitOk;
}

// One batch line in, one result line out: {"ok":true, …metrics, "output"} or {"ok":false,"error"}.
std::string runBatchLine(const std::string& line, bool& ok) {
    // out starts with "{" for both paths. fail appends ok:false and the error and closes the
    // object; it also clears ok, which then stays false for the rest of the batch.
    std::string out = "{";
    const auto fail = [&](const std::string& message) {
        ok = false;
        json::appendKey(out, "ok");
        out += "false,";
        json::appendKey(out, "error");
        json::appendString(out, message);
        return out + "}";
    };
    // An unparsable line reports the reader's own error; a parsed value that is not an object gets
    // a fixed message.
    const json::ParseResult parsed = json::Reader::parse(line);
    if (!parsed.value || parsed.value->type != json::Value::Type::object)
        return fail(parsed.value ? "a line must be a JSON object" : parsed.error);
    const json::Value& v = *parsed.value;
    Job job;
    const json::Value* latex = v.find("latex");
    if (!latex || latex->type != json::Value::Type::string)
        return fail("\"latex\" must be a string");
    job.latex = latex->text;
    if (const json::Value* output = v.find("output")) {
        if (output->type != json::Value::Type::string)
            return fail("\"output\" must be a string");
        job.output = output->text;
    }
    if (const json::Value* size = v.find("size")) {
        // A non-number "size" becomes NaN, so the one validSize check rejects it along with
        // out-of-range numbers.
        job.size = size->type == json::Value::Type::number ? std::strtod(size->text.c_str(), nullptr) : NAN;
        if (!validSize(job.size))
            return fail("\"size\" must be a number of pixels from 1 to 2048");
        job.sizeText = size->text;
    }
    // Both keys are handled the same way. An absent key keeps the default, and a non-string or
    // unparsable value fails the line. Otherwise the parsed colour and its text are both stored.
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
    std::string error;
    // The write comes before any success member is appended, so a failed line carries only
    // ok:false and the error.
    if (!job.output.empty() && !write(job, error))
        return fail(error);
    json::appendKey(out, "ok");
    out += "true,";
    // A measure-only line has no "output" key; a written one names its path after the metrics.
    appendMetrics(out, *renderer().layout(job.latex), job.size);
    if (!job.output.empty()) {
        out += ',';
        json::appendKey(out, "output");
        json::appendString(out, job.output);
    }
    return out + "}";
}

// "-" reads standard input and any other text is a file path. A file that cannot be opened is a
// usage error before any result is printed.
int runBatch(const std::string& source) {
    std::ifstream file;
    if (source != "-") {
        file.open(source);
        if (!file)
            return usageError("cannot read " + source);
    }
    std::istream& in = source == "-" ? std::cin : file;
    bool allOk = true;
    std::string line;
    while (std::getline(in, line)) {
        // Lines of only spaces, tabs or carriage returns give no result line, so results match the
        // non-blank input lines one to one.
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        // Flushed per line, so a reader feeding lines through a pipe gets each result as soon as
        // it is made.
        std::cout << runBatchLine(line, allOk) << "\n" << std::flush;
    }
    // Every line runs even after a failure; the exit code only tells whether all of them
    // succeeded.
    return allOk ? kExitOk : kExitInputError;
}

// --help exits at once and --metrics is a flag. Every other option takes the next argument as its
// value. A repeated option overrides the earlier one.
int runRender(int argc, char** argv) {
    Job job;
    bool haveLatex = false;
    bool printMetrics = false;
    std::string batch;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kRenderUsage;
            return kExitOk;
        }
        if (arg == "--metrics") {
            printMetrics = true;
            continue;
        }
        // An option in last place, even an unknown one, is reported as missing its value.
        if (i + 1 >= argc)
            return usageError("missing value for " + arg);
        const char* value = argv[++i];
        if (arg == "--latex") {
            job.latex = value;
            haveLatex = true;
        } else if (arg == "-o" || arg == "--output") {
            job.output = value;
        } else if (arg == "--batch") {
            batch = value;
        } else if (arg == "--size") {
            char* end = nullptr;
            // end must reach the terminator, so "12px" is refused. An empty value parses as 0 and
            // fails validSize.
            job.size = std::strtod(value, &end);
            if (!end || *end || !validSize(job.size))
                return usageError(std::string("--size must be a number of pixels from 1 to 2048, not '") +
                                  value + "'");
        } else if (arg == "--color" || arg == "--background") {
            const auto color = parseColorText(value);
            if (!color)
                return usageError(std::string("not a colour: '") + value + "'");
            (arg == "--color" ? job.color : job.background) = *color;
        } else {
            return usageError("unknown option " + arg);
        }
    }
    // In batch mode each line carries its own job, so --size, --color, --background, -o and
    // --metrics are not used.
    if (!batch.empty())
        return haveLatex ? usageError("--batch takes the formulas from its input, not --latex")
                         : runBatch(batch);
    if (!haveLatex)
        return usageError("--latex is required");
    // At least one of writing and measuring must be asked for.
    if (job.output.empty() && !printMetrics)
        return usageError("-o FILE is required (or --metrics)");
    // The command's arguments are the process's from the second on, so egd-qt gets them whole.
    if (fileSuffix(job.output) == "pdf")
        return execSibling(kQtTool, argv - 1);
    // Every non-PDF output, and a measure-only job, is handled in this process.
    return runOne(job, printMetrics);
}

// The constructor registers the command under "render" with its one-line description and runRender
// as its entry point.
const CommandRegistration registration("render", "typeset a LaTeX formula into PNG, SVG or PDF", runRender);

} // namespace
