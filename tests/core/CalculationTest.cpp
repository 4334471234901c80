// The calculation entry point: summary templates, independent requests, input errors.
#include "ParamNames.h"
#include "SolveTexts.h"
#include "output/LatexWriter.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace egd {
namespace {

using test::CaseName;
using test::solveTexts;

// Short names for the three growth modes, which pick the template column in the cases below.
constexpr auto kFactor = GrowthMode::factor;
constexpr auto kRate = GrowthMode::rate;
constexpr auto kPercentage = GrowthMode::percentage;

// One summary-template case. The four texts are the fields in order, and the expected string keeps
// the placeholders %0 to %3, each of which stands for the text at that index.
struct TemplateCase {
    const char* name;
    GrowthMode mode;
    std::array<std::string, 4> texts;
    const char* expected;
};

class SummaryTemplate : public ::testing::TestWithParam<TemplateCase> {};

// The template is chosen from two things: the index of the first text that is exactly empty (the
// row) and the mode (the column). The placeholders are left unfilled here;
// FirstStepIsTheFilledTemplate shows them filled in.
TEST_P(SummaryTemplate, PicksRowByFirstEmptyTextAndColumnByMode) {
    const auto& c = GetParam();
    EXPECT_EQ(summaryTemplate(c.mode, c.texts), c.expected);
}

// In every row, the empty field's placeholder is replaced by its symbol: a, N_0, N(t) or t. Rate
// and percentage add a definition of a, using r or p when the growth field itself is empty, and %0
// otherwise. For example, percentage with text 1 empty gives "a = 1 + \frac{%0}{100}".
INSTANTIATE_TEST_SUITE_P(
    Templates, SummaryTemplate,
    ::testing::Values(
        TemplateCase{"FactorMissing", kFactor, {"", "1", "2", "3"}, "%2 = %1 \\cdot a^{%3}"},
        TemplateCase{"RateMissing", kRate, {"", "1", "2", "3"}, "%2 = %1 \\cdot a^{%3} \\quad a = 1 + r"},
        TemplateCase{"PercentageMissing",
                     kPercentage,
                     {"", "1", "2", "3"},
                     "%2 = %1 \\cdot a^{%3} \\quad a = 1 + \\frac{p}{100}"},
        TemplateCase{
            "FactorModeInitialValueMissing", kFactor, {"1", "", "2", "3"}, "%2 = N_0 \\cdot %0^{%3}"},
        TemplateCase{"RateModeInitialValueMissing",
                     kRate,
                     {"1", "", "2", "3"},
                     "%2 = N_0 \\cdot a^{%3} \\quad a = 1 + %0"},
        TemplateCase{"PercentageModeInitialValueMissing",
                     kPercentage,
                     {"1", "", "2", "3"},
                     "%2 = N_0 \\cdot a^{%3} \\quad a = 1 + \\frac{%0}{100}"},
        TemplateCase{"FactorModeFinalValueMissing", kFactor, {"1", "2", "", "3"}, "N(t) = %1 \\cdot %0^{%3}"},
        TemplateCase{"RateModeFinalValueMissing",
                     kRate,
                     {"1", "2", "", "3"},
                     "N(t) = %1 \\cdot a^{%3} \\quad a = 1 + %0"},
        TemplateCase{"PercentageModeFinalValueMissing",
                     kPercentage,
                     {"1", "2", "", "3"},
                     "N(t) = %1 \\cdot a^{%3} \\quad a = 1 + \\frac{%0}{100}"},
        TemplateCase{"FactorModeTimeMissing", kFactor, {"1", "2", "3", ""}, "%2 = %1 \\cdot %0^{t}"},
        TemplateCase{
            "RateModeTimeMissing", kRate, {"1", "2", "3", ""}, "%2 = %1 \\cdot a^{t} \\quad a = 1 + %0"},
        TemplateCase{"PercentageModeTimeMissing",
                     kPercentage,
                     {"1", "2", "3", ""},
                     "%2 = %1 \\cdot a^{t} \\quad a = 1 + \\frac{%0}{100}"},
        // The first empty text wins; blanks are not empty; no empty text or an unknown mode: none.
        TemplateCase{"FirstEmptyTextWins", kFactor, {"1", "", "", ""}, "%2 = N_0 \\cdot %0^{%3}"},
        TemplateCase{"BlankIsNotEmpty", kFactor, {" ", "1", "2", ""}, "%2 = %1 \\cdot %0^{t}"},
        TemplateCase{"NothingEmpty", kRate, {"1", "2", "3", "4"}, ""},
        TemplateCase{"ModeThree", static_cast<GrowthMode>(3), {"", "1", "2", "3"}, ""},
        TemplateCase{"NegativeMode", static_cast<GrowthMode>(-1), {"1", "2", "", "3"}, ""}),
    CaseName());

// The factor texts {"2", "100", "800", ""} pick the time-missing row "%2 = %1 \cdot %0^{t}".
// Filling %2=800, %1=100 and %0=2 gives "800 = 100 \cdot 2^{t}".
TEST(Calculation, FirstStepIsTheFilledTemplate) {
    const auto outcome = solveTexts(kFactor, {"2", "100", "800", ""});
    ASSERT_TRUE(outcome.latexString);
    EXPECT_EQ(*outcome.latexString, "800 = 100 \\cdot 2^{t}");

    const auto percentage = solveTexts(kPercentage, {"20", "1000", "", "5"});
    ASSERT_TRUE(percentage.latexString);
    EXPECT_EQ(*percentage.latexString, "N(t) = 1000 \\cdot a^{5} \\quad a = 1 + \\frac{20}{100}");
    // cleanLatex turns the parentheses of N(t) into \left( and \right), and its output has a
    // doubled space after \quad.
    EXPECT_EQ(LatexWriter::cleanLatex(*percentage.latexString),
              "N\\left(t\\right) = 1000 \\cdot a^{5} \\quad  a = 1 + \\frac{20}{100}");
}

// A request must not inherit another request's steps. The second request starts again with "Your
// Input" and equals the same request solved on its own.
TEST(Calculation, EveryRequestHasItsOwnStepList) {
    const auto first = solveTexts(kFactor, {"", "100", "200", "5"});
    const auto second = solveTexts(kFactor, {"2", "100", "", "3"});
    const auto alone = solveTexts(kFactor, {"2", "100", "", "3"});
    ASSERT_TRUE(first.solutionSteps && second.solutionSteps && alone.solutionSteps);
    EXPECT_EQ(first.solutionSteps->front().title, "Your Input");
    EXPECT_EQ(second.solutionSteps->front().title, "Your Input");
    EXPECT_EQ(*second.solutionSteps, *alone.solutionSteps);
}

TEST(Calculation, StepTitlesAndChartNameComeFromTheRequestsCatalogue) {
    CalculationRequest request = test::requestFor(kRate, {"0.05", "100", "", "2"});
    // A catalogue maps a key, plus a second string that is ignored here, to text. An empty result
    // counts as no entry.
    request.texts = std::make_shared<const TextCatalogue>([](const std::string& key, const std::string&) {
        return key == "Result" ? std::string("Ergebnis") : std::string();
    });
    const auto translated = solve(request);
    ASSERT_TRUE(translated.solutionSteps && translated.chartSteps);
    EXPECT_EQ(translated.solutionSteps->back().title, "Ergebnis");
    // With no entry, the key itself is the title.
    EXPECT_EQ(translated.solutionSteps->front().title, "Your Input"); // no entry: the key
    // The first chart's data name is looked up under the same "Result" key as the last step title.
    EXPECT_EQ(static_cast<const CommonSplineChartData&>(*translated.chartSteps->front()[0]).dataName,
              "Ergebnis");
    // The next request without a catalogue is not affected.
    request.texts.reset();
    // Without a catalogue the plain key comes back, so the earlier translation did not stick.
    EXPECT_EQ(solve(request).solutionSteps->back().title, "Result");
}

// With all four texts filled there is no unknown. The outcome still succeeds, with an empty first
// step, a single step, no solved value, and a chart, because t is known.
TEST(Calculation, NothingMissingOrUnknownModeSolvesNothing) {
    const auto full = solveTexts(kRate, {"0.05", "100", "200", "3"});
    ASSERT_TRUE(full.succeeded());
    EXPECT_EQ(*full.latexString, "");
    ASSERT_EQ(full.solutionSteps->size(), 1u);
    EXPECT_FALSE(full.solved);
    ASSERT_EQ(full.chartSteps->size(), 1u);
    // The curve of the given values, with the rate turned into the factor 1.05.
    const auto& curve = static_cast<const CommonSplineChartData&>(*full.chartSteps->front()[0]);
    // For t = 3, thirty points at x = i·0.1 cover 0 to 2.9. Point 10 is x = 1, so with the rate
    // 0.05 read as the factor 1.05 the value is 100·1.05 = 105.
    ASSERT_EQ(curve.dataSet.size(), 30u);
    EXPECT_DOUBLE_EQ(curve.dataSet[10][1], 105.0);
    const auto percentage = solveTexts(kPercentage, {"5", "100", "200", "3"});
    // Percentage 5 gives the same factor 1.05. Point 20 is x = 2, so the value is 100·1.05².
    EXPECT_DOUBLE_EQ(
        static_cast<const CommonSplineChartData&>(*percentage.chartSteps->front()[0]).dataSet[20][1],
        100 * std::pow(1.05, 2.0));

    // Mode 7 matches no column, so the template is empty and nothing is solved. It is not an
    // error: the chart list is present but empty.
    const auto unknown = solveTexts(static_cast<GrowthMode>(7), {"2", "100", "800", ""});
    ASSERT_TRUE(unknown.succeeded());
    EXPECT_EQ(*unknown.latexString, "");
    EXPECT_EQ(unknown.solutionSteps->size(), 1u);
    EXPECT_FALSE(unknown.solved);
    EXPECT_TRUE(unknown.chartSteps->empty()); // t stays unknown: no curve
}

// An input-error case: the expected error code and the ids of the fields to flag, listed in field
// order.
struct ErrorCase {
    const char* name;
    std::array<std::string, 4> texts;
    const char* code;
    std::vector<std::string> ids;
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.name;
}

class CalculationInputError : public ::testing::TestWithParam<ErrorCase> {};

// An error outcome carries only its code and field ids; every result member must be absent.
TEST_P(CalculationInputError, CarriesCodeAndFieldsOnly) {
    const auto& c = GetParam();
    // Every case runs in factor mode, so the outcome depends only on the texts.
    const auto outcome = solveTexts(kFactor, c.texts);
    ASSERT_FALSE(outcome.succeeded());
    EXPECT_EQ(*outcome.errorCode, c.code);
    ASSERT_TRUE(outcome.errorIds);
    EXPECT_EQ(*outcome.errorIds, c.ids);
    EXPECT_FALSE(outcome.latexString);
    EXPECT_FALSE(outcome.solutionSteps);
    EXPECT_FALSE(outcome.chartSteps);
    EXPECT_FALSE(outcome.solved);
}

// Fewer than three filled fields flag every empty field, and a text that cannot be read flags its
// own field. A blank " " counts as unreadable, not as empty. The t = 0 cases cover the forms "0",
// "0/7" and "-0.0", with different or equal values.
INSTANTIATE_TEST_SUITE_P(
    Errors, CalculationInputError,
    ::testing::Values(
        ErrorCase{"TwoEmpty", {"", "", "800", "3"}, "notEnoughInputValues", {"arpTextField", "n0TextField"}},
        ErrorCase{"AllEmpty",
                  {"", "", "", ""},
                  "notEnoughInputValues",
                  {"arpTextField", "n0TextField", "nTTextField", "tTextField"}},
        ErrorCase{"TwoSlashes", {"2", "1/2/3", "", "3"}, "inputParameterError", {"n0TextField"}},
        ErrorCase{"Blanks", {"2", " ", "", "3"}, "inputParameterError", {"n0TextField"}},
        ErrorCase{"ZeroDenominator", {"2", "100", "", "5/0"}, "inputZeroInDenominator", {"tTextField"}},
        // With t = 0 every growth (or none) fits: no answer, and t is what to change.
        ErrorCase{
            "GrowthAtTimeZero", {"", "100", "200", "0"}, "growthUndeterminedAtTimeZero", {"tTextField"}},
        ErrorCase{"GrowthAtTimeZeroSameValues",
                  {"", "100", "100", "0"},
                  "growthUndeterminedAtTimeZero",
                  {"tTextField"}},
        ErrorCase{"GrowthAtTimeZeroAsFraction",
                  {"", "100", "200", "0/7"},
                  "growthUndeterminedAtTimeZero",
                  {"tTextField"}},
        ErrorCase{"GrowthAtTimeNegativeZero",
                  {"", "100", "200", "-0.0"},
                  "growthUndeterminedAtTimeZero",
                  {"tTextField"}},
        ErrorCase{"ConstantFirst",
                  {"π2", "100", "", "3"},
                  "naturalConstantInWrongPositionOfSubstring",
                  {"arpTextField"}}),
    CaseName());

} // namespace
} // namespace egd
