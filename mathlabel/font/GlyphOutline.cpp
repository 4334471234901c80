/*
 * Collects a glyph's outline from HarfBuzz by replaying its drawing callbacks into a GlyphOutline.
 * Each callback appends one Command whose op names the segment kind and whose unused coordinates
 * are zero. The callback table is built once, made immutable and shared by every call.
 * readGlyphOutline passes its result object as the callbacks' draw data, so the commands arrive in
 * the order HarfBuzz draws them.
 */
#include "font/GlyphOutline.h"

#include <hb.h>

namespace egd::math {
namespace {

using Op = GlyphOutline::Op;

void addCommand(void* data, Op op, float x1, float y1, float x2, float y2, float x, float y) {
    // `data` is the GlyphOutline that readGlyphOutline handed to HarfBuzz as draw data.
    static_cast<GlyphOutline*>(data)->commands.push_back({op, x1, y1, x2, y2, x, y});
}

hb_draw_funcs_t* outlineFunctions() {
    // A function-local static is initialised once even under concurrent first calls, and the
    // immutable table is only read afterwards.
    static hb_draw_funcs_t* const funcs = [] {
        hb_draw_funcs_t* f = hb_draw_funcs_create();
        hb_draw_funcs_set_move_to_func(
            f,
            [](hb_draw_funcs_t*, void* d, hb_draw_state_t*, float x, float y, void*) {
                addCommand(d, Op::Move, 0, 0, 0, 0, x, y);
            },
            nullptr, nullptr);
        hb_draw_funcs_set_line_to_func(
            f,
            [](hb_draw_funcs_t*, void* d, hb_draw_state_t*, float x, float y, void*) {
                addCommand(d, Op::Line, 0, 0, 0, 0, x, y);
            },
            nullptr, nullptr);
        hb_draw_funcs_set_quadratic_to_func(
            f,
            [](hb_draw_funcs_t*, void* d, hb_draw_state_t*, float cx, float cy, float x, float y, void*) {
                addCommand(d, Op::Quad, cx, cy, 0, 0, x, y);
            },
            nullptr, nullptr);
        hb_draw_funcs_set_cubic_to_func(
            f,
            [](hb_draw_funcs_t*, void* d, hb_draw_state_t*, float c1x, float c1y, float c2x, float c2y,
               float x, float y, void*) { addCommand(d, Op::Cubic, c1x, c1y, c2x, c2y, x, y); },
            nullptr, nullptr);
        hb_draw_funcs_set_close_path_func(
            f,
            [](hb_draw_funcs_t*, void* d, hb_draw_state_t*, void*) {
                addCommand(d, Op::Close, 0, 0, 0, 0, 0, 0);
            },
            nullptr, nullptr);
        hb_draw_funcs_make_immutable(f);
        return f;
    }();
    return funcs;
}

} // namespace

GlyphOutline readGlyphOutline(hb_font_t* font, uint32_t glyph) {
    GlyphOutline result;
#if HB_VERSION_ATLEAST(7, 0, 0)
    hb_font_draw_glyph(font, glyph, outlineFunctions(), &result);
#else
    hb_font_get_glyph_shape(font, glyph, outlineFunctions(), &result);
#endif
    return result;
}

} // namespace egd::math
