#pragma once
// Paints a formula into a RasterCanvas from the fonts' outlines: the PNG path of `egd-render`.
#include "GlyphSource.h"
#include "RasterCanvas.h"
#include "paint/MathPainter.h"

namespace egd::cli {

class RasterMathPainter : public math::MathPainter {
public:
    RasterMathPainter(RasterCanvas& canvas, GlyphSource& glyphs) : m_canvas(canvas), m_glyphs(glyphs) {}

    void drawGlyph(uint32_t glyph, math::FontFace face, double x, double y, double pixelSize,
                   uint32_t color) override;
    void fillRect(double x, double y, double width, double height, uint32_t color) override;
    bool isVisible(double x, double y, double width, double height) const override;

private:
    RasterCanvas& m_canvas;
    GlyphSource& m_glyphs;
    std::vector<std::vector<RasterCanvas::Point>> m_polygons; // reused between glyphs
};

} // namespace egd::cli
