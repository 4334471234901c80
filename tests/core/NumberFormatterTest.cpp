/*
 * Checks NumberFormatter's number-to-text functions. These are: decimal, which rounds to a given
 * count of places; the step format, which switches to scientific notation outside a range;
 * coefficients, which stay in full while exact; the description forms; and the printf wrappers.
 * Each parameterised case carries an input, its expected text and a name that becomes the test
 * name.
 */
#include "output/NumberFormatter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using egd::NumberFormatter;

namespace {

struct DecimalCase {
    const char* name;
    double x;
    int decimals;
    const char* expected;
};

class DecimalFormat : public testing::TestWithParam<DecimalCase> {};

// Rounding starts from the shortest digits that read back as x, so 0.1 gives "0.1". Ties go to the
// even digit: 2.5 gives 2, 3.5 gives 4, and 0.125 at two places gives 0.12.
TEST_P(DecimalFormat, RoundsShortestDigitsHalfToEven) {
    const DecimalCase& c = GetParam();
    EXPECT_EQ(NumberFormatter::decimal(c.x, c.decimals), c.expected) << "x = " << c.x;
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// 9.99999999995 at ten places carries into the whole part and gives "10". -1e-11 rounds to "0"
// with no minus. A negative count of places acts as zero places. Infinities are written as LaTeX
// \infty, but NaN as plain "NaN".
INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalFormat,
    testing::Values(
        DecimalCase{"oneThird", 1.0 / 3.0, 10, "0.3333333333"},
        DecimalCase{"wholeAndHalf", 1234567.5, 10, "1234567.5"},
        DecimalCase{"oneTenthWithoutNoise", 0.1, 10, "0.1"}, // no binary noise from the exact expansion
        DecimalCase{"fifthRootOfTwo", 1.148698354997035, 10, "1.148698355"},
        DecimalCase{"percentageOfFifthRoot", 14.869835499703501, 10, "14.8698354997"},
        DecimalCase{"halfToEvenDown", 2.5, 0, "2"}, DecimalCase{"halfToEvenUp", 3.5, 0, "4"},
        DecimalCase{"eighthToEvenDown", 0.125, 2, "0.12"},
        DecimalCase{"threeEighthsToEvenUp", 0.375, 2, "0.38"},
        DecimalCase{"aboveHalfRoundsUp", 0.1251, 2, "0.13"},
        DecimalCase{"carryIntoWholePart", 9.99999999995, 10, "10"}, // carry into the whole part
        DecimalCase{"negative", -2.5, 10, "-2.5"}, DecimalCase{"wholeNumber", 2.0, 10, "2"},
        DecimalCase{"tinyIsZero", 1e-11, 10, "0"}, DecimalCase{"tinyNegativeIsUnsignedZero", -1e-11, 10, "0"},
        DecimalCase{"smallestSubnormal", 5e-324, 10, "0"},
        DecimalCase{"largeWithoutExponent", 1e21, 10, "1000000000000000000000"},
        DecimalCase{"negativeHalfToEven", -1234567.25, 1, "-1234567.2"},
        DecimalCase{"notANumber", std::nan(""), 10, "NaN"}, DecimalCase{"infinity", kInf, 10, "\\infty"},
        DecimalCase{"negativeInfinity", -kInf, 10, "-\\infty"},
        DecimalCase{"negativeDecimalsMeanNone", 0.5, -3, "0"}),
    [](const testing::TestParamInfo<DecimalCase>& info) { return std::string(info.param.name); });

struct StepNumberCase {
    const char* name;
    double x;
    const char* expected;
};

class StepNumber : public testing::TestWithParam<StepNumberCase> {};

// Positional form covers 1e-6 through 1e12; outside that range the output is scientific with up to
// ten significant digits. Examples: 2488.3199999999993 loses its binary noise and gives 2488.32;
// 1.0000000015e13 ties to the even 1.000000002; 9.99999999996e20 carries into the exponent as
// 10^{21}.
TEST_P(StepNumber, KeepsFourSignificantDigitsAndNoFalseOnes) {
    const StepNumberCase& c = GetParam();
    EXPECT_EQ(NumberFormatter::stepNumber(c.x, 10), c.expected) << "x = " << c.x;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StepNumber,
    testing::Values(StepNumberCase{"ordinary", 2488.3199999999993, "2488.32"},
                    StepNumberCase{"smallestPositional", 1e-6, "0.000001"},
                    StepNumberCase{"largestPositional", 1e12, "1000000000000"},
                    StepNumberCase{"justBelowPositional", 9.99e-7, "9.99 \\cdot 10^{-7}"},
                    StepNumberCase{"tiny", 6.7e-11, "6.7 \\cdot 10^{-11}"},
                    StepNumberCase{"tinyNegative", -1.2345e-10, "-1.2345 \\cdot 10^{-10}"},
                    StepNumberCase{"large", 417026193437842.6, "4.170261934 \\cdot 10^{14}"},
                    StepNumberCase{"largeWhole", 2e12, "2 \\cdot 10^{12}"},
                    StepNumberCase{"roundsHalfToEven", 1.0000000015e13, "1.000000002 \\cdot 10^{13}"},
                    StepNumberCase{"carryIntoExponent", 9.99999999996e20, "1 \\cdot 10^{21}"},
                    StepNumberCase{"beyondExactIntegers", 2252191588960823324704768.0,
                                   "2.252191589 \\cdot 10^{24}"},
                    StepNumberCase{"smallestSubnormal", 5e-324, "5 \\cdot 10^{-324}"},
                    StepNumberCase{"zero", 0.0, "0"}, StepNumberCase{"negativeZero", -0.0, "0"},
                    StepNumberCase{"infinity", kInf, "\\infty"},
                    StepNumberCase{"notANumber", std::nan(""), "NaN"}),
    [](const testing::TestParamInfo<StepNumberCase>& info) { return std::string(info.param.name); });

struct CoefficientCase {
    const char* name;
    double x;
    const char* expected;
    bool exact; // the text stands for exactly x
};

class Coefficient : public testing::TestWithParam<CoefficientCase> {};

// isExactly tells whether the text stands for exactly x. A rounded text such as 0.3333333333 gives
// false, while 1.2345 \cdot 10^{-10} gives true because it keeps every digit.
TEST_P(Coefficient, WritesExactWholeNumbersInFull) {
    const CoefficientCase& c = GetParam();
    const std::string text = NumberFormatter::coefficient(c.x, 10);
    EXPECT_EQ(text, c.expected);
    EXPECT_EQ(NumberFormatter::isExactly(text, c.x), c.exact) << text;
}

// 9007199254740991 is the largest whole number a double holds exactly and is written in full.
// 9007199254740992 falls back to scientific form and is no longer exact.
INSTANTIATE_TEST_SUITE_P(
    Cases, Coefficient,
    testing::Values(CoefficientCase{"small", 7, "7", true},
                    CoefficientCase{"beyondPositional", 237378075497150, "237378075497150", true},
                    CoefficientCase{"negativeWhole", -4747561509943, "-4747561509943", true},
                    CoefficientCase{"largestExactWhole", 9007199254740991, "9007199254740991", true},
                    CoefficientCase{"beyondExactWholes", 9007199254740992, "9.007199255 \\cdot 10^{15}",
                                    false},
                    CoefficientCase{"shortDecimal", 2.5, "2.5", true},
                    CoefficientCase{"roundedDecimal", 1.0 / 3, "0.3333333333", false},
                    CoefficientCase{"tinyScientific", 1.2345e-10, "1.2345 \\cdot 10^{-10}", true},
                    CoefficientCase{"tinyRounded", 1.0 / 3e10, "3.333333333 \\cdot 10^{-11}", false},
                    CoefficientCase{"largeNotWhole", 417026193437842.6, "4.170261934 \\cdot 10^{14}", false},
                    CoefficientCase{"infinity", kInf, "\\infty", false}),
    [](const testing::TestParamInfo<CoefficientCase>& info) { return std::string(info.param.name); });

// The exponent of description's text is rewritten as a LaTeX power of ten; texts with no exponent,
// such as "3.0" and "inf", pass through unchanged.
TEST(NumberFormatter, DescriptionLatexWritesTheExponentAsAPowerOfTen) {
    const std::pair<double, const char*> cases[] = {
        {-3.1949631376158615e-06, "-3.1949631376158615 \\cdot 10^{-6}"},
        {1e17, "1 \\cdot 10^{17}"},
        {0.00001, "1 \\cdot 10^{-5}"},
        {14.206699082890461, "14.206699082890461"},
        {3.0, "3.0"},
        {kInf, "inf"},
    };
    for (const auto& [x, expected] : cases)
        EXPECT_EQ(NumberFormatter::descriptionLatex(x), expected) << x;
}

// Whole values get ".0" appended, so 1e15 stays positional as "1000000000000000.0". 1e17 and
// 0.00001 switch to exponent form.
TEST(NumberFormatter, DescriptionIsShortestRoundTripWithPointZero) {
    const std::pair<double, const char*> cases[] = {
        {2.0, "2.0"},       {3.0, "3.0"},
        {0.5, "0.5"},       {14.206699082890461, "14.206699082890461"},
        {-0.0, "-0.0"},     {1e15, "1000000000000000.0"},
        {1e17, "1e+17"},    {0.0001, "0.0001"},
        {0.00001, "1e-05"}, {std::nan(""), "nan"},
        {kInf, "inf"},      {-kInf, "-inf"},
    };
    for (const auto& [x, expected] : cases)
        EXPECT_EQ(NumberFormatter::description(x), expected) << x;
}

// The 5000-character string checks that cFormat returns output longer than any small fixed buffer
// in full. positional never uses an exponent and drops a trailing ".0".
TEST(NumberFormatter, PrintfPiecesMatchPrintf) {
    EXPECT_EQ(NumberFormatter::cFormat("%g", 1234567.0), "1.23457e+06");
    EXPECT_EQ(NumberFormatter::cFormat("%g", 0.5), "0.5");
    EXPECT_EQ(NumberFormatter::positional(0.00001), "0.00001");
    EXPECT_EQ(NumberFormatter::positional(1.2345678), "1.2345678");
    EXPECT_EQ(NumberFormatter::positional(-3.0), "-3");
    const std::string longText(5000, 'x');
    EXPECT_EQ(NumberFormatter::cFormat("[%s]", longText.c_str()), "[" + longText + "]");
}

} // namespace
