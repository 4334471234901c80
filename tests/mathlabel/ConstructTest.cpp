// Every construct the typesetter knows is read without red literal text and sets to a box of
// finite, non-empty size; a few rows also check what the construct must look like.
#include "FontFixture.h"

#include <cmath>

namespace egd::math::test {
namespace {

// name becomes the test-name suffix, so it may contain only letters, digits and "_" (for example
// "alignStar" for align*).
struct ConstructCase {
    const char* name;
    const char* latex;
};

// FontFixture supplies m_font and m_faces, which the test uses to typeset.
class Construct : public FontFixture, public ::testing::WithParamInterface<ConstructCase> {};

TEST_P(Construct, ReadWithoutErrorsAndSetToAFiniteBox) {
    const MathList atoms = LatexParser().parse(GetParam().latex);
    // Lists the pieces of input that the parser could not read as commands and left as literal
    // text.
    const auto unread = LatexParser::unreadInput(atoms);
    // The streamed message is evaluated only when the expectation fails, so front() is called only
    // when the list is not empty.
    EXPECT_TRUE(unread.empty()) << "first unread: "
                                << std::string(unread.front().begin(), unread.front().end());
    const Formula f = Typesetter(*m_font, m_faces).typeset(atoms);
    // Width, height and depth all have to be finite. Below, height + depth has to be positive, so
    // one of them may be negative as long as the total box is not empty.
    EXPECT_TRUE(std::isfinite(f.box.width) && std::isfinite(f.box.height) && std::isfinite(f.box.depth));
    EXPECT_GT(f.box.width, 0);
    EXPECT_GT(f.box.height + f.box.depth, 0);
}

// Gives each instantiation below its case's name as the test suffix. Names have to be unique
// within one instantiation.
std::string caseName(const ::testing::TestParamInfo<ConstructCase>& info) {
    return info.param.name;
}

// bmatrix ends its last row with an extra "\\\\", and alignStar places two column pairs in one
// row. Both have to typeset without unread text.
INSTANTIATE_TEST_SUITE_P(
    Environments, Construct,
    ::testing::Values(ConstructCase{"matrix", "\\begin{matrix} a & b \\\\ c & d \\end{matrix}"},
                      ConstructCase{"pmatrix", "\\begin{pmatrix} 1 & 2 \\\\ 3 & 4 \\end{pmatrix}"},
                      ConstructCase{"bmatrix", "\\begin{bmatrix} 1 & 0 \\\\ 0 & 1 \\\\ \\end{bmatrix}"},
                      ConstructCase{"vmatrix", "\\begin{vmatrix} a & b \\\\ c & d \\end{vmatrix}"},
                      ConstructCase{
                          "cases", "f(x) = \\begin{cases} 1 & x > 0 \\\\ 0 & \\text{otherwise} \\end{cases}"},
                      ConstructCase{"aligned", "\\begin{aligned} a &= b + c \\\\ &= d \\end{aligned}"},
                      ConstructCase{"alignStar", "\\begin{align*} x &= 1 & y &= 2 \\end{align*}"}),
    caseName);

// Accents, including the wide forms over several letters.
INSTANTIATE_TEST_SUITE_P(Accents, Construct,
                         ::testing::Values(ConstructCase{"hat", "\\hat{x}"}, ConstructCase{"bar", "\\bar{y}"},
                                           ConstructCase{"vec", "\\vec{v}"},
                                           ConstructCase{"tilde", "\\tilde{n}"},
                                           ConstructCase{"dot", "\\dot{x}"},
                                           ConstructCase{"ddot", "\\ddot{x}"},
                                           ConstructCase{"widehat", "\\widehat{xyz}"},
                                           ConstructCase{"widetilde", "\\widetilde{abc}"}),
                         caseName);

// Braces and stacked symbols, each with its annotation above or below.
INSTANTIATE_TEST_SUITE_P(OverUnder, Construct,
                         ::testing::Values(ConstructCase{"overline", "\\overline{AB}"},
                                           ConstructCase{"underline", "\\underline{x}"},
                                           ConstructCase{"overbrace", "\\overbrace{a+b+c}^{n}"},
                                           ConstructCase{"underbrace", "\\underbrace{1+1}_{2}"},
                                           ConstructCase{"overset", "\\overset{!}{=}"},
                                           ConstructCase{"underset", "\\underset{x}{\\max}"},
                                           ConstructCase{"stackrel", "a \\stackrel{def}{=} b"}),
                         caseName);

// The big sizes with their l, r and m forms, plus \middle between \left and \right.
INSTANTIATE_TEST_SUITE_P(
    SizedDelimiters, Construct,
    ::testing::Values(ConstructCase{"big", "\\big( x \\big)"}, ConstructCase{"Big", "\\Bigl[ x \\Bigr]"},
                      ConstructCase{"bigg", "\\biggl\\{ x \\biggr\\}"},
                      ConstructCase{"Bigg", "\\Biggl| x \\Biggr|"}, ConstructCase{"bigm", "a \\bigm| b"},
                      ConstructCase{"middle", "\\left\\{ x \\middle| \\frac{x}{2} > 0 \\right\\}"}),
    caseName);

// Each alphabet command has to read without leaving unread text.
INSTANTIATE_TEST_SUITE_P(Alphabets, Construct,
                         ::testing::Values(ConstructCase{"mathcal", "\\mathcal{L}"},
                                           ConstructCase{"mathscr", "\\mathscr{F}"},
                                           ConstructCase{"mathsf", "\\mathsf{A1}"},
                                           ConstructCase{"mathtt", "\\mathtt{code}"},
                                           ConstructCase{"mathfrak", "\\mathfrak{g}"},
                                           ConstructCase{"boldsymbol", "\\boldsymbol{x}"}),
                         caseName);

// Negation, modulo forms, operator limits, phantom and boxed.
INSTANTIATE_TEST_SUITE_P(
    Operators, Construct,
    ::testing::Values(ConstructCase{"notIn", "x \\not\\in A"}, ConstructCase{"notOther", "a \\not\\prec b"},
                      ConstructCase{"bmod", "a \\bmod b"}, ConstructCase{"pmod", "a \\equiv b \\pmod{n}"},
                      ConstructCase{"mathop", "\\mathop{T}_{x}"},
                      ConstructCase{"operatorNameStar", "\\operatorname*{arg\\,max}_{x} f"},
                      ConstructCase{"phantom", "a\\phantom{bc}d"},
                      ConstructCase{"boxed", "\\boxed{E = mc^2}"}),
    caseName);

// The last row writes the symbols directly as Unicode characters instead of commands.
INSTANTIATE_TEST_SUITE_P(
    Symbols, Construct,
    ::testing::Values(ConstructCase{"dots", "\\vdots \\ddots \\star \\dagger"},
                      ConstructCase{"logic", "\\therefore \\varnothing \\neg \\top \\bot"},
                      ConstructCase{"arrows", "\\uparrow \\longrightarrow \\Longrightarrow \\hookrightarrow"},
                      ConstructCase{"relations",
                                    "\\leqslant \\lesssim \\preceq \\vdash \\subsetneq \\triangleq"},
                      ConstructCase{"unicode", "a ≤ b · c − d × e ÷ f ≠ g ≈ h → π"}),
    caseName);

// ---- what some constructs must look like -------------------------------------------------

struct ClassCase {
    // cls is the atom class the parser must assign, and codePoint is the character the atom must
    // carry.
    const char* name;
    const char* latex;
    AtomClass cls;
    char32_t codePoint;
};

// Parses only, without a font fixture.
class TypedCharacter : public ::testing::TestWithParam<ClassCase> {};

// Each input has to give exactly one atom.
TEST_P(TypedCharacter, HasTheClassAndCharacterOfItsCommand) {
    const MathList atoms = LatexParser().parse(GetParam().latex);
    ASSERT_EQ(atoms.size(), 1u);
    EXPECT_EQ(atoms[0].cls, GetParam().cls);
    EXPECT_EQ(atoms[0].codePoint, GetParam().codePoint);
}

std::string className(const ::testing::TestParamInfo<ClassCase>& info) {
    return info.param.name;
}

// Some characters become other code points: "·" becomes U+22C5 and "π" becomes U+1D70B. "\\not="
// gives the same U+2260 as "≠", and the \mathcal row expects 0.
INSTANTIATE_TEST_SUITE_P(Unicode, TypedCharacter,
                         ::testing::Values(ClassCase{"lessEqual", "≤", AtomClass::Rel, 0x2264},
                                           ClassCase{"middleDot", "·", AtomClass::Bin, 0x22C5},
                                           ClassCase{"minus", "−", AtomClass::Bin, 0x2212},
                                           ClassCase{"times", "×", AtomClass::Bin, 0xD7},
                                           ClassCase{"divide", "÷", AtomClass::Bin, 0xF7},
                                           ClassCase{"notEqual", "≠", AtomClass::Rel, 0x2260},
                                           ClassCase{"approx", "≈", AtomClass::Rel, 0x2248},
                                           ClassCase{"arrow", "→", AtomClass::Rel, 0x2192},
                                           ClassCase{"pi", "π", AtomClass::Ord, 0x1D70B},
                                           ClassCase{"notIn", "\\not\\in", AtomClass::Rel, 0x2209},
                                           ClassCase{"notEquals", "\\not=", AtomClass::Rel, 0x2260},
                                           ClassCase{"calligraphic", "\\mathcal{B}", AtomClass::Ord, 0},
                                           ClassCase{"star", "\\star", AtomClass::Bin, 0x22C6}),
                         className);

// Each pass adds one apostrophe ("f'", "f''", and so on). Each run has to become a single
// superscript atom holding U+2032, U+2033, U+2034 or U+2057.
TEST(Primes, ARunOfPrimesIsOneCharacter) {
    const char32_t expected[] = {0x2032, 0x2033, 0x2034, 0x2057};
    std::string latex = "f";
    for (char32_t prime : expected) {
        latex += '\'';
        const MathList atoms = LatexParser().parse(latex);
        ASSERT_EQ(atoms.size(), 1u);
        ASSERT_EQ(atoms[0].sup.size(), 1u) << latex;
        EXPECT_EQ(atoms[0].sup[0].codePoint, prime) << latex;
    }
}

// Each row is 0.84 + 0.36 = 1.2 em, so two rows give 2.4 em. Centring on the axis means (height -
// depth) / 2 equals the axis height.
TEST_F(FontFixture, MatrixRowsAreCentredOnTheAxisWithTheStrutPitch) {
    const Formula f = typeset("\\begin{matrix} 1 & 2 \\\\ 3 & 4 \\end{matrix}");
    // Two rows of LaTeX's array strut: 0.84 + 0.36 em each, centred on the axis.
    EXPECT_NEAR(f.box.height + f.box.depth, 2.4 * em(), 1e-6);
    EXPECT_NEAR((f.box.height - f.box.depth) / 2, constants().axisHeight, 1e-6);
    // The tolerance of 1.0 is in the same units as em().
    EXPECT_NEAR(f.box.width, 2.0 * em(), 1.0) << "two digits and a 1 em column gap";
}

// The phantom has to be exactly as wide as the visible "bc", and none of its boxes may be a glyph.
TEST_F(FontFixture, PhantomTakesRoomAndDrawsNothing) {
    const Formula shown = typeset("bc");
    const Formula hidden = typeset("\\phantom{bc}");
    EXPECT_NEAR(hidden.box.width, shown.box.width, 1e-6);
    for (const Placed& p : placedBoxes(hidden.box))
        EXPECT_NE(p.box->kind, BoxKind::Glyph);
}

// Adds text-face cases to the same Construct suite.
INSTANTIATE_TEST_SUITE_P(TextFaces, Construct,
                         ::testing::Values(ConstructCase{"text", "\\text{if } x > 0"},
                                           ConstructCase{"textbf", "\\textbf{max} = 1"},
                                           ConstructCase{"textit", "\\textit{if } x_{\\textit{max}}"},
                                           ConstructCase{"textbfInScript", "e^{\\textbf{rate}}"}),
                         caseName);

// name becomes the test suffix. latex is the formula typeset.
struct FaceCase {
    const char* name;
    const char* latex;
    FontFace face; // of every text glyph in the formula
};

// TextFace typesets with FontFixture; its parameter is a FaceCase.
class TextFace : public FontFixture, public ::testing::WithParamInterface<FaceCase> {};

// Text is set in the face its command names, and plain roman in the optical size of its style.
TEST_P(TextFace, GlyphsComeFromTheNamedFace) {
    // Math-face glyphs, such as the x carrying the scripts, are skipped. At least one glyph from a
    // text face has to be found.
    const Formula f = typeset(GetParam().latex);
    int glyphs = 0;
    for (const Placed& p : placedBoxes(f.box))
        if (p.box->kind == BoxKind::Glyph && p.box->face != FontFace::Math) {
            ++glyphs;
            EXPECT_EQ(static_cast<int>(p.box->face), static_cast<int>(GetParam().face));
        }
    EXPECT_GT(glyphs, 0);
}

std::string faceCaseName(const ::testing::TestParamInfo<FaceCase>& info) {
    return info.param.name;
}

// Roman text uses Roman7 in a first-level script and Roman5 in a second-level script. Bold and
// italic keep their face in scripts.
INSTANTIATE_TEST_SUITE_P(Faces, TextFace,
                         ::testing::Values(FaceCase{"text", "\\text{max}", FontFace::Roman},
                                           FaceCase{"textrm", "\\textrm{max}", FontFace::Roman},
                                           FaceCase{"mbox", "\\mbox{a b}", FontFace::Roman},
                                           FaceCase{"textbf", "\\textbf{max}", FontFace::Bold},
                                           FaceCase{"textit", "\\textit{max}", FontFace::Italic},
                                           FaceCase{"textInScript", "x_{\\text{max}}", FontFace::Roman7},
                                           FaceCase{"textInScriptScript", "x_{y_{\\text{max}}}",
                                                    FontFace::Roman5},
                                           FaceCase{"textbfInScript", "x_{\\textbf{max}}", FontFace::Bold},
                                           FaceCase{"textitInScript", "x^{\\textit{max}}", FontFace::Italic}),
                         faceCaseName);

// Characters the text face lacks come from the math font, the rest from the face.
TEST_F(FontFixture, CharactersMissingFromATextFaceComeFromTheMathFont) {
    // The four letters of "rate" come from the text face and λ from the math font. The space
    // produces no glyph. A glyph id of 0 would mean a character was not found.
    const Formula f = typeset("\\text{rate \u03bb}");
    int fromFace = 0, fromMath = 0;
    for (const Placed& p : placedBoxes(f.box))
        if (p.box->kind == BoxKind::Glyph) {
            EXPECT_NE(p.box->glyph, 0u);
            (p.box->face == FontFace::Math ? fromMath : fromFace) += 1;
        }
    EXPECT_EQ(fromFace, 4);
    EXPECT_EQ(fromMath, 1);
}

// Operator names stay in the math font, as the corpus was set.
TEST_F(FontFixture, OperatorNamesStayInTheMathFont) {
    // Every placed box is checked, not only glyphs, and each one has to report the math face.
    const Formula f = typeset("\\operatorname{lcm} \\sin x");
    for (const Placed& p : placedBoxes(f.box))
        EXPECT_EQ(static_cast<int>(p.box->face), static_cast<int>(FontFace::Math));
}

// Bold letters are wider than roman ones; italic ones have their own widths.
TEST_F(FontFixture, BoldAndItalicTextDifferFromRoman) {
    // Bold has to be at least 5 % wider than roman.
    const double roman = typeset("\\text{max}").box.width;
    EXPECT_GT(typeset("\\textbf{max}").box.width, roman * 1.05);
    EXPECT_NE(typeset("\\textit{max}").box.width, roman);
}

// A script's text is the 7-point design at 70 %: wider than the 10-point letters shrunk.
TEST_F(FontFixture, ScriptTextUsesTheSevenPointDesign) {
    // Width of the first box with the Subscript role. 0 if there is none, which makes the check
    // below fail.
    const auto scriptWidth = [&](const char* latex) {
        const Formula f = typeset(latex);
        const auto subs = withRole(f.box, BoxRole::Subscript);
        return subs.empty() ? 0.0 : subs.front().box->width;
    };
    // For example, if "max" is 1.5 em wide, shrunk is 1.05 em, and the subscript must be wider
    // than 1.10 em.
    const double shrunk = 0.7 * typeset("\\text{max}").box.width;
    EXPECT_GT(scriptWidth("x_{\\text{max}}"), shrunk + 0.05 * em());
}

} // namespace
} // namespace egd::math::test
