#include "qt/QtMathPainter.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <map>

namespace egd::math {

QtMathPainter::QtMathPainter(QPainter* painter, const QByteArray& fontData, GlyphMode mode)
    : painter_(painter), fontData_(fontData), mode_(mode) {
    QRectF area = painter_->hasClipping() ? painter_->clipBoundingRect() : QRectF();
    if (area.isEmpty() && painter_->device())
        area = painter_->worldTransform().inverted().mapRect(
            QRectF(0, 0, painter_->device()->width(), painter_->device()->height()));
    visible_ = area;
}

QRawFont QtMathPainter::rawFont(double pixelSize) {
    // A raw font per size and thread: Qt caches rasterised glyphs per font engine, so reusing
    // the same QRawFont is what makes repeated painting cheap.
    thread_local std::map<std::pair<const char*, qint64>, QRawFont> fonts;
    const auto key = std::make_pair(fontData_.constData(), qRound64(pixelSize * 64));
    if (auto it = fonts.find(key); it != fonts.end())
        return it->second;
    if (fonts.size() > 32)
        fonts.clear();
    QRawFont font(fontData_, pixelSize, QFont::PreferNoHinting);
    fonts.emplace(key, font);
    return font;
}

void QtMathPainter::drawGlyph(uint32_t glyph, double x, double y, double pixelSize, uint32_t color) {
    if (mode_ == GlyphMode::Outlines) {
        QPainterPath path = rawFont(pixelSize).pathForGlyph(glyph);
        path.translate(x, y);
        painter_->fillPath(path, QColor::fromRgba(color));
        return;
    }
    if (!runGlyphs_.isEmpty() && (runSize_ != pixelSize || runColor_ != color))
        flush();
    runSize_ = pixelSize;
    runColor_ = color;
    runGlyphs_.append(glyph);
    runPositions_.append(QPointF(x, y));
}

void QtMathPainter::fillRect(double x, double y, double width, double height, uint32_t color) {
    flush();
    painter_->fillRect(QRectF(x, y, width, height), QColor::fromRgba(color));
}

bool QtMathPainter::isVisible(double x, double y, double width, double height) const {
    return visible_.isEmpty() || visible_.intersects(QRectF(x, y, width, height));
}

void QtMathPainter::flush() {
    if (runGlyphs_.isEmpty())
        return;
    QGlyphRun run;
    run.setRawFont(rawFont(runSize_));
    run.setGlyphIndexes(runGlyphs_);
    run.setPositions(runPositions_);
    painter_->setPen(QColor::fromRgba(runColor_));
    painter_->drawGlyphRun(QPointF(0, 0), run);
    runGlyphs_.clear();
    runPositions_.clear();
}

} // namespace egd::math
