/*
 * Paints a typeset formula by walking its box tree recursively. Each box is placed relative to its
 * parent's origin and baseline, and takes its own colour or the one passed down. Boxes outside the
 * painter's visible area are skipped. The painter is flushed once at the end.
 */
#include "paint/BoxPainter.h"

namespace egd::math {

void BoxPainter::paint(const Formula& formula, MathPainter& painter, double left, double top, double fontSize,
                       uint32_t color) {
    const double unit = formula.pixelsPerUnit(fontSize);
    // The first baseline lies box.height units below top; for example, height 0.8 at 25 pixels per
    // unit puts it 20 px down.
    paintBox(formula.box, painter, left, top + formula.box.height * unit, unit, fontSize, color);
    painter.flush();
}

void BoxPainter::paintBox(const Box& box, MathPainter& painter, double x, double baseline, double unit,
                          double fontSize, uint32_t color) {
    if (box.hasColor)
        color = box.color;
    const double left = x + box.x * unit;
    const double y = baseline + box.shift * unit;
    // Glyph ink may reach a little past its box (italics), hence the margin.
    const double margin = 0.5 * fontSize;
    // A box wholly outside the visible area is skipped together with all its children; the default
    // isVisible skips nothing.
    if (!painter.isVisible(left - margin, y - box.height * unit - margin, box.width * unit + 2 * margin,
                           (box.height + box.depth) * unit + 2 * margin))
        return;
    switch (box.kind) {
    case BoxKind::Glyph:
        painter.drawGlyph(box.glyph, box.face, left, y, fontSize * box.scale, color);
        break;
    case BoxKind::Rule:
        painter.fillRect(left, y - box.height * unit, box.width * unit, (box.height + box.depth) * unit,
                         color);
        break;
    case BoxKind::Group:
        for (const Box& child : box.children)
            paintBox(child, painter, left, y, unit, fontSize, color);
        break;
    case BoxKind::Space:
        break;
    }
}

} // namespace egd::math
