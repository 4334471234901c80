#pragma once
// A glyph's outline in font design units, y up, as the font's drawing commands. Lets a painter
// fill glyphs as paths without a platform font engine.
#include <cstdint>
#include <vector>

namespace egd::math {

struct GlyphOutline {
    enum class Op : uint8_t { Move, Line, Quad, Cubic, Close };
    struct Command {
        Op op;
        float x1, y1, x2, y2, x, y; // control points (quadratic: x1,y1; cubic: both), end point
    };
    std::vector<Command> commands;
};

} // namespace egd::math
