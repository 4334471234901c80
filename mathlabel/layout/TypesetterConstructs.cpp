// Fractions, radicals, delimiters, large operators and scripts, after TeX's appendix G rules
// 11 to 19 with the dimensions of the OpenType MATH table.
#include "layout/Typesetter.h"

#include <algorithm>
#include <cmath>

namespace egd::math {
namespace {

// TeX's \nulldelimiterspace of 1.2pt and \delimitershortfall of 5pt are fixed dimensions:
// in em of the base size whatever the style.
constexpr double kNullDelimiterSpace = 0.12; // em
// Used only by delimiterSize: the delimiters must cover at least 901/1000 of twice the content's
// larger half around the axis.
constexpr double kDelimiterFactor = 0.901;   // TeX's \delimiterfactor 901
constexpr double kDelimiterShortfall = 0.5;  // em
// The smallest delimiters around a generalised fraction (\binom) in display and in other styles,
// in em of the style (OpenType math has no constant for them; TeX engines use these).
constexpr double kFractionDelimiterDisplaySize = 2.40;
constexpr double kFractionDelimiterSize = 1.01;
// Caps the extender loop in stretchVertical; if even this many repeats fall short, the last
// sequence is kept, share clamps to 0 and the assembly comes out shorter than asked.
constexpr int kMaxExtenderRepeats = 500;

// A box with only a width set, used for the null delimiter space when a delimiter's code point is
// 0.
Box spaceBox(double width) {
    Box box;
    box.kind = BoxKind::Space;
    box.width = width;
    return box;
}

} // namespace

Box Typesetter::fraction(const Atom& atom, MathStyle style) const {
    // The atom's own style level replaces the caller's, always uncramped.
    if (atom.hasStyle) // \dfrac, \tbinom …
        style = MathStyle{atom.styleLevel, false};
    const auto& c = m_font.constants();
    const double s = scale(style);
    const bool display = style.isDisplay();
    Box num = layoutList(atom.body, style.numerator());
    Box den = layoutList(atom.denominator, style.denominator());
    num.role = BoxRole::Numerator;
    den.role = BoxRole::Denominator;
    const double axis = c.axisHeight * s;

    double up = 0;   // numerator baseline above ours
    double down = 0; // denominator baseline below ours
    Box bar;
    if (atom.hasRule) {
        const double thickness = c.fractionRuleThickness * s;
        up = (display ? c.fractionNumeratorDisplayStyleShiftUp : c.fractionNumeratorShiftUp) * s;
        down = (display ? c.fractionDenominatorDisplayStyleShiftDown : c.fractionDenominatorShiftDown) * s;
        const double numGap = (display ? c.fractionNumDisplayStyleGapMin : c.fractionNumeratorGapMin) * s;
        const double denGap = (display ? c.fractionDenomDisplayStyleGapMin : c.fractionDenominatorGapMin) * s;
        // The numerator's bottom (up − depth) must clear the bar's top edge (axis + thickness/2)
        // by numGap; e.g. axis 250, thickness 40, numGap 30, depth 100 give up ≥ 400.
        up = std::max(up, axis + thickness / 2 + numGap + num.depth);
        // Likewise the denominator's top (height − down) must stay denGap below the bar's bottom
        // edge (axis − thickness/2).
        down = std::max(down, den.height + denGap - (axis - thickness / 2));
        bar.kind = BoxKind::Rule;
        bar.role = BoxRole::FractionBar;
        bar.height = thickness;
        // Shift is positive downwards, so this puts the bar's bottom edge at axis − thickness/2
        // and centres the bar on the axis.
        bar.shift = -(axis - thickness / 2);
    } else {
        up = (display ? c.stackTopDisplayStyleShiftUp : c.stackTopShiftUp) * s;
        down = (display ? c.stackBottomDisplayStyleShiftDown : c.stackBottomShiftDown) * s;
        const double gapMin = (display ? c.stackDisplayStyleGapMin : c.stackGapMin) * s;
        // Space between the numerator's bottom and the denominator's top; e.g. up 600, depth 100,
        // height 300, down 400 give 500 − (−100) = 600.
        const double gap = (up - num.depth) - (den.height - down);
        if (gap < gapMin) {
            // The shortfall is split evenly, half raising the numerator and half lowering the
            // denominator.
            up += (gapMin - gap) / 2;
            down += (gapMin - gap) / 2;
        }
    }

    const double width = std::max(num.width, den.width);
    Box stack;
    // Both rows are centred in the wider one; e.g. widths 500 and 300 put the narrower at x 100.
    num.x = (width - num.width) / 2;
    num.shift = -up;
    den.x = (width - den.width) / 2;
    den.shift = down;
    bar.width = width;
    stack.width = width;
    stack.children.push_back(std::move(num));
    if (atom.hasRule)
        stack.children.push_back(std::move(bar));
    stack.children.push_back(std::move(den));
    fitToChildren(stack);

    // Delimiters are requested even for a plain fraction: a code point of 0 yields the null
    // delimiter space, so every fraction gets that space on both sides.
    const double size = (display ? kFractionDelimiterDisplaySize : kFractionDelimiterSize) * em(style);
    Box left = delimiter(atom.leftDelimiter, size, style);
    Box right = delimiter(atom.rightDelimiter, size, style);
    left.role = BoxRole::LeftDelimiter;
    right.role = BoxRole::RightDelimiter;
    Box group;
    stack.x = left.width;
    right.x = left.width + stack.width;
    group.width = right.x + right.width;
    group.children.push_back(std::move(left));
    group.children.push_back(std::move(stack));
    group.children.push_back(std::move(right));
    fitToChildren(group);
    return group;
}

Box Typesetter::radical(const Atom& atom, MathStyle style) const {
    const auto& c = m_font.constants();
    const double s = scale(style);
    // The radicand is set cramped, as under any bar.
    Box radicand = layoutList(atom.body, style.cramp());
    radicand.role = BoxRole::Radicand;
    const double thickness = c.radicalRuleThickness * s;
    double gap = (style.isDisplay() ? c.radicalDisplayStyleVerticalGap : c.radicalVerticalGap) * s;
    // The sign must span the radicand's full height and depth plus the gap and the rule; e.g. 700
    // + 200 + 50 + 40 = 990.
    const double needed = radicand.height + radicand.depth + gap + thickness;
    // U+221A is looked up at the style's script level, then grown through its variants or assembly
    // to at least the needed size.
    Box sign = stretchVertical(m_font.glyph(0x221A, style.scriptLevel()), needed, s);
    sign.role = BoxRole::RadicalSign;
    const double signSize = sign.height + sign.depth;
    if (signSize > needed)
        gap += (signSize - needed) / 2; // centre the radicand in a sign that came out larger
    // Height above the baseline of the rule's top edge, which is also where the sign's top goes.
    const double top = radicand.height + gap + thickness;
    // The sign's top, height − shift, comes out equal to top.
    sign.shift = sign.height - top;

    Box group;
    double signX = 0;
    // The radical's degree is carried in the denominator list.
    if (!atom.denominator.empty()) {
        // The degree uses fixed level 3, whatever the outer style.
        Box degree = layoutList(atom.denominator, MathStyle{3, false});
        degree.role = BoxRole::RadicalDegree;
        // The sign's bottom edge above the baseline, negative when the sign reaches below it.
        const double bottom = top - signSize;
        // The degree's baseline is raised above the sign's bottom by this percentage of the sign's
        // total size.
        const double raise = c.radicalDegreeBottomRaisePercent / 100.0 * signSize;
        degree.x = c.radicalKernBeforeDegree * s;
        degree.shift = -(bottom + raise);
        // The kern after the degree may pull the sign leftwards under it; clamping at 0 keeps the
        // sign from starting left of the group's origin.
        signX = std::max(0.0, degree.x + degree.width + c.radicalKernAfterDegree * s);
        group.children.push_back(std::move(degree));
    }
    sign.x = signX;
    radicand.x = signX + sign.width;
    Box overbar;
    overbar.kind = BoxKind::Rule;
    overbar.role = BoxRole::RadicalOverbar;
    overbar.x = radicand.x;
    overbar.width = radicand.width;
    overbar.height = thickness;
    // The overbar's top edge sits at top, level with the sign's top.
    overbar.shift = -(top - thickness);
    group.width = radicand.x + radicand.width;
    group.children.push_back(std::move(sign));
    group.children.push_back(std::move(overbar));
    group.children.push_back(std::move(radicand));
    fitToChildren(group);
    // The font's extra ascender adds room above the rule even when no child reaches that high.
    group.height = std::max(group.height, top + c.radicalExtraAscender * s);
    return group;
}

Box Typesetter::delimited(const Atom& atom, MathStyle style) const {
    const double s = scale(style);
    const double axis = m_font.constants().axisHeight * s;
    Box body = layoutList(atom.body, style);
    // A BigDelimiter with space 0 is a \middle; bigDelimiter sizes such an atom from m_middleSize.
    const bool hasMiddle = std::any_of(atom.body.begin(), atom.body.end(), [](const Atom& a) {
        return a.kind == AtomKind::BigDelimiter && a.space == 0;
    });
    if (hasMiddle) { // \middle takes the size of the delimiters around it: set the body again
        const double saved = m_middleSize;
        // The first pass measures the body; the second sets every \middle to the size the outer
        // delimiters will take. The saved value is restored so an enclosing \left…\right keeps its
        // own size.
        m_middleSize = delimiterSize(std::max(body.height - axis, body.depth + axis));
        body = layoutList(atom.body, style);
        m_middleSize = saved;
    }
    // The delimiters are sized from whichever part of the body reaches further from the axis; e.g.
    // height 1000, depth 200 and axis 250 give max(750, 450) = 750.
    const double size = delimiterSize(std::max(body.height - axis, body.depth + axis));
    Box left = delimiter(atom.leftDelimiter, size, style);
    Box right = delimiter(atom.rightDelimiter, size, style);
    left.role = BoxRole::LeftDelimiter;
    right.role = BoxRole::RightDelimiter;
    Box group;
    body.x = left.width;
    right.x = body.x + body.width;
    group.width = right.x + right.width;
    group.children.push_back(std::move(left));
    group.children.push_back(std::move(body));
    group.children.push_back(std::move(right));
    fitToChildren(group);
    return group;
}

// TeX's rule 19: the delimiters may fall short of the content by a tenth, or by 5pt.
double Typesetter::delimiterSize(double half) const {
    // E.g. half 750 and 1000 units per em give max(1351.5, 1500 − 500) = 1351.5; the shortfall
    // uses the unscaled em, so it is the same in every style.
    return std::max(2 * half * kDelimiterFactor, 2 * half - kDelimiterShortfall * m_font.unitsPerEm());
}

Box Typesetter::delimiter(char32_t codePoint, double size, MathStyle style) const {
    const double s = scale(style);
    if (codePoint == 0)
        return spaceBox(kNullDelimiterSpace * m_font.unitsPerEm());
    Box box = stretchVertical(m_font.glyph(codePoint, style.scriptLevel()), size, s);
    const double axis = m_font.constants().axisHeight * s;
    // Moves the box so the midpoint between its top and its bottom lands on the axis.
    box.shift = (box.height - box.depth) / 2 - axis; // centre on the axis
    return box;
}

// The smallest variant of at least `size` (height + depth), else an assembly of parts.
Box Typesetter::stretchVertical(uint32_t glyph, double size, double scale) const {
    const GlyphMetrics& base = m_font.metrics(glyph);
    // Variant and part sizes are in design units, so the target is unscaled.
    const double target = size / scale;
    if (base.height + base.depth >= target)
        return glyphBox(glyph, scale);
    // Tracks the last variant tried, which is the fallback when none is tall enough and no usable
    // assembly exists.
    uint32_t largest = glyph;
    for (const GlyphVariant& v : m_font.verticalVariants(glyph)) {
        largest = v.glyph;
        // The first variant in the font's order that reaches the target is taken.
        if (v.advance >= target)
            return glyphBox(v.glyph, scale);
    }
    const std::vector<GlyphPart> parts = m_font.verticalAssembly(glyph);
    const bool hasExtender = std::any_of(parts.begin(), parts.end(), [](auto& p) { return p.extender; });
    // An assembly without an extender cannot grow, so the largest variant is used instead.
    if (parts.empty() || !hasExtender)
        return glyphBox(largest, scale);

    // Repeat the extenders until the parts, overlapping as little as allowed, reach the size.
    const double minOverlap = m_font.minConnectorOverlap();
    std::vector<const GlyphPart*> sequence;
    // Repeats start at 0: each extender appears repeats times and every other part once, until the
    // parts, joined at the minimum overlap, reach the target.
    for (int repeats = 0; repeats <= kMaxExtenderRepeats; ++repeats) {
        sequence.clear();
        double total = 0;
        for (const GlyphPart& part : parts)
            for (int k = 0; k < (part.extender ? repeats : 1); ++k) {
                sequence.push_back(&part);
                total += part.fullAdvance;
            }
        total -= minOverlap * (sequence.size() - 1);
        if (total >= target)
            break;
    }
    // Then overlap every joint by the same share of its slack, so the parts meet the size.
    double advances = 0;
    double slack = 0;
    std::vector<double> maxOverlap(sequence.size(), 0);
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        advances += sequence[i]->fullAdvance;
        if (i + 1 < sequence.size()) {
            // A joint can overlap by no more than the shorter of its two connectors, and by no
            // less than minOverlap.
            maxOverlap[i] =
                std::max(minOverlap, std::min(sequence[i]->endConnector, sequence[i + 1]->startConnector));
            slack += maxOverlap[i] - minOverlap;
        }
    }
    const double excess = advances - minOverlap * (sequence.size() - 1) - target;
    // E.g. excess 30 and total slack 60 give 0.5: each joint overlaps by its minimum plus half its
    // own slack. The clamp keeps every overlap within its bounds.
    const double share = slack > 0 ? std::clamp(excess / slack, 0.0, 1.0) : 0.0;

    Box group;
    double y = 0; // bottom of the next part, upwards from the bottom of the assembly
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        Box part = glyphBox(sequence[i]->glyph, scale);
        // Puts the part's bottom edge y design units above the assembly's bottom; depth is already
        // scaled, y is not.
        part.shift = -(y * scale + part.depth);
        group.width = std::max(group.width, part.width);
        group.children.push_back(std::move(part));
        y += sequence[i]->fullAdvance;
        if (i + 1 < sequence.size())
            y -= minOverlap + share * (maxOverlap[i] - minOverlap);
    }
    // The assembly sits entirely above its baseline; delimiter() then centres it on the axis.
    group.height = y * scale;
    group.depth = 0;
    return group;
}

Box Typesetter::largeOperator(const Atom& atom, MathStyle style, double& italicCorrection) const {
    const double s = scale(style);
    uint32_t glyph = m_font.glyph(atom.codePoint, style.scriptLevel());
    // In display style the first variant at least displayOperatorMinHeight tall is chosen, or else
    // the last variant.
    if (style.isDisplay()) {
        const double minHeight = m_font.constants().displayOperatorMinHeight;
        for (const GlyphVariant& v : m_font.verticalVariants(glyph)) {
            glyph = v.glyph;
            if (v.advance >= minHeight)
                break;
        }
    }
    Box box = glyphBox(glyph, s);
    // Passed back so limits and scripts can offset the sub- and superscript.
    italicCorrection = m_font.metrics(glyph).italicCorrection * s;
    box.shift = (box.height - box.depth) / 2 - m_font.constants().axisHeight * s;
    return box;
}

Box Typesetter::limits(Box nucleus, const Atom& atom, MathStyle style, double italicCorrection) const {
    const auto& c = m_font.constants();
    const double s = scale(style);
    // Extents are measured from the group's baseline, counting the shift the nucleus got from
    // largeOperator.
    const double nucleusHeight = nucleus.height - nucleus.shift;
    const double nucleusDepth = nucleus.depth + nucleus.shift;
    Box sup = atom.hasSup ? layoutList(atom.sup, style.superscript()) : Box{};
    Box sub = atom.hasSub ? layoutList(atom.sub, style.subscript()) : Box{};
    const double width = std::max({nucleus.width, sup.width, sub.width});
    Box group;
    group.width = width;
    nucleus.role = BoxRole::Nucleus;
    nucleus.x = (width - nucleus.width) / 2;
    if (atom.hasSup) {
        sup.role = BoxRole::Superscript;
        // The upper limit moves half the italic correction right and the lower limit half of it
        // left, following the operator's slant.
        sup.x = (width - sup.width + italicCorrection) / 2;
        // The rise is the larger of a minimum baseline rise and a minimum gap above the nucleus;
        // e.g. 200 against 100 + depth 150 gives 250.
        const double rise = std::max(c.upperLimitBaselineRiseMin * s, c.upperLimitGapMin * s + sup.depth);
        sup.shift = -(nucleusHeight + rise);
    }
    if (atom.hasSub) {
        sub.role = BoxRole::Subscript;
        sub.x = (width - sub.width - italicCorrection) / 2;
        const double drop = std::max(c.lowerLimitBaselineDropMin * s, c.lowerLimitGapMin * s + sub.height);
        sub.shift = nucleusDepth + drop;
    }
    group.children.push_back(std::move(nucleus));
    if (atom.hasSup)
        group.children.push_back(std::move(sup));
    if (atom.hasSub)
        group.children.push_back(std::move(sub));
    fitToChildren(group);
    return group;
}

Box Typesetter::scripts(Box nucleus, const Atom& atom, MathStyle style, double italicCorrection,
                        uint32_t baseGlyph) const {
    const auto& c = m_font.constants();
    const double s = scale(style);
    const double h = nucleus.height - nucleus.shift;
    const double d = nucleus.depth + nucleus.shift;
    // A bare glyph base starts its script shifts at 0; any other base starts from its own height
    // and depth, less or plus the font's drops.
    const bool singleGlyph = nucleus.kind == BoxKind::Glyph && baseGlyph != 0;
    double up = singleGlyph ? 0 : h - c.superscriptBaselineDropMax * s;
    double down = singleGlyph ? 0 : d + c.subscriptBaselineDropMin * s;
    Box sup = atom.hasSup ? layoutList(atom.sup, style.superscript()) : Box{};
    Box sub = atom.hasSub ? layoutList(atom.sub, style.subscript()) : Box{};
    if (atom.hasSup) {
        const double shiftUp = (style.cramped ? c.superscriptShiftUpCramped : c.superscriptShiftUp) * s;
        up = std::max({up, shiftUp, sup.depth + c.superscriptBottomMin * s});
    }
    // A lone subscript only has to keep its top within subscriptTopMax of the baseline.
    if (atom.hasSub && !atom.hasSup) {
        down = std::max({down, c.subscriptShiftDown * s, sub.height - c.subscriptTopMax * s});
    } else if (atom.hasSub) {
        down = std::max(down, c.subscriptShiftDown * s);
        // Gap between the superscript's bottom and the subscript's top; if below the minimum, only
        // the subscript moves down.
        const double gap = (up - sup.depth) - (sub.height - down);
        if (gap < c.subSuperscriptGapMin * s)
            down += c.subSuperscriptGapMin * s - gap;
        // If the superscript's bottom is below the limit allowed with a subscript, both scripts
        // move up by the same lift, so the gap just made stays the same.
        const double lift = c.superscriptBottomMaxWithSubscript * s - (up - sup.depth);
        if (lift > 0) {
            up += lift;
            down -= lift;
        }
    }

    // Cut-ins: the font's kerning at the corners of the base glyph, taken at the script's edge
    // and at the base's own extent, whichever leaves more room.
    double supKern = 0;
    double subKern = 0;
    if (singleGlyph) {
        // Kerning is looked up at heights in design units and scaled back.
        const auto kern = [&](KernCorner corner, double height) {
            return m_font.kerning(baseGlyph, corner, height / s) * s;
        };
        if (atom.hasSup)
            supKern = std::max(kern(KernCorner::TopRight, up - sup.depth), kern(KernCorner::TopRight, h));
        if (atom.hasSub)
            subKern =
                std::max(kern(KernCorner::BottomRight, sub.height - down), kern(KernCorner::BottomRight, -d));
    }

    // A letter's advance stops short of its slant: the superscript moves out by the italic
    // correction. A large operator's advance covers its ink: the subscript moves in instead.
    const bool largeOperator = atom.kind == AtomKind::LargeOp;
    const double supShift = largeOperator ? 0 : italicCorrection;
    const double subShift = largeOperator ? -italicCorrection : 0;
    Box group;
    nucleus.role = BoxRole::Nucleus;
    const double base = nucleus.width;
    // The italic correction counts towards the width only when there is no subscript.
    double width = base + (atom.hasSub ? 0 : supShift);
    group.children.push_back(std::move(nucleus));
    if (atom.hasSup) {
        sup.role = BoxRole::Superscript;
        sup.x = base + supShift + supKern;
        sup.shift = -up;
        width = std::max(width, sup.x + sup.width);
        group.children.push_back(std::move(sup));
    }
    if (atom.hasSub) {
        sub.role = BoxRole::Subscript;
        sub.x = base + subShift + subKern;
        sub.shift = down;
        width = std::max(width, sub.x + sub.width);
        group.children.push_back(std::move(sub));
    }
    // Every scripted group gets the font's spaceAfterScript after it.
    group.width = width + c.spaceAfterScript * s;
    fitToChildren(group);
    return group;
}

} // namespace egd::math
