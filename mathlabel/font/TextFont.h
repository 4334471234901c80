#pragma once
// A text face (no MATH table) read through HarfBuzz: shaped runs, glyph metrics and outlines,
// in font design units. Shaping keeps the face's own kerns, ligatures and interword space.
#include "font/GlyphOutline.h"
#include "font/MathFont.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct hb_font_t;

namespace egd::math {

struct ShapedGlyph {
    uint32_t glyph = 0;
    double x = 0; // pen position of the glyph's origin
    double y = 0; // raise above the baseline
};

class TextFont {
public:
    // Null when the data is not a font. The data is copied unless `borrow`: then it must outlive
    // the font (data linked into the program).
    static std::unique_ptr<TextFont> fromData(const char* data, std::size_t size, bool borrow = false);
    ~TextFont();
    TextFont(const TextFont&) = delete;
    TextFont& operator=(const TextFont&) = delete;

    int unitsPerEm() const { return m_unitsPerEm; }
    // The run's glyphs; `width` receives the total advance. Characters the face lacks give glyph 0.
    std::vector<ShapedGlyph> shape(const std::u32string& text, double& width) const;
    bool hasCharacter(char32_t codePoint) const;
    GlyphMetrics metrics(uint32_t glyph) const;
    GlyphOutline outline(uint32_t glyph) const;
    // The font file, for painters that hand it to a platform font engine.
    std::string_view data() const { return m_bytes; }

private:
    TextFont() = default;

    std::string m_copy;
    std::string_view m_bytes; // m_copy or the borrowed data
    hb_font_t* m_font = nullptr;
    int m_unitsPerEm = 1000;
};

} // namespace egd::math
