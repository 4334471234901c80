#pragma once
// The faces a glyph box can come from: the math font, or one of the text faces that \text,
// \textbf, \textit, \textsf and \texttt are set in. Roman has its own optical sizes for scripts,
// as in TeX.
#include <cstdint>

namespace egd::math {

enum class FontFace : uint8_t { Math, Roman, Roman7, Roman5, Bold, Italic, Sans, Mono };

inline constexpr int kFontFaceCount = 8;

// The bundled file of each face, in FontFace order (empty for the math font).
inline constexpr const char* kTextFaceFiles[kFontFaceCount] = {
    "",
    "lmroman10-regular.otf",
    "lmroman7-regular.otf",
    "lmroman5-regular.otf",
    "lmroman10-bold.otf",
    "lmroman10-italic.otf",
    "lmsans10-regular.otf",
    "lmmono10-regular.otf",
};

} // namespace egd::math
