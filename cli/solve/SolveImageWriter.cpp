// The writer behind `egd solve --image`: the same share image as the app's, without a window.
#include "Command.h"
#include "HeadlessApp.h"
#include "OutputFile.h"
#include "SolveImage.h"

#include "ShareImageRenderer.h"
#include "ShareImageTexts.h"

#include <QBuffer>
#include <QImageWriter>
#include <QString>

#include <cstdio>

namespace egd::cli {
namespace {

// Encodes the PNG into a memory buffer first, so a drawing or encoding failure leaves no file
// behind. Each failure sets an error message that is printed below with the input-error status.
// The solution steps are dereferenced without a check, which relies on writeSolveImage having
// refused an outcome without them.
int drawSolveImage(const CalculationOutcome& outcome, const std::string& path, bool dark,
                   const TextCatalogue& texts) {
    const ShareImageRenderer renderer(ShareImageStyle::standard(dark));
    const ShareImageTexts words = ShareImageTexts::from(texts);
    QImage image =
        renderer.render(*outcome.solutionSteps, outcome.chartSteps.value_or(std::vector<ChartStep>{}), words);
    // The header doubles as the picture's title for viewers that show one.
    image.setText(QStringLiteral("Title"), words.header);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    std::string error;
    if (image.isNull())
        error = "cannot write " + path + ": the image could not be drawn";
    else if (!writer.write(image))
        error = "cannot write " + path + ": " + writer.errorString().toStdString();
    else if (writeOutputFile(path, std::string_view(bytes.constData(), std::size_t(bytes.size())), error))
        return kExitOk;
    std::fprintf(stderr, "egd solve: %s\n", error.c_str());
    return kExitInputError;
}

int writeSolveImage(const CalculationOutcome& outcome, const std::string& path, bool dark,
                    const TextCatalogue& texts) {
    // A failed or empty outcome returns the input-error status without printing anything.
    if (!outcome.succeeded() || !outcome.solutionSteps || outcome.solutionSteps->empty())
        return kExitInputError;
    // Drawing needs a Qt application object, so the work runs inside runWithQtApplication.
    return runWithQtApplication([&] { return drawSolveImage(outcome, path, dark, texts); });
}

struct WriterRegistration {
    // Stores the writer in the shared pointer during static initialisation; this is what makes
    // --image available to the solve command.
    WriterRegistration() { solveImageWriter() = &writeSolveImage; }
};
const WriterRegistration registration;

} // namespace
} // namespace egd::cli
