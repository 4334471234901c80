/*
 * Checks the exact LaTeX text that LatexWriter's static functions build for digits, plain numbers,
 * power bases, variable parts, fraction division and expansion steps, and for the cleanup pass.
 * Each parameterised suite pairs one input with its expected string and names the case through
 * CaseName, so a failure reports which case broke. The helpers digit and withVariable start from
 * makeDigit and then overwrite the constant lists and variable fields, so each case only states
 * what it changes. The cleanLatex suite also feeds each output back in and expects a second pass
 * to change nothing.
 */
#include "output/LatexWriter.h"
#include "ParamNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace egd;
using egd::test::CaseName;

namespace {

// References to the shared constant objects; each case copies them into its own constant vectors.
const NaturalConstant& pi = NaturalConstant::pi();
const NaturalConstant& e = NaturalConstant::e();
// Expected input for the infinite NumberLatex cases.
constexpr double kInf = std::numeric_limits<double>::infinity();

// zc multiplies the numerator and nc the denominator after makeDigit(z, n): digit(1, 2, {pi}) is
// expected as \frac{\pi}{2} and digit(3, 1, {}, {e}) as \frac{3}{e}.
Digit digit(double z, double n, std::vector<NaturalConstant> zc = {}, std::vector<NaturalConstant> nc = {}) {
    Digit d = makeDigit(z, n);
    d.zConstants = std::move(zc);
    d.nConstants = std::move(nc);
    return d;
}

// Takes d by value and returns the changed copy; z with zPower goes on the numerator side and n
// with nPower on the denominator side, so withVariable(digit(2, 1), "", 0, "y", 1) yields
// \frac{1}{y}.
Digit withVariable(Digit d, std::string z, double zPower, std::string n = {}, double nPower = 0) {
    d.zVariable = std::move(z);
    d.powerOfZVariable = zPower;
    d.nVariable = std::move(n);
    d.powerOfNVariable = nPower;
    return d;
}

// brackets set to nullopt lets the writer decide, which brackets only negatives; true forces them.
// keepSign leaves a minus on the side it was given instead of moving it in front. forceFraction
// and unit have defaults, so most cases leave them out.
struct DigitCase {
    const char* name;
    Digit digit;
    std::optional<bool> brackets;
    bool keepSign;
    const char* expected;
    bool forceFraction = false;
    const char* unit = "";
};

class DigitLatex : public testing::TestWithParam<DigitCase> {};

// digitLatex takes the unit second and forceFraction before keepSign, which is not the field order
// of DigitCase.
TEST_P(DigitLatex, WritesTheDigit) {
    const DigitCase& c = GetParam();
    EXPECT_EQ(LatexWriter::digitLatex(c.digit, c.unit, c.brackets, c.forceFraction, c.keepSign, 10),
              c.expected);
}

// Large sides: a whole side up to 9007199254740991, the largest whole number a double holds
// exactly, is written in full; 0x1p60 (2^60) is beyond it and falls back to ten significant digits
// in scientific form. approximateDigit(2e12) is written in scientific form while digit(2e12, 1) is
// written in full. Sides that would need rounding, such as 4.58257569495584 over 4.47213595499958,
// are replaced by their quotient 1.0246950766, while short decimal sides like 1.5 over 0.25 stay a
// fraction. An absent numerator gives " ? ".
INSTANTIATE_TEST_SUITE_P(
    Cases, DigitLatex,
    testing::Values(
        DigitCase{"decimal", digit(2.5, 1), false, false, "2.5"},
        DigitCase{"fraction", digit(3, 4), false, false, "\\frac{3}{4}"},
        DigitCase{"negativeNumerator", digit(-3, 4), false, false, "-\\frac{3}{4}"},
        DigitCase{"negativeDenominator", digit(3, -4), false, false, "-\\frac{3}{4}"},
        DigitCase{"keptNegativeNumerator", digit(-3, 4), false, true, "\\frac{-3}{4}"},
        DigitCase{"keptNegativeDenominator", digit(3, -4), false, true, "\\frac{3}{-4}"},
        DigitCase{"halfPi", digit(1, 2, {pi}), false, false, "\\frac{\\pi}{2}"},
        DigitCase{"twoE", digit(2, 1, {e}), false, false, "2e"},
        DigitCase{"minusPi", digit(-1, 1, {pi}), false, false, "-\\pi"},
        DigitCase{"threeOverE", digit(3, 1, {}, {e}), false, false, "\\frac{3}{e}"},
        DigitCase{"piTimesE", digit(1, 1, {pi, e}), false, false, "\\pi e"},
        // Only a true zero or infinity is written as its symbol.
        DigitCase{"tinyScientific", digit(0.00000000001, 1), false, false, "1 \\cdot 10^{-11}"},
        DigitCase{"tinyKeptScientific", digit(0.00000000001, 1), false, true, "1 \\cdot 10^{-11}"},
        DigitCase{"tinyFractionKept", digit(1, 30000000), false, false, "\\frac{1}{30000000}"},
        DigitCase{"trueZero", digit(0, 5), false, false, "0"},
        DigitCase{"large", digit(2e12, 1), false, false, "2000000000000"},
        DigitCase{"largeApproximate", approximateDigit(2e12), false, false, "2 \\cdot 10^{12}"},
        DigitCase{"largeNegative", digit(-5e12, 1), false, false, "-5000000000000"},
        DigitCase{"largeWithConstant", digit(4.1702619344e14, 1, {pi}), false, false, "417026193440000\\pi"},
        DigitCase{"largeOverPi", digit(4.1702619344e14, 1, {}, {pi}), false, false,
                  "\\frac{417026193440000}{\\pi}"},
        DigitCase{"largeNotWhole", digit(417026193437842.6, 1, {pi}), false, false,
                  "4.170261934 \\cdot 10^{14}\\pi"},
        // a fraction is shown with every digit of its sides, or not as a fraction at all
        DigitCase{"largeFraction", digit(1e15, 3), false, false, "\\frac{1000000000000000}{3}"},
        DigitCase{"exactSidesInFull", digit(237378075497150, 4782969), false, false,
                  "\\frac{237378075497150}{4782969}"},
        DigitCase{"largestExactSide", digit(9007199254740991, 2), false, true, "\\frac{9007199254740991}{2}"},
        DigitCase{"sideBeyondExactIntegers", digit(0x1p60, 3), false, false, "3.843071682 \\cdot 10^{17}"},
        DigitCase{"sideBeyondExactIntegersOverPi", digit(0x1p60, 3, {}, {pi}), false, false,
                  "\\frac{3.843071682 \\cdot 10^{17}}{\\pi}"},
        DigitCase{"roundedSides", digit(4.58257569495584, 4.47213595499958), false, false, "1.0246950766"},
        DigitCase{"roundedSidesKeepSign", digit(4.58257569495584, -4.47213595499958), false, true,
                  "-1.0246950766"},
        DigitCase{"roundedSidesSignInFront", digit(-1, 3.3333333333333335), false, false, "-0.3"},
        DigitCase{"exactDecimalSides", digit(1.5, 0.25), false, false, "\\frac{1.5}{0.25}"},
        DigitCase{"tinyExactSide", digit(1, 1.2345e-10), false, false, "\\frac{1}{1.2345 \\cdot 10^{-10}}"},
        DigitCase{"trueInfinity", digit(200, 0), false, false, "\\infty"},
        DigitCase{"bracketsWhenNegative", digit(-2, 1), std::nullopt, false, "\\left(-2\\right)"},
        DigitCase{"noBracketsWhenPositive", digit(2, 1), std::nullopt, false, "2"},
        DigitCase{"bracketsForced", digit(2, 1), true, false, "\\left(2\\right)"},
        // the denominator keeps all its digits, like the numerator
        DigitCase{"longDenominator", digit(1, 1234567), false, false, "\\frac{1}{1234567}"},
        DigitCase{"decimalDenominator", digit(1, 0.1234567891), false, false, "\\frac{1}{0.1234567891}"},
        DigitCase{"forcedFraction", digit(2, 1), false, false, "\\frac{2}{1}", true},
        DigitCase{"unit", digit(2, 1), false, false, "2 m", false, "m"},
        DigitCase{"plainVariable", withVariable(digit(1, 1), "x", 1), false, false, " x"},
        DigitCase{"coefficientVariable", withVariable(digit(3, 1), "x", 2), false, false, "3  x^{2.0}"},
        DigitCase{"absent", makeDigit(std::nullopt, 1), false, false, " ? "}),
    CaseName());

// With allowInfinity false, 1e13 is expected in full; with it true, it is expected in scientific
// form. bareNegative drops the brackets around a negative. A non-empty variable is appended after
// a space, or replaces a coefficient of 1.
struct NumberCase {
    const char* name;
    double x;
    std::vector<NaturalConstant> constants;
    bool allowInfinity;
    bool bareNegative;
    const char* expected;
    const char* variable = "";
};

class NumberLatex : public testing::TestWithParam<NumberCase> {};

// Negatives come back in plain round brackets, not the \left( \right) pair digitLatex uses;
// -\infty is the exception, and -0.0 is written as an unsigned 0.
TEST_P(NumberLatex, WritesTheNumber) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(LatexWriter::numberLatex("", c.constants, c.variable, 10, c.allowInfinity, c.bareNegative, c.x),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberLatex,
    testing::Values(NumberCase{"negative", -2.5, {}, true, false, "(-2.5)"},
                    NumberCase{"bareNegative", -2.5, {}, true, true, "-2.5"},
                    NumberCase{"minusPi", -1, {pi}, true, false, "(-\\pi)"},
                    NumberCase{"pi", 1, {pi}, true, false, "\\pi"},
                    NumberCase{"twoPi", 2, {pi}, true, false, "2\\pi"},
                    NumberCase{"minusTwoPi", -2, {pi}, true, false, "(-2\\pi)"},
                    NumberCase{"large", 1e13, {}, true, false, "1 \\cdot 10^{13}"},
                    NumberCase{"largeNegative", -1e13, {}, true, false, "(-1 \\cdot 10^{13})"},
                    NumberCase{"infinity", kInf, {}, true, false, "\\infty"},
                    NumberCase{"negativeInfinity", -kInf, {}, true, false, "-\\infty"},
                    NumberCase{"largeWithoutInfinity", 1e13, {}, false, false, "10000000000000"},
                    NumberCase{"tiny", -1e-11, {}, true, false, "(-1 \\cdot 10^{-11})"},
                    NumberCase{"tinyWithConstant", 2.5e-7, {pi}, true, false, "2.5 \\cdot 10^{-7}\\pi"},
                    NumberCase{"zero", -0.0, {}, true, false, "0"},
                    NumberCase{"notANumber", std::nan(""), {}, true, false, "NaN"},
                    NumberCase{"variableOnOne", 1, {}, true, false, "x", "x"},
                    NumberCase{"variableAppended", 2, {}, true, false, "2 x", "x"}),
    CaseName());

struct BaseCase {
    const char* name;
    const char* base;
    const char* expected;
};

class PowerBase : public testing::TestWithParam<BaseCase> {};

// A base is bracketed whenever a following ^{...} would bind to only part of it: fractions,
// products with a constant, negatives and scientific forms. A single bracketed base is left alone,
// but "\left(1\right)\left(2\right)" gets an outer pair because a superscript would only reach the
// second pair.
TEST_P(PowerBase, BracketsWhatASuperscriptWouldSplit) {
    const BaseCase& c = GetParam();
    EXPECT_EQ(LatexWriter::powerBaseLatex(c.base), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PowerBase,
    testing::Values(BaseCase{"wholeNumber", "2", "2"}, BaseCase{"decimal", "1.05", "1.05"},
                    BaseCase{"pi", "\\pi", "\\pi"}, BaseCase{"e", "e", "e"}, BaseCase{"variable", " x", " x"},
                    BaseCase{"fraction", "\\frac{3}{4}", "\\left(\\frac{3}{4}\\right)"},
                    BaseCase{"productWithPi", "2\\pi", "\\left(2\\pi\\right)"},
                    BaseCase{"productWithE", "1.5e", "\\left(1.5e\\right)"},
                    BaseCase{"negative", "-3", "\\left(-3\\right)"},
                    BaseCase{"negativeFraction", "-\\frac{1}{2}", "\\left(-\\frac{1}{2}\\right)"},
                    BaseCase{"scientific", "4.17 \\cdot 10^{14}", "\\left(4.17 \\cdot 10^{14}\\right)"},
                    BaseCase{"alreadyBracketed", "\\left(-2\\right)", "\\left(-2\\right)"},
                    BaseCase{"twoBracketPairs", "\\left(1\\right)\\left(2\\right)",
                             "\\left(\\left(1\\right)\\left(2\\right)\\right)"}),
    CaseName());

// nullopt means the digit has no variable. A power of 1 is written bare, and any other power keeps
// its decimal point (^{2.0}). A denominator variable with no numerator variable gives 1 as the
// numerator.
TEST(LatexWriter, VariableLatexForEachPlacement) {
    EXPECT_FALSE(LatexWriter::variableLatex(digit(2, 1)).has_value());
    EXPECT_EQ(LatexWriter::variableLatex(withVariable(digit(2, 1), "x", 1)), " x");
    EXPECT_EQ(LatexWriter::variableLatex(withVariable(digit(2, 1), "x", 2)), " x^{2.0}");
    EXPECT_EQ(LatexWriter::variableLatex(withVariable(digit(2, 1), "", 0, "y", 1)), "\\frac{1}{y}");
    EXPECT_EQ(LatexWriter::variableLatex(withVariable(digit(2, 1), "x", 0.5, "y", 3)),
              "\\frac{x^{0.5}}{y^{3.0}}");
}

// Each side is followed by " : " and the divisor, constants included, so 2π over π divided by π
// shows π on both divisor places. fractionExpansionLatex(3/4, 2) writes the expanded 6/8 divided
// back to 3/4 (with two blanks after the 8), and a factor of 1 yields nullopt because nothing is
// expanded.
TEST(LatexWriter, DivisionAndExpansionTexts) {
    EXPECT_EQ(LatexWriter::fractionDivisionLatex(digit(6, 12), {}, 6), "\\frac{6 : 6}{12 : 6}");
    EXPECT_EQ(LatexWriter::fractionDivisionLatex(digit(2, 1, {pi}, {pi}), {pi}, 1),
              "\\frac{2\\pi : \\pi}{\\pi : \\pi}");
    EXPECT_EQ(LatexWriter::fractionDivisionLatex(withVariable(digit(6, 4), "x", 1), {}, 2),
              "\\frac{6 : 2}{4 : 2} x");
    EXPECT_EQ(LatexWriter::fractionExpansionLatex(digit(3, 4), 2), "\\frac{6 : 2}{8  : 2} = \\frac{3}{4}");
    EXPECT_FALSE(LatexWriter::fractionExpansionLatex(digit(3, 4), 1).has_value());
}

struct CleanCase {
    const char* name;
    const char* input;
    const char* expected;
};

class CleanLatex : public testing::TestWithParam<CleanCase> {};

TEST_P(CleanLatex, CleansAndIsStable) {
    const CleanCase& c = GetParam();
    const std::string once = LatexWriter::cleanLatex(c.input);
    EXPECT_EQ(once, c.expected);
    // The second call checks that cleanLatex is stable on its own output; coloured text is the
    // exception and is tested separately below.
    EXPECT_EQ(LatexWriter::cleanLatex(once), once) << "not stable for " << c.input;
}

// ".0" is dropped only where it ends a number, even after a longer decimal has been kept. A "+"
// after "=" goes along with its blank, "--" becomes "+", and "+ -" becomes "-". "I)" is kept as a
// Roman label, but a bracket directly after "II" is still converted.
INSTANTIATE_TEST_SUITE_P(
    Cases, CleanLatex,
    testing::Values(
        CleanCase{"removesTrailingZero", "x = 2.0", "x = 2"},
        CleanCase{"keepsDecimals", "x = 2.05", "x = 2.05"}, CleanCase{"starBecomesCdot", "3*x", "3\\cdot x"},
        CleanCase{"dropsPlusAfterEquals", "a = +2", "a =2"},
        CleanCase{"bracketsBecomeLeftRight", "(x)", "\\left(x\\right)"},
        CleanCase{"leftRightStay", "\\left(x\\right)", "\\left(x\\right)"},
        CleanCase{"inputStepOfPercentage", "N(t) = 1000 \\cdot a^{5} \\quad a = 1 + \\frac{20}{100}",
                  "N\\left(t\\right) = 1000 \\cdot a^{5} \\quad  a = 1 + \\frac{20}{100}"},
        CleanCase{"trimsAndCollapsesBlanks", "  a \\quad  ", "a \\quad "},
        CleanCase{"doubleMinusBecomesPlus", "2--3", "2+3"},
        CleanCase{"plusMinusBecomesMinus", "2 + -3", "2 -3"},
        CleanCase{"trailingZeroBeforeEquals", "3.0 = t", "3 = t"},
        CleanCase{"trailingZeroBehindKeptDecimal", "3.05 + 2.0",
                  "3.05 + 2"}, // a trailing ".0" goes even behind a kept one
        CleanCase{"oneXBecomesX", "2 + 1x", "2 +x"},
        CleanCase{"romanLabelKeepsBracket", "I) a = 2", "I) a = 2"},
        CleanCase{"romanLabelThenBrackets", "II(a)", "II\\left(a\\right)"}, CleanCase{"empty", "", ""}),
    CaseName());

// Each call puts one more \; in front of \color, so repeated cleaning keeps adding space to
// coloured text.
TEST(LatexWriter, CleanLatexAddsOneSpaceBeforeColourPerCall) {
    const std::string once = LatexWriter::cleanLatex("\\color{red}{2}");
    EXPECT_EQ(once, "\\;\\color{red}{2}");
    EXPECT_EQ(LatexWriter::cleanLatex(once), "\\;\\;\\color{red}{2}");
}

// 500 repeats of "2.0 + (" check that the call finishes on long, repetitive input, removes every
// trailing ".0", and never wraps an already converted \left a second time.
TEST(LatexWriter, CleanLatexEndsOnLongRepetitiveText) {
    std::string text;
    for (int i = 0; i < 500; ++i)
        text += "2.0 + (";
    const std::string cleaned = LatexWriter::cleanLatex(text);
    EXPECT_EQ(cleaned.find(".0"), std::string::npos);
    EXPECT_EQ(cleaned.find("\\left\\left"), std::string::npos);
}

} // namespace
