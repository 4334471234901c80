#pragma once
// A typeset formula: its box tree and the font scale needed to turn design units into pixels.
#include "layout/Box.h"

#include <string>
#include <vector>

namespace egd::math {

struct Formula {
    Box box;
    int unitsPerEm = 1000;
    // The commands and characters that could not be read and are shown as red literal text.
    std::vector<std::u32string> unknown;

    double pixelsPerUnit(double fontSize) const { return fontSize / unitsPerEm; }
};

} // namespace egd::math
