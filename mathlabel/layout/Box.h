#pragma once
// The typeset form of a formula. Every box has TeX's dimensions (width, height above and depth
// below its baseline) and is placed inside its parent group by x (from the parent's origin)
// and shift (down from the parent's baseline; negative raises). Units are font design units
// at the base size; glyphs carry their own size factor for script styles.
#include "font/FontFace.h"

#include <cstdint>
#include <vector>

namespace egd::math {

enum class BoxKind : uint8_t { Group, Glyph, Rule, Space };

// What a box stands for, so tests and tools can find the parts of a construction.
enum class BoxRole : uint8_t {
    None,
    Numerator,
    Denominator,
    FractionBar,
    Radicand,
    RadicalSign,
    RadicalOverbar,
    RadicalDegree,
    Superscript,
    Subscript,
    Nucleus,
    LeftDelimiter,
    RightDelimiter,
    Line,
    Error,
};

struct Box {
    BoxKind kind = BoxKind::Group;
    BoxRole role = BoxRole::None;
    bool hasColor = false; // colour for this box and its descendants that set none
    uint32_t color = 0;    // 0xAARRGGBB
    uint32_t glyph = 0;
    FontFace face = FontFace::Math; // the font `glyph` belongs to
    double scale = 1;               // glyph size relative to the base size
    double x = 0;
    double shift = 0;
    double width = 0;
    double height = 0;
    double depth = 0;
    std::vector<Box> children;
};

} // namespace egd::math
