// The calculation entry point: summary templates, independent requests, input errors.
#include "output/LatexWriter.h"
#include "solver/Calculator.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace egd {
namespace {

const std::array<std::string, 4> kIds = {"arpTextField", "n0TextField", "nTTextField", "tTextField"};

CalculationOutcome calculate(int mode, const std::array<std::string, 4>& texts) {
    return Calculator().runCalculation(texts[0], kIds[0], texts[1], kIds[1], texts[2], kIds[2],
                                            texts[3], kIds[3], mode);
}

struct TemplateCase {
    int mode;
    std::array<std::string, 4> texts;
    const char* expected;
};

class SummaryTemplate : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(SummaryTemplate, PicksRowByFirstEmptyTextAndColumnByMode) {
    const auto& c = GetParam();
    EXPECT_EQ(Calculator::summaryTemplate(c.mode, c.texts), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Templates, SummaryTemplate,
    ::testing::Values(
        TemplateCase{0, {"", "1", "2", "3"}, "%2 = %1 \\cdot a^{%3}"},
        TemplateCase{1, {"", "1", "2", "3"}, "%2 = %1 \\cdot a^{%3} \\quad a = 1 + r"},
        TemplateCase{2, {"", "1", "2", "3"}, "%2 = %1 \\cdot a^{%3} \\quad a = 1 + \\frac{p}{100}"},
        TemplateCase{0, {"1", "", "2", "3"}, "%2 = N_0 \\cdot %0^{%3}"},
        TemplateCase{1, {"1", "", "2", "3"}, "%2 = N_0 \\cdot a^{%3} \\quad a = 1 + %0"},
        TemplateCase{2, {"1", "", "2", "3"}, "%2 = N_0 \\cdot a^{%3} \\quad a = 1 + \\frac{%0}{100}"},
        TemplateCase{0, {"1", "2", "", "3"}, "N(t) = %1 \\cdot %0^{%3}"},
        TemplateCase{1, {"1", "2", "", "3"}, "N(t) = %1 \\cdot a^{%3} \\quad a = 1 + %0"},
        TemplateCase{2, {"1", "2", "", "3"}, "N(t) = %1 \\cdot a^{%3} \\quad a = 1 + \\frac{%0}{100}"},
        TemplateCase{0, {"1", "2", "3", ""}, "%2 = %1 \\cdot %0^{t}"},
        TemplateCase{1, {"1", "2", "3", ""}, "%2 = %1 \\cdot a^{t} \\quad a = 1 + %0"},
        TemplateCase{2, {"1", "2", "3", ""}, "%2 = %1 \\cdot a^{t} \\quad a = 1 + \\frac{%0}{100}"},
        // The first empty text wins; blanks are not empty; no empty text or an unknown mode: none.
        TemplateCase{0, {"1", "", "", ""}, "%2 = N_0 \\cdot %0^{%3}"},
        TemplateCase{0, {" ", "1", "2", ""}, "%2 = %1 \\cdot %0^{t}"},
        TemplateCase{1, {"1", "2", "3", "4"}, ""},
        TemplateCase{3, {"", "1", "2", "3"}, ""},
        TemplateCase{-1, {"1", "2", "", "3"}, ""}));

TEST(Calculation, FirstStepIsTheFilledTemplate) {
    const auto outcome = calculate(0, {"2", "100", "800", ""});
    ASSERT_TRUE(outcome.latexString);
    EXPECT_EQ(*outcome.latexString, "800 = 100 \\cdot 2^{t}");

    const auto percentage = calculate(2, {"20", "1000", "", "5"});
    ASSERT_TRUE(percentage.latexString);
    EXPECT_EQ(*percentage.latexString, "N(t) = 1000 \\cdot a^{5} \\quad a = 1 + \\frac{20}{100}");
    EXPECT_EQ(LatexWriter::cleanLatex(*percentage.latexString),
              "N\\left(t\\right) = 1000 \\cdot a^{5} \\quad  a = 1 + \\frac{20}{100}");
}

TEST(Calculation, EveryRequestStartsFromAnEmptyStepList) {
    LatexWriter::shared().appendStep("stale", "left over by an earlier screen");
    const auto first = calculate(0, {"", "100", "200", "5"});
    const auto second = calculate(0, {"2", "100", "", "3"});
    const auto alone = calculate(0, {"2", "100", "", "3"});
    ASSERT_TRUE(first.solutionSteps && second.solutionSteps && alone.solutionSteps);
    EXPECT_EQ(first.solutionSteps->front().title, "Your Input");
    EXPECT_EQ(*second.solutionSteps, *alone.solutionSteps);
    EXPECT_EQ(LatexWriter::shared().solutionSteps, *alone.solutionSteps);
}

TEST(Calculation, NothingMissingOrUnknownModeSolvesNothing) {
    const auto full = calculate(1, {"0.05", "100", "200", "3"});
    ASSERT_TRUE(full.succeeded());
    EXPECT_EQ(*full.latexString, "");
    ASSERT_EQ(full.solutionSteps->size(), 1u);
    EXPECT_FALSE(full.solved);
    ASSERT_EQ(full.chartSteps->size(), 1u);
    // The curve of the given values, with the rate turned into the factor 1.05.
    const auto& curve = static_cast<const CommonSplineChartData&>(*full.chartSteps->front()[0]);
    ASSERT_EQ(curve.dataSet.size(), 30u);
    EXPECT_DOUBLE_EQ(curve.dataSet[10][1], 105.0);
    const auto percentage = calculate(2, {"5", "100", "200", "3"});
    EXPECT_DOUBLE_EQ(static_cast<const CommonSplineChartData&>(*percentage.chartSteps->front()[0]).dataSet[20][1],
                     100 * std::pow(1.05, 2.0));

    const auto unknown = calculate(7, {"2", "100", "800", ""});
    ASSERT_TRUE(unknown.succeeded());
    EXPECT_EQ(*unknown.latexString, "");
    EXPECT_EQ(unknown.solutionSteps->size(), 1u);
    EXPECT_FALSE(unknown.solved);
    EXPECT_TRUE(unknown.chartSteps->empty()); // t stays unknown: no curve
}

struct ErrorCase {
    const char* name;
    std::array<std::string, 4> texts;
    const char* code;
    std::vector<std::string> ids;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class CalculationInputError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(CalculationInputError, CarriesCodeAndFieldsOnly) {
    const auto& c = GetParam();
    const auto outcome = calculate(0, c.texts);
    ASSERT_FALSE(outcome.succeeded());
    EXPECT_EQ(*outcome.errorCode, c.code);
    ASSERT_TRUE(outcome.errorIds);
    EXPECT_EQ(*outcome.errorIds, c.ids);
    EXPECT_FALSE(outcome.latexString);
    EXPECT_FALSE(outcome.solutionSteps);
    EXPECT_FALSE(outcome.chartSteps);
    EXPECT_FALSE(outcome.solved);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, CalculationInputError,
    ::testing::Values(
        ErrorCase{"TwoEmpty", {"", "", "800", "3"}, "notEnoughInputValues", {"arpTextField", "n0TextField"}},
        ErrorCase{"AllEmpty", {"", "", "", ""}, "notEnoughInputValues",
                  {"arpTextField", "n0TextField", "nTTextField", "tTextField"}},
        ErrorCase{"TwoSlashes", {"2", "1/2/3", "", "3"}, "inputParameterError", {"n0TextField"}},
        ErrorCase{"Blanks", {"2", " ", "", "3"}, "inputParameterError", {"n0TextField"}},
        ErrorCase{"ZeroDenominator", {"2", "100", "", "5/0"}, "inputZeroInDenominator", {"tTextField"}},
        ErrorCase{"ConstantFirst", {"π2", "100", "", "3"}, "naturalConstantInWrongPositionOfSubstring",
                  {"arpTextField"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace egd
