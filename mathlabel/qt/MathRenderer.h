#pragma once
// Typesets LaTeX math with the bundled Latin Modern Math font and draws it with Qt. This is the
// API for everything outside the QML label: the share image, list delegates, `egd render`.
//
//   auto& r = egd::MathRenderer::shared();
//   QSizeF size = r.measure("\\frac{6}{5}", 24);             // logical size in pixels
//   r.paint(&painter, {10, 10}, "\\frac{6}{5}", 24, Qt::black); // top-left of the logical box
//   QImage image = r.renderImage("a^{5}", 24, Qt::black);     // with a small margin for ink
//
// Layouts are cached by text (they scale with the size), so measuring then painting the same
// text typesets it once. All members may be called from any thread.
#include <QByteArray>
#include <QColor>
#include <QIODevice>
#include <QImage>
#include <QMutex>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <memory>

class QPainter;

namespace egd {
namespace math {
class MathFont;
class TextFaces;
class LayoutCache;
struct Formula;
} // namespace math

class MathRenderer {
public:
    struct Metrics {
        qreal width = 0;
        qreal ascent = 0;  // from the top of the box to the baseline of the first line
        qreal descent = 0; // from that baseline to the bottom
    };

    MathRenderer(); // the bundled fonts
    explicit MathRenderer(const QByteArray& fontData);
    ~MathRenderer();
    MathRenderer(const MathRenderer&) = delete;
    MathRenderer& operator=(const MathRenderer&) = delete;

    // The process-wide instance.
    static MathRenderer& shared();

    // False when the font could not be loaded; then everything measures empty and draws nothing.
    bool isValid() const { return m_font != nullptr; }

    Metrics metrics(const QString& latex, qreal fontSize);
    static Metrics metrics(const math::Formula& formula, qreal fontSize);
    QSizeF measure(const QString& latex, qreal fontSize);
    // The formula's image size with its margin, before any cut at kMaxImageSide.
    QSizeF imageSize(const QString& latex, qreal fontSize);
    void paint(QPainter* painter, QPointF topLeft, const QString& latex, qreal fontSize, const QColor& color);
    // Paints a formula from layout(), for holders of texts too long to be cached.
    void paint(QPainter* painter, QPointF topLeft, const math::Formula& formula, qreal fontSize,
               const QColor& color);
    // The formula on `background`, with a margin of about a tenth of the size around the box and
    // all glyph ink that reaches past it. Very large formulas are cut at kMaxImageSide pixels.
    QImage renderImage(const QString& latex, qreal fontSize, const QColor& color,
                       const QColor& background = Qt::transparent, qreal devicePixelRatio = 1.0);
    // Writes PNG, SVG or PDF by the file's ending. On failure returns false with a message.
    // Glyphs are drawn from the font's outlines, so this works without a QGuiApplication.
    bool writeFile(const QString& path, const QString& latex, qreal fontSize, const QColor& color,
                   const QColor& background, QString* error = nullptr);
    // The same into `device`, in the format of `suffix` ("png", "svg" or "pdf"); the message
    // names `name`.
    bool write(QIODevice& device, const QString& suffix, const QString& name, const QString& latex,
               qreal fontSize, const QColor& color, const QColor& background, QString* error = nullptr);

    // The typeset formula (cached).
    std::shared_ptr<const math::Formula> layout(const QString& latex);

    static constexpr int kMaxImageSide = 16384;
    // Pixels of blank around a written image's ink.
    static qreal margin(qreal fontSize);

private:
    // Why a file of this type cannot be written, or empty.
    QString unwritable(const QString& suffix) const;
    // outlines: glyphs filled from the font's outlines, which needs no QGuiApplication.
    QImage paintImage(const math::Formula& formula, qreal fontSize, const QColor& color,
                      const QColor& background, qreal devicePixelRatio, bool outlines);

    QByteArray m_fontData;
    std::unique_ptr<math::MathFont> m_font;
    std::unique_ptr<math::TextFaces> m_faces; // set before any layout
    std::unique_ptr<math::LayoutCache> m_cache;
    QMutex m_mutex;
};

} // namespace egd
