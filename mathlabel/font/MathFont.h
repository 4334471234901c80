#pragma once
// An OpenType math font read through HarfBuzz: glyph lookup (with script-size alternates),
// glyph metrics, italic correction, cut-in kerning and the stretchy glyph constructions.
// All values are in font design units. Lookups are cached, so an instance must not be used
// from two threads at the same time.
#include "font/GlyphOutline.h"
#include "font/MathConstants.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct hb_font_t;

namespace egd::math {

struct GlyphMetrics {
    double advance = 0;
    double height = 0; // ink above the baseline (never negative)
    double depth = 0;  // ink below the baseline (never negative)
    double italicCorrection = 0;
    double inkLeft = 0;  // left edge of the ink from the origin (negative: left of it)
    double inkRight = 0; // right edge of the ink from the origin
};

// Advance, height and depth of a glyph of any HarfBuzz font (no italic correction).
GlyphMetrics glyphBoxMetrics(hb_font_t* font, uint32_t glyph);

struct GlyphVariant {
    uint32_t glyph = 0;
    double advance = 0; // size in the direction of growth
};

struct GlyphPart {
    uint32_t glyph = 0;
    double startConnector = 0;
    double endConnector = 0;
    double fullAdvance = 0;
    bool extender = false;
};

// The four corners of the MathKernInfo table.
enum class KernCorner { TopRight, TopLeft, BottomRight, BottomLeft };

class MathFont {
public:
    // Null when the data is not a font or has no MATH table. The data is copied unless
    // `borrow`: then it must outlive the font (data linked into the program).
    static std::unique_ptr<MathFont> fromData(const char* data, std::size_t size, bool borrow = false);
    ~MathFont();
    MathFont(const MathFont&) = delete;
    MathFont& operator=(const MathFont&) = delete;

    const MathConstants& constants() const { return m_constants; }
    int unitsPerEm() const { return m_unitsPerEm; }

    // The glyph for a character; scriptLevel 1 and 2 pick the script-size alternates. 0 when missing.
    uint32_t glyph(char32_t codePoint, int scriptLevel = 0) const;
    const GlyphMetrics& metrics(uint32_t glyph) const;
    double kerning(uint32_t glyph, KernCorner corner, double correctionHeight) const;
    std::vector<GlyphVariant> verticalVariants(uint32_t glyph) const;
    std::vector<GlyphVariant> horizontalVariants(uint32_t glyph) const; // at most 32
    // Where an accent over the glyph is centred, from its origin (half the advance if unset).
    double topAccentAttachment(uint32_t glyph) const;
    std::vector<GlyphPart> verticalAssembly(uint32_t glyph) const;
    double minConnectorOverlap() const { return m_minConnectorOverlap; }
    // Reads no cache, so unlike the lookups above it may be called from any thread.
    GlyphOutline outline(uint32_t glyph) const;

private:
    MathFont() = default;

    hb_font_t* m_font = nullptr;
    int m_unitsPerEm = 1000;
    MathConstants m_constants;
    double m_minConnectorOverlap = 0;
    mutable std::unordered_map<uint64_t, uint32_t> m_glyphCache;
    mutable std::vector<GlyphMetrics> m_metrics;
    mutable std::vector<bool> m_metricsKnown;
};

} // namespace egd::math
