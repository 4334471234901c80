/*
 * Owns the math font, the text faces and a layout cache, and turns LaTeX into Qt drawing. layout()
 * typesets a text once under a mutex and caches the result. metrics, measure, the paint overloads
 * and the image and file writers all start from that formula and scale it to a sanitised font
 * size. Drawing goes through BoxPainter with a QtMathPainter backend: glyph runs for painting on
 * screen, filled outlines for written files.
 */
#include "qt/MathRenderer.h"

#include "font/MathFont.h"
#include "font/TextFaces.h"
#include "layout/LayoutCache.h"
#include "layout/Typesetter.h"
#include "paint/BoxPainter.h"
#include "parse/LatexParser.h"
#include "qt/QtMathPainter.h"

#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QMutexLocker>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QtDebug>

#include <algorithm>
#include <cmath>

namespace egd {
namespace {

QByteArray bundledFont() {
    QFile file(QStringLiteral(":/egd/fonts/latinmodern-math.otf"));
    // A missing resource yields an empty array. That leaves the renderer without a font, and the
    // constructor's warning stays silent because it only fires for non-empty data.
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("MathRenderer: the bundled math font is missing from the resources");
        return {};
    }
    return file.readAll();
}

// The bundled text faces; a missing one leaves its text in the math font.
std::unique_ptr<math::TextFaces> bundledTextFaces() {
    auto faces = std::make_unique<math::TextFaces>();
    // Index 0 is not loaded here. Each other face is read from its resource file, and an
    // unreadable file passes empty data to load().
    for (int i = 1; i < math::kFontFaceCount; ++i) {
        QFile file(QStringLiteral(":/egd/fonts/") + QLatin1String(math::kTextFaceFiles[i]));
        const QByteArray data = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        if (!faces->load(static_cast<math::FontFace>(i), data.constData(),
                         static_cast<std::size_t>(data.size())))
            qWarning("MathRenderer: the bundled text face %s is missing", math::kTextFaceFiles[i]);
    }
    return faces;
}

qreal sanitizedSize(qreal fontSize) {
    // Non-finite sizes become 16, and others are held between 1 and 2048 pixels; e.g. 0.5 becomes
    // 1 and 5000 becomes 2048.
    return std::isfinite(fontSize) ? std::clamp<qreal>(fontSize, 1, 2048) : 16;
}

} // namespace

// Delegates to the data constructor for the math font, then replaces its empty text faces with the
// bundled ones. This happens before any layout can run, so every layout sees them.
MathRenderer::MathRenderer() : MathRenderer(bundledFont()) {
    m_faces = bundledTextFaces();
}

MathRenderer::MathRenderer(const QByteArray& fontData)
    : m_fontData(fontData),
      m_font(math::MathFont::fromData(fontData.constData(), static_cast<std::size_t>(fontData.size()))),
      m_faces(std::make_unique<math::TextFaces>()), m_cache(std::make_unique<math::LayoutCache>()) {
    // Empty data gives no font silently; only data that was present but unusable is reported.
    if (!m_font && !fontData.isEmpty())
        qWarning("MathRenderer: the font has no OpenType MATH table");
}

MathRenderer::~MathRenderer() = default;

MathRenderer& MathRenderer::shared() {
    // A function-local static is built on first use, and C++11 makes its initialisation
    // thread-safe.
    static MathRenderer instance;
    return instance;
}

std::shared_ptr<const math::Formula> MathRenderer::layout(const QString& latex) {
    const QByteArray utf8 = latex.toUtf8();
    const std::string key(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    // The lock covers the lookup, the typesetting and the insertion. Two threads asking for the
    // same text therefore typeset it only once, while other callers wait.
    QMutexLocker lock(&m_mutex);
    if (auto cached = m_cache->find(key))
        return cached;
    auto formula = std::make_shared<math::Formula>();
    // Without a font an empty default formula is cached and returned, so callers always get a
    // non-null pointer.
    if (m_font)
        *formula = math::typesetLatex(*m_font, m_faces.get(), key);
    m_cache->insert(key, formula);
    return formula;
}

MathRenderer::Metrics MathRenderer::metrics(const QString& latex, qreal fontSize) {
    return metrics(*layout(latex), fontSize);
}

MathRenderer::Metrics MathRenderer::metrics(const math::Formula& formula, qreal fontSize) {
    // Box dimensions are in font units and are scaled by the sanitised size. Height becomes the
    // ascent and depth the descent.
    const qreal unit = formula.pixelsPerUnit(sanitizedSize(fontSize));
    return {formula.box.width * unit, formula.box.height * unit, formula.box.depth * unit};
}

QSizeF MathRenderer::measure(const QString& latex, qreal fontSize) {
    const Metrics m = metrics(latex, fontSize);
    return {m.width, m.ascent + m.descent};
}

void MathRenderer::paint(QPainter* painter, QPointF topLeft, const QString& latex, qreal fontSize,
                         const QColor& color) {
    if (painter && m_font)
        paint(painter, topLeft, *layout(latex), fontSize, color);
}

void MathRenderer::paint(QPainter* painter, QPointF topLeft, const math::Formula& formula, qreal fontSize,
                         const QColor& color) {
    if (!painter || !m_font)
        return;
    math::QtMathPainter backend(painter, m_fontData, math::QtMathPainter::GlyphMode::Runs, nullptr,
                                m_faces.get());
    painter->save();
    math::BoxPainter::paint(formula, backend, topLeft.x(), topLeft.y(), sanitizedSize(fontSize),
                            color.rgba());
    painter->restore();
}

QSizeF MathRenderer::imageSize(const QString& latex, qreal fontSize) {
    // The margin is added on both sides, so it counts twice in width and in height.
    const qreal pad = margin(sanitizedSize(fontSize));
    return measure(latex, fontSize) + QSizeF(2 * pad, 2 * pad);
}

qreal MathRenderer::margin(qreal fontSize) {
    // Rounds up a tenth of the size and adds one pixel; e.g. size 24 gives ceil(2.4) + 1 = 4, so
    // an image grows by 8 pixels each way.
    return std::ceil(0.1 * fontSize) + 1;
}

QImage MathRenderer::renderImage(const QString& latex, qreal fontSize, const QColor& color,
                                 const QColor& background, qreal devicePixelRatio) {
    return paintImage(*layout(latex), fontSize, color, background, devicePixelRatio, false);
}

QImage MathRenderer::paintImage(const math::Formula& formula, qreal fontSize, const QColor& color,
                                const QColor& background, qreal devicePixelRatio, bool outlines) {
    fontSize = sanitizedSize(fontSize);
    // The ratio is held between 0.25 and 8, and non-finite ratios become 1.
    const qreal ratio = std::isfinite(devicePixelRatio) ? std::clamp<qreal>(devicePixelRatio, 0.25, 8) : 1;
    const auto frame = formula.imageFrame(fontSize, margin(fontSize));
    // Pixel sizes are rounded up and held between 1 and kMaxImageSide; e.g. a frame 100.3 wide at
    // ratio 2 gives 201 pixels.
    const int width = std::clamp(static_cast<int>(std::ceil(frame.width * ratio)), 1, kMaxImageSide);
    const int height = std::clamp(static_cast<int>(std::ceil(frame.height * ratio)), 1, kMaxImageSide);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A null image, as when its memory cannot be allocated, is returned unchanged.
    if (image.isNull())
        return image;
    // With the ratio set, the painter below works in logical pixels, so the frame offsets need no
    // scaling.
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Without outlines, the glyph-run path of paint() is used, which needs the platform font
    // engine.
    if (!outlines) {
        paint(&painter, QPointF(frame.left, frame.top), formula, fontSize, color);
        return image;
    }
    // Without a font the image holds only the background.
    if (m_font) {
        math::QtMathPainter backend(&painter, m_fontData, math::QtMathPainter::GlyphMode::Outlines,
                                    m_font.get(), m_faces.get());
        math::BoxPainter::paint(formula, backend, frame.left, frame.top, fontSize, color.rgba());
    }
    return image;
}

QString MathRenderer::unwritable(const QString& suffix) const {
    // Compared exactly, so the suffix must already be lower case; writeFile lowercases it first.
    if (suffix != QLatin1String("png") && suffix != QLatin1String("svg") && suffix != QLatin1String("pdf"))
        return QStringLiteral("unsupported file type '%1' (use .png, .svg or .pdf)").arg(suffix);
    if (!m_font)
        return QStringLiteral("the math font could not be loaded");
    return {};
}

bool MathRenderer::writeFile(const QString& path, const QString& latex, qreal fontSize, const QColor& color,
                             const QColor& background, QString* error) {
    const auto fail = [&](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    const QString suffix = QFileInfo(path).suffix().toLower();
    // Checked before opening, so an unsupported type or a missing font never truncates an existing
    // file.
    if (const QString why = unwritable(suffix); !why.isEmpty())
        return fail(why);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    const bool ok = write(file, suffix, path, latex, fontSize, color, background, error);
    file.close();
    // Closing flushes buffered data, so a write error can first appear here even after write()
    // succeeded.
    if (ok && file.error() != QFileDevice::NoError)
        return fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    return ok;
}

bool MathRenderer::write(QIODevice& file, const QString& suffix, const QString& path, const QString& latex,
                         qreal fontSize, const QColor& color, const QColor& background, QString* error) {
    const auto fail = [&](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    // Repeated here because write() is public and may be called directly with any suffix. It also
    // ensures m_font is set for the outline backends below.
    if (const QString why = unwritable(suffix); !why.isEmpty())
        return fail(why);
    fontSize = sanitizedSize(fontSize);
    bool ok = true;
    if (suffix == QLatin1String("png")) {
        QImageWriter writer(&file, "png");
        // PNG files are drawn from outlines at ratio 1, so writing works without a
        // QGuiApplication.
        ok = writer.write(paintImage(*layout(latex), fontSize, color, background, 1, true));
        if (!ok)
            return fail(QStringLiteral("cannot write %1: %2").arg(path, writer.errorString()));
    } else {
        const auto formula = layout(latex);
        const auto frame = formula->imageFrame(fontSize, margin(fontSize));
        // The page is the image frame, cut at kMaxImageSide as raster images are.
        const QSizeF page(std::min<qreal>(frame.width, kMaxImageSide),
                          std::min<qreal>(frame.height, kMaxImageSide));
        const auto draw = [&](QPainter& painter) {
            // A fully transparent background is not filled, so the page stays empty behind the
            // ink.
            if (background.alpha() > 0)
                painter.fillRect(QRectF(QPointF(0, 0), page), background);
            math::QtMathPainter backend(&painter, m_fontData, math::QtMathPainter::GlyphMode::Outlines,
                                        m_font.get(), m_faces.get());
            math::BoxPainter::paint(*formula, backend, frame.left, frame.top, fontSize, color.rgba());
        };
        if (suffix == QLatin1String("svg")) {
            QSvgGenerator svg;
            svg.setOutputDevice(&file);
            svg.setSize(page.toSize());
            svg.setViewBox(QRectF(QPointF(0, 0), page));
            svg.setResolution(96); // CSS pixels, so the file shows at the size of the PNG
            QPainter painter(&svg);
            painter.setRenderHint(QPainter::Antialiasing);
            draw(painter);
            // end() reports whether the painter finished without error; a failure becomes a
            // message naming the file.
            ok = painter.end();
        } else {
            QPdfWriter pdf(&file);
            // At 72 dots per inch one pixel of the frame is one point, so the page size in points
            // equals the frame size.
            pdf.setResolution(72); // one pixel is one point
            pdf.setPageSize(QPageSize(page, QPageSize::Point, QString(), QPageSize::ExactMatch));
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
            QPainter painter(&pdf);
            draw(painter);
            ok = painter.end();
        }
    }
    if (!ok)
        return fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    return true;
}

} // namespace egd
