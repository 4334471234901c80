#pragma once
// A glyph's outline in font design units, y up, as the font's drawing commands. Lets a painter
// fill glyphs as paths without a platform font engine.
#include <cstdint>
#include <vector>

struct hb_font_t;

namespace egd::math {

struct GlyphOutline {
    enum class Op : uint8_t { Move, Line, Quad, Cubic, Close };
    struct Command {
        Op op;
        float x1, y1, x2, y2, x, y; // control points (quadratic: x1,y1; cubic: both), end point
    };
    std::vector<Command> commands;
};

// The glyph's drawing commands at the font's scale; thread-safe, as it reads no cache.
GlyphOutline readGlyphOutline(hb_font_t* font, uint32_t glyph);

} // namespace egd::math
