// Lists, spacing, lines and simple atoms. Fractions, radicals, delimiters, operators and
// scripts are in TypesetterConstructs.cpp.
#include "layout/Typesetter.h"

#include "parse/LatexParser.h"

#include <algorithm>

namespace egd::math {
namespace {

// TeX's inter-atom spacing (the TeXbook, chapter 18): 1 thin, 2 medium, 3 thick; negative
// entries apply only in display and text style.
constexpr int8_t kSpacing[8][8] = {
    //  Ord Op  Bin Rel Open Close Punct Inner
    {0, 1, -2, -3, 0, 0, 0, -1},     // Ord
    {1, 1, 0, -3, 0, 0, 0, -1},      // Op
    {-2, -2, 0, 0, -2, 0, 0, -2},    // Bin
    {-3, -3, 0, 0, -3, 0, 0, -3},    // Rel
    {0, 0, 0, 0, 0, 0, 0, 0},        // Open
    {0, 1, -2, -3, 0, 0, 0, -1},     // Close
    {-1, -1, 0, -1, -1, -1, -1, -1}, // Punct
    {-1, 1, -2, -3, -1, 0, -1, -1},  // Inner
};
// Width in mu for each spacing code: thin 3, medium 4, thick 5. One mu is em/18, so with 1000
// units per em a thick space at text style is 5·1000/18 ≈ 277.8 units.
constexpr double kMuPerSpacing[4] = {0, 3, 4, 5};
// Opaque colour in Box's 0xAARRGGBB form, used for the "?" shown in place of a character the font
// lacks.
constexpr uint32_t kErrorColor = 0xFFCC0000;

// Space, style and line-break atoms take no class. They never count as the neighbour for spacing
// or for the binary-operator rules.
bool isNoad(const Atom& a) {
    return a.kind != AtomKind::Space && a.kind != AtomKind::Style && a.kind != AtomKind::LineBreak;
}

// After any of these classes a Bin has no left operand, so it becomes ordinary (rule 5).
bool leavesBinary(AtomClass c) {
    return c == AtomClass::Bin || c == AtomClass::Op || c == AtomClass::Rel || c == AtomClass::Open ||
           c == AtomClass::Punct;
}

// Whether the next atom after items[i], spaces and style changes aside, is a single character.
template <typename Items> bool nextIsCharacter(const Items& items, std::size_t i) {
    for (std::size_t k = i + 1; k < items.size(); ++k) {
        const Atom& next = *items[k].atom;
        if (next.kind == AtomKind::Style)
            continue;
        return next.kind == AtomKind::Symbol;
    }
    return false;
}

} // namespace

// Shift counts downward, so a child's top above the group's baseline is height minus shift. For
// example, height 500 with shift -200 reaches 700. Both extents start at 0, so an empty group is
// neither high nor deep.
void fitToChildren(Box& group) {
    double height = 0;
    double depth = 0;
    for (const Box& child : group.children) {
        height = std::max(height, child.height - child.shift);
        depth = std::max(depth, child.depth + child.shift);
    }
    group.height = height;
    group.depth = depth;
}

// Only script and scriptscript shrink. The MATH table gives percentages, so a value of 70 yields
// 0.7.
double Typesetter::scale(MathStyle style) const {
    const auto& c = m_font.constants();
    if (style.level == 2)
        return c.scriptPercentScaleDown / 100.0;
    if (style.level == 3)
        return c.scriptScriptPercentScaleDown / 100.0;
    return 1.0;
}

Formula Typesetter::typeset(const MathList& list, MathStyle style) const {
    std::vector<Item> items;
    items.reserve(list.size());
    flatten(list, false, 0, items);
    std::vector<Box> lines;
    std::vector<Item> line;
    for (const Item& item : items) {
        // Line breaks inside a colour group without scripts also split lines, because flatten
        // lifts those atoms into this list.
        if (item.atom->kind == AtomKind::LineBreak) {
            lines.push_back(layoutItems(line, style));
            line.clear();
        } else {
            line.push_back(item);
        }
    }
    lines.push_back(layoutItems(line, style));
    Formula formula;
    formula.unitsPerEm = m_font.unitsPerEm();
    // A single line becomes the formula's box itself rather than a one-line stack.
    formula.box = lines.size() == 1 ? std::move(lines.front()) : stackLines(std::move(lines));
    // missing() collects into m_missing during layout. Clearing after the move leaves the mutable
    // vector empty for the next call, since a moved-from vector's contents are unspecified.
    formula.unknown = std::move(m_missing);
    m_missing.clear();
    // Measured only after the box tree is final, because overhang walks the finished tree.
    formula.overhang = overhang(formula.box);
    return formula;
}

Formula typesetLatex(const MathFont& font, const TextFaces* faces, std::string_view latex, MathStyle style) {
    LatexParser parser;
    const MathList atoms = parser.parse(latex);
    Formula formula = Typesetter(font, faces).typeset(atoms, style);
    std::vector<std::u32string> unknown = LatexParser::unreadInput(atoms);
    // Unread input from the parser comes first in unknown, followed by the characters the fonts
    // lack.
    unknown.insert(unknown.end(), formula.unknown.begin(), formula.unknown.end());
    formula.unknown = std::move(unknown);
    formula.problems = parser.problems();
    return formula;
}

// A colour switch does not start a new atom in TeX, so its atoms join the enclosing list and
// keep their spacing with their neighbours.
void Typesetter::flatten(const MathList& list, bool hasColor, uint32_t color, std::vector<Item>& out) {
    // Only a coloured group without scripts is dissolved; with scripts it stays one atom so the
    // scripts attach to the whole group. A nested colour group passes its own colour, so the
    // innermost one wins.
    for (const Atom& atom : list) {
        if (atom.kind == AtomKind::Group && atom.hasColor && !atom.hasSup && !atom.hasSub)
            flatten(atom.body, true, atom.color, out);
        else
            out.push_back({&atom, hasColor, color});
    }
}

// Nested bodies flatten on their own, so a colour group inside one joins only that body's list.
Box Typesetter::layoutList(const MathList& list, MathStyle style) const {
    std::vector<Item> items;
    items.reserve(list.size());
    flatten(list, false, 0, items);
    return layoutItems(items, style);
}

Box Typesetter::layoutItems(const std::vector<Item>& items, MathStyle style) const {
    // Effective classes: a binary operator without a left operand, or before a relation,
    // closing or punctuation, is an ordinary symbol (TeX's rules 5 and 6).
    std::vector<AtomClass> classes(items.size(), AtomClass::Ord);
    // previous indexes the last noad. Spaces and style changes in between therefore do not hide a
    // Bin from its neighbours; in a = - b the "-" follows a Rel and becomes Ord.
    int previous = -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Atom& atom = *items[i].atom;
        if (!isNoad(atom))
            continue;
        AtomClass cls = atom.cls;
        if (cls == AtomClass::Bin && (previous < 0 || leavesBinary(classes[previous])))
            cls = AtomClass::Ord;
        // Rule 6: a Bin followed by Rel, Close or Punct has no right operand, so its already
        // stored class is rewritten to Ord.
        if ((cls == AtomClass::Rel || cls == AtomClass::Close || cls == AtomClass::Punct) && previous >= 0 &&
            classes[previous] == AtomClass::Bin)
            classes[previous] = AtomClass::Ord;
        classes[i] = cls;
        previous = static_cast<int>(i);
    }
    // A Bin ending the list has no right operand either, so "a+" ends as two Ords.
    if (previous >= 0 && classes[previous] == AtomClass::Bin)
        classes[previous] = AtomClass::Ord;

    Box group;
    group.children.reserve(items.size());
    double x = 0;
    int last = -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Atom& atom = *items[i].atom;
        if (atom.kind == AtomKind::Style) {
            // A style command restyles everything after it in this list, always uncramped.
            style = MathStyle{atom.styleLevel, false};
            continue;
        }
        if (atom.kind == AtomKind::LineBreak)
            continue;
        if (atom.kind == AtomKind::Space) {
            // mu spaces follow the current style (em/18); other spaces are in em of the base size.
            // With 1000 units per em at script scale 0.7, a 3 mu space adds 3·700/18 ≈ 116.7.
            x += atom.muSpace ? atom.space * em(style) / 18.0 : atom.space * m_font.unitsPerEm();
            continue;
        }
        // Spacing depends on the effective classes of the last noad laid out and this one. A
        // negative entry counts only outside script styles: Ord then Rel gives -3, which is a
        // thick 5 mu space in text style and nothing in script.
        if (last >= 0) {
            const int8_t entry = kSpacing[static_cast<int>(classes[last])][static_cast<int>(classes[i])];
            if (entry > 0 || (entry < 0 && !style.isScript()))
                x += kMuPerSpacing[entry < 0 ? -entry : entry] * em(style) / 18.0;
        }
        Box box = layoutAtom(atom, style);
        // A character's italic correction separates it from a following character only; before
        // a construction, a space or the end of the list the advance alone counts.
        if (box.kind == BoxKind::Glyph && atom.kind == AtomKind::Symbol && !atom.hasSup && !atom.hasSub &&
            nextIsCharacter(items, i))
            box.width += m_font.metrics(box.glyph).italicCorrection * box.scale;
        // A colour the atom sets itself wins over the one inherited from a dissolved colour group.
        if (items[i].hasColor && !box.hasColor) {
            box.hasColor = true;
            box.color = items[i].color;
        }
        box.x = x;
        x += box.width;
        group.children.push_back(std::move(box));
        last = static_cast<int>(i);
    }
    // Negative spaces can push x below zero. The width is clamped at 0, while the children keep
    // their x.
    group.width = std::max(0.0, x);
    fitToChildren(group);
    return group;
}

Box Typesetter::stackLines(std::vector<Box> lines) const {
    // A \baselineskip of 1.2 em, or 0.3 em (TeX's \jot) between lines that would come closer.
    const double baselineSkip = 1.2 * m_font.unitsPerEm();
    const double lineSkip = 0.3 * m_font.unitsPerEm();
    Box group;
    double baseline = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Box& line = lines[i];
        if (i > 0) {
            const Box& above = group.children.back();
            // Baselines are 1.2 em apart unless the upper depth, 0.3 em and the lower height need
            // more. With 1000 units per em, depth 400 and height 900 give 400 + 300 + 900 = 1600,
            // which exceeds 1200, so the baselines are 1600 apart.
            baseline += std::max(baselineSkip, above.depth + lineSkip + line.height);
        }
        line.role = BoxRole::Line;
        // The first line has shift 0, so the group's baseline is the first line's and later lines
        // hang below it.
        line.shift = baseline;
        group.width = std::max(group.width, line.width);
        group.children.push_back(std::move(line));
    }
    fitToChildren(group);
    return group;
}

// Font metrics are unscaled; each extent is multiplied by scale, and no italic correction is added
// here.
Box Typesetter::glyphBox(uint32_t glyph, double scale) const {
    const GlyphMetrics& m = m_font.metrics(glyph);
    Box box;
    box.kind = BoxKind::Glyph;
    box.glyph = glyph;
    box.scale = scale;
    box.width = m.advance * scale;
    box.height = m.height * scale;
    box.depth = m.depth * scale;
    return box;
}

Box Typesetter::layoutAtom(const Atom& atom, MathStyle style) const {
    Box nucleus;
    double italicCorrection = 0;
    uint32_t baseGlyph = 0;
    switch (atom.kind) {
    case AtomKind::Symbol:
        // The style picks both the script-size alternate glyph and, through scale(), its size.
        baseGlyph = m_font.glyph(atom.codePoint, style.scriptLevel());
        if (baseGlyph == 0) { // a character the font lacks shows as an error
            missing(atom.codePoint);
            // The "?" is set as text, so it shows even though the font has no glyph for the
            // character.
            nucleus = textBox(U"?", style);
            nucleus.role = BoxRole::Error;
            nucleus.hasColor = true;
            nucleus.color = kErrorColor;
            break;
        }
        nucleus = glyphBox(baseGlyph, scale(style));
        italicCorrection = m_font.metrics(baseGlyph).italicCorrection * scale(style);
        break;
    case AtomKind::Text:
    case AtomKind::Error: {
        FontFace face = atom.face;
        // textFont takes the face by reference and may change it to an optical size, so the
        // possibly changed face is passed on. Without a loaded face, the math font's upright
        // letters are used.
        if (const TextFont* font = textFont(face, style))
            nucleus = faceTextBox(*font, face, atom.text, style);
        else
            nucleus = textBox(atom.text, style);
        if (atom.kind == AtomKind::Error)
            nucleus.role = BoxRole::Error;
        break;
    }
    case AtomKind::Group:
        // TeX makes a group of one plain character that character, so scripts sit on it as on a
        // letter (\mathbf{A}^{-1}); to its left neighbour it stays a group.
        if ((atom.hasSup || atom.hasSub) && atom.body.size() == 1 && atom.body[0].kind == AtomKind::Symbol &&
            !atom.body[0].hasSup && !atom.body[0].hasSub && !atom.body[0].hasColor) {
            baseGlyph = m_font.glyph(atom.body[0].codePoint, style.scriptLevel());
            // When the font lacks the character, the group falls through and is laid out as a
            // list, which reports the missing character there.
            if (baseGlyph != 0) {
                nucleus = glyphBox(baseGlyph, scale(style));
                italicCorrection = m_font.metrics(baseGlyph).italicCorrection * scale(style);
                break;
            }
        }
        nucleus = layoutList(atom.body, style);
        break;
    case AtomKind::Fraction:
        nucleus = fraction(atom, style);
        break;
    case AtomKind::Radical:
        nucleus = radical(atom, style);
        break;
    case AtomKind::Delimited:
        nucleus = delimited(atom, style);
        break;
    case AtomKind::LargeOp:
        // largeOperator hands back the operator's italic correction through its reference
        // parameter, for use by limits or scripts below.
        nucleus = largeOperator(atom, style, italicCorrection);
        break;
    case AtomKind::Accent:
        nucleus = accent(atom, style);
        break;
    case AtomKind::Overline:
        nucleus = overline(atom, style);
        break;
    case AtomKind::Brace:
        nucleus = brace(atom, style);
        break;
    case AtomKind::BigDelimiter:
        nucleus = bigDelimiter(atom, style);
        break;
    case AtomKind::Boxed:
        nucleus = boxed(atom, style);
        break;
    case AtomKind::Table:
        nucleus = table(atom, style);
        break;
    case AtomKind::Rule: // in em of the base size, whatever the style, as TeX's \rule and \strut
        // A rule without positive width becomes a Space box that draws nothing but keeps its
        // height and depth, like a strut.
        nucleus.kind = atom.space > 0 ? BoxKind::Rule : BoxKind::Space;
        nucleus.width = atom.space * m_font.unitsPerEm();
        nucleus.height = atom.ruleHeight * m_font.unitsPerEm();
        nucleus.depth = atom.ruleDepth * m_font.unitsPerEm();
        break;
    case AtomKind::Space:
    case AtomKind::Style:
    case AtomKind::LineBreak:
        break;
    }
    // A phantom keeps its width, height and depth but draws nothing: its kind becomes Space and
    // its children are dropped.
    if (atom.phantom) {
        nucleus.kind = BoxKind::Space;
        nucleus.children.clear();
    }
    // squeeze is a bit mask: 1 zeroes the width, 2 the height and 4 the depth, and any lap also
    // zeroes the width. The content moves into an inner child so it still draws. lap 1 moves it
    // left by its full width and lap 3 by half; for example, lap 1 on width 600 leaves the ink
    // from -600 to 0.
    if (atom.squeeze || atom.lap) {
        Box inner = std::move(nucleus);
        nucleus = Box{};
        nucleus.width = (atom.squeeze & 1) || atom.lap ? 0 : inner.width;
        nucleus.height = atom.squeeze & 2 ? 0 : inner.height;
        nucleus.depth = atom.squeeze & 4 ? 0 : inner.depth;
        inner.x = atom.lap == 1 ? -inner.width : atom.lap == 3 ? -inner.width / 2 : 0;
        if (inner.kind != BoxKind::Space)
            nucleus.children.push_back(std::move(inner));
    }
    // Set after squeezing, so the colour lands on the outer box and covers the inner content.
    if (atom.hasColor) {
        nucleus.hasColor = true;
        nucleus.color = atom.color;
    }
    // Limits go above and below when forced, or for an Op in display style with no stated
    // preference; otherwise scripts go to the right, as with \sum_i in text style.
    const bool takesLimits = atom.limits == Limits::Above ||
                             (atom.cls == AtomClass::Op && atom.limits == Limits::Auto && style.isDisplay());
    if ((atom.hasSup || atom.hasSub) && takesLimits)
        return limits(std::move(nucleus), atom, style, italicCorrection);
    // baseGlyph is nonzero only when the nucleus is a single character: a Symbol, or a
    // one-character group whose glyph was found.
    if (atom.hasSup || atom.hasSub)
        return scripts(std::move(nucleus), atom, style, italicCorrection, baseGlyph);
    return nucleus;
}

} // namespace egd::math
