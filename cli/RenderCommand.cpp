// egd render: typesets LaTeX formulas into PNG, SVG or PDF files, or measures them.
#include "Command.h"
#include "JsonReader.h"
#include "JsonWriter.h"
#include "RenderUsage.h"

#include "layout/Formula.h"
#include "qt/MathRenderer.h"

#include <QColor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

namespace {

using namespace egd::cli;

// Pixel size used when neither --size nor a batch "size" is given.
constexpr double kDefaultSize = 32;

// Same request as a batch line or the command line gives, with the texts as QString and the
// colours as QColor.
struct Job {
    QString latex;
    QString output; // empty: measure only
    double size = kDefaultSize;
    QColor color = Qt::black;
    QColor background = Qt::transparent;
};

int usageError(const std::string& message) {
    std::cerr << "egd render: " << message << "\n" << kRenderUsage;
    return kExitUsage;
}

// "transparent" is matched in any letter case. Anything else goes to QColor's string constructor,
// such as "#rrggbb" or a colour name. On failure color has already been overwritten with the
// invalid value.
bool parseColor(const QString& value, QColor& color) {
    if (value.compare(QLatin1String("transparent"), Qt::CaseInsensitive) == 0) {
        color = Qt::transparent;
        return true;
    }
    color = QColor(value);
    return color.isValid();
}

bool validSize(double size) {
    return std::isfinite(size) && size >= 1 && size <= 2048;
}

// The metrics object's members, without braces, so a batch result can add its own.
void appendMetrics(std::string& out, const egd::math::Formula& formula, double size) {
    // Values are rounded to three decimals, so 12.34567 is written as 12.346.
    const auto m = egd::MathRenderer::metrics(formula, size);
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
    for (std::size_t i = 0; i < formula.unknown.size(); ++i) {
        if (i)
            out += ',';
        // Each unknown UTF-32 string goes through QString to UTF-8.
        json::appendString(out, QString::fromStdU32String(formula.unknown[i]).toStdString());
    }
    out += ']';
}

// PDF output goes through Qt's font machinery, which wants an application object; PNG and SVG
// are painted from the font's outlines and need none, which keeps a one-shot render fast.
void ensureApplicationFor(const QString& output) {
    // An existing application ends this at once, so the static one below is built at most once.
    // The suffix test ignores case, so "OUT.PDF" counts.
    if (QGuiApplication::instance() || !output.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return;
    // A platform already chosen in the environment is kept; only an unset or empty variable is
    // set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen"); // no screen needed, and a stale DISPLAY cannot abort
    // argc and argv are static because QGuiApplication needs them valid for its whole lifetime.
    // The application itself lives until the process exits.
    static int argc = 1;
    static char name[] = "egd";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

// The application has to exist before the shared renderer writes a PDF, so it is made first.
bool write(const Job& job, QString& error) {
    ensureApplicationFor(job.output);
    return egd::MathRenderer::shared().writeFile(job.output, job.latex, job.size, job.color, job.background,
                                                 &error);
}

// Metrics are printed only after a successful write; a failed write returns the input-error code
// and prints nothing to stdout.
int runOne(const Job& job, bool printMetrics) {
    QString error;
    if (!job.output.isEmpty() && !write(job, error)) {
        std::cerr << "egd render: " << error.toStdString() << "\n";
        return kExitInputError;
    }
    if (printMetrics) {
        std::string out = "{";
        appendMetrics(out, *egd::MathRenderer::shared().layout(job.latex), job.size);
        std::cout << out << "}\n";
    }
    return kExitOk;
}

// One batch line in, one result line out: {"ok":true, …metrics, "output"} or {"ok":false,"error"}.
std::string runBatchLine(const std::string& line, bool& ok) {
    // out starts with "{" for both paths. fail closes the object with ok:false and the error, and
    // clears ok for the rest of the batch.
    std::string out = "{";
    const auto fail = [&](const std::string& message) {
        ok = false;
        json::appendKey(out, "ok");
        out += "false,";
        json::appendKey(out, "error");
        json::appendString(out, message);
        return out + "}";
    };
    // An unparsable line reports the reader's own error; a non-object gets a fixed message.
    const json::ParseResult parsed = json::Reader::parse(line);
    if (!parsed.value || parsed.value->type != json::Value::Type::object)
        return fail(parsed.value ? "a line must be a JSON object" : parsed.error);
    const json::Value& v = *parsed.value;
    Job job;
    const json::Value* latex = v.find("latex");
    if (!latex || latex->type != json::Value::Type::string)
        return fail("\"latex\" must be a string");
    job.latex = QString::fromStdString(latex->text);
    if (const json::Value* output = v.find("output")) {
        if (output->type != json::Value::Type::string)
            return fail("\"output\" must be a string");
        job.output = QString::fromStdString(output->text);
    }
    if (const json::Value* size = v.find("size")) {
        // A non-number becomes NaN, so validSize rejects it together with out-of-range values.
        job.size = size->type == json::Value::Type::number ? std::strtod(size->text.c_str(), nullptr) : NAN;
        if (!validSize(job.size))
            return fail("\"size\" must be a number of pixels from 1 to 2048");
    }
    // Absent keys keep black text on a transparent background. A present key must be a string that
    // parseColor accepts.
    for (const auto& [key, color] :
         {std::pair{"color", &job.color}, std::pair{"background", &job.background}}) {
        const json::Value* value = v.find(key);
        if (value && (value->type != json::Value::Type::string ||
                      !parseColor(QString::fromStdString(value->text), *color)))
            return fail(std::string("\"") + key + "\" is not a colour");
    }
    QString error;
    // The write comes first, so a failed line holds only ok:false and the error.
    if (!job.output.isEmpty() && !write(job, error))
        return fail(error.toStdString());
    json::appendKey(out, "ok");
    out += "true,";
    // The metrics come from a fresh layout of the LaTeX at the job's size.
    appendMetrics(out, *egd::MathRenderer::shared().layout(job.latex), job.size);
    if (!job.output.isEmpty()) {
        out += ',';
        json::appendKey(out, "output");
        json::appendString(out, job.output.toStdString());
    }
    return out + "}";
}

// "-" reads standard input and any other text is a file path. An unreadable file is a usage error
// before any output.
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
    // Blank lines give no result, and each result is flushed at once. Processing goes on after a
    // failed line.
    while (std::getline(in, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        std::cout << runBatchLine(line, allOk) << "\n" << std::flush;
    }
    return allOk ? kExitOk : kExitInputError;
}

// Options come in pairs except --help and --metrics. A repeated option overrides the earlier one,
// and an option in last place is reported as missing its value.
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
        if (i + 1 >= argc)
            return usageError("missing value for " + arg);
        const char* value = argv[++i];
        if (arg == "--latex") {
            job.latex = QString::fromUtf8(value);
            haveLatex = true;
        } else if (arg == "-o" || arg == "--output") {
            job.output = QString::fromUtf8(value);
        } else if (arg == "--batch") {
            batch = value;
        } else if (arg == "--size") {
            // end must reach the terminator, so "12px" is refused. An empty value parses as 0 and
            // fails validSize.
            char* end = nullptr;
            job.size = std::strtod(value, &end);
            if (!end || *end || !validSize(job.size))
                return usageError(std::string("--size must be a number of pixels from 1 to 2048, not '") +
                                  value + "'");
        } else if (arg == "--color") {
            // The colour is parsed straight into the job, and a bad text stops the command with a
            // usage error.
            if (!parseColor(QString::fromUtf8(value), job.color))
                return usageError(std::string("not a colour: '") + value + "'");
        } else if (arg == "--background") {
            if (!parseColor(QString::fromUtf8(value), job.background))
                return usageError(std::string("not a colour: '") + value + "'");
        } else {
            return usageError("unknown option " + arg);
        }
    }
    // In batch mode each line carries its own job, so the one-shot options are not used.
    if (!batch.empty())
        return haveLatex ? usageError("--batch takes the formulas from its input, not --latex")
                         : runBatch(batch);
    if (!haveLatex)
        return usageError("--latex is required");
    if (job.output.isEmpty() && !printMetrics)
        return usageError("-o FILE is required (or --metrics)");
    // PDF outputs take this same path; write creates the application they need.
    return runOne(job, printMetrics);
}

// The constructor registers the command under "render" with its description and runRender as its
// entry point.
const CommandRegistration registration("render", "typeset a LaTeX formula into PNG, SVG or PDF", runRender);

} // namespace
