#pragma once
// The drawing surface the box tree is painted on. Coordinates are in pixels, y pointing down;
// colours are 0xAARRGGBB. Three implementations: QtMathPainter (qt/: the app and egd-qt), and
// egd-render's RasterMathPainter and SvgMathPainter (cli/render/: PNG and SVG from the fonts'
// outlines, without Qt).
#include "font/FontFace.h"

#include <cstdint>

namespace egd::math {

class MathPainter {
public:
    virtual ~MathPainter() = default;
    // A glyph of `face` with its baseline origin at (x, y), at `pixelSize` pixels per em.
    virtual void drawGlyph(uint32_t glyph, FontFace face, double x, double y, double pixelSize,
                           uint32_t color) = 0;
    virtual void fillRect(double x, double y, double width, double height, uint32_t color) = 0;
    // The visible area, so that painting can skip what lies outside it; default: everything.
    virtual bool isVisible(double x, double y, double width, double height) const {
        (void)x, (void)y, (void)width, (void)height;
        return true;
    }
    // Called once after the last glyph, for painters that batch.
    virtual void flush() {}
};

} // namespace egd::math
