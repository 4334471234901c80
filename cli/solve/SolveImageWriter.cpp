// The writer behind `egd solve --image`: the same share image as the app's, without a window.
#include "Command.h"
#include "HeadlessApp.h"
#include "SolveImage.h"

#include "ShareImageRenderer.h"
#include "ShareImageTexts.h"

#include <QImageWriter>
#include <QString>

#include <cstdio>

namespace egd::cli {
namespace {

int drawSolveImage(const CalculationOutcome& outcome, const std::string& path, bool dark,
                   const TextCatalogue& texts) {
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

int writeSolveImage(const CalculationOutcome& outcome, const std::string& path, bool dark,
                    const TextCatalogue& texts) {
    if (!outcome.succeeded() || !outcome.solutionSteps || outcome.solutionSteps->empty())
        return kExitInputError;
    return runWithQtApplication([&] { return drawSolveImage(outcome, path, dark, texts); });
}

struct WriterRegistration {
    WriterRegistration() { solveImageWriter() = &writeSolveImage; }
};
const WriterRegistration registration;

} // namespace
} // namespace egd::cli
