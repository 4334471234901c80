#pragma once
// The text faces beside the math font. A face that is not loaded is set from the math font's
// upright letters instead, as before text faces existed.
#include "font/FontFace.h"
#include "font/TextFont.h"

#include <array>
#include <memory>
#include <string>

namespace egd::math {

class TextFaces {
public:
    // False when the data is not a font; the face then stays unloaded. See TextFont::fromData.
    bool load(FontFace face, const char* data, std::size_t size, bool borrow = false);
    // Loads every face from `folder`/<kTextFaceFiles>; returns how many loaded.
    int loadFolder(const std::string& folder);
    const TextFont* font(FontFace face) const { return m_fonts[static_cast<int>(face)].get(); }

private:
    std::array<std::unique_ptr<TextFont>, kFontFaceCount> m_fonts;
};

} // namespace egd::math
