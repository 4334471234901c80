// Results at the edges of the arithmetic, the mended cases of exact arithmetic, the chart a
// calculation carries, and field texts that must never crash or hang the calculator.
#include "chart/GrowthCurveSampling.h"
#include "solver/Calculator.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace egd {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const std::array<std::string, 4> kIds = {"arpTextField", "n0TextField", "nTTextField", "tTextField"};

CalculationOutcome calculate(int mode, const std::array<std::string, 4>& texts) {
    return Calculator().runCalculation(texts[0], kIds[0], texts[1], kIds[1], texts[2], kIds[2],
                                            texts[3], kIds[3], mode);
}

struct ResultCase {
    const char* name;
    int mode;
    std::array<std::string, 4> texts;
    const char* resultStep; // nullptr: not checked
    double value;           // compared with a relative tolerance; NaN and infinities exactly
    bool hasChart;
};

void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }

class SolverResult : public ::testing::TestWithParam<ResultCase> {};

TEST_P(SolverResult, ValueResultStepAndChart) {
    const auto& c = GetParam();
    const auto outcome = calculate(c.mode, c.texts);
    ASSERT_TRUE(outcome.succeeded()) << *outcome.errorCode;
    ASSERT_TRUE(outcome.solved);
    const double got = outcome.solved->value;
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
    ASSERT_TRUE(outcome.chartSteps);
    EXPECT_EQ(outcome.chartSteps->size(), c.hasChart ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Arithmetic, SolverResult,
    ::testing::Values(
        ResultCase{"OddRootOfNegativeQuotient", 0, {"", "1", "-8", "3"}, "(-2) = a", -2, true},
        ResultCase{"OddNegativeTime", 0, {"", "1", "-8", "-3"}, "(-0.5) = a", -0.5, true},
        ResultCase{"EvenRootOfNegativeQuotient", 0, {"", "1", "-8", "2"}, "NaN = a", kNaN, true},
        ResultCase{"ZeroInitialValue", 0, {"", "0", "200", "5"}, "\\infty = a", kInf, true},
        ResultCase{"HugeFinalValue", 0, {"10", "1", "", "400"}, "N(400) = \\infty", kInf, false},
        // A factor of 1 leaves t infinite or not a number: the request still ends, without a chart.
        ResultCase{"FactorOneInfiniteTime", 0, {"1", "100", "200", ""}, "\\infty = t", kInf, false},
        ResultCase{"FactorOneNoTime", 0, {"1", "100", "100", ""}, "NaN = t", kNaN, false},
        ResultCase{"DecayTime", 0, {"1/2", "100", "25", ""}, "2.0 = t", 2, true},
        ResultCase{"RateIsNotTheFactor", 1, {"", "100", "200", "5"}, nullptr, 0.148698354997035, true},
        ResultCase{"LongTimeKeepsChartBounded", 0, {"0.999", "100", "", "50000"}, nullptr,
                   100 * std::pow(0.999, 50000), true}),
    [](const auto& info) { return std::string(info.param.name); });

// Exact arithmetic that must not lose the value.
INSTANTIATE_TEST_SUITE_P(
    ExactArithmetic, SolverResult,
    ::testing::Values(
        // The power of a fraction whose sides overflow keeps the plain value.
        ResultCase{"FractionFactorLongTime", 0, {"21/20", "1", "", "300"}, nullptr, std::pow(1.05, 300), true},
        ResultCase{"FractionRateLongTime", 1, {"1/20", "1", "", "300"}, nullptr, std::pow(1.05, 300), true},
        // Constants are raised with their coefficient: (2π)^2, not 2^2 · π.
        ResultCase{"ConstantFactorPower", 0, {"2π", "1", "", "2"}, nullptr, 4 * M_PI * M_PI, true},
        ResultCase{"ConstantFactorInitialValue", 0, {"2π", "", "100", "2"}, nullptr, 100 / (4 * M_PI * M_PI), true},
        // A denominator constant is carried through the quotient: (3/e) : 1 is 3/e, not 3.
        ResultCase{"DenominatorConstantQuotient", 0, {"", "1", "3/e", "1"}, nullptr, 3 / M_E, true},
        ResultCase{"DenominatorConstantTime", 0, {"2", "1/e", "2/e", ""}, "1.0 = t", 1, true},
        // A variable makes a sum of unlike terms; the value (variables count as 1) is used.
        ResultCase{"VariableRate", 1, {"x", "100", "", "1"}, nullptr, 200, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SolverChart, CurveOfTheSolvedCalculation) {
    const auto outcome = calculate(0, {"1.2", "1000", "", "5"});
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

TEST(SolverChart, SolvedRateIsDrawnWithItsFactor) {
    const auto outcome = calculate(1, {"", "100", "200", "5"});
    const auto& data = static_cast<const CommonSplineChartData&>(*outcome.chartSteps->front()[0]);
    ASSERT_EQ(data.dataSet.size(), 50u);
    EXPECT_DOUBLE_EQ(data.dataSet[10][1], 100 * 1.148698354997035);
}

// Texts that are no numbers, or are absurdly long, give an error code or a result, never a
// crash, and the steps stay bounded.
class SolverBadInput : public ::testing::TestWithParam<std::string> {};

std::string shortName(const std::string& text) { return text.substr(0, 12) + (text.size() > 12 ? "..." : ""); }

TEST_P(SolverBadInput, EveryFieldGivesAnErrorOrAResult) {
    const std::string& bad = GetParam();
    for (int mode = 0; mode <= 2; ++mode) {
        for (int field = 0; field < 4; ++field) {
            std::array<std::string, 4> texts = {"2", "100", "", "3"};
            if (field == 2)
                texts = {"2", "100", "800", ""};
            texts[field] = bad;
            SCOPED_TRACE("mode " + std::to_string(mode) + ", field " + std::to_string(field) + ": " +
                         shortName(bad));
            const auto outcome = calculate(mode, texts);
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

INSTANTIATE_TEST_SUITE_P(
    Texts, SolverBadInput,
    ::testing::Values(std::string(10000, '9'), "0." + std::string(9998, '0'), std::string(10000, '/'),
                      "1/" + std::string(9998, '7'), std::string(5000, 'x'),
                      [] {
                          std::string pis;
                          for (int i = 0; i < 5000; ++i)
                              pis += "π";
                          return pis;
                      }(),
                      std::string("\xff\xfe\xfd"), std::string("1\xc3"), std::string("\xcf"),
                      std::string("1\x01\x02", 3), std::string("1\0", 2), std::string("\t\n"), "-", ".", "-.",
                      "+5", "1e5", "NaN", "inf", "99999999999", "0.0000000000001", "-0", "0/7", "(((", "1,5",
                      "1.7976931348623157" + std::string(300, '0')));

} // namespace
} // namespace egd
