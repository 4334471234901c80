/*
 * Wraps a HarfBuzz font made from OpenType data with a MATH table and answers layout queries in
 * font design units. fromData checks the data, sets the font scale to units per em so every
 * HarfBuzz answer is in design units, copies the MATH constants through a table of member
 * pointers, and sizes the metrics cache to the glyph count. The const lookups fill mutable caches
 * on first use: glyph() memoizes by code point and script level, and metrics() by glyph index.
 * Stretchy delimiters come from the variant and assembly queries, which page through HarfBuzz's
 * fixed-size output buffers.
 */
#include "font/MathFont.h"

#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <utility>

namespace egd::math {
namespace {

struct ConstantField {
    hb_ot_math_constant_t constant;
    double MathConstants::*field;
};

// Pairs each HarfBuzz constant with the field it fills, so fromData can copy all of them in one
// loop.
constexpr ConstantField kConstantFields[] = {
    {HB_OT_MATH_CONSTANT_SCRIPT_PERCENT_SCALE_DOWN, &MathConstants::scriptPercentScaleDown},
    {HB_OT_MATH_CONSTANT_SCRIPT_SCRIPT_PERCENT_SCALE_DOWN, &MathConstants::scriptScriptPercentScaleDown},
    {HB_OT_MATH_CONSTANT_DELIMITED_SUB_FORMULA_MIN_HEIGHT, &MathConstants::delimitedSubFormulaMinHeight},
    {HB_OT_MATH_CONSTANT_DISPLAY_OPERATOR_MIN_HEIGHT, &MathConstants::displayOperatorMinHeight},
    {HB_OT_MATH_CONSTANT_MATH_LEADING, &MathConstants::mathLeading},
    {HB_OT_MATH_CONSTANT_AXIS_HEIGHT, &MathConstants::axisHeight},
    {HB_OT_MATH_CONSTANT_ACCENT_BASE_HEIGHT, &MathConstants::accentBaseHeight},
    {HB_OT_MATH_CONSTANT_FLATTENED_ACCENT_BASE_HEIGHT, &MathConstants::flattenedAccentBaseHeight},
    {HB_OT_MATH_CONSTANT_SUBSCRIPT_SHIFT_DOWN, &MathConstants::subscriptShiftDown},
    {HB_OT_MATH_CONSTANT_SUBSCRIPT_TOP_MAX, &MathConstants::subscriptTopMax},
    {HB_OT_MATH_CONSTANT_SUBSCRIPT_BASELINE_DROP_MIN, &MathConstants::subscriptBaselineDropMin},
    {HB_OT_MATH_CONSTANT_SUPERSCRIPT_SHIFT_UP, &MathConstants::superscriptShiftUp},
    {HB_OT_MATH_CONSTANT_SUPERSCRIPT_SHIFT_UP_CRAMPED, &MathConstants::superscriptShiftUpCramped},
    {HB_OT_MATH_CONSTANT_SUPERSCRIPT_BOTTOM_MIN, &MathConstants::superscriptBottomMin},
    {HB_OT_MATH_CONSTANT_SUPERSCRIPT_BASELINE_DROP_MAX, &MathConstants::superscriptBaselineDropMax},
    {HB_OT_MATH_CONSTANT_SUB_SUPERSCRIPT_GAP_MIN, &MathConstants::subSuperscriptGapMin},
    {HB_OT_MATH_CONSTANT_SUPERSCRIPT_BOTTOM_MAX_WITH_SUBSCRIPT,
     &MathConstants::superscriptBottomMaxWithSubscript},
    {HB_OT_MATH_CONSTANT_SPACE_AFTER_SCRIPT, &MathConstants::spaceAfterScript},
    {HB_OT_MATH_CONSTANT_UPPER_LIMIT_GAP_MIN, &MathConstants::upperLimitGapMin},
    {HB_OT_MATH_CONSTANT_UPPER_LIMIT_BASELINE_RISE_MIN, &MathConstants::upperLimitBaselineRiseMin},
    {HB_OT_MATH_CONSTANT_LOWER_LIMIT_GAP_MIN, &MathConstants::lowerLimitGapMin},
    {HB_OT_MATH_CONSTANT_LOWER_LIMIT_BASELINE_DROP_MIN, &MathConstants::lowerLimitBaselineDropMin},
    {HB_OT_MATH_CONSTANT_STACK_TOP_SHIFT_UP, &MathConstants::stackTopShiftUp},
    {HB_OT_MATH_CONSTANT_STACK_TOP_DISPLAY_STYLE_SHIFT_UP, &MathConstants::stackTopDisplayStyleShiftUp},
    {HB_OT_MATH_CONSTANT_STACK_BOTTOM_SHIFT_DOWN, &MathConstants::stackBottomShiftDown},
    {HB_OT_MATH_CONSTANT_STACK_BOTTOM_DISPLAY_STYLE_SHIFT_DOWN,
     &MathConstants::stackBottomDisplayStyleShiftDown},
    {HB_OT_MATH_CONSTANT_STACK_GAP_MIN, &MathConstants::stackGapMin},
    {HB_OT_MATH_CONSTANT_STACK_DISPLAY_STYLE_GAP_MIN, &MathConstants::stackDisplayStyleGapMin},
    {HB_OT_MATH_CONSTANT_FRACTION_NUMERATOR_SHIFT_UP, &MathConstants::fractionNumeratorShiftUp},
    {HB_OT_MATH_CONSTANT_FRACTION_NUMERATOR_DISPLAY_STYLE_SHIFT_UP,
     &MathConstants::fractionNumeratorDisplayStyleShiftUp},
    {HB_OT_MATH_CONSTANT_FRACTION_DENOMINATOR_SHIFT_DOWN, &MathConstants::fractionDenominatorShiftDown},
    {HB_OT_MATH_CONSTANT_FRACTION_DENOMINATOR_DISPLAY_STYLE_SHIFT_DOWN,
     &MathConstants::fractionDenominatorDisplayStyleShiftDown},
    {HB_OT_MATH_CONSTANT_FRACTION_NUMERATOR_GAP_MIN, &MathConstants::fractionNumeratorGapMin},
    {HB_OT_MATH_CONSTANT_FRACTION_NUM_DISPLAY_STYLE_GAP_MIN, &MathConstants::fractionNumDisplayStyleGapMin},
    {HB_OT_MATH_CONSTANT_FRACTION_RULE_THICKNESS, &MathConstants::fractionRuleThickness},
    {HB_OT_MATH_CONSTANT_FRACTION_DENOMINATOR_GAP_MIN, &MathConstants::fractionDenominatorGapMin},
    {HB_OT_MATH_CONSTANT_FRACTION_DENOM_DISPLAY_STYLE_GAP_MIN,
     &MathConstants::fractionDenomDisplayStyleGapMin},
    {HB_OT_MATH_CONSTANT_OVERBAR_VERTICAL_GAP, &MathConstants::overbarVerticalGap},
    {HB_OT_MATH_CONSTANT_OVERBAR_RULE_THICKNESS, &MathConstants::overbarRuleThickness},
    {HB_OT_MATH_CONSTANT_OVERBAR_EXTRA_ASCENDER, &MathConstants::overbarExtraAscender},
    {HB_OT_MATH_CONSTANT_UNDERBAR_VERTICAL_GAP, &MathConstants::underbarVerticalGap},
    {HB_OT_MATH_CONSTANT_UNDERBAR_RULE_THICKNESS, &MathConstants::underbarRuleThickness},
    {HB_OT_MATH_CONSTANT_UNDERBAR_EXTRA_DESCENDER, &MathConstants::underbarExtraDescender},
    {HB_OT_MATH_CONSTANT_RADICAL_VERTICAL_GAP, &MathConstants::radicalVerticalGap},
    {HB_OT_MATH_CONSTANT_RADICAL_DISPLAY_STYLE_VERTICAL_GAP, &MathConstants::radicalDisplayStyleVerticalGap},
    {HB_OT_MATH_CONSTANT_RADICAL_RULE_THICKNESS, &MathConstants::radicalRuleThickness},
    {HB_OT_MATH_CONSTANT_RADICAL_EXTRA_ASCENDER, &MathConstants::radicalExtraAscender},
    {HB_OT_MATH_CONSTANT_RADICAL_KERN_BEFORE_DEGREE, &MathConstants::radicalKernBeforeDegree},
    {HB_OT_MATH_CONSTANT_RADICAL_KERN_AFTER_DEGREE, &MathConstants::radicalKernAfterDegree},
    {HB_OT_MATH_CONSTANT_RADICAL_DEGREE_BOTTOM_RAISE_PERCENT,
     &MathConstants::radicalDegreeBottomRaisePercent},
};

hb_ot_math_kern_t toHb(KernCorner corner) {
    switch (corner) {
    case KernCorner::TopRight:
        return HB_OT_MATH_KERN_TOP_RIGHT;
    case KernCorner::TopLeft:
        return HB_OT_MATH_KERN_TOP_LEFT;
    case KernCorner::BottomRight:
        return HB_OT_MATH_KERN_BOTTOM_RIGHT;
    case KernCorner::BottomLeft:
        return HB_OT_MATH_KERN_BOTTOM_LEFT;
    }
    // Reached only by a KernCorner value outside the four named ones.
    return HB_OT_MATH_KERN_TOP_RIGHT;
}

} // namespace

GlyphOutline MathFont::outline(uint32_t glyph) const {
    // Comes back in design units because fromData set the scale to units per em.
    return readGlyphOutline(m_font, glyph);
}

std::unique_ptr<MathFont> MathFont::fromData(const char* data, std::size_t size, bool borrow) {
    // Rejects null, empty and over-64 MiB input. The cap also keeps the size within the unsigned
    // value that hb_blob_create takes below.
    if (!data || size == 0 || size > 64u * 1024u * 1024u)
        return nullptr;
    hb_blob_t* blob =
        hb_blob_create(data, static_cast<unsigned>(size),
                       borrow ? HB_MEMORY_MODE_READONLY : HB_MEMORY_MODE_DUPLICATE, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    // The face holds its own reference to the blob, so this drops only the local one; likewise for
    // the face after hb_font_create.
    hb_blob_destroy(blob);
    // metrics() falls back to glyph 0, so a font with no glyphs is refused along with one lacking
    // a MATH table.
    if (!hb_ot_math_has_data(face) || hb_face_get_glyph_count(face) == 0) {
        hb_face_destroy(face);
        return nullptr;
    }
    std::unique_ptr<MathFont> result(new MathFont());
    result->m_unitsPerEm = static_cast<int>(hb_face_get_upem(face));
    result->m_font = hb_font_create(face);
    hb_face_destroy(face);
    // Scale = units per em, so every HarfBuzz position comes back in design units.
    hb_font_set_scale(result->m_font, result->m_unitsPerEm, result->m_unitsPerEm);
    for (const auto& f : kConstantFields)
        result->m_constants.*f.field = hb_ot_math_get_constant(result->m_font, f.constant);
    // The bottom-to-top direction gives the overlap used when parts of a vertical assembly are
    // joined.
    result->m_minConnectorOverlap = hb_ot_math_get_min_connector_overlap(result->m_font, HB_DIRECTION_BTT);
    const unsigned glyphCount = hb_face_get_glyph_count(hb_font_get_face(result->m_font));
    // One slot per glyph, filled on demand by metrics(). The vector is never resized afterwards,
    // so references that metrics() returns stay valid.
    result->m_metrics.resize(glyphCount);
    result->m_metricsKnown.assign(glyphCount, false);
    return result;
}

MathFont::~MathFont() {
    if (m_font)
        hb_font_destroy(m_font);
}

uint32_t MathFont::glyph(char32_t codePoint, int scriptLevel) const {
    // Levels above 2 count as 2 and negative ones as 0, so level 5 shares the cache entry of level
    // 2.
    scriptLevel = std::clamp(scriptLevel, 0, 2);
    // The level takes the low two bits and the code point the rest. For example, code point 65 at
    // level 1 gives 65 << 2 | 1 = 261.
    const uint64_t key = (static_cast<uint64_t>(codePoint) << 2) | static_cast<uint64_t>(scriptLevel);
    if (auto it = m_glyphCache.find(key); it != m_glyphCache.end())
        return it->second;

    hb_codepoint_t nominal = 0;
    // A code point the font lacks maps to glyph 0, and the shaping step below is skipped.
    if (!hb_font_get_nominal_glyph(m_font, codePoint, &nominal))
        nominal = 0;
    uint32_t result = nominal;
    if (nominal && scriptLevel > 0) {
        // The script-size alternates live behind the 'ssty' feature of the math script.
        hb_buffer_t* buffer = hb_buffer_create();
        hb_buffer_add_codepoints(buffer, reinterpret_cast<const hb_codepoint_t*>(&codePoint), 1, 0, 1);
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, HB_SCRIPT_MATH);
        // The feature value is the script level (1 or 2), so it chooses the first or second script
        // alternate. Start 0 and end -1 cover the whole buffer.
        const hb_feature_t feature{HB_TAG('s', 's', 't', 'y'), static_cast<uint32_t>(scriptLevel), 0,
                                   static_cast<unsigned>(-1)};
        hb_shape(m_font, buffer, &feature, 1);
        unsigned count = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
        // The shaped glyph is used only when shaping yields exactly one nonzero glyph; otherwise
        // the nominal glyph stands.
        if (count == 1 && info[0].codepoint != 0)
            result = info[0].codepoint;
        hb_buffer_destroy(buffer);
    }
    // Once the cache holds more than 4096 entries it is emptied, and the new entry is added
    // afterwards.
    if (m_glyphCache.size() > 4096)
        m_glyphCache.clear(); // arbitrary input may name any code point; keep the cache bounded
    m_glyphCache.emplace(key, result);
    return result;
}

// HarfBuzz extents measure height downward as a negative number from the top of the ink. With
// y_bearing 700 and height -720, height is 700 and depth 20; both are clamped at zero. A glyph
// without extents keeps GlyphMetrics's defaults except for the advance.
GlyphMetrics glyphBoxMetrics(hb_font_t* font, uint32_t glyph) {
    GlyphMetrics m;
    m.advance = hb_font_get_glyph_h_advance(font, glyph);
    hb_glyph_extents_t extents{};
    if (hb_font_get_glyph_extents(font, glyph, &extents)) {
        m.height = std::max<double>(0, extents.y_bearing);
        m.depth = std::max<double>(0, -(extents.y_bearing + extents.height));
        m.inkLeft = extents.x_bearing;
        m.inkRight = extents.x_bearing + extents.width;
    }
    return m;
}

const GlyphMetrics& MathFont::metrics(uint32_t glyph) const {
    // An out-of-range glyph is read as glyph 0, which fromData ensured exists.
    if (glyph >= m_metrics.size())
        glyph = 0;
    if (!m_metricsKnown[glyph]) {
        GlyphMetrics m = glyphBoxMetrics(m_font, glyph);
        m.italicCorrection = hb_ot_math_get_glyph_italics_correction(m_font, glyph);
        m_metrics[glyph] = m;
        m_metricsKnown[glyph] = true;
    }
    return m_metrics[glyph];
}

double MathFont::kerning(uint32_t glyph, KernCorner corner, double correctionHeight) const {
    // correctionHeight is truncated to an integer position before the lookup.
    return hb_ot_math_get_glyph_kerning(m_font, glyph, toHb(corner),
                                        static_cast<hb_position_t>(correctionHeight));
}

double MathFont::topAccentAttachment(uint32_t glyph) const {
    return hb_ot_math_get_glyph_top_accent_attachment(m_font, glyph);
}

std::vector<GlyphVariant> MathFont::horizontalVariants(uint32_t glyph) const {
    hb_ot_math_glyph_variant_t buffer[32];
    unsigned count = 32;
    // A single call starting at offset 0, so at most the first 32 variants are returned, in the
    // font's order.
    hb_ot_math_get_glyph_variants(m_font, glyph, HB_DIRECTION_LTR, 0, &count, buffer);
    std::vector<GlyphVariant> result;
    for (unsigned i = 0; i < count; ++i)
        result.push_back({buffer[i].glyph, static_cast<double>(buffer[i].advance)});
    return result;
}

std::vector<GlyphVariant> MathFont::verticalVariants(uint32_t glyph) const {
    hb_ot_math_glyph_variant_t buffer[32];
    std::vector<GlyphVariant> result;
    unsigned offset = 0;
    for (;;) {
        unsigned count = 32;
        // The return value is the total number of variants, while `count` comes back as the number
        // copied into this page of 32.
        const unsigned total =
            hb_ot_math_get_glyph_variants(m_font, glyph, HB_DIRECTION_BTT, offset, &count, buffer);
        for (unsigned i = 0; i < count; ++i)
            result.push_back({buffer[i].glyph, static_cast<double>(buffer[i].advance)});
        offset += count;
        // Stops on an empty page as well, so a font reporting a larger total than it delivers
        // cannot loop forever.
        if (count == 0 || offset >= total)
            break;
    }
    return result;
}

std::vector<GlyphPart> MathFont::verticalAssembly(uint32_t glyph) const {
    hb_ot_math_glyph_part_t buffer[16];
    std::vector<GlyphPart> result;
    unsigned offset = 0;
    for (;;) {
        unsigned count = 16;
        const unsigned total =
            hb_ot_math_get_glyph_assembly(m_font, glyph, HB_DIRECTION_BTT, offset, &count, buffer, nullptr);
        for (unsigned i = 0; i < count; ++i)
            result.push_back({buffer[i].glyph, static_cast<double>(buffer[i].start_connector_length),
                              static_cast<double>(buffer[i].end_connector_length),
                              static_cast<double>(buffer[i].full_advance),
                              (buffer[i].flags & HB_OT_MATH_GLYPH_PART_FLAG_EXTENDER) != 0});
        offset += count;
        if (count == 0 || offset >= total)
            break;
    }
    return result;
}

} // namespace egd::math
