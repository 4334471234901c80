// Accents, bars, braces, sized delimiters, frames and tables.
#include "layout/Typesetter.h"

#include <algorithm>

namespace egd::math {
namespace {

// LaTeX's \fboxsep 3pt and \fboxrule 0.4pt, in em.
constexpr double kFrameSeparation = 0.3;
constexpr double kFrameRule = 0.04;
// A table row is at least as tall and deep as LaTeX's array strut (0.7 and 0.3 of a 12pt
// baseline), and aligned rows add \jot (3pt), in em.
constexpr double kStrutHeight = 0.84;
constexpr double kStrutDepth = 0.36;
constexpr double kJot = 0.3;
constexpr double kAlignPairGap = 2.0; // em between the column pairs of aligned
constexpr double kCasesStretch = 1.2; // amsmath's \arraystretch in cases

// From one row's baseline to the next, TeX's interline rule: the baseline skip, unless the rows
// would come closer than the limit, then depth + height + \lineskip. An array's rows touch;
// aligned adds \jot (3pt) to all three (\openup); smallmatrix has 6, 1.5 and 1.5 of amsmath's
// \ex@ (a fifth of an ex... about 0.086 em).
double rowDistance(TableRows rows, double depth, double height, double em) {
    double skip = 0, lineskip = 0, limit = 0;
    if (rows == TableRows::Aligned) {
        skip = (kStrutHeight + kStrutDepth + kJot) * em;
        lineskip = (0.1 + kJot) * em;
        limit = kJot * em;
    } else if (rows == TableRows::Small) {
        const double exAt = 0.0861 * em;
        skip = 6 * exAt;
        lineskip = limit = 1.5 * exAt;
    } else {
        return depth + height;
    }
    return depth + height <= skip - limit ? skip : depth + height + lineskip;
}

// A rule whose bottom edge is `bottom` above the baseline.
Box rule(double x, double bottom, double width, double thickness) {
    Box box;
    box.kind = BoxKind::Rule;
    box.x = x;
    box.width = width;
    box.height = thickness;
    box.shift = -bottom;
    return box;
}

// The smallest of the glyph's horizontal variants at least `width` wide, else the widest.
uint32_t wideVariant(const MathFont& font, uint32_t glyph, double width) {
    for (const GlyphVariant& v : font.horizontalVariants(glyph)) {
        glyph = v.glyph;
        if (v.advance >= width)
            break;
    }
    return glyph;
}

} // namespace

Box Typesetter::accent(const Atom& atom, MathStyle style) const {
    const double s = scale(style);
    Box base = layoutList(atom.body, style.cramp());
    base.role = BoxRole::Nucleus;
    uint32_t glyph = m_font.glyph(atom.codePoint, style.scriptLevel());
    if (atom.stretchy)
        glyph = wideVariant(m_font, glyph, base.width / s);
    Box mark = glyphBox(glyph, s);
    // Over a single letter the accent goes to the letter's own attachment point (its slant).
    const bool letter = atom.body.size() == 1 && atom.body[0].kind == AtomKind::Symbol &&
                        !atom.body[0].hasSup && !atom.body[0].hasSub && base.children.size() == 1 &&
                        base.children[0].kind == BoxKind::Glyph;
    const double baseAttach =
        letter ? m_font.topAccentAttachment(base.children[0].glyph) * base.children[0].scale : base.width / 2;
    mark.x = baseAttach - m_font.topAccentAttachment(glyph) * s;
    // The accent is drawn to sit on the x-height: raise it by what the base has above that.
    mark.shift = -std::max(0.0, base.height - m_font.constants().accentBaseHeight * s);
    Box group;
    group.width = base.width;
    group.children.push_back(std::move(base));
    group.children.push_back(std::move(mark));
    fitToChildren(group);
    return group;
}

Box Typesetter::overline(const Atom& atom, MathStyle style) const {
    const auto& c = m_font.constants();
    const double s = scale(style);
    const bool over = atom.stretchy;
    Box base = layoutList(atom.body, over ? style.cramp() : style);
    base.role = BoxRole::Nucleus;
    Box group;
    group.width = base.width;
    if (over) {
        const double thickness = c.overbarRuleThickness * s;
        const double top = base.height + c.overbarVerticalGap * s + thickness;
        group.children.push_back(rule(0, top - thickness, base.width, thickness));
        fitToChildren(group);
        group.height = top + c.overbarExtraAscender * s;
    } else {
        const double thickness = c.underbarRuleThickness * s;
        const double top = -(base.depth + c.underbarVerticalGap * s);
        group.children.push_back(rule(0, top - thickness, base.width, thickness));
        group.depth = -top + thickness + c.underbarExtraDescender * s;
    }
    const double height = group.height;
    const double depth = group.depth;
    group.children.push_back(std::move(base));
    fitToChildren(group);
    group.height = std::max(group.height, height);
    group.depth = std::max(group.depth, depth);
    return group;
}

Box Typesetter::brace(const Atom& atom, MathStyle style) const {
    const auto& c = m_font.constants();
    const double s = scale(style);
    Box base = layoutList(atom.body, style);
    const uint32_t glyph =
        wideVariant(m_font, m_font.glyph(atom.codePoint, style.scriptLevel()), base.width / s);
    Box mark = glyphBox(glyph, s);
    const bool over = atom.codePoint == 0x23DE;
    mark.x = (base.width - mark.width) / 2;
    if (over)
        mark.shift = -(base.height + c.overbarVerticalGap * s + mark.depth);
    else
        mark.shift = base.depth + c.underbarVerticalGap * s + mark.height;
    // The box is as wide as the base, as TeX's: a brace wider than a short base sticks out.
    Box group;
    group.width = base.width;
    mark.x = (base.width - mark.width) / 2;
    group.children.push_back(std::move(base));
    group.children.push_back(std::move(mark));
    fitToChildren(group);
    return group;
}

// amsmath's \big: \left…\right. around an empty \vcenter of `space` times 1.2 × the height plus
// depth of "(", with no null delimiter space; the box keeps the \vcenter's height and depth.
Box Typesetter::bigDelimiter(const Atom& atom, MathStyle style) const {
    if (atom.space == 0)
        return delimiter(atom.codePoint, m_middleSize, style);
    const GlyphMetrics& paren = m_font.metrics(m_font.glyph('('));
    const double half = atom.space * 1.2 * (paren.height + paren.depth) / 2;
    const double axis = m_font.constants().axisHeight * scale(style);
    Box group;
    if (atom.codePoint != 0) {
        group.children.push_back(delimiter(atom.codePoint, delimiterSize(half), style));
        group.width = group.children.back().width;
    }
    fitToChildren(group);
    group.height = std::max(group.height, axis + half);
    group.depth = std::max(group.depth, half - axis);
    return group;
}

Box Typesetter::boxed(const Atom& atom, MathStyle) const {
    const double em = m_font.unitsPerEm();
    const double sep = kFrameSeparation * em;
    const double thickness = kFrameRule * em;
    Box body = layoutList(atom.body, MathStyle{0, false}); // \boxed sets its content in display style
    Box group;
    const double inset = sep;
    group.width = body.width + 2 * (inset + thickness);
    const double top = body.height + inset + thickness;
    const double bottom = -(body.depth + inset + thickness); // the frame's outer edges, up positive
    group.children.push_back(rule(0, top - thickness, group.width, thickness));
    group.children.push_back(rule(0, bottom, group.width, thickness));
    Box left = rule(0, bottom, thickness, top - bottom);
    Box right = rule(group.width - thickness, bottom, thickness, top - bottom);
    group.children.push_back(std::move(left));
    group.children.push_back(std::move(right));
    body.x = inset + thickness;
    group.children.push_back(std::move(body));
    fitToChildren(group);
    return group;
}

Box Typesetter::table(const Atom& atom, MathStyle style) const {
    const std::size_t columns = std::max<std::size_t>(atom.columns, 1);
    const std::size_t rows = atom.cells.size() / columns;
    const MathStyle cellStyle{std::max<int>(atom.styleLevel, style.level == 3 ? 3 : 0), false};
    const double em = m_font.unitsPerEm();
    const bool aligned = atom.rows == TableRows::Aligned;
    std::vector<Box> cells;
    cells.reserve(atom.cells.size());
    std::vector<double> widths(columns, 0);
    for (std::size_t i = 0; i < rows * columns; ++i) {
        cells.push_back(layoutList(atom.cells[i], cellStyle));
        widths[i % columns] = std::max(widths[i % columns], cells.back().width);
    }
    const std::u32string& align = atom.text.empty() ? U"c" : atom.text;
    std::vector<double> columnX(columns, 0);
    double x = 0;
    for (std::size_t col = 0; col < columns; ++col) {
        if (col > 0)
            x += (aligned && align.size() == 2 && col % 2 == 0 ? kAlignPairGap : atom.space) * em;
        columnX[col] = x;
        x += widths[col];
    }
    Box group;
    group.width = x;
    double y = 0; // baseline of the current row, down from the table's top
    double previousDepth = 0;
    const double strut = atom.rows == TableRows::Small   ? 0
                         : atom.rows == TableRows::Cases ? kCasesStretch
                                                         : 1;
    for (std::size_t row = 0; row < rows; ++row) {
        double height = strut * kStrutHeight * em;
        double depth = strut * kStrutDepth * em;
        for (std::size_t col = 0; col < columns; ++col) {
            height = std::max(height, cells[row * columns + col].height);
            depth = std::max(depth, cells[row * columns + col].depth);
        }
        if (row > 0)
            y += rowDistance(atom.rows, previousDepth, height, em) - height;
        y += height;
        for (std::size_t col = 0; col < columns; ++col) {
            Box& cell = cells[row * columns + col];
            const char32_t how = align[col % align.size()];
            const double slack = widths[col] - cell.width;
            cell.x = columnX[col] + (how == 'l' ? 0 : how == 'r' ? slack : slack / 2);
            cell.shift = y;
            group.children.push_back(std::move(cell));
        }
        previousDepth = depth;
    }
    const double total = y + previousDepth;
    // Centred on the axis, as TeX's \vcenter.
    const double top = total / 2 + m_font.constants().axisHeight * scale(style);
    for (Box& child : group.children)
        child.shift -= top;
    group.height = top;
    group.depth = total - top;
    return group;
}

} // namespace egd::math
