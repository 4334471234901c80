/*
 * Carries out MathPainter drawing calls on a QPainter. In glyph-run mode drawGlyph collects glyphs
 * that share face, size and colour, and flush() draws them as one QGlyphRun. A change of any of
 * those, or a rectangle fill, flushes first so drawing order holds. In outline mode each glyph is
 * filled as a path, taken from a text face or the math font when one is present and cached per
 * painter in design units, otherwise from a QRawFont.
 */
#include "qt/QtMathPainter.h"

#include "font/MathFont.h"
#include "font/TextFaces.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <map>

namespace egd::math {

QtMathPainter::QtMathPainter(QPainter* painter, const QByteArray& fontData, GlyphMode mode,
                             const MathFont* outlineFont, const TextFaces* faces)
    : m_painter(painter), m_fontData(fontData), m_mode(mode), m_outlineFont(outlineFont), m_faces(faces) {
    // The visible area is the clip, or else the whole device mapped back into logical coordinates;
    // e.g. a 200 by 100 device under a scale of 2 gives 0,0,100,50. An empty result makes
    // isVisible accept everything.
    QRectF area = m_painter->hasClipping() ? m_painter->clipBoundingRect() : QRectF();
    if (area.isEmpty() && m_painter->device())
        area = m_painter->worldTransform().inverted().mapRect(
            QRectF(0, 0, m_painter->device()->width(), m_painter->device()->height()));
    m_visible = area;
}

QByteArray QtMathPainter::faceData(FontFace face) const {
    // The math face, or a face the set lacks, falls back to the math font data.
    const TextFont* font = m_faces && face != FontFace::Math ? m_faces->font(face) : nullptr;
    if (!font)
        return m_fontData;
    // The faces outlive the painter, so their bytes can be lent without a copy.
    return QByteArray::fromRawData(font->data().data(), static_cast<qsizetype>(font->data().size()));
}

QRawFont QtMathPainter::rawFont(FontFace face, double pixelSize) {
    // A raw font per size and thread: Qt caches rasterised glyphs per font engine, so reusing
    // the same QRawFont is what makes repeated painting cheap.
    thread_local std::map<std::pair<const char*, qint64>, QRawFont> fonts;
    const QByteArray data = faceData(face);
    // Sizes are keyed in 1/64 pixel, so 24 px gives 1536. Fonts are keyed by the address of their
    // bytes, not their content.
    const auto key = std::make_pair(data.constData(), qRound64(pixelSize * 64));
    if (auto it = fonts.find(key); it != fonts.end())
        return it->second;
    // The whole cache is dropped once it exceeds 32 entries, rather than evicting a single font.
    if (fonts.size() > 32)
        fonts.clear();
    // A deep copy: the cache may outlive the faces that lent their bytes.
    QRawFont font(QByteArray(data.constData(), data.size()), pixelSize, QFont::PreferNoHinting);
    fonts.emplace(key, font);
    return font;
}

void QtMathPainter::drawGlyph(uint32_t glyph, FontFace face, double x, double y, double pixelSize,
                              uint32_t color) {
    const TextFont* text = m_faces && face != FontFace::Math ? m_faces->font(face) : nullptr;
    if (m_mode == GlyphMode::Outlines && (text || m_outlineFont)) {
        const double unit = pixelSize / (text ? text->unitsPerEm() : m_outlineFont->unitsPerEm());
        // Scales design units to pixels and flips y, because outlines are y up; e.g. 1000 units
        // per em at 20 px gives 0.02 per unit.
        const QTransform place(unit, 0, 0, -unit, x, y);
        m_painter->fillPath(place.map(outlinePath(glyph, face)), QColor::fromRgba(color));
        return;
    }
    if (m_mode == GlyphMode::Outlines) {
        // Without an outline source the glyph comes from a raw font, which needs the platform font
        // engine.
        QPainterPath path = rawFont(face, pixelSize).pathForGlyph(glyph);
        path.translate(x, y);
        m_painter->fillPath(path, QColor::fromRgba(color));
        return;
    }
    // A pending run is drawn before a new one starts when face, size or colour changes, because
    // one QGlyphRun carries a single font and pen.
    if (!m_runGlyphs.isEmpty() && (m_runSize != pixelSize || m_runColor != color || m_runFace != face))
        flush();
    m_runFace = face;
    m_runSize = pixelSize;
    m_runColor = color;
    m_runGlyphs.append(glyph);
    m_runPositions.append(QPointF(x, y));
}

const QPainterPath& QtMathPainter::outlinePath(uint32_t glyph, FontFace face) {
    // The face in the high 32 bits and the glyph in the low ones keep keys of different faces
    // apart.
    const uint64_t key = (static_cast<uint64_t>(face) << 32) | glyph;
    if (auto it = m_outlines.find(key); it != m_outlines.end())
        return it->second;
    const TextFont* text = m_faces && face != FontFace::Math ? m_faces->font(face) : nullptr;
    QPainterPath path;
    // This point is reached only when a text face or m_outlineFont is present, as drawGlyph checks
    // before calling.
    for (const GlyphOutline::Command& c :
         (text ? text->outline(glyph) : m_outlineFont->outline(glyph)).commands) {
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
    // The returned reference stays valid while the map grows, because unordered_map rehashing
    // keeps element references.
    return m_outlines.emplace(key, std::move(path)).first->second;
}

void QtMathPainter::fillRect(double x, double y, double width, double height, uint32_t color) {
    // Pending glyphs are drawn first, so a rule painted after them stays on top.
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
    run.setRawFont(rawFont(m_runFace, m_runSize));
    run.setGlyphIndexes(m_runGlyphs);
    run.setPositions(m_runPositions);
    // This changes the pen of the caller's painter; MathRenderer::paint saves and restores the
    // painter around the whole drawing.
    m_painter->setPen(QColor::fromRgba(m_runColor));
    // Positions are absolute, so the run is drawn at the origin.
    m_painter->drawGlyphRun(QPointF(0, 0), run);
    m_runGlyphs.clear();
    m_runPositions.clear();
}

} // namespace egd::math
