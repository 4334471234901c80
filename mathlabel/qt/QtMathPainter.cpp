#include "qt/QtMathPainter.h"

#include "font/MathFont.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <map>

namespace egd::math {

QtMathPainter::QtMathPainter(QPainter* painter, const QByteArray& fontData, GlyphMode mode,
                             const MathFont* outlineFont)
    : m_painter(painter), m_fontData(fontData), m_mode(mode), m_outlineFont(outlineFont) {
    QRectF area = m_painter->hasClipping() ? m_painter->clipBoundingRect() : QRectF();
    if (area.isEmpty() && m_painter->device())
        area = m_painter->worldTransform().inverted().mapRect(
            QRectF(0, 0, m_painter->device()->width(), m_painter->device()->height()));
    m_visible = area;
}

QRawFont QtMathPainter::rawFont(double pixelSize) {
    // A raw font per size and thread: Qt caches rasterised glyphs per font engine, so reusing
    // the same QRawFont is what makes repeated painting cheap.
    thread_local std::map<std::pair<const char*, qint64>, QRawFont> fonts;
    const auto key = std::make_pair(m_fontData.constData(), qRound64(pixelSize * 64));
    if (auto it = fonts.find(key); it != fonts.end())
        return it->second;
    if (fonts.size() > 32)
        fonts.clear();
    QRawFont font(m_fontData, pixelSize, QFont::PreferNoHinting);
    fonts.emplace(key, font);
    return font;
}

void QtMathPainter::drawGlyph(uint32_t glyph, double x, double y, double pixelSize, uint32_t color) {
    if (m_mode == GlyphMode::Outlines && m_outlineFont) {
        const double unit = pixelSize / m_outlineFont->unitsPerEm();
        const QTransform place(unit, 0, 0, -unit, x, y);
        m_painter->fillPath(place.map(outlinePath(glyph)), QColor::fromRgba(color));
        return;
    }
    if (m_mode == GlyphMode::Outlines) {
        QPainterPath path = rawFont(pixelSize).pathForGlyph(glyph);
        path.translate(x, y);
        m_painter->fillPath(path, QColor::fromRgba(color));
        return;
    }
    if (!m_runGlyphs.isEmpty() && (m_runSize != pixelSize || m_runColor != color))
        flush();
    m_runSize = pixelSize;
    m_runColor = color;
    m_runGlyphs.append(glyph);
    m_runPositions.append(QPointF(x, y));
}

const QPainterPath& QtMathPainter::outlinePath(uint32_t glyph) {
    if (auto it = m_outlines.find(glyph); it != m_outlines.end())
        return it->second;
    QPainterPath path;
    for (const GlyphOutline::Command& c : m_outlineFont->outline(glyph).commands) {
        switch (c.op) {
        case GlyphOutline::Op::Move:
            path.moveTo(c.x, c.y);
            break;
        case GlyphOutline::Op::Line:
            path.lineTo(c.x, c.y);
            break;
        case GlyphOutline::Op::Quad:
            path.quadTo(c.x1, c.y1, c.x, c.y);
            break;
        case GlyphOutline::Op::Cubic:
            path.cubicTo(c.x1, c.y1, c.x2, c.y2, c.x, c.y);
            break;
        case GlyphOutline::Op::Close:
            path.closeSubpath();
            break;
        }
    }
    return m_outlines.emplace(glyph, std::move(path)).first->second;
}

void QtMathPainter::fillRect(double x, double y, double width, double height, uint32_t color) {
    flush();
    m_painter->fillRect(QRectF(x, y, width, height), QColor::fromRgba(color));
}

bool QtMathPainter::isVisible(double x, double y, double width, double height) const {
    return m_visible.isEmpty() || m_visible.intersects(QRectF(x, y, width, height));
}

void QtMathPainter::flush() {
    if (m_runGlyphs.isEmpty())
        return;
    QGlyphRun run;
    run.setRawFont(rawFont(m_runSize));
    run.setGlyphIndexes(m_runGlyphs);
    run.setPositions(m_runPositions);
    m_painter->setPen(QColor::fromRgba(m_runColor));
    m_painter->drawGlyphRun(QPointF(0, 0), run);
    m_runGlyphs.clear();
    m_runPositions.clear();
}

} // namespace egd::math
