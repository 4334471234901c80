// Steps that once stated something false, one table per way they went wrong. Each row names one
// step as it must now be written; that step and every other step of the solution are read back
// as a learner reads them and must agree with the problem's true values.
#include "ParamNames.h"
#include "ProblemQuantities.h"
#include "SolveTexts.h"
#include "StepReader.h"
#include "output/LatexWriter.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

namespace egd {
namespace {

using test::CaseName;

// Short names so each table row reads as a mode followed by the field texts.
constexpr auto kFactor = GrowthMode::factor;
constexpr auto kPercentage = GrowthMode::percentage;
// A NaN stands for the empty field's value, so it cannot be taken for any real number. The index
// of the empty text tells quantitiesOf which value it is.
constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = std::numbers::pi;
constexpr double kE = std::numbers::e;

// One row of a table: a problem as typed, its true values, and one step that must appear among the
// solution steps exactly as written.
struct TrueStepCase {
    const char* name;
    GrowthMode mode;
    // Exactly one text is empty. The test takes the first empty one as the missing quantity, so
    // {"7", "1000", "", "14"} asks for N(t).
    std::array<std::string, 4> texts; // growth, N0, N(t), t; one empty
    // The true values of the texts, such as 7.0 / 3 for "21/9". The reader builds its ranges from
    // these, while exactness comes from the texts through withExactValues.
    std::array<double, 4> values;     // what the texts stand for; kMissing for the empty one
    // Compared character for character with the raw latexString, not the cleaned form, so escapes
    // and spacing must match, including the two spaces after "=" in the reduced-fraction rows. For
    // example, "N(14) = 678223072849000" is 1000 · 7^14, and "\frac{1225043}{1000000}" is
    // (107/100)^3 with 107^3 = 1225043.
    const char* step;                 // one step as it must be written
};

// gtest prints the parameter with this in failure output, so a failing row shows its name rather
// than the raw bytes of the struct.
void PrintTo(const TrueStepCase& c, std::ostream* os) {
    *os << c.name;
}

// Each INSTANTIATE_TEST_SUITE_P below feeds one table of rows through the single test body.
class TrueSteps : public ::testing::TestWithParam<TrueStepCase> {};

// Every step of the solution must read true, not only the named one. For example, in
// PowerOfAFraction the named step 150 · 4747561509943 / 14348907 is 150 · (7/3)^15 with 7^15 and
// 3^15, and in ProductOfAFraction 150 over 3^15 reduces by 3 to 50 · 7^15 / 3^14 = 237378075497150
// / 4782969. The reader accepts such a fraction only if it equals the exact value, not merely one
// within rounding.
TEST_P(TrueSteps, StepIsWrittenAsItIsAndEveryStepReadsTrue) {
    const auto& c = GetParam();
    const CalculationOutcome outcome = test::solveTexts(c.mode, c.texts);
    // Solving must succeed before any step can be judged.
    ASSERT_TRUE(outcome.succeeded()) << *outcome.errorCode;
    // Scans for the first empty text; the loop relies on the row having one.
    int missing = 0;
    while (!c.texts[missing].empty())
        ++missing;
    // Built from the row's true values, with exact fractions added where the typed texts allow
    // them. For TwentiethsOverTenPeriods, (21/20)^10 is exactly 16679880978201 / 10240000000000,
    // so that step must hold without any slack.
    const test::StepReader reader(
        test::withExactValues(test::quantitiesOf(c.mode, c.values, missing), c.mode, c.texts, missing));

    bool found = false;
    for (const SolutionStep& step : *outcome.solutionSteps) {
        // cleanLatex runs before judging, as in the property test, so both tests read steps the
        // same way.
        const auto verdict = reader.judge(LatexWriter::cleanLatex(step.latexString));
        // gtest evaluates the streamed message only on failure, that is, when faults is non-empty,
        // so front() is never taken from an empty vector.
        EXPECT_TRUE(verdict.isTrue()) << step.latexString << "\n  " << verdict.faults.front();
        // The raw step must equal the row's text exactly. A step that is true but written
        // differently does not count as found.
        if (step.latexString == c.step) {
            found = true;
            // The named step must contain at least one judged "=". A step made only of operations,
            // unknowns or undefined sides would otherwise pass without anything being checked.
            EXPECT_GT(verdict.equations, 0) << "the named step states nothing to check";
        }
    }
    // Fails when no step matches. This is the case when the step is now written in another form,
    // for example in e-notation or with an unbracketed power.
    EXPECT_TRUE(found) << "no step reads " << c.step;
}

// Finite values above 1e12 were written \infty.
INSTANTIATE_TEST_SUITE_P(
    HugeValues, TrueSteps,
    ::testing::Values(
        TrueStepCase{"FinalValueResult",
                     kFactor,
                     {"7", "1000", "", "14"},
                     {7, 1000, kMissing, 14},
                     "N(14) = 678223072849000"},
        TrueStepCase{"PowerInDivision",
                     kFactor,
                     {"1000", "", "0.00067", "5"},
                     {1000, kMissing, 0.00067, 5},
                     "0.00067 = N_0 \\cdot 1000000000000000 \\quad| :1000000000000000"},
        TrueStepCase{
            "TypedNumeratorReduced",
            kFactor,
            {"2", "1400000000000000/14", "", "1"},
            {2, 1e14, kMissing, 1},
            "\\frac{1400000000000000}{14}= \\frac{1400000000000000 : 14}{14 : 14} =  100000000000000"},
        TrueStepCase{"FactorFromHugeQuotient",
                     kFactor,
                     {"", "1", "417026193400000", "2"},
                     {kMissing, 1, 417026193400000, 2},
                     "417026193400000 = a^{2}"}),
    CaseName());

// Nonzero values below 1e-10 were written 0, and later steps divided by that 0 or took its
// logarithm.
INSTANTIATE_TEST_SUITE_P(TinyValues, TrueSteps,
                         ::testing::Values(TrueStepCase{"InitialValueResult",
                                                        kFactor,
                                                        {"1000", "", "0.00067", "5"},
                                                        {1000, kMissing, 0.00067, 5},
                                                        "6.7 \\cdot 10^{-19} = N_0"},
                                           TrueStepCase{"FinalValueResult",
                                                        kFactor,
                                                        {"0.1", "0.0023", "", "8"},
                                                        {0.1, 0.0023, kMissing, 8},
                                                        "N(8) = 2.3 \\cdot 10^{-11}"},
                                           TrueStepCase{"TypedFinalValue",
                                                        kFactor,
                                                        {"1/e", "1000", "0.000000000067", ""},
                                                        {1 / kE, 1000, 6.7e-11, kMissing},
                                                        "log_{\\frac{1}{e}}(6.7 \\cdot 10^{-14}) = t"},
                                           TrueStepCase{"InitialValueOfLongGrowth",
                                                        kFactor,
                                                        {"2", "", "0.001", "40"},
                                                        {2, kMissing, 0.001, 40},
                                                        "9.094947018 \\cdot 10^{-16} = N_0"}),
                         CaseName());

// The full-precision time was written in e-notation, "-3.19e-06 = t".
INSTANTIATE_TEST_SUITE_P(ExponentNotation, TrueSteps,
                         ::testing::Values(TrueStepCase{"TinyTime",
                                                        kFactor,
                                                        {"2", "1", "1.000001", ""},
                                                        {2, 1, 1.000001, kMissing},
                                                        "1.4426943194232382 \\cdot 10^{-6} = t"},
                                           TrueStepCase{"TinyNegativeTime",
                                                        kFactor,
                                                        {"2", "1.000001", "1", ""},
                                                        {2, 1.000001, 1, kMissing},
                                                        "-1.4426943194537105 \\cdot 10^{-6} = t"}),
                         CaseName());

// Powers of fractions, of products with a constant and of negative numbers were not bracketed.
INSTANTIATE_TEST_SUITE_P(
    PowerBases, TrueSteps,
    ::testing::Values(TrueStepCase{"ProductWithPi",
                                   kFactor,
                                   {"2π", "1", "", "2"},
                                   {2 * kPi, 1, kMissing, 2},
                                   "N(2) = 1 \\cdot \\left(2\\pi\\right)^{2}"},
                      TrueStepCase{
                          "ProductWithPiInLogarithm",
                          kFactor,
                          {"0.1π", "18.5π", "1", ""},
                          {0.1 * kPi, 18.5 * kPi, 1, kMissing},
                          "log_{0.1\\pi}(\\frac{1}{18.5\\pi}) = log_{0.1\\pi}(\\left(0.1\\pi\\right)^t)"},
                      TrueStepCase{"ProductWithE",
                                   kFactor,
                                   {"1.5e", "1", "", "2"},
                                   {1.5 * kE, 1, kMissing, 2},
                                   "N(t) = 1 \\cdot \\left(1.5e\\right)^{2}"},
                      TrueStepCase{"FractionInInput",
                                   kFactor,
                                   {"3/4", "", "1", "5"},
                                   {0.75, kMissing, 1, 5},
                                   "1 = N_0 \\cdot \\left(\\frac{3}{4}\\right)^{5}"},
                      TrueStepCase{"NegativeBase",
                                   kFactor,
                                   {"-3", "1", "", "3"},
                                   {-3, 1, kMissing, 3},
                                   "N(3) = 1 \\cdot \\left(-3\\right)^{3}"},
                      TrueStepCase{"TypedNegativeFraction",
                                   kFactor,
                                   {"-1/2", "1", "", "3"},
                                   {-0.5, 1, kMissing, 3},
                                   "N(t) = 1 \\cdot \\left(\\frac{-1}{2}\\right)^{3}"}),
    CaseName());

// Exact fractions were kept after their sides stopped being exact integers in a double.
INSTANTIATE_TEST_SUITE_P(InexactFractions, TrueSteps,
                         ::testing::Values(TrueStepCase{"SevenPercentTwelvePeriods",
                                                        kPercentage,
                                                        {"7", "", "1000", "12"},
                                                        {7, kMissing, 1000, 12},
                                                        "1000 = N_0 \\cdot 2.252191589"},
                                           TrueStepCase{"ProductBeyondExactIntegers",
                                                        kFactor,
                                                        {"107/100", "999", "", "8"},
                                                        {1.07, 999, kMissing, 8},
                                                        "N(8) = 1716.4679936521"},
                                           TrueStepCase{"ExactFractionKept",
                                                        kFactor,
                                                        {"107/100", "", "1", "3"},
                                                        {1.07, kMissing, 1, 3},
                                                        "1 = N_0 \\cdot \\frac{1225043}{1000000}"}),
                         CaseName());

// Whole numbers above 10^12 in a fraction were written in scientific notation, so the fraction
// on screen was not the value: 150 · (7/3)^15 showed \frac{2.373780755 \cdot 10^{14}}{4782969}.
INSTANTIATE_TEST_SUITE_P(RoundedFractionSides, TrueSteps,
                         ::testing::Values(TrueStepCase{"PowerOfAFraction",
                                                        kFactor,
                                                        {"21/9", "150", "", "15"},
                                                        {7.0 / 3, 150, kMissing, 15},
                                                        "N(15) = 150 \\cdot \\frac{4747561509943}{14348907}"},
                                           TrueStepCase{"ProductOfAFraction",
                                                        kFactor,
                                                        {"21/9", "150", "", "15"},
                                                        {7.0 / 3, 150, kMissing, 15},
                                                        "N(15) = \\frac{237378075497150}{4782969}"},
                                           TrueStepCase{
                                               "TwentiethsOverTenPeriods",
                                               kFactor,
                                               {"21/20", "", "1000", "10"},
                                               {1.05, kMissing, 1000, 10},
                                               "1000 = N_0 \\cdot \\frac{16679880978201}{10240000000000}"}),
                         CaseName());

// A rounded tiny value was put into a denominator: \frac{1}{0.0000000001} is 33 % off.
INSTANTIATE_TEST_SUITE_P(
    RoundedDivisors, TrueSteps,
    ::testing::Values(TrueStepCase{"TypedTinyInitialValue",
                                   kFactor,
                                   {"", "0.00000000012345", "1", "24.167"},
                                   {kMissing, 1.2345e-10, 1, 24.167},
                                   "\\frac{1}{1.2345 \\cdot 10^{-10}} = a^{24.167}"},
                      TrueStepCase{
                          "TinyFractionExpanded",
                          kFactor,
                          {"", "0.00000000012345/3", "1", "2"},
                          {kMissing, 1.2345e-10 / 3, 1, 2},
                          "\\frac{12345}{300000000000000}= \\frac{12345 : 15}{300000000000000 : 15} =  "
                          "\\frac{823}{20000000000000}"}),
    CaseName());

} // namespace
} // namespace egd
