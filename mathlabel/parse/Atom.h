#pragma once
// The parsed form of a formula: a list of atoms, each with optional scripts. Built by
// LatexParser, read by Typesetter.
#include "font/FontFace.h"

#include <cstdint>
#include <string>
#include <vector>

namespace egd::math {

// TeX's atom classes; they decide the spacing between neighbours.
enum class AtomClass : uint8_t { Ord, Op, Bin, Rel, Open, Close, Punct, Inner };

enum class AtomKind : uint8_t {
    Symbol,       // one character, already mapped to its math alphabet (codePoint)
    Text,         // an upright run (\text, operator names); blanks are kept
    Group,        // a braced list (body); with hasColor, a colour switch over body
    Fraction,     // body over denominator; \binom when hasRule is false and delimiters are set
    Radical,      // body is the radicand, degree the optional index
    Delimited,    // \left leftDelimiter body \right rightDelimiter (0 means the null delimiter)
    LargeOp,      // \sum, \prod, \int …: codePoint
    Space,        // an explicit space of `space` em (muSpace: in math units, scaled with the style)
    Style,        // \displaystyle … : style for the rest of the list (styleLevel 0..3)
    LineBreak,    // \\ at the outermost level
    Error,        // input that could not be read: shown literally (text) in red
    Accent,       // codePoint over body (\hat, \widehat: stretchy)
    Overline,     // a rule over body (\overline); with stretchy false under it (\underline)
    Brace,        // a horizontal brace codePoint over or under body (\overbrace, \underbrace)
    BigDelimiter, // codePoint at `space` times the \big size; 0: the size of the enclosing \left
    Table,        // cells, `columns` a row, aligned by `text` (one of l c r per column, repeating)
    Boxed,        // body in a frame
    Rule,         // a filled box `space` em wide, ruleHeight above and ruleDepth below the baseline (em)
};

enum class Limits : uint8_t { Auto, Above, Beside };

// How a table's rows are stacked: an array's rows touch, with struts (cases: stretched by 1.2);
// aligned rows are a baseline skip plus \jot apart; smallmatrix has its own small skips.
enum class TableRows : uint8_t { Array, Aligned, Small, Cases };

struct Atom;
using MathList = std::vector<Atom>;

struct Atom {
    AtomKind kind = AtomKind::Symbol;
    AtomClass cls = AtomClass::Ord;
    Limits limits = Limits::Auto;
    bool hasRule = true;
    bool hasColor = false;
    bool muSpace = false;
    bool hasSup = false;
    bool hasSub = false;
    bool stretchy = false;
    bool phantom = false; // takes room, draws nothing
    uint8_t squeeze = 0;  // dimensions counted as zero: 1 width, 2 height, 4 depth (\hphantom, \smash)
    uint8_t lap = 0;      // width zero, the content sticking out: 1 left, 2 right, 3 both halves
    TableRows rows = TableRows::Array; // a table's row spacing
    bool hasStyle = false; // a fraction set in styleLevel (\dfrac, \tfrac) whatever the list's style
    uint8_t styleLevel = 0;
    FontFace face = FontFace::Math; // a Text atom's face: Roman, Bold or Italic for \text…
    uint16_t columns = 0;
    char32_t codePoint = 0;
    char32_t leftDelimiter = 0;
    char32_t rightDelimiter = 0;
    uint32_t color = 0; // 0xAARRGGBB
    double space = 0;
    double ruleHeight = 0;
    double ruleDepth = 0;
    std::u32string text;
    MathList body;
    MathList denominator; // also the radical's degree
    MathList sup;
    MathList sub;
    std::vector<MathList> cells; // a table's, row after row
};

} // namespace egd::math
