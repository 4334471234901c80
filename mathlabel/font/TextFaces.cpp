/*
 * Fills the text-face slots from font data or from files in a folder. A failed load leaves the
 * slot as it was.
 */
#include "font/TextFaces.h"

#include <fstream>
#include <iterator>

namespace egd::math {

bool TextFaces::load(FontFace face, const char* data, std::size_t size, bool borrow) {
    // The Math slot is never filled, so font(FontFace::Math) stays null.
    if (face == FontFace::Math)
        return false;
    auto font = TextFont::fromData(data, size, borrow);
    if (!font)
        return false;
    m_fonts[static_cast<int>(face)] = std::move(font);
    return true;
}

int TextFaces::loadFolder(const std::string& folder) {
    int loaded = 0;
    // Index 0 is skipped. A missing or unreadable file yields empty data, which TextFont::fromData
    // rejects, so such a file only lowers the count.
    for (int i = 1; i < kFontFaceCount; ++i) {
        std::ifstream in(folder + "/" + kTextFaceFiles[i], std::ios::binary);
        const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        loaded += load(static_cast<FontFace>(i), data.data(), data.size()) ? 1 : 0;
    }
    return loaded;
}

} // namespace egd::math
