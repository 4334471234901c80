#pragma once
// Writes a formula as SVG paths from the fonts' outlines, in pixels (CSS pixels, 96 per inch),
// laid out as the Qt renderer's SVG files are: the same page size, one filled path per glyph.
#include "GlyphSource.h"
#include "paint/MathPainter.h"

#include <string>

namespace egd::cli {

class SvgMathPainter : public math::MathPainter {
public:
    // `width` × `height` pixels; a background with alpha 0 is left out.
    SvgMathPainter(GlyphSource& glyphs, double width, double height, uint32_t background);

    void drawGlyph(uint32_t glyph, math::FontFace face, double x, double y, double pixelSize,
                   uint32_t color) override;
    void fillRect(double x, double y, double width, double height, uint32_t color) override;
    // The whole document.
    std::string document() const { return m_svg + "</g>\n</svg>\n"; }

private:
    void openFill(uint32_t color);

    GlyphSource& m_glyphs;
    std::string m_svg;
};

} // namespace egd::cli
