// Where the ink reaches past the boxes: images are sized by it, so nothing drawn is cut off.
#include "layout/Typesetter.h"

#include <algorithm>

namespace egd::math {

void Typesetter::missing(char32_t c) const {
    if (m_missing.size() < 16 &&
        std::find(m_missing.begin(), m_missing.end(), std::u32string(1, c)) == m_missing.end())
        m_missing.emplace_back(1, c);
}

InkOverhang Typesetter::overhang(const Box& root) const {
    InkOverhang bounds{0, -root.height, root.width, root.depth};
    extendByInk(root, -root.x, -root.shift, bounds);
    return {-bounds.left, -root.height - bounds.top, bounds.right - root.width, bounds.bottom - root.depth};
}

// `x` and `baseline` are the parent's origin, in design units, y pointing down.
void Typesetter::extendByInk(const Box& box, double x, double baseline, InkOverhang& bounds) const {
    const double left = x + box.x;
    const double y = baseline + box.shift;
    double inkLeft = left;
    double inkRight = left + box.width;
    double inkTop = y - box.height;
    double inkBottom = y + box.depth;
    switch (box.kind) {
    case BoxKind::Group:
        for (const Box& child : box.children)
            extendByInk(child, left, y, bounds);
        return;
    case BoxKind::Space:
        return;
    case BoxKind::Rule:
        break;
    case BoxKind::Glyph: {
        GlyphMetrics m;
        double s = box.scale;
        if (box.face == FontFace::Math) {
            m = m_font.metrics(box.glyph);
        } else if (const TextFont* font = m_faces ? m_faces->font(box.face) : nullptr) {
            m = font->metrics(box.glyph);
            s *= static_cast<double>(m_font.unitsPerEm()) / font->unitsPerEm();
        }
        inkLeft = left + m.inkLeft * s;
        inkRight = left + m.inkRight * s;
        inkTop = y - m.height * s;
        inkBottom = y + m.depth * s;
        break;
    }
    }
    if (inkRight <= inkLeft || inkBottom <= inkTop)
        return; // no ink (a blank glyph, an empty rule)
    bounds.left = std::min(bounds.left, inkLeft);
    bounds.top = std::min(bounds.top, inkTop);
    bounds.right = std::max(bounds.right, inkRight);
    bounds.bottom = std::max(bounds.bottom, inkBottom);
}

} // namespace egd::math
