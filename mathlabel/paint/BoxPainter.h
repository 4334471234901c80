#pragma once
// Walks a typeset formula and hands its glyphs and rules to a MathPainter.
#include "layout/Formula.h"
#include "paint/MathPainter.h"

namespace egd::math {

class BoxPainter {
public:
    // Paints with the formula's top-left corner (top of its box) at (left, top).
    static void paint(const Formula& formula, MathPainter& painter, double left, double top, double fontSize,
                      uint32_t color);

private:
    static void paintBox(const Box& box, MathPainter& painter, double x, double baseline, double unit,
                         double fontSize, uint32_t color);
};

} // namespace egd::math
