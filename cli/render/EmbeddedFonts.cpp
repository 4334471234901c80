/*
 * Links eight font files into the program's read-only data and hands out each one's bytes by face.
 * Each EGD_EMBED places a start label, the included file, then an end label, so a face's length is
 * the distance from its start label to its end label. embeddedFont only builds a view over those
 * bytes; nothing is copied or read from disk at run time, and the views stay valid for the whole
 * run.
 */
#include "EmbeddedFonts.h"

#include <cstddef>

// Each file is assembled into read-only data between <name> and <name>_end; the build names the
// folder (EGD_FONT_DIR) and reruns this file when a font changes.
#define EGD_EMBED(name, file)                                                                                \
    asm(".section .rodata\n.balign 16\n.global " #name "\n" #name ":\n.incbin \"" EGD_FONT_DIR "/" file      \
        "\"\n.global " #name "_end\n" #name "_end:\n.byte 0\n.previous\n");                                  \
    extern "C" const char name[];                                                                            \
    extern "C" const char name##_end[];

// The zero byte written after each end label lies outside every view, because a face's length
// stops at its end label.
EGD_EMBED(egd_font_math, "latinmodern-math.otf")
EGD_EMBED(egd_font_roman, "lmroman10-regular.otf")
EGD_EMBED(egd_font_roman7, "lmroman7-regular.otf")
EGD_EMBED(egd_font_roman5, "lmroman5-regular.otf")
EGD_EMBED(egd_font_bold, "lmroman10-bold.otf")
EGD_EMBED(egd_font_italic, "lmroman10-italic.otf")
EGD_EMBED(egd_font_sans, "lmsans10-regular.otf")
EGD_EMBED(egd_font_mono, "lmmono10-regular.otf")

namespace egd::cli {

std::string_view embeddedFont(math::FontFace face) {
    const auto bytes = [](const char* begin, const char* end) {
        // end - begin is the exact byte count of the included file, since the end label follows
        // the file's last byte.
        return std::string_view(begin, static_cast<std::size_t>(end - begin));
    };
    // A face value not named by any case falls through to the empty view at the end, which has a
    // null data pointer and size zero.
    switch (face) {
    case math::FontFace::Math:
        return bytes(egd_font_math, egd_font_math_end);
    case math::FontFace::Roman:
        return bytes(egd_font_roman, egd_font_roman_end);
    case math::FontFace::Roman7:
        return bytes(egd_font_roman7, egd_font_roman7_end);
    case math::FontFace::Roman5:
        return bytes(egd_font_roman5, egd_font_roman5_end);
    case math::FontFace::Bold:
        return bytes(egd_font_bold, egd_font_bold_end);
    case math::FontFace::Italic:
        return bytes(egd_font_italic, egd_font_italic_end);
    case math::FontFace::Sans:
        return bytes(egd_font_sans, egd_font_sans_end);
    case math::FontFace::Mono:
        return bytes(egd_font_mono, egd_font_mono_end);
    }
    return {};
}

} // namespace egd::cli
