#pragma once
// The outlines of the math font and its text faces, cached by face and glyph, for the Qt-free
// painters of `egd-render`.
#include "font/FontFace.h"
#include "font/GlyphOutline.h"

#include <cstdint>
#include <unordered_map>

namespace egd::math {
class MathFont;
class TextFaces;
} // namespace egd::math

namespace egd::cli {

class GlyphSource {
public:
    GlyphSource(const math::MathFont& font, const math::TextFaces& faces) : m_font(font), m_faces(faces) {}

    const math::GlyphOutline& outline(uint32_t glyph, math::FontFace face);
    int unitsPerEm(math::FontFace face) const;

private:
    const math::MathFont& m_font;
    const math::TextFaces& m_faces;
    std::unordered_map<uint64_t, math::GlyphOutline> m_outlines;
};

} // namespace egd::cli
