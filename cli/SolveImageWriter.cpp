// The writer behind `egd solve --image`: the same share image as the app's, without a window.
#include "Command.h"
#include "SolveImage.h"

#include "ShareImageRenderer.h"

#include <QApplication>
#include <QImageWriter>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace egd::cli {
namespace {

bool hasDisplay() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display && *display) || (wayland && *wayland);
}

int writeSolveImage(const CalculationOutcome& outcome, const std::string& path, bool dark,
                    const TextCatalogue& texts) {
    if (!outcome.succeeded() || !outcome.solutionSteps || outcome.solutionSteps->empty())
        return kExitInputError;

    // The chart draws through the widget layer; without a display the offscreen platform serves.
    if (!hasDisplay() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int appArgc = 1;
    char appName[] = "egd";
    char* appArgv[] = {appName, nullptr};
    QApplication app(appArgc, appArgv);

    const ShareImageRenderer renderer(ShareImageStyle::standard(dark));
    const ShareImageTexts words = ShareImageTexts::from(texts);
    QImage image =
        renderer.render(*outcome.solutionSteps, outcome.chartSteps.value_or(std::vector<ChartStep>{}), words);
    // The header doubles as the picture's title for viewers that show one.
    image.setText(QStringLiteral("Title"), words.header);
    const QString file = QString::fromStdString(path);
    QImageWriter writer(file, "png");
    if (image.isNull() || !writer.write(image)) {
        std::fprintf(stderr, "egd solve: cannot write the image to '%s': %s\n", path.c_str(),
                     image.isNull() ? "the image could not be drawn"
                                    : writer.errorString().toUtf8().constData());
        return kExitInputError;
    }
    return kExitOk;
}

struct WriterRegistration {
    WriterRegistration() { solveImageWriter() = &writeSolveImage; }
};
const WriterRegistration registration;

} // namespace
} // namespace egd::cli
