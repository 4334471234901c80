// egd render: typesets one LaTeX formula into a PNG, SVG or PDF file.
#include "Command.h"

#include "qt/MathRenderer.h"

#include <QColor>
#include <QGuiApplication>
#include <QString>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

namespace {

using namespace egd::cli;

const char* const kUsage =
    "usage: egd render --latex TEXT [--size PX] [--color #rrggbb] [--background #rrggbb|transparent] -o FILE\n"
    "\n"
    "Typesets TEXT and writes it to FILE; the ending (.png, .svg, .pdf) picks the format.\n"
    "  --latex TEXT        the formula, without math delimiters\n"
    "  --size PX           font size in pixels (default 32)\n"
    "  --color C           text colour (default #000000)\n"
    "  --background C      background colour or 'transparent' (default transparent)\n"
    "  -o, --output FILE   the file to write\n";

int usageError(const std::string& message) {
    std::cerr << "egd render: " << message << "\n" << kUsage;
    return kExitUsage;
}

bool parseColor(const char* text, QColor& color) {
    const QString value = QString::fromUtf8(text);
    if (value.compare(QLatin1String("transparent"), Qt::CaseInsensitive) == 0) {
        color = Qt::transparent;
        return true;
    }
    color = QColor(value);
    return color.isValid();
}

int runRender(int argc, char** argv) {
    QString latex;
    QString output;
    bool haveLatex = false;
    double size = 32;
    QColor color = Qt::black;
    QColor background = Qt::transparent;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return kExitOk;
        }
        if (i + 1 >= argc)
            return usageError("missing value for " + arg);
        const char* value = argv[++i];
        if (arg == "--latex") {
            latex = QString::fromUtf8(value);
            haveLatex = true;
        } else if (arg == "-o" || arg == "--output") {
            output = QString::fromUtf8(value);
        } else if (arg == "--size") {
            char* end = nullptr;
            size = std::strtod(value, &end);
            if (!end || *end || !std::isfinite(size) || size < 1 || size > 2048)
                return usageError(std::string("--size must be a number of pixels from 1 to 2048, not '") + value + "'");
        } else if (arg == "--color") {
            if (!parseColor(value, color))
                return usageError(std::string("not a colour: '") + value + "'");
        } else if (arg == "--background") {
            if (!parseColor(value, background))
                return usageError(std::string("not a colour: '") + value + "'");
        } else {
            return usageError("unknown option " + arg);
        }
    }
    if (!haveLatex)
        return usageError("--latex is required");
    if (output.isEmpty())
        return usageError("-o FILE is required");

    // Fonts need a GUI application, but rendering to a file never needs a screen: the
    // offscreen platform also spares us a stale DISPLAY that would abort the start.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int appArgc = 1;
    char appName[] = "egd";
    char* appArgv[] = {appName, nullptr};
    QGuiApplication app(appArgc, appArgv);

    QString error;
    if (!egd::MathRenderer::shared().writeFile(output, latex, size, color, background, &error)) {
        std::cerr << "egd render: " << error.toStdString() << "\n";
        return kExitInputError;
    }
    return kExitOk;
}

const CommandRegistration registration("render", "typeset a LaTeX formula into PNG, SVG or PDF", runRender);

} // namespace
