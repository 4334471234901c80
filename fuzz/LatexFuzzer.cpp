// LaTeX as a label receives it: parsed, typeset and painted into a small image with the bundled
// fonts, as the solution screen and the share image do. The raw bytes also go to the parser
// alone, as `egd render` hands them over (the label's text is valid UTF-8 by then).
#include "parse/LatexParser.h"
#include "qt/MathRenderer.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: a static application would be torn down after Qt's own statics at exit.
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One renderer for the run, as in the app; its layout cache is bounded.
    static egd::MathRenderer* renderer = nullptr;
    if (!renderer) {
        renderer = new egd::MathRenderer();
        if (!renderer->isValid())
            std::abort();
    }
    egd::math::LatexParser().parse(std::string_view(reinterpret_cast<const char*>(data), size));
    const QString latex = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto formula = renderer->layout(latex);
    if (!formula)
        return 0;
    QImage image(160, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer->paint(&painter, {2, 2}, *formula, 16, Qt::black);
    return 0;
}
