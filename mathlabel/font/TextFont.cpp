/*
 * Wraps font bytes in a HarfBuzz font scaled to design units, then shapes left-to-right runs and
 * answers metric, outline and coverage queries from it. fromData either keeps its own copy of the
 * bytes or borrows them; in both cases they outlive the HarfBuzz blob, which reads them in place.
 */
#include "font/TextFont.h"

#include <hb.h>

#include <algorithm>

namespace egd::math {

std::unique_ptr<TextFont> TextFont::fromData(const char* data, std::size_t size, bool borrow) {
    // Rejects null data, empty data and data over 64 MiB before HarfBuzz sees it.
    if (!data || size == 0 || size > 64u * 1024u * 1024u)
        return nullptr;
    std::unique_ptr<TextFont> result(new TextFont());
    if (!borrow)
        result->m_copy.assign(data, size);
    // m_copy is filled before the view is taken, so the view points at its final buffer. Moving
    // the unique_ptr does not move the TextFont, so the view stays valid.
    result->m_bytes = borrow ? std::string_view(data, size) : std::string_view(result->m_copy);
    // The blob reads our bytes, so HarfBuzz needs no copy of its own.
    hb_blob_t* blob = hb_blob_create(result->m_bytes.data(), static_cast<unsigned>(size),
                                     HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    // The face holds its own reference to the blob, so releasing ours here does not free it.
    hb_blob_destroy(blob);
    // HarfBuzz gives an empty face instead of failing on data that is not a font, so a glyph count
    // of zero is the rejection test.
    if (hb_face_get_glyph_count(face) == 0) {
        hb_face_destroy(face);
        return nullptr;
    }
    result->m_unitsPerEm = static_cast<int>(hb_face_get_upem(face));
    result->m_font = hb_font_create(face);
    hb_face_destroy(face);
    // With the scale equal to units per em, advances and offsets come back in design units.
    hb_font_set_scale(result->m_font, result->m_unitsPerEm, result->m_unitsPerEm);
    return result;
}

TextFont::~TextFont() {
    if (m_font)
        hb_font_destroy(m_font);
}

std::vector<ShapedGlyph> TextFont::shape(const std::u32string& text, double& width) const {
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                        0, static_cast<int>(text.size()));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(m_font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    double x = 0;
    for (unsigned i = 0; i < count; ++i) {
        // A glyph's x is the pen position plus its own offset. The pen then moves by the advance
        // alone, so the returned width is the sum of advances.
        glyphs.push_back({info[i].codepoint, x + pos[i].x_offset, static_cast<double>(pos[i].y_offset)});
        x += pos[i].x_advance;
    }
    hb_buffer_destroy(buffer);
    width = x;
    return glyphs;
}

bool TextFont::hasCharacter(char32_t codePoint) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(m_font, codePoint, &glyph) && glyph != 0;
}

GlyphMetrics TextFont::metrics(uint32_t glyph) const {
    return glyphBoxMetrics(m_font, glyph);
}

GlyphOutline TextFont::outline(uint32_t glyph) const {
    return readGlyphOutline(m_font, glyph);
}

} // namespace egd::math
