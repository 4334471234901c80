// Text: \text and its kin in the text faces; operator names and error text in the math font.
#include "layout/Typesetter.h"

namespace egd::math {

Box Typesetter::textBox(const std::u32string& text, MathStyle style) const {
    const double s = scale(style);
    Box group;
    group.children.reserve(text.size());
    double x = 0;
    for (char32_t c : text) {
        if (c == ' ' || c == '\t' || c == '\n') {
            x += m_font.unitsPerEm() * s / 3.0; // an interword space
            continue;
        }
        if (c == 0x2006) { // the thin space inside \limsup and its kin
            x += m_font.unitsPerEm() * s / 6.0;
            continue;
        }
        uint32_t id = m_font.glyph(c, 0);
        if (id == 0) {
            missing(c);
            id = m_font.glyph('?', 0);
        }
        Box glyph = glyphBox(id, s);
        glyph.x = x;
        x += glyph.width;
        group.children.push_back(std::move(glyph));
    }
    group.width = x;
    fitToChildren(group);
    return group;
}

const TextFont* Typesetter::textFont(FontFace& face, MathStyle style) const {
    if (!m_faces || face == FontFace::Math)
        return nullptr;
    if (face == FontFace::Roman) {
        // TeX sets script text in the 7- and 5-point designs, not in shrunken 10-point letters.
        const int level = style.scriptLevel();
        const FontFace sized = level >= 2   ? FontFace::Roman5
                               : level == 1 ? FontFace::Roman7
                                            : FontFace::Roman;
        if (const TextFont* font = m_faces->font(sized)) {
            face = sized;
            return font;
        }
    }
    return m_faces->font(face);
}

Box Typesetter::faceTextBox(const TextFont& font, FontFace face, const std::u32string& text,
                            MathStyle style) const {
    // Characters the face lacks (Greek, say) come from the math font, run by run.
    Box group;
    double x = 0;
    // A combining accent stays with its letter: HarfBuzz composes the pair or places the mark.
    const auto isMark = [](char32_t c) { return c >= 0x300 && c <= 0x36F; };
    for (std::size_t start = 0, end = 0; start < text.size(); start = end) {
        const bool inFace = font.hasCharacter(text[start]);
        for (end = start + 1;
             end < text.size() && (font.hasCharacter(text[end]) == inFace || (inFace && isMark(text[end])));)
            ++end;
        const std::u32string run = text.substr(start, end - start);
        Box part = inFace ? shapedRun(font, face, run, style) : textBox(run, style);
        part.x = x;
        x += part.width;
        group.children.push_back(std::move(part));
    }
    group.width = x;
    fitToChildren(group);
    return group;
}

Box Typesetter::shapedRun(const TextFont& font, FontFace face, const std::u32string& text,
                          MathStyle style) const {
    // Text faces may have their own units per em; boxes are in the math font's units.
    const double s = scale(style) * m_font.unitsPerEm() / font.unitsPerEm();
    double width = 0;
    const std::vector<ShapedGlyph> shaped = font.shape(text, width);
    Box group;
    group.children.reserve(shaped.size());
    for (const ShapedGlyph& g : shaped) {
        const GlyphMetrics m = font.metrics(g.glyph);
        Box glyph;
        glyph.kind = BoxKind::Glyph;
        glyph.glyph = g.glyph;
        glyph.face = face;
        glyph.scale = scale(style);
        glyph.x = g.x * s;
        glyph.shift = -g.y * s;
        glyph.width = m.advance * s;
        glyph.height = m.height * s;
        glyph.depth = m.depth * s;
        if (m.height == 0 && m.depth == 0)
            glyph.kind = BoxKind::Space; // a blank: nothing to draw
        group.children.push_back(std::move(glyph));
    }
    group.width = width * s;
    fitToChildren(group);
    return group;
}

} // namespace egd::math
