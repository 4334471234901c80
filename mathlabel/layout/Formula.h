#pragma once
// A typeset formula: its box tree and the font scale needed to turn design units into pixels.
#include "layout/Box.h"

namespace egd::math {

struct Formula {
    Box box;
    int unitsPerEm = 1000;

    double pixelsPerUnit(double fontSize) const { return fontSize / unitsPerEm; }
};

} // namespace egd::math
