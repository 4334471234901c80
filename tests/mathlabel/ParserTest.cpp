// What the parser makes of the LaTeX the system writes, and of input it cannot read.
#include "FontFixture.h"
#include "LatexCaseName.h"

#include <cmath>
#include <functional>

namespace egd::math::test {
namespace {

// The names array is indexed by the numeric value of AtomKind, so its eleven entries must follow
// that enum's order. A trailing "^" marks an atom with a superscript or a subscript, so "a^{5}"
// gives "sym^". Only top-level atoms are listed.
std::string kinds(const MathList& list) {
    static const char* const names[] = {"sym", "text",  "group", "frac", "sqrt", "delim",
                                        "op",  "space", "style", "br",   "ERR"};
    std::string out;
    for (const Atom& a : list) {
        if (!out.empty())
            out += ' ';
        out += names[static_cast<int>(a.kind)];
        if (a.hasSup || a.hasSub)
            out += '^';
    }
    return out;
}

struct ParseCase {
    const char* latex;
    // The expected output of kinds() for the formula.
    const char* kinds;
};

// GoogleTest uses this to print a parameter in failure messages.
std::ostream& operator<<(std::ostream& out, const ParseCase& c) {
    return out << c.latex;
}

class Parse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(Parse, TopLevelAtoms) {
    EXPECT_EQ(kinds(LatexParser().parse(GetParam().latex)), GetParam().kinds);
}

// Every digit and every letter is its own symbol: "1000" gives four syms and "log" gives three. A
// \left ... \right pair becomes one delim atom, and \color wraps what follows it in a group. A
// \sqrt with an index and an empty radicand is still a sqrt atom.
INSTANTIATE_TEST_SUITE_P(
    SystemOutput, Parse,
    ::testing::Values(ParseCase{"N\\left(t\\right) = 1000 \\cdot a^{5} \\quad  a = 1 + \\frac{20}{100}",
                                "sym delim sym sym sym sym sym sym sym^ space sym sym sym sym frac"},
                      ParseCase{"\\sqrt[5]{2} = a", "sqrt sym sym"},
                      ParseCase{"log_{1.05}\\left(2\\right) = t", "sym sym sym^ delim sym sym"},
                      ParseCase{"2 = a^{5} \\quad| \\sqrt[5]{}", "sym sym sym^ space sym sqrt"},
                      ParseCase{"\\;\\color{red} x", "space group"},
                      ParseCase{"\\frac{p \\cdot100}{100}", "frac"},
                      ParseCase{"\\infty = -\\infty \\pi", "sym sym sym sym sym"}),
    LatexCaseName());

// A script with no base attaches to an empty group, as in "^2". A second superscript starts a new
// empty group, as in "x^2^3". The two invalid UTF-8 bytes come out as two symbols, not as errors.
INSTANTIATE_TEST_SUITE_P(
    BadInput, Parse,
    ::testing::Values(ParseCase{"\\foo{x}", "ERR group"},       // unknown command: literal, argument kept
                      ParseCase{"\\frac{1}{2", "frac"},         // missing brace closes at the end (reported)
                      ParseCase{"a}b", "sym ERR sym"},          // stray brace
                      ParseCase{"a \\right) b", "sym ERR sym"}, // \right without \left
                      ParseCase{"\\left( a", "delim"},          // \left without \right
                      ParseCase{"\\left< a \\right>", "ERR sym ERR"}, // not delimiters
                      ParseCase{"\\left( a \\right\\foo", "delim ERR"},
                      ParseCase{"{\\left( a } b", "group sym"},        // brace closes the open \left
                      ParseCase{"\\left( {a \\right) b", "delim sym"}, // \right closes the open brace
                      ParseCase{"\\color{nocolour} x", "ERR sym"},
                      ParseCase{"\\color{\u0172ed} x", "ERR sym"}, // not "red" by truncation
                      ParseCase{"x^", "sym^"}, ParseCase{"^2", "group^"}, ParseCase{"x^2^3", "sym^ group^"},
                      ParseCase{"\\", "ERR"}, ParseCase{"a & b # c", "sym ERR sym ERR sym"},
                      ParseCase{"", ""}, ParseCase{"\xff\xfe x", "sym sym sym"}),
    LatexCaseName());

TEST(ParseText, UnknownCommandKeepsItsNameForDisplay) {
    const MathList list = LatexParser().parse("\\unknowncmd");
    ASSERT_EQ(list.size(), 1u);
    // The unknown command keeps its backslash and full name as its text.
    EXPECT_EQ(list[0].text, U"\\unknowncmd");
    // hasColor is set on the atom, so it is drawn in its own colour.
    EXPECT_TRUE(list[0].hasColor);
}

// Texts are joined with " | ", and code points outside ASCII become '?'. So U"\\foo" and U"&" give
// "\\foo | &".
std::string joined(const std::vector<std::u32string>& texts) {
    std::string out;
    for (const std::u32string& text : texts) {
        if (!out.empty())
            out += " | ";
        for (char32_t c : text)
            out += c < 0x80 ? static_cast<char>(c) : '?';
    }
    return out;
}

struct ReadingCase {
    const char* latex;
    const char* unknown;  // the Error atoms' texts, " | " between them
    const char* problems; // what the reader repaired
};

std::ostream& operator<<(std::ostream& out, const ReadingCase& c) {
    return out << c.latex;
}

class Reading : public ::testing::TestWithParam<ReadingCase> {};

// Whatever the parser could not read or had to repair is reported, wherever it sits: nothing
// may be drawn as if it were the formula asked for.
TEST_P(Reading, ReportsWhatWasNotRead) {
    // problems() belongs to the parser instance, so the same parser that parsed must be asked.
    // unreadInput is static and works from the atoms alone.
    LatexParser parser;
    const MathList atoms = parser.parse(GetParam().latex);
    EXPECT_EQ(joined(LatexParser::unreadInput(atoms)), GetParam().unknown);
    EXPECT_EQ(joined(parser.problems()), GetParam().problems);
}

// Each construct here must leave nothing unread and nothing repaired.
INSTANTIATE_TEST_SUITE_P(
    Complete, Reading,
    ::testing::Values(ReadingCase{"\\frac{1}{2} + \\sqrt[3]{x}", "", ""},
                      ReadingCase{"\\begin{pmatrix} a & b \\\\ c & d \\end{pmatrix}", "", ""},
                      ReadingCase{"\\text{if } x > 0", "", ""}, ReadingCase{"\\frac12 + x^2_i", "", ""},
                      ReadingCase{"\\text{a \\textbf{b} $x^2$ ``c'' --- \\'e \\i}", "", ""},
                      ReadingCase{"{\\rm d}x + {\\bf v}", "", ""},
                      ReadingCase{"{a \\over b} + {n \\choose k} + {a \\atop b}", "", ""},
                      ReadingCase{"\\genfrac{(}{)}{0pt}{1}{n}{k}", "", ""},
                      ReadingCase{"a \\hspace{1em} b \\kern 3pt c \\mkern18mu d \\hskip 2em plus 1fil e", "",
                                  ""},
                      ReadingCase{"\\hphantom{x} \\vphantom{y} \\smash[b]{z} \\mathstrut", "", ""},
                      ReadingCase{"\\mathrlap{x} \\llap{y} \\mathclap{\\sum}", "", ""},
                      ReadingCase{"\\iiint \\oiint \\limsup_{n} \\big\\uparrow \\Bigl\\langle", "", ""},
                      ReadingCase{"\\text{\\textsf{a} \\texttt{b} \\c{c} \\v{s}}", "", ""},
                      ReadingCase{"x'^2 + \\circledcirc", "", ""}),
    LatexCaseName());

// Unread input and repairs are reported separately. A stray "}" is unread, while a missing one is
// a repair. "\\hspace{wide}" leaves both the command and its closing brace unread. An unknown
// environment leaves both its \begin and its \end unread.
INSTANTIATE_TEST_SUITE_P(
    Incomplete, Reading,
    ::testing::Values(
        ReadingCase{"\\begin{matrix} \\foo & b \\end{matrix}", "\\foo", ""}, // inside a cell
        ReadingCase{"\\begin{cases} a & \\text{if } \\bar{x} \\\\ b & \\qux \\end{cases}", "\\qux", ""},
        ReadingCase{"\\text{if \\foo then}", "\\foo", ""}, // inside text
        ReadingCase{"\\frac{\\foo}{2}", "\\foo", ""},      // inside an argument
        ReadingCase{"\\frac{1}{2", "", "missing }"}, ReadingCase{"{x", "", "missing }"},
        ReadingCase{"\\text{abc", "", "missing }"},
        ReadingCase{"\\frac{1}", "", "missing argument of \\frac"},
        ReadingCase{"\\sqrt", "", "missing argument of \\sqrt"},
        ReadingCase{"x^", "", "missing argument of ^"}, ReadingCase{"{x_}", "", "missing argument of _"},
        ReadingCase{"x^2^3", "", "double superscript"}, ReadingCase{"\\left( a", "", "missing \\right"},
        ReadingCase{"\\begin{matrix} a & b", "", "missing \\end{matrix}"},
        ReadingCase{"\\begin{matrix} a \\end{pmatrix}", "", "\\end{pmatrix} ends \\begin{matrix}"},
        ReadingCase{"\\begin{foo} a \\end{foo}", "\\begin{foo} | \\end{foo}", ""},
        ReadingCase{"\\text{$x}", "", "missing $"}, ReadingCase{"a}b", "}", ""},
        ReadingCase{"a \\hspace{wide} b", "\\hspace | }", ""},
        ReadingCase{"\\genfrac{(}{)}{}{}{n}", "", "missing argument of \\genfrac"},
        ReadingCase{"\\smash[x]{a}", "\\smash[x]", ""}),
    LatexCaseName());

// Only the body, denominator, sup and sub lists are followed. An empty list has depth 0 and a list
// of childless atoms has depth 1, so "\\frac{x}{2}" gives 2.
int depthOf(const MathList& list) {
    int deepest = 0;
    for (const Atom& a : list)
        for (const MathList* child : {&a.body, &a.denominator, &a.sup, &a.sub})
            deepest = std::max(deepest, 1 + depthOf(*child));
    return deepest;
}

// Searches depth-first through the same four lists and returns at the first Error atom.
bool hasError(const MathList& list) {
    for (const Atom& a : list) {
        if (a.kind == AtomKind::Error)
            return true;
        for (const MathList* child : {&a.body, &a.denominator, &a.sup, &a.sub})
            if (hasError(*child))
                return true;
    }
    return false;
}

// A box without children has depth 0.
int boxDepth(const Box& box) {
    int deepest = 0;
    for (const Box& child : box.children)
        deepest = std::max(deepest, 1 + boxDepth(child));
    return deepest;
}

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

struct HostileCase {
    const char* name;
    // The input is built only when the test body calls make, so the large strings do not exist
    // before their own test runs.
    std::function<std::string()> make;
    bool showsError; // whether some of it is shown as literal red text
};

std::ostream& operator<<(std::ostream& out, const HostileCase& c) {
    return out << c.name;
}

class HostileInput : public FontFixture, public ::testing::WithParamInterface<HostileCase> {};

// Deep or huge input must come out as a tree of bounded depth with finite dimensions: nothing
// later (layout, painting, destruction) may recurse without bound.
TEST_P(HostileInput, BoundedTreeAndFiniteBoxes) {
    const std::string latex = GetParam().make();
    const MathList atoms = LatexParser().parse(latex);
    // The parse tree may be at most 2 * kMaxDepth + 2 levels deep, however deep the input nests.
    EXPECT_LE(depthOf(atoms), 2 * LatexParser::kMaxDepth + 2);
    // The rows expect an Error atom for 1000 nested fractions, scripts, radicals or \left pairs,
    // and for the unclosed fractions. They expect none for nested braces or colours.
    EXPECT_EQ(hasError(atoms), GetParam().showsError);
    // The typesetter uses the fixture's m_font and m_faces.
    const Formula f = Typesetter(*m_font, m_faces).typeset(atoms);
    EXPECT_TRUE(std::isfinite(f.box.width) && std::isfinite(f.box.height) && std::isfinite(f.box.depth));
    EXPECT_GE(f.box.width, 0);
    // The box tree may be at most 8 * kMaxDepth levels deep.
    EXPECT_LE(boxDepth(f.box), 8 * LatexParser::kMaxDepth);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileInput,
    ::testing::Values(
        HostileCase{"braces1000", [] { return repeat("{", 1000) + "x" + repeat("}", 1000); }, false},
        HostileCase{"fractions1000", [] { return repeat("\\frac{", 1000) + "x" + repeat("}{2}", 1000); },
                    true},
        HostileCase{"scripts1000", [] { return repeat("x^{", 1000) + "x" + repeat("}", 1000); }, true},
        HostileCase{"radicals1000", [] { return repeat("\\sqrt{", 1000) + "x" + repeat("}", 1000); }, true},
        HostileCase{"leftright1000", [] { return repeat("\\left(", 1000) + "x" + repeat("\\right)", 1000); },
                    true},
        HostileCase{"colours1000", [] { return repeat("\\color{red}{", 1000) + "x" + repeat("}", 1000); },
                    false},
        HostileCase{"unclosed1000", [] { return repeat("\\frac{", 1000); }, true},
        HostileCase{"long100000", [] { return repeat("a_{1}+\\frac{2}{3}=", 100000 / 17); }, false},
        HostileCase{"tall",
                    [] {
                        // Ten line breaks and 30 nested fractions sit inside one \left( \right)
                        // pair, and this is expected to read without error.
                        return "\\left(" + repeat("x\\\\", 10) + repeat("\\frac{1}{", 30) + "x" +
                               repeat("}", 30) + "\\right)";
                    },
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace egd::math::test
