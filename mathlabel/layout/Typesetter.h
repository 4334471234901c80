#pragma once
// Turns atoms into boxes with the rules of TeX's appendix G, taking every dimension from the
// font's MATH table. Uses the font's caches: one Typesetter (or its font) per thread.
#include "font/MathFont.h"
#include "font/TextFaces.h"
#include "layout/Formula.h"
#include "layout/MathStyle.h"
#include "parse/Atom.h"

#include <string_view>

namespace egd::math {

class Typesetter {
public:
    // Without `faces` (or with a face missing) text is set in the math font's upright letters.
    explicit Typesetter(const MathFont& font, const TextFaces* faces = nullptr)
        : m_font(font), m_faces(faces) {}

    // The whole formula; \\ at the outermost level starts a new line (lines left-aligned).
    // `unknown` lists the characters the fonts lack; the overhang is measured.
    Formula typeset(const MathList& list, MathStyle style = {}) const;

private:
    struct Item {
        const Atom* atom;
        bool hasColor;
        uint32_t color;
    };

    static void flatten(const MathList& list, bool hasColor, uint32_t color, std::vector<Item>& out);
    Box layoutList(const MathList& list, MathStyle style) const;
    Box layoutItems(const std::vector<Item>& items, MathStyle style) const;
    Box layoutAtom(const Atom& atom, MathStyle style) const;
    Box stackLines(std::vector<Box> lines) const;

    Box glyphBox(uint32_t glyph, double scale) const;
    // TypesetterText.cpp
    Box textBox(const std::u32string& text, MathStyle style) const;
    // Null when the face is not loaded; picks the optical size of Roman for the style.
    const TextFont* textFont(FontFace& face, MathStyle style) const;
    Box faceTextBox(const TextFont& font, FontFace face, const std::u32string& text, MathStyle style) const;
    Box shapedRun(const TextFont& font, FontFace face, const std::u32string& text, MathStyle style) const;
    Box fraction(const Atom& atom, MathStyle style) const;
    Box radical(const Atom& atom, MathStyle style) const;
    Box delimited(const Atom& atom, MathStyle style) const;
    Box largeOperator(const Atom& atom, MathStyle style, double& italicCorrection) const;
    Box limits(Box nucleus, const Atom& atom, MathStyle style, double italicCorrection) const;
    Box scripts(Box nucleus, const Atom& atom, MathStyle style, double italicCorrection,
                uint32_t baseGlyph) const;
    // A delimiter of at least `size` (height + depth) centred on the axis; 0 is the null delimiter.
    Box delimiter(char32_t codePoint, double size, MathStyle style) const;
    // The size a delimiter must reach around content `half` above and below the axis.
    double delimiterSize(double half) const;
    Box stretchVertical(uint32_t glyph, double size, double scale) const;
    // TypesetterDecorations.cpp
    Box accent(const Atom& atom, MathStyle style) const;
    Box overline(const Atom& atom, MathStyle style) const;
    Box brace(const Atom& atom, MathStyle style) const;
    Box bigDelimiter(const Atom& atom, MathStyle style) const;
    Box boxed(const Atom& atom, MathStyle style) const;
    Box table(const Atom& atom, MathStyle style) const;

    // TypesetterInk.cpp
    InkOverhang overhang(const Box& root) const;
    // Widens the bounds (left, top, right, bottom from the root's origin, y down) by the box's ink.
    void extendByInk(const Box& box, double x, double baseline, InkOverhang& bounds) const;
    void missing(char32_t c) const;

    double scale(MathStyle style) const;
    double em(MathStyle style) const { return m_font.unitsPerEm() * scale(style); }

    const MathFont& m_font;
    const TextFaces* m_faces;
    // The size of a \middle delimiter: that of the \left … \right being set.
    mutable double m_middleSize = 0;
    mutable std::vector<std::u32string> m_missing;
};

// LaTeX read and typeset: the formula with what could not be read (Error atoms, characters the
// fonts lack) in `unknown` and what the reader repaired in `problems`.
Formula typesetLatex(const MathFont& font, const TextFaces* faces, std::string_view latex,
                     MathStyle style = {});

// Sets width-independent extents of a group from its children: height and depth.
void fitToChildren(Box& group);

} // namespace egd::math
