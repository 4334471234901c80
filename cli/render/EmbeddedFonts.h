#pragma once
// The math font and the text faces, linked into `egd-render` so it reads no font files.
#include "font/FontFace.h"

#include <string_view>

namespace egd::cli {

// The bytes of a face's font file (FontFace::Math: the math font).
std::string_view embeddedFont(math::FontFace face);

} // namespace egd::cli
