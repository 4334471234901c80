// Assertions on the boxes: where TeX's rules put fractions, scripts, radicals, delimiters and
// spaces, measured against the font's own MATH constants.
#include "FontFixture.h"
#include "LatexCaseName.h"

#include <algorithm>

namespace egd::math::test {
namespace {

// Tolerance for positions derived exactly from the font constants; the delimiter centring check
// uses a looser 1.0.
constexpr double kEps = 1e-6;

// Returns the first glyph in document order, which may be the box itself, and falls back to the
// box when it holds no glyph, so callers always get a reference.
const Box& firstGlyph(const Box& box) {
    for (const Placed& p : placedBoxes(box))
        if (p.box->kind == BoxKind::Glyph)
            return *p.box;
    return box;
}

struct StyledCase {
    const char* latex;
    // Style level for MathStyle: the fraction test reads 2 and 3 as script and scriptscript sizes,
    // and the radical test takes 0 as display.
    int styleLevel;
};

// Lets gtest print a case in failure messages.
std::ostream& operator<<(std::ostream& out, const StyledCase& c) {
    return out << c.latex << " (style " << c.styleLevel << ")";
}

// ---- fractions ---------------------------------------------------------------------------

class FractionLayout : public FontFixture, public ::testing::WithParamInterface<StyledCase> {};

TEST_P(FractionLayout, BarOnAxisWithTheTableGaps) {
    const MathStyle style{GetParam().styleLevel, false};
    const Formula f = typeset(GetParam().latex, style);
    const auto bars = withRole(f.box, BoxRole::FractionBar);
    const auto nums = withRole(f.box, BoxRole::Numerator);
    const auto dens = withRole(f.box, BoxRole::Denominator);
    ASSERT_FALSE(bars.empty());
    // The outermost fraction is the first found in document order.
    const Placed& bar = bars.front();
    // Found by the same rule as the bar, so in \frac{x_{1}^{2}}{\frac{a}{b}} these are the outer
    // numerator and denominator, not those of a/b.
    const Placed& num = nums.front();
    const Placed& den = dens.front();
    const auto& c = constants();
    const bool display = style.isDisplay();
    // The constants are given at full size, so script levels multiply by the font's percent
    // scale-down: a scriptPercentScaleDown of 70 gives a scale of 0.7 at level 2.
    const double scale = style.level == 2   ? c.scriptPercentScaleDown / 100
                         : style.level == 3 ? c.scriptScriptPercentScaleDown / 100
                                            : 1;

    // Negative because y grows downward, and the axis lies axisHeight above the baseline.
    EXPECT_NEAR((bar.top() + bar.bottom()) / 2, -c.axisHeight * scale, kEps) << "bar centre on the axis";
    EXPECT_NEAR(bar.bottom() - bar.top(), c.fractionRuleThickness * scale, kEps);
    const double denGap = (display ? c.fractionDenomDisplayStyleGapMin : c.fractionDenominatorGapMin) * scale;
    const double numGap = (display ? c.fractionNumDisplayStyleGapMin : c.fractionNumeratorGapMin) * scale;
    // The gaps are minimums, so they are checked with ≥ and kEps slack, while the bar's centre and
    // thickness must match exactly.
    EXPECT_GE(den.top() - bar.bottom(), denGap - kEps) << "denominator below the bar by the gap";
    EXPECT_GE(bar.top() - num.bottom(), numGap - kEps) << "numerator above the bar by the gap";
    // The shifts are also minimums: the denominator's baseline lies at least this far below the
    // axis-free baseline, and the numerator's at least this far above it.
    EXPECT_GE(den.baseline,
              (display ? c.fractionDenominatorDisplayStyleShiftDown : c.fractionDenominatorShiftDown) *
                      scale -
                  kEps);
    EXPECT_LE(num.baseline,
              -(display ? c.fractionNumeratorDisplayStyleShiftUp : c.fractionNumeratorShiftUp) * scale +
                  kEps);
    // Both parts centred over the bar.
    EXPECT_NEAR(num.x + num.box->width / 2, bar.x + bar.box->width / 2, kEps);
    EXPECT_NEAR(den.x + den.box->width / 2, bar.x + bar.box->width / 2, kEps);
}

// The cases cover all four style levels, plus a nested numerator and denominator and a
// \left...\right group inside a fraction.
INSTANTIATE_TEST_SUITE_P(Styles, FractionLayout,
                         ::testing::Values(StyledCase{"\\frac{1}{2}", 0}, StyledCase{"\\frac{1}{2}", 1},
                                           StyledCase{"\\frac{1}{2}", 2}, StyledCase{"\\frac{6}{5}", 3},
                                           StyledCase{"\\frac{x_{1}^{2}}{\\frac{a}{b}}", 0},
                                           StyledCase{"\\frac{\\sqrt{2}}{\\left(\\frac{N}{N_0}\\right)}", 1}),
                         LatexCaseName());

// ---- scripts -----------------------------------------------------------------------------

class ScriptLayout : public FontFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(ScriptLayout, ScriptsClearTheBaseline) {
    const Formula f = typeset(GetParam());
    const auto& c = constants();
    const auto sups = withRole(f.box, BoxRole::Superscript);
    const auto subs = withRole(f.box, BoxRole::Subscript);
    // Every case must yield at least one script, so a case that produced none cannot pass without
    // being checked.
    ASSERT_FALSE(sups.empty() && subs.empty());
    for (const Placed& sup : sups) {
        // The script constants are used unscaled, because every case is typeset in the default
        // MathStyle.
        EXPECT_LE(sup.baseline, -c.superscriptShiftUp + kEps) << "superscript baseline raised";
        EXPECT_LE(sup.bottom(), -c.superscriptBottomMin + kEps);
    }
    for (const Placed& sub : subs)
        EXPECT_GE(sub.baseline, c.subscriptShiftDown - kEps) << "subscript baseline lowered";
    if (!sups.empty() && !subs.empty()) {
        // Only the first superscript and first subscript are compared; in x_1^2 they are the pair
        // on the same base.
        EXPECT_GE(subs.front().top() - sups.front().bottom(), c.subSuperscriptGapMin - kEps);
    }
    for (const Placed& script : sups)
        EXPECT_LT(firstGlyph(*script.box).scale, 1.0) << "scripts are set smaller";
}

// f' must produce a script box as well, or the non-empty assertion fails.
INSTANTIATE_TEST_SUITE_P(Cases, ScriptLayout,
                         ::testing::Values("a^{5}", "a^t", "N_0", "x_1^2", "x_{\\frac{1}{2}}^{\\frac{3}{4}}",
                                           "\\left(\\frac{6}{5}\\right)^{5}", "f'"),
                         LatexCaseName());

TEST_F(FontFixture, SuperscriptFollowsTheItalicCorrection) {
    // f leans far to the right: its superscript must start after the slant, its subscript not.
    const Formula f = typeset("f^2_2");
    const Placed sup = withRole(f.box, BoxRole::Superscript).front();
    const Placed sub = withRole(f.box, BoxRole::Subscript).front();
    // Both scripts attach to the same f, so a horizontal difference can only come from the italic
    // correction given to the superscript.
    EXPECT_GT(sup.x, sub.x);
}

// ---- delimiters and radicals -------------------------------------------------------------

class DelimiterLayout : public FontFixture, public ::testing::WithParamInterface<const char*> {};

// TeX's rule 19 with \delimiterfactor 901 and \delimitershortfall 5pt: the delimiters cover at
// least nine tenths of the content, or all of it but 0.5 em.
TEST_P(DelimiterLayout, LeftRightCoverTheContent) {
    const Formula f = typeset(GetParam());
    // The outermost construction: left delimiter, content, right delimiter.
    const Placed left = withRole(f.box, BoxRole::LeftDelimiter).front();
    // The group is the box whose first of exactly three children is the left delimiter; its middle
    // child is the body and its last child is the right delimiter.
    const Placed* group = nullptr;
    const auto all = placedBoxes(f.box);
    for (const Placed& p : all)
        if (p.box->children.size() == 3 && &p.box->children[0] == left.box)
            group = &p;
    ASSERT_NE(group, nullptr);
    const Box& body = group->box->children[1];
    const Box& rightBox = group->box->children[2];
    // Rebuilds the right delimiter's position from the group's, in the same way collect does,
    // instead of searching again by role.
    const Placed right{&rightBox, group->x + rightBox.x, group->baseline + rightBox.shift};
    const double axis = constants().axisHeight;
    // The half-span around the axis that the delimiters must reach: the farther of the body's top
    // and bottom from the axis. Height 700, depth 200 and axis 250 give max(450, 450) = 450.
    const double half = std::max(body.height - axis, body.depth + axis);
    // Takes the larger of 0.901 of the full span and the span less 0.5 em. With half 700 and em
    // 1000 that is max(1261.4, 900) = 1261.4.
    const double needed = std::max(2 * half * 0.901, 2 * half - 0.5 * em());
    for (const Placed& d : {left, right}) {
        EXPECT_GE(d.box->height + d.box->depth, needed - kEps) << "delimiter covers the content as TeX's do";
        // Centring is checked only to within 1.0 unit, not kEps.
        EXPECT_NEAR((d.top() + d.bottom()) / 2, -constants().axisHeight, 1.0) << "centred on the axis";
    }
    // Neither delimiter may overlap the body horizontally.
    EXPECT_LE(left.right(), group->x + body.x + kEps);
    EXPECT_GE(right.x, group->x + body.x + body.width - kEps);
}

// \binom and \tbinom must also build the three-child group, with a box marked LeftDelimiter first.
INSTANTIATE_TEST_SUITE_P(Cases, DelimiterLayout,
                         ::testing::Values("\\left(x\\right)", "\\left(\\frac{6}{5}\\right)",
                                           "\\left[\\frac{\\frac{a}{b}}{\\frac{c}{d}}\\right]",
                                           "\\left\\{\\frac{1}{\\frac{2}{\\frac{3}{\\frac{4}{5}}}}\\right\\}",
                                           "\\left|\\sum_{i=1}^{n} i\\right|", "\\binom{n}{k}",
                                           "\\tbinom{n}{k}"),
                         LatexCaseName());

class RadicalLayout : public FontFixture, public ::testing::WithParamInterface<StyledCase> {};

TEST_P(RadicalLayout, SignAndBarCoverTheRadicand) {
    const Formula f = typeset(GetParam().latex, MathStyle{GetParam().styleLevel, false});
    const Placed sign = withRole(f.box, BoxRole::RadicalSign).front();
    const Placed bar = withRole(f.box, BoxRole::RadicalOverbar).front();
    const Placed radicand = withRole(f.box, BoxRole::Radicand).front();
    const auto& c = constants();
    // The cases use only levels 0 and 1, so the gap needs no script scaling.
    const double gap = GetParam().styleLevel == 0 ? c.radicalDisplayStyleVerticalGap : c.radicalVerticalGap;
    EXPECT_GE(radicand.top() - bar.bottom(), gap - kEps) << "gap between radicand and bar";
    EXPECT_NEAR(bar.top(), sign.top(), kEps) << "bar continues the sign's top";
    EXPECT_GE(sign.bottom(), radicand.bottom() - kEps) << "sign reaches down to the radicand's bottom";
    EXPECT_LE(sign.top(), radicand.top() - kEps);
    EXPECT_NEAR(bar.x, radicand.x, kEps);
    EXPECT_NEAR(bar.right(), radicand.right(), kEps);
    // The radicand starts no earlier than the sign's right edge.
    EXPECT_GE(radicand.x, sign.x + sign.box->width - kEps);
    for (const Placed& degree : withRole(f.box, BoxRole::RadicalDegree)) {
        // A degree must sit above the radicand's baseline and begin left of the sign's right edge,
        // so that it lies over the sign.
        EXPECT_LT(degree.bottom(), radicand.baseline) << "degree raised";
        EXPECT_LT(degree.x, sign.right());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RadicalLayout,
                         ::testing::Values(StyledCase{"\\sqrt{2}", 0}, StyledCase{"\\sqrt{2}", 1},
                                           StyledCase{"\\sqrt[5]{\\frac{2488.32}{1000}}", 0},
                                           StyledCase{"\\sqrt{\\frac{\\frac{a}{b}}{\\frac{c}{\\frac{d}{e}}}}",
                                                      0},
                                           StyledCase{"\\sqrt[3]{x^{2}}", 1}),
                         LatexCaseName());

// ---- spacing -----------------------------------------------------------------------------

struct SpacingCase {
    const char* latex;
    std::size_t left; // index of the top-level box before the gap
    double mu;        // expected gap in eighteenths of an em
};

std::ostream& operator<<(std::ostream& out, const SpacingCase& c) {
    return out << c.latex;
}

class Spacing : public FontFixture, public ::testing::WithParamInterface<SpacingCase> {};

TEST_P(Spacing, GapBetweenAtomsFollowsTheirClasses) {
    const Formula f = typeset(GetParam().latex);
    const auto& items = f.box.children;
    // Both the box at left and the box after it must exist.
    ASSERT_GT(items.size(), GetParam().left + 1);
    const Box& a = items[GetParam().left];
    const Box& b = items[GetParam().left + 1];
    // There are 18 mu to an em, so a thick space of 5 mu with em 1000 is 277.78 units. Only
    // top-level neighbours are measured.
    EXPECT_NEAR(b.x - (a.x + a.width), GetParam().mu * em() / 18, kEps);
}

// A minus after = or at the start is unary and gets no space, while the = before it keeps its
// thick space. \color does not break relation spacing, and \! gives a negative thin space.
INSTANTIATE_TEST_SUITE_P(
    Classes, Spacing,
    ::testing::Values(SpacingCase{"a=b", 0, 5}, SpacingCase{"a=b", 1, 5},       // relation: thick
                      SpacingCase{"a+b", 0, 4}, SpacingCase{"2\\cdot a", 1, 4}, // binary: medium
                      SpacingCase{"-1", 0, 0}, SpacingCase{"a=-1", 2, 0},       // unary minus
                      SpacingCase{"a=-1", 1, 5}, SpacingCase{"(-2)", 1, 0},
                      SpacingCase{"a,b", 1, 3}, // punctuation: thin after
                      SpacingCase{"\\ln x", 0, 3}, SpacingCase{"2\\frac{1}{2}", 0, 0}, // op; \frac is a group
                      SpacingCase{"2\\left(x\\right)", 0, 3}, SpacingCase{"x\\binom{n}{k}", 0, 0}, // inner
                      SpacingCase{"a\\quad b", 0, 18}, SpacingCase{"a\\;b", 0, 5},
                      SpacingCase{"a\\!b", 0, -3}, SpacingCase{"a\\color{red}=b", 0, 5}),
    LatexCaseName());

TEST_F(FontFixture, NoRelationSpaceInScripts) {
    // Inside a superscript, the = is set directly against a, because relation space is dropped in
    // script style.
    const Formula f = typeset("x^{a=b}");
    const Box& sup = *withRole(f.box, BoxRole::Superscript).front().box;
    // The three children are a, = and b.
    ASSERT_EQ(sup.children.size(), 3u);
    EXPECT_NEAR(sup.children[1].x, sup.children[0].x + sup.children[0].width, kEps);
}

// ---- operators, lines, colour ------------------------------------------------------------

TEST_F(FontFixture, LimitsAboveInDisplayBesideInText) {
    // The default style puts limits above the sum and makes the operator at least
    // displayOperatorMinHeight tall.
    const Formula display = typeset("\\sum_{i=1}^{n} i");
    const Placed sup = withRole(display.box, BoxRole::Superscript).front();
    const Placed nucleus = withRole(display.box, BoxRole::Nucleus).front();
    EXPECT_LT(sup.bottom(), nucleus.top()) << "upper limit above the operator";
    EXPECT_GE(nucleus.box->height + nucleus.box->depth, constants().displayOperatorMinHeight - kEps);

    // At level 1 the limits move to the right of the operator, as ordinary scripts.
    const Formula text = typeset("\\sum_{i=1}^{n} i", MathStyle{1, false});
    const Placed textSup = withRole(text.box, BoxRole::Superscript).front();
    const Placed textNucleus = withRole(text.box, BoxRole::Nucleus).front();
    EXPECT_GE(textSup.x, textNucleus.right() - kEps) << "script beside the operator";
}

TEST_F(FontFixture, LineBreaksStackLinesLeftAligned) {
    const Formula f = typeset("a = 1 \\\\ \\frac{N}{N_0} = b \\\\ c");
    const auto lines = withRole(f.box, BoxRole::Line);
    ASSERT_EQ(lines.size(), 3u);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // Successive baselines are at least 1.2 em apart, 1200 units with em 1000, and even the
        // line holding the fraction may not reach into the line above.
        EXPECT_GE(lines[i].baseline - lines[i - 1].baseline, 1.2 * em() - kEps);
        EXPECT_GT(lines[i].top(), lines[i - 1].bottom()) << "lines do not overlap";
        // Left alignment is compared exactly, not within kEps.
        EXPECT_EQ(lines[i].x, 0);
    }
    EXPECT_NEAR(f.box.height, lines[0].box->height, kEps) << "first line's baseline is the formula's";
}

TEST_F(FontFixture, ColourSwitchReachesToTheEndOfTheGroup) {
    const Formula f = typeset("a {\\color{red} b c} d");
    const auto& top = f.box.children;
    // The braces make a single group box between a and d, holding b and c.
    ASSERT_EQ(top.size(), 3u);
    EXPECT_FALSE(top[0].hasColor);
    const Box& group = top[1];
    ASSERT_EQ(group.children.size(), 2u);
    for (const Box& b : group.children) {
        EXPECT_TRUE(b.hasColor);
        // 0xFFFF0000 is opaque red as an ARGB value.
        EXPECT_EQ(b.color, 0xFFFF0000u);
    }
    // d follows the closing brace, so the colour switch has ended with the group.
    EXPECT_FALSE(top[2].hasColor);
}

struct SameWidthCase {
    const char* latex;
    const char* base; // what the construction is as wide as
};

std::ostream& operator<<(std::ostream& out, const SameWidthCase& c) {
    return out << c.latex;
}

class SameWidth : public FontFixture, public ::testing::WithParamInterface<SameWidthCase> {};

// Constructions whose box is as wide as their base, as TeX's, whatever sticks out of it: the
// ink is drawn all the same (images grow by it).
TEST_P(SameWidth, BoxAsWideAsTheBase) {
    const Formula f = typeset(GetParam().latex);
    // The width is compared with the base typeset alone; an empty base gives the width of the
    // empty formula.
    EXPECT_NEAR(f.box.width, typeset(GetParam().base).box.width, 1e-6);
    EXPECT_GE(f.overhang.left + f.overhang.right, 0);
}

// \mathrlap and \bigl. are compared with the empty formula, so their boxes must have the width of
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, SameWidth,
    ::testing::Values(SameWidthCase{"\\underbrace{x}", "x"}, SameWidthCase{"\\overbrace{ab}", "ab"},
                      SameWidthCase{"\\mathrlap{xyz}", ""}, SameWidthCase{"\\hphantom{xyz}", "xyz"},
                      SameWidthCase{"\\smash{\\frac{a}{b}}", "\\frac{a}{b}"}, SameWidthCase{"\\bigl.", ""}),
    LatexCaseName());

// Ink past the box is measured, so images can hold it: a brace wider than its base, limits
// wider than their operator, a struck-through letter.
TEST_F(FontFixture, InkPastTheBoxIsMeasured) {
    EXPECT_GT(typeset("\\underbrace{x}").overhang.left, 0);
    EXPECT_GT(typeset("\\underbrace{x}").overhang.right, 0);
    // The limit y+4-a is wider than the integral sign and sticks out on the left.
    EXPECT_GT(typeset("\\int\\limits^x_{y+4-a}").overhang.left, 0);
    // A plain letter has no left overhang, so the measured value is not positive when there is
    // nothing to measure.
    EXPECT_EQ(typeset("x").overhang.left, 0);
}

} // namespace
} // namespace egd::math::test
