// Each growth mode with each missing quantity, through the whole chain from field texts to the
// exact step list. Titles are the text keys (the default lookup returns the key).
#include "ParamNames.h"
#include "SolveTexts.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace egd {
namespace {

using test::CaseName;
using test::solveTexts;

// Short aliases for the three growth modes so each case's mode fits on one line in the suite
// tables below.
constexpr auto kFactor = GrowthMode::factor;
constexpr auto kRate = GrowthMode::rate;
constexpr auto kPercentage = GrowthMode::percentage;

// One case for the whole chain. Exactly one of the four texts is empty in every case below, and
// that empty field is the quantity the solver must find.
struct ChainCase {
    const char* name;
    GrowthMode mode;
    std::array<std::string, 4> texts; // growth, N0, N(t), t
    // The expected title and LaTeX pairs, in order. The first entry's LaTeX must also equal the
    // outcome's overall latexString, so the list must not be empty.
    std::vector<SolutionStep> steps;
    const char* symbol;
    // Compared with EXPECT_DOUBLE_EQ, which allows only a few ULPs. The expected value is
    // therefore computed as a double, for example 100 * (1.05 * 1.05), and not taken from the
    // rounded text shown in the Result step.
    double value;
};

// GoogleTest finds this overload in the case's own namespace and uses it when it prints a failing
// parameter. Printing only the name keeps the whole step vectors out of every failure message.
void PrintTo(const ChainCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture holds no state; each test reads everything it needs from GetParam().
class SolverSteps : public ::testing::TestWithParam<ChainCase> {};

TEST_P(SolverSteps, ExactStepListAndResult) {
    const auto& c = GetParam();
    const CalculationOutcome outcome = solveTexts(c.mode, c.texts);
    // GoogleTest builds the streamed message only when the assertion fails, so errorCode is
    // dereferenced only for a failed outcome.
    ASSERT_TRUE(outcome.succeeded()) << *outcome.errorCode;
    ASSERT_TRUE(outcome.solutionSteps);
    const auto& steps = *outcome.solutionSteps;
    for (std::size_t i = 0; i < std::max(steps.size(), c.steps.size()); ++i) {
        const SolutionStep got = i < steps.size() ? steps[i] : SolutionStep{"<missing>", ""};
        const SolutionStep want = i < c.steps.size() ? c.steps[i] : SolutionStep{"<none>", ""};
        EXPECT_EQ(got.title, want.title) << "step " << i + 1;
        EXPECT_EQ(got.latexString, want.latexString) << "step " << i + 1;
    }
    ASSERT_TRUE(outcome.latexString);
    // In every case here the first step is the "Your Input" line, so this checks that the
    // outcome's headline equation is that line.
    EXPECT_EQ(*outcome.latexString, c.steps.front().latexString);
    ASSERT_TRUE(outcome.solved);
    EXPECT_EQ(outcome.solved->symbol, c.symbol);
    EXPECT_DOUBLE_EQ(outcome.solved->value, c.value);
}

// Steps shared by the cases that solve for the factor from N0 100, N(t) 200, t 5.
std::vector<SolutionStep> rootSteps(const std::string& input) {
    // Divides both sides by N0 (200/100 = 2), then takes the fifth root, so a = 2^{1/5}. The input
    // line varies by mode because rate and percentage append "\quad a = ..." to it. Callers append
    // the Result step or the steps that follow.
    return {{"Your Input", input},
            {"Division", "200 = 100 \\cdot a^{5} \\quad| :100"},
            {"", "\\frac{200}{100} = \\frac{100}{100} \\cdot a^{5}"},
            {"", "2 = a^{5}"},
            {"Extract a root", "2 = a^{5} \\quad| \\sqrt[5]{}"},
            {"", "\\sqrt[5]{2} = \\sqrt[5]{a^{5}}"},
            {"", "\\sqrt[5]{2} = a"}};
}

// Takes the left list by value, appends the right one and returns it. This lets a case be written
// as a sum of shared step blocks such as rootSteps(...) + tail.
std::vector<SolutionStep> operator+(std::vector<SolutionStep> a, const std::vector<SolutionStep>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// N0 from N(t) 441 and t 2 with the factor 21/20.
const std::vector<SolutionStep> kInitialValueFrom21Over20 = {
    {"Choosen Formula", "N(t) = N_0 \\cdot a^t"},
    {"Calculate power", "441 = N_0 \\cdot \\left(\\frac{21}{20}\\right)^{2}"},
    {"", "441 = N_0 \\cdot \\frac{441}{400}"},
    {"Division", "441 = N_0 \\cdot \\frac{441}{400} \\quad| :\\frac{441}{400}"},
    {"", "\\frac{441}{\\frac{441}{400}} = N_0 \\cdot \\frac{\\frac{441}{400}}{\\frac{441}{400}}"},
    {"", "\\frac{441}{\\frac{441}{400}} = N_0"},
    {"Result", "400 = N_0"}};

// t from N0 100 and N(t) 200 with the factor written as A, and as a power's base as B.
std::vector<SolutionStep> timeSteps(const std::string& a, const std::string& t, std::string b = {}) {
    // When b is omitted, the base shown in the power is the same text as the logarithm's base.
    // Percentage mode passes a bracketed fraction as b, because a fraction raised to t is shown
    // inside \left( \right) while log_{\frac{21}{20}} is not.
    if (b.empty())
        b = a;
    // Divides by 100 to get 2 = b^t, takes log base a of both sides, and drops log_a(a) = 1 to
    // leave t. For factor 2 the expected steps are 2 = 2^t, log_{2}(2) = t and "1.0 = t". The
    // Result text t is passed verbatim because time is shown with all its digits rather than the
    // ten-place rounding used elsewhere.
    return {{"Division", "200 = 100 \\cdot " + b + "^t \\quad| :100"},
            {"", "\\frac{200}{100} = \\frac{100}{100} \\cdot " + b + "^t"},
            {"", "2 = " + b + "^t"},
            {"Calculate logarithm", "2 = " + b + "^t \\quad|log_{" + a + "}"},
            {"", "log_{" + a + "}(2) = log_{" + a + "}(" + b + "^t)"},
            {"", "log_{" + a + "}(2) = t \\cdot log_{" + a + "}(" + a + ")"},
            {"", "log_{" + a + "}(2) = t"},
            {"Result", t + " = t"}};
}

// The factor that doubles 100 into 200 over t = 5 (2^{1/5}). The rate and percentage cases derive
// r = this - 1 and p = (this - 1) * 100 from it.
const double kFifthRootOf2 = 1.148698354997035;
// The t that solves 2 = 1.05^t, the log_{1.05}(2) reached by timeSteps in both rate and percentage
// mode.
const double kTimeAt5Percent = 14.206699082890461;

// In factor mode the typed text is a itself, so no line for a is added. 2^3 = 8 gives 800/8 = 100,
// and the fraction 1/2 stays exact: (1/2)^3 = 1/8 and 3 · 1/8 = 3/8, which is 0.375.
INSTANTIATE_TEST_SUITE_P(
    FactorMode, SolverSteps,
    ::testing::Values(ChainCase{"MissingFactor",
                                kFactor,
                                {"", "100", "200", "5"},
                                rootSteps("200 = 100 \\cdot a^{5}") +
                                    std::vector<SolutionStep>{{"Result", "1.148698355 = a"}},
                                "a",
                                kFifthRootOf2},
                      ChainCase{"MissingInitialValue",
                                kFactor,
                                {"2", "", "800", "3"},
                                {{"Your Input", "800 = N_0 \\cdot 2^{3}"},
                                 {"Calculate power", "800 = N_0 \\cdot 2^{3}"},
                                 {"", "800 = N_0 \\cdot 8"},
                                 {"Division", "800 = N_0 \\cdot 8 \\quad| :8"},
                                 {"", "\\frac{800}{8} = N_0 \\cdot \\frac{8}{8}"},
                                 {"", "\\frac{800}{8} = N_0"},
                                 {"Result", "100 = N_0"}},
                                "N0",
                                100},
                      ChainCase{"MissingFinalValueKeepsFraction",
                                kFactor,
                                {"1/2", "3", "", "3"},
                                {{"Your Input", "N(t) = 3 \\cdot \\left(\\frac{1}{2}\\right)^{3}"},
                                 {"Calculate power", "N(3) = 3 \\cdot \\left(\\frac{1}{2}\\right)^{3}"},
                                 {"Multiplication", "N(3) = 3 \\cdot \\frac{1}{8}"},
                                 {"Result", "N(3) = \\frac{3}{8}"}},
                                "N(t)",
                                0.375},
                      ChainCase{"MissingTime",
                                kFactor,
                                {"2", "100", "200", ""},
                                std::vector<SolutionStep>{{"Your Input", "200 = 100 \\cdot 2^{t}"}} +
                                    timeSteps("2", "1.0"),
                                "t",
                                1}),
    CaseName());

// In rate mode a = 1 + r appears as its own block. A fractional r stays exact (1 + 1/20 = 21/20,
// then 441/(441/400) = 400). A decimal r stays decimal (1.05^2 = 1.1025, and 100 · 1.1025 =
// 110.25). A solved a is shown with nine places, so r is 1.148698355 - 1 = 0.148698355.
INSTANTIATE_TEST_SUITE_P(
    RateMode, SolverSteps,
    ::testing::Values(
        ChainCase{"MissingRate",
                  kRate,
                  {"", "100", "200", "5"},
                  rootSteps("200 = 100 \\cdot a^{5} \\quad a = 1 + r") +
                      std::vector<SolutionStep>{{"", "1.148698355 = a"},
                                                {"Choosen Formula", "a = 1 + r"},
                                                {"Subtraction", "1.148698355 = 1 + r \\quad |-1"},
                                                {"", "1.148698355 - 1 = 1 - 1 + r"},
                                                {"", "1.148698355 - 1 = r"},
                                                {"Result", "0.148698355 = r"}},
                  "r",
                  kFifthRootOf2 - 1},
        ChainCase{
            "MissingInitialValueWithFractionRate",
            kRate,
            {"1/20", "", "441", "2"},
            std::vector<SolutionStep>{{"Your Input", "441 = N_0 \\cdot a^{2} \\quad a = 1 + \\frac{1}{20}"},
                                      {"Choosen Formula", "a = 1 + r"},
                                      {"Addition", "a = 1 + \\frac{1}{20}"},
                                      {"", "a = \\frac{21}{20}"}} +
                kInitialValueFrom21Over20,
            "N0",
            400},
        ChainCase{"MissingFinalValue",
                  kRate,
                  {"0.05", "100", "", "2"},
                  {{"Your Input", "N(t) = 100 \\cdot a^{2} \\quad a = 1 + 0.05"},
                   {"Choosen Formula", "a = 1 + r"},
                   {"Addition", "a = 1 + 0.05"},
                   {"", "a = 1.05"},
                   {"Choosen Formula", "N(t) = N_0 \\cdot a^t"},
                   {"Calculate power", "N(2) = 100 \\cdot 1.05^{2}"},
                   {"Multiplication", "N(2) = 100 \\cdot 1.1025"},
                   {"Result", "N(2) = 110.25"}},
                  "N(t)",
                  100 * (1.05 * 1.05)},
        ChainCase{"MissingTime",
                  kRate,
                  {"0.05", "100", "200", ""},
                  std::vector<SolutionStep>{{"Your Input", "200 = 100 \\cdot a^{t} \\quad a = 1 + 0.05"},
                                            {"Choosen Formula", "a = 1 + r"},
                                            {"Addition", "a = 1 + 0.05"},
                                            {"", "a = 1.05"},
                                            {"Choosen Formula", "N(t) = N_0 \\cdot a^t"}} +
                      timeSteps("1.05", "14.206699082890461"),
                  "t",
                  kTimeAt5Percent}),
    CaseName());

// Percentage mode adds a Division step for p/100. The expected form of 5/100 differs by case: 1/20
// when N0 or t is missing, but 0.05 when N(t) is missing, giving 1.05^3 = 1.157625 and N(3) =
// 115.7625. A missing p is shown to ten places, as 14.8698354997.
INSTANTIATE_TEST_SUITE_P(
    PercentageMode, SolverSteps,
    ::testing::Values(ChainCase{"MissingPercentage",
                                kPercentage,
                                {"", "100", "200", "5"},
                                rootSteps("200 = 100 \\cdot a^{5} \\quad a = 1 + \\frac{p}{100}") +
                                    std::vector<SolutionStep>{
                                        {"", "1.148698355 = a"},
                                        {"Choosen Formula", "a = 1 + \\frac{p}{100}"},
                                        {"Subtraction", "1.148698355 = 1 + \\frac{p}{100} \\quad |-1"},
                                        {"", "1.148698355 - 1 = 1 - 1 + \\frac{p}{100}"},
                                        {"", "1.148698355 - 1 = \\frac{p}{100}"},
                                        {"Multiplication", "0.148698355 = \\frac{p}{100} \\quad| \\cdot 100"},
                                        {"", "0.148698355 \\cdot 100 = \\frac{p \\cdot100}{100}"},
                                        {"", "0.148698355 \\cdot 100 = p \\cdot \\frac{100}{100}"},
                                        {"", "0.148698355 \\cdot 100 = p"},
                                        {"Result", "14.8698354997 = p"}},
                                "p",
                                (kFifthRootOf2 - 1) * 100},
                      ChainCase{"MissingInitialValue",
                                kPercentage,
                                {"5", "", "441", "2"},
                                std::vector<SolutionStep>{
                                    {"Your Input", "441 = N_0 \\cdot a^{2} \\quad a = 1 + \\frac{5}{100}"},
                                    {"Choosen Formula", "a = 1 + \\frac{p}{100}"},
                                    {"Division", "a = 1 + \\frac{5}{100}"},
                                    {"Addition", "a = 1 + \\frac{1}{20}"},
                                    {"", "a = \\frac{21}{20}"}} +
                                    kInitialValueFrom21Over20,
                                "N0",
                                400},
                      ChainCase{"MissingFinalValueWithDecimals",
                                kPercentage,
                                {"5", "100", "", "3"},
                                {{"Your Input", "N(t) = 100 \\cdot a^{3} \\quad a = 1 + \\frac{5}{100}"},
                                 {"Choosen Formula", "a = 1 + \\frac{p}{100}"},
                                 {"Division", "a = 1 + \\frac{5}{100}"},
                                 {"Addition", "a = 1 + 0.05"},
                                 {"", "a = 1.05"},
                                 {"Choosen Formula", "N(t) = N_0 \\cdot a^t"},
                                 {"Calculate power", "N(3) = 100 \\cdot 1.05^{3}"},
                                 {"Multiplication", "N(3) = 100 \\cdot 1.157625"},
                                 {"Result", "N(3) = 115.7625"}},
                                "N(t)",
                                100 * std::pow(1.05, 3)},
                      ChainCase{"MissingTime",
                                kPercentage,
                                {"5", "100", "200", ""},
                                std::vector<SolutionStep>{
                                    {"Your Input", "200 = 100 \\cdot a^{t} \\quad a = 1 + \\frac{5}{100}"},
                                    {"Choosen Formula", "a = 1 + \\frac{p}{100}"},
                                    {"Division", "a = 1 + \\frac{5}{100}"},
                                    {"Addition", "a = 1 + \\frac{1}{20}"},
                                    {"", "a = \\frac{21}{20}"},
                                    {"Choosen Formula", "N(t) = N_0 \\cdot a^t"}} +
                                    timeSteps("\\frac{21}{20}", "14.206699082890461",
                                              "\\left(\\frac{21}{20}\\right)"),
                                "t",
                                kTimeAt5Percent}),
    CaseName());

} // namespace
} // namespace egd
