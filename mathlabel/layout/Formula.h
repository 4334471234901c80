#pragma once
// A typeset formula: its box tree and the font scale needed to turn design units into pixels.
#include "layout/Box.h"

#include <cmath>
#include <string>
#include <vector>

namespace egd::math {

// How far the ink reaches past the formula's box on each side (never negative), in design
// units: an integral's slant, a limit wider than its operator, a struck-through \not.
struct InkOverhang {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

struct Formula {
    Box box;
    int unitsPerEm = 1000;
    // The commands and characters that could not be read and are shown as red literal text, and
    // the characters the fonts lack (shown as a red "?").
    std::vector<std::u32string> unknown;
    // What the reader had to repair with nothing to show for it ("missing }").
    std::vector<std::u32string> problems;
    InkOverhang overhang;

    // Whether the formula was read in full: nothing unknown, nothing repaired.
    bool isComplete() const { return unknown.empty() && problems.empty(); }

    double pixelsPerUnit(double fontSize) const { return fontSize / unitsPerEm; }

    // An image of the formula: `margin` pixels around the box and the ink past it, in whole pixels
    // so that a formula without overhang sits where it always did.
    struct ImageFrame {
        double left = 0; // where the box's top-left corner goes
        double top = 0;
        double width = 0; // the image's size
        double height = 0;
    };
    ImageFrame imageFrame(double fontSize, double margin) const {
        const double unit = pixelsPerUnit(fontSize);
        const auto past = [&](double overhang) { return margin + std::ceil(overhang * unit); };
        const double left = past(overhang.left);
        const double top = past(overhang.top);
        return {left, top, left + box.width * unit + past(overhang.right),
                top + (box.height + box.depth) * unit + past(overhang.bottom)};
    }
};

} // namespace egd::math
