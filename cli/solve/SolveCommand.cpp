// `egd solve`: one calculation from options, or many from JSON Lines.
#include "BatchLine.h"
#include "BoundedLines.h"
#include "Command.h"
#include "SolveImage.h"
#include "SolveOutput.h"
#include "VersionText.h"
#include "solver/Solve.h"
#include "speech/SpokenMath.h"
#include "text/LanguageCodes.h"
#include "text/StringTables.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace egd::cli {
namespace {

constexpr const char* kUsage =
    "usage: egd solve --mode factor|rate|percentage|0|1|2 [--growth TEXT] [--n0 TEXT]\n"
    "                 [--nt TEXT] [--t TEXT] [--format text|latex|json]\n"
    "                 [--image FILE.png [--appearance light|dark]] [--pdf FILE.pdf]\n"
    "                 [--lang CODE] [--speech]\n"
    "       egd solve --batch FILE|- [--format json] [--lang CODE]\n"
    "\n"
    "Solves N(t) = N0 * a^t for the one quantity left out. --growth is the factor a, the rate r\n"
    "(a = 1 + r) or the percentage p (a = 1 + p/100), as --mode says. Texts are typed as on the\n"
    "keypad: 3/4, 2.5, 2π, e.\n"
    "\n"
    "  --format text   numbered steps with their LaTeX, then the result (default)\n"
    "  --speech        with --format text: each step's spoken form under its LaTeX, as a\n"
    "                  screen reader reads it (in the language of --lang)\n"
    "  --format latex  one cleaned LaTeX line per step\n"
    "  --format json   one JSON object\n"
    "  --image FILE    also draws the solution as one tall PNG image, as the app shares it\n"
    "  --appearance A  light (default) or dark colours for --image\n"
    "  --pdf FILE      also writes the whole solution as a PDF document: every step, the\n"
    "                  chart, the result; A4, or Letter where LC_PAPER or LANG names a region\n"
    "                  that uses it\n"
    "  --lang CODE     language of the step titles, messages, image texts and the words of\n"
    "                  --pdf: de, zh, ja, en, es, ko, pt, ru, fr, id or hi (default: from\n"
    "                  LANGUAGE, LC_ALL, LC_MESSAGES, LANG; English otherwise); numbers keep\n"
    "                  the decimal point\n"
    "  --batch FILE    JSON Lines in ({\"mode\", \"growth\", \"n0\", \"nt\", \"t\"}), JSON Lines out;\n"
    "                  '-' reads standard input\n"
    "\n"
    "exit codes: 0 solved, 2 input error (reported in the output) or --image or --pdf could not\n"
    "be written (the reason on standard error), 64 usage error, 69 the program that draws\n"
    "--image and --pdf (egd-qt) could not be started\n";

enum class Format { text, latex, json };

// Control characters of an argument would break the one-line message.
std::string printable(std::string_view text) {
    std::string out;
    // At most 200 bytes are kept, and bytes below 0x20 and DEL become '?': "a\tb" prints as a?b.
    // Bytes of 0x80 and above pass through, so UTF-8 text stays readable.
    for (char c : text.substr(0, 200))
        out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? '?' : c;
    return out;
}

int usageError(const std::string& message) {
    std::fprintf(stderr, "egd solve: %s (try 'egd solve --help')\n", message.c_str());
    return kExitUsage;
}

void writeAll(std::FILE* stream, const std::string& text) {
    // fwrite writes the exact byte count, so text with embedded NUL bytes is not cut short as it
    // would be with fputs.
    std::fwrite(text.data(), 1, text.size(), stream);
}

// The JSON "message" of an input error, in the chosen language; none for a solved problem.
std::optional<std::string> messageOf(const CalculationOutcome& outcome, const TextCatalogue& texts) {
    // A solved outcome gets no message, so its JSON object has no "message" member at all.
    if (outcome.succeeded())
        return std::nullopt;
    return errorMessage(outcome, texts);
}

int runBatch(const std::string& path, const std::shared_ptr<const TextCatalogue>& texts) {
    // "-" means standard input; any other path is opened in binary mode, and only that file is
    // closed afterwards.
    std::FILE* in = path == "-" ? stdin : std::fopen(path.c_str(), "rb");
    if (!in)
        return usageError("cannot open '" + printable(path) + "': " + std::strerror(errno));

    bool allSolved = true;
    std::string out;
    std::size_t lineNumber = 0;
    // Called once per line read. The line number also counts blank and overlong lines, so a
    // reported number matches the line in the input.
    const auto finishLine = [&](std::string_view line, bool lineTooLong) {
        ++lineNumber;
        if (lineTooLong) {
            appendBatchLineError(out, "invalidBatchLine",
                                 "line " + std::to_string(lineNumber) + " is longer than " +
                                     std::to_string(kMaxLineBytes) + " bytes");
            out += '\n';
            allSolved = false;
        } else if (line.find_first_not_of(" \t") != std::string::npos) {
            // On a bad line, readBatchLine has already written its error object, so either branch
            // ends with exactly one newline below.
            if (auto request = readBatchLine(line, out)) {
                // The parsed request carries no catalogue, so the one chosen for the command is
                // set here before solving.
                request->texts = texts;
                const CalculationOutcome outcome = solve(*request);
                // One failing line makes the exit status an input error, but the remaining lines
                // are still solved.
                allSolved = allSolved && outcome.succeeded();
                appendJson(out, outcome, messageOf(outcome, *texts));
            } else {
                allSolved = false;
            }
            out += '\n';
        }
        // Output is flushed whenever 65536 bytes have piled up, so a long batch does not hold all
        // its results in memory.
        if (out.size() >= (1 << 16)) {
            writeAll(stdout, out);
            out.clear();
        }
    };
    // The results gathered before a read failure are still written out, and only after that is the
    // failure reported as a usage error.
    const bool readFailed = !readBoundedLines(in, finishLine);
    if (in != stdin)
        std::fclose(in);
    writeAll(stdout, out);
    std::fflush(stdout);
    if (readFailed)
        return usageError("cannot read '" + printable(path) + "'");
    // Returns the input-error status if any line failed to parse, was too long or did not solve.
    return allSolved ? kExitOk : kExitInputError;
}

int run(int argc, char** argv) {
    std::optional<std::string> modeText, batchPath, formatText, imagePath, pdfPath, appearanceText,
        languageText;
    CalculationRequest request = emptyRequest();
    bool anyField = false;
    bool speech = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // --speech, --help and --version take no value and are checked before name=value
        // splitting. --help and --version return at once, skipping every later check.
        if (arg == "--speech") {
            speech = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return kExitOk;
        }
        if (arg == "--version") {
            std::fputs(kVersionText, stdout);
            return kExitOk;
        }
        std::string_view name = arg, value;
        bool inlineValue = false;
        // Only options starting with "--" are split at '=': "--mode=rate" gives the value "rate",
        // and "--n0=" gives an empty value that counts as given.
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            inlineValue = true;
        }
        static constexpr std::array<const char*, 4> kFieldOptions = {"--growth", "--n0", "--nt", "--t"};
        const bool known = name == "--mode" || name == "--format" || name == "--batch" || name == "--image" ||
                           name == "--pdf" || name == "--appearance" || name == "--lang" ||
                           std::find(kFieldOptions.begin(), kFieldOptions.end(), name) != kFieldOptions.end();
        if (!known)
            return usageError("unknown option '" + printable(arg) + "'");
        // The next argument is taken as the value even if it looks like an option, so "--n0 --t"
        // sets n0 to the text "--t".
        if (!inlineValue) {
            if (i + 1 >= argc)
                return usageError("option '" + std::string(name) + "' needs a value");
            value = argv[++i];
        }
        // A repeated option overwrites the earlier value.
        if (name == "--mode")
            modeText = std::string(value);
        else if (name == "--format")
            formatText = std::string(value);
        else if (name == "--batch")
            batchPath = std::string(value);
        else if (name == "--image")
            imagePath = std::string(value);
        else if (name == "--pdf")
            pdfPath = std::string(value);
        else if (name == "--appearance")
            appearanceText = std::string(value);
        else if (name == "--lang")
            languageText = std::string(value);
        else
            for (std::size_t f = 0; f < kFieldOptions.size(); ++f)
                if (name == kFieldOptions[f]) {
                    request.fields[f].text = std::string(value);
                    // Set even for an empty value, so "--t=" still conflicts with --batch.
                    anyField = true;
                }
    }

    Format format = Format::text;
    // Checked before the format is parsed, so "--speech --format bogus" reports the speech
    // conflict first.
    if (speech && ((formatText && *formatText != "text") || batchPath))
        return usageError("--speech goes with --format text");
    if (formatText) {
        if (*formatText == "text")
            format = Format::text;
        else if (*formatText == "latex")
            format = Format::latex;
        else if (*formatText == "json")
            format = Format::json;
        else
            return usageError("unknown format '" + printable(*formatText) + "' (text, latex or json)");
    }

    // Only a language given as an option is checked; without one, the environment's preferred code
    // is used.
    if (languageText && !LanguageCodes::isSupported(*languageText))
        return usageError("unknown language '" + printable(*languageText) +
                          "' (de, zh, ja, en, es, ko, pt, ru, fr, id or hi)");
    const std::string language =
        languageText ? *languageText : LanguageCodes::preferred(LanguageCodes::fromEnvironment());
    const std::shared_ptr<const TextCatalogue> texts = StringTables::catalogue(language);

    if (appearanceText && !imagePath)
        return usageError("--appearance goes with --image");
    if (appearanceText && *appearanceText != "light" && *appearanceText != "dark")
        return usageError("unknown appearance '" + printable(*appearanceText) + "' (light or dark)");
    if (imagePath && imagePath->empty())
        return usageError("--image needs a file name");
    // The writer pointer stays null unless a registration elsewhere sets it, so --image is refused
    // before anything is solved.
    if (imagePath && !solveImageWriter())
        return usageError("--image is not available in this build");
    if (pdfPath && pdfPath->empty())
        return usageError("--pdf needs a file name");
    if (pdfPath && !solvePdfWriter())
        return usageError("--pdf is not available in this build");

    // --format json is the only explicit format a batch accepts; without --format the batch also
    // writes JSON Lines.
    if (batchPath) {
        if (imagePath)
            return usageError("--image draws one solution, not a batch");
        if (pdfPath)
            return usageError("--pdf writes one solution, not a batch");
        if (modeText || anyField)
            return usageError("--batch takes the problems from its lines, not from options");
        if (formatText && format != Format::json)
            return usageError("--batch writes JSON Lines only");
        return runBatch(*batchPath, texts);
    }

    if (!modeText)
        return usageError("missing --mode");
    // The mode is parsed only after the batch branch, so a batch needs no --mode.
    const auto mode = parseMode(*modeText);
    if (!mode)
        return usageError("unknown mode '" + printable(*modeText) +
                          "' (factor, rate, percentage, 0, 1 or 2)");
    request.mode = *mode;
    request.texts = texts;

    const CalculationOutcome outcome = solve(request);
    std::string out;
    switch (format) {
    case Format::text: {
        // The catalogue gives back an empty text or the key itself for a word it lacks; both count
        // as missing here.
        const math::SpeechWords words([texts](std::string_view key) -> std::optional<std::string> {
            std::string text = texts->localized(std::string(key), {});
            return text.empty() || text == key ? std::nullopt : std::optional<std::string>(std::move(text));
        });
        const auto speak = [&words](const std::string& latex) { return math::spokenLatex(latex, words); };
        // An empty function is passed without --speech, so appendText adds no spoken lines.
        appendText(out, outcome, *texts,
                   speech ? std::function<std::string(const std::string&)>(speak) : nullptr);
        break;
    }
    case Format::latex:
        appendLatex(out, outcome);
        break;
    case Format::json:
        appendJson(out, outcome, messageOf(outcome, *texts));
        out += '\n';
        break;
    }
    // The error lines are printed first. A failed problem then returns before any image or PDF is
    // written.
    writeAll(stdout, out);
    if (!outcome.succeeded())
        return kExitInputError;
    // Flushed so the solution text reaches standard output before the writers run and report their
    // own errors.
    std::fflush(stdout);
    if (imagePath) {
        // A non-zero status from the image writer stops the run, so no PDF is attempted after a
        // failed image.
        if (const int code =
                solveImageWriter()(outcome, *imagePath, appearanceText && *appearanceText == "dark", *texts))
            return code;
    }
    // The PDF writer's status becomes the command's exit status.
    if (pdfPath)
        return solvePdfWriter()(outcome, *pdfPath, language);
    return kExitOk;
}

// A namespace-scope object that registers the command "solve" with run during static
// initialisation.
const CommandRegistration registration("solve", "solve N(t) = N0 * a^t for the missing quantity", run);

} // namespace
} // namespace egd::cli
