// Results at the edges of the arithmetic, the mended cases of exact arithmetic, the chart a
// calculation carries, and field texts that must never crash or hang the calculator.
#include "ParamNames.h"
#include "SolveTexts.h"
#include "chart/GrowthCurveSampling.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace egd {
namespace {

// NaN and infinite expectations are checked by classification or exact equality, since EXPECT_NEAR
// cannot handle them.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using test::CaseName;
using test::solveTexts;

// ProblemQuantities reads a factor growth as a itself, a rate as 1 + rate and a percentage as 1 +
// p/100.
constexpr auto kFactor = GrowthMode::factor;
constexpr auto kRate = GrowthMode::rate;
constexpr auto kPercentage = GrowthMode::percentage;

// texts are in field order (growth, N0, N(t), t), and the empty text is the quantity solved for.
// resultStep is compared with the last solution step, whose title must be "Result".
struct ResultCase {
    const char* name;
    GrowthMode mode;
    std::array<std::string, 4> texts;
    const char* resultStep; // nullptr: not checked
    double value;           // compared with a relative tolerance; NaN and infinities exactly
    bool hasChart;
};

// googletest uses this to print a failing parameter as its case name rather than as raw bytes.
void PrintTo(const ResultCase& c, std::ostream* os) {
    *os << c.name;
}

class SolverResult : public ::testing::TestWithParam<ResultCase> {};

TEST_P(SolverResult, ValueResultStepAndChart) {
    const auto& c = GetParam();
    const auto outcome = solveTexts(c.mode, c.texts);
    ASSERT_TRUE(outcome.succeeded()) << *outcome.errorCode;
    ASSERT_TRUE(outcome.solved);
    const double got = outcome.solved->value;
    // NaN never equals NaN, and the difference of two infinities is NaN, so both are handled
    // before the relative tolerance of 1e-12 times the expected value.
    if (std::isnan(c.value))
        EXPECT_TRUE(std::isnan(got)) << got;
    else if (std::isinf(c.value))
        EXPECT_EQ(got, c.value);
    else
        EXPECT_NEAR(got, c.value, std::fabs(c.value) * 1e-12);
    if (c.resultStep) {
        EXPECT_EQ(outcome.solutionSteps->back().title, "Result");
        EXPECT_EQ(outcome.solutionSteps->back().latexString, c.resultStep);
    }
    // chartSteps must be present even when no chart is drawn; it then holds zero entries instead
    // of one.
    ASSERT_TRUE(outcome.chartSteps);
    EXPECT_EQ(outcome.chartSteps->size(), c.hasChart ? 1u : 0u);
}

// Worked cases: a = (N(t)/N0)^(1/t), so -8 over 1 with t = 3 gives -2, while t = 2 is an even root
// and gives NaN. N0 = 0 makes the quotient infinite. With factor 1, t = log(N(t)/N0)/log(1): 200
// over 100 gives infinity and 100 over 100 gives 0/0, so NaN. 1/2 with 25 over 100 gives t = 2.
// For the rate case, 2^(1/5) = 1.148698… minus 1 is expected, not the factor itself.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, SolverResult,
    ::testing::Values(
        ResultCase{"OddRootOfNegativeQuotient", kFactor, {"", "1", "-8", "3"}, "(-2) = a", -2, true},
        ResultCase{"OddNegativeTime", kFactor, {"", "1", "-8", "-3"}, "(-0.5) = a", -0.5, true},
        ResultCase{"EvenRootOfNegativeQuotient", kFactor, {"", "1", "-8", "2"}, "NaN = a", kNaN, true},
        ResultCase{"ZeroInitialValue", kFactor, {"", "0", "200", "5"}, "\\infty = a", kInf, true},
        ResultCase{"HugeFinalValue", kFactor, {"10", "1", "", "400"}, "N(400) = \\infty", kInf, false},
        // A factor of 1 leaves t infinite or not a number: the request still ends, without a chart.
        ResultCase{"FactorOneInfiniteTime", kFactor, {"1", "100", "200", ""}, "\\infty = t", kInf, false},
        ResultCase{"FactorOneNoTime", kFactor, {"1", "100", "100", ""}, "NaN = t", kNaN, false},
        ResultCase{"DecayTime", kFactor, {"1/2", "100", "25", ""}, "2.0 = t", 2, true},
        ResultCase{"RateIsNotTheFactor", kRate, {"", "100", "200", "5"}, nullptr, 0.148698354997035, true},
        ResultCase{"LongTimeKeepsChartBounded",
                   kFactor,
                   {"0.999", "100", "", "50000"},
                   nullptr,
                   100 * std::pow(0.999, 50000),
                   true}),
    CaseName());

// Exact arithmetic that must not lose the value.
INSTANTIATE_TEST_SUITE_P(
    ExactArithmetic, SolverResult,
    ::testing::Values(
        // The power of a fraction whose sides overflow keeps the plain value.
        ResultCase{
            "FractionFactorLongTime", kFactor, {"21/20", "1", "", "300"}, nullptr, std::pow(1.05, 300), true},
        ResultCase{
            "FractionRateLongTime", kRate, {"1/20", "1", "", "300"}, nullptr, std::pow(1.05, 300), true},
        // Constants are raised with their coefficient: (2π)^2, not 2^2 · π.
        ResultCase{"ConstantFactorPower", kFactor, {"2π", "1", "", "2"}, nullptr, 4 * M_PI* M_PI, true},
        ResultCase{"ConstantFactorInitialValue",
                   kFactor,
                   {"2π", "", "100", "2"},
                   nullptr,
                   100 / (4 * M_PI * M_PI),
                   true},
        // A denominator constant is carried through the quotient: (3/e) : 1 is 3/e, not 3.
        ResultCase{"DenominatorConstantQuotient", kFactor, {"", "1", "3/e", "1"}, nullptr, 3 / M_E, true},
        ResultCase{"DenominatorConstantTime", kFactor, {"2", "1/e", "2/e", ""}, "1.0 = t", 1, true},
        // A variable makes a sum of unlike terms; the value (variables count as 1) is used.
        ResultCase{"VariableRate", kRate, {"x", "100", "", "1"}, nullptr, 200, true}),
    CaseName());

// 1200 is 1000 · 1.2¹, so the sample at index 10 lies at t = 1 of the 50-point curve.
TEST(SolverChart, CurveOfTheSolvedCalculation) {
    const auto outcome = solveTexts(kFactor, {"1.2", "1000", "", "5"});
    ASSERT_EQ(outcome.chartSteps->size(), 1u);
    const auto& step = outcome.chartSteps->front();
    ASSERT_EQ(step.size(), 1u);
    ASSERT_EQ(step[0]->chartDataType(), ChartDataType::commonSpline);
    const auto& data = static_cast<const CommonSplineChartData&>(*step[0]);
    EXPECT_EQ(data.chartTitle, "");
    EXPECT_EQ(data.dataName, "Result");
    EXPECT_FALSE(data.chartColorHexCode);
    EXPECT_EQ(data.frameRatio, 1.0);
    ASSERT_EQ(data.dataSet.size(), 50u);
    EXPECT_DOUBLE_EQ(data.dataSet[10][1], 1200.0);
}

// The curve uses the factor 1 + rate: 100 · 1.148698354997035 at index 10, not 100 plus the rate.
TEST(SolverChart, SolvedRateIsDrawnWithItsFactor) {
    const auto outcome = solveTexts(kRate, {"", "100", "200", "5"});
    const auto& data = static_cast<const CommonSplineChartData&>(*outcome.chartSteps->front()[0]);
    ASSERT_EQ(data.dataSet.size(), 50u);
    EXPECT_DOUBLE_EQ(data.dataSet[10][1], 100 * 1.148698354997035);
}

// Texts that are no numbers, or are absurdly long, give an error code or a result, never a
// crash, and the steps stay bounded.
struct BadText {
    const char* name;
    std::string text;
};

class SolverBadInput : public ::testing::TestWithParam<BadText> {};

// Keeps trace messages short for the texts thousands of characters long.
std::string shortName(const std::string& text) {
    return text.substr(0, 12) + (text.size() > 12 ? "..." : "");
}

// Each bad text is tried in every field under all three modes. The base request solves N(t),
// except when the bad text goes into N(t); then t is the empty field, so the bad text is still one
// of the given fields.
TEST_P(SolverBadInput, EveryFieldGivesAnErrorOrAResult) {
    const std::string& bad = GetParam().text;
    for (const GrowthMode mode : {kFactor, kRate, kPercentage}) {
        for (int field = 0; field < 4; ++field) {
            std::array<std::string, 4> texts = {"2", "100", "", "3"};
            if (field == 2)
                texts = {"2", "100", "800", ""};
            texts[field] = bad;
            SCOPED_TRACE("mode " + std::to_string(growthModeNumber(mode)) + ", field " +
                         std::to_string(field) + ": " + shortName(bad));
            const auto outcome = solveTexts(mode, texts);
            // A failed request must name at least one error id. A successful one must keep each
            // step's LaTeX under 100000 characters and each chart within
            // GrowthCurveSampling::kMaxPoints.
            if (!outcome.succeeded()) {
                ASSERT_TRUE(outcome.errorIds);
                EXPECT_FALSE(outcome.errorIds->empty());
                continue;
            }
            ASSERT_TRUE(outcome.solutionSteps && outcome.chartSteps);
            for (const auto& s : *outcome.solutionSteps)
                EXPECT_LT(s.latexString.size(), 100000u);
            for (const auto& chart : *outcome.chartSteps)
                EXPECT_LE(static_cast<const CommonSplineChartData&>(*chart[0]).dataSet.size(),
                          std::size_t(GrowthCurveSampling::kMaxPoints));
        }
    }
}

// Joins count copies of piece, for building long texts out of multi-byte pieces.
std::string repeated(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

// The texts are very long digit, slash, letter and constant runs, malformed byte sequences and
// control characters, lone signs and points, and forms the calculator may reject, such as an
// exponent, NaN, a decimal comma, or a value beyond the largest double.
INSTANTIATE_TEST_SUITE_P(
    Texts, SolverBadInput,
    ::testing::Values(BadText{"TenThousandNines", std::string(10000, '9')},
                      BadText{"LongZeroFraction", "0." + std::string(9998, '0')},
                      BadText{"TenThousandSlashes", std::string(10000, '/')},
                      BadText{"LongDenominator", "1/" + std::string(9998, '7')},
                      BadText{"FiveThousandLetters", std::string(5000, 'x')},
                      BadText{"FiveThousandPis", repeated("π", 5000)}, BadText{"InvalidUtf8", "\xff\xfe\xfd"},
                      BadText{"TruncatedUtf8AfterDigit", "1\xc3"}, BadText{"LoneUtf8LeadByte", "\xcf"},
                      BadText{"ControlCharacters", std::string("1\x01\x02", 3)},
                      BadText{"EmbeddedNul", std::string("1\0", 2)}, BadText{"TabAndNewline", "\t\n"},
                      BadText{"Minus", "-"}, BadText{"Point", "."}, BadText{"MinusPoint", "-."},
                      BadText{"PlusFive", "+5"}, BadText{"ExponentForm", "1e5"}, BadText{"NaNWord", "NaN"},
                      BadText{"InfWord", "inf"}, BadText{"ElevenNines", "99999999999"},
                      BadText{"TinyDecimal", "0.0000000000001"}, BadText{"NegativeZero", "-0"},
                      BadText{"ZeroSevenths", "0/7"}, BadText{"OpenBrackets", "((("},
                      BadText{"DecimalComma", "1,5"},
                      BadText{"BeyondLargestDouble", "1.7976931348623157" + std::string(300, '0')}),
    CaseName());

} // namespace
} // namespace egd
