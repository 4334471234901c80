/*
 * Looks up glyph outlines by face, using that face's text font when it has one and the math font
 * otherwise, and keeps each outline after it is first built.
 */
#include "GlyphSource.h"

#include "font/MathFont.h"
#include "font/TextFaces.h"

namespace egd::cli {

const math::GlyphOutline& GlyphSource::outline(uint32_t glyph, math::FontFace face) {
    // The face fills the upper 32 bits and the glyph the lower ones, so one glyph id in two faces
    // gets two entries.
    const uint64_t key = (static_cast<uint64_t>(face) << 32) | glyph;
    if (auto it = m_outlines.find(key); it != m_outlines.end())
        return it->second;
    const math::TextFont* text = m_faces.font(face);
    return m_outlines.emplace(key, text ? text->outline(glyph) : m_font.outline(glyph)).first->second;
}

int GlyphSource::unitsPerEm(math::FontFace face) const {
    const math::TextFont* text = m_faces.font(face);
    return text ? text->unitsPerEm() : m_font.unitsPerEm();
}

} // namespace egd::cli
