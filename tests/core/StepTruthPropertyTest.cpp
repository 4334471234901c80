// Every step of a few thousand random problems, read back as a learner reads it, is a true
// statement: each mode with each missing quantity, typed fractions, π and e, tiny and huge
// values and fractional times. Whole numbers and their fractions must hold exactly, not merely
// within the rounding of the digits shown.
#include "ProblemQuantities.h"
#include "SolveTexts.h"
#include "StepReader.h"
#include "output/LatexWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace egd {
namespace {

using test::Quantities;
using test::StepReader;

// The doubles behind the π and e that appear in field texts, so a row such as {"2π", 2 * kPi}
// pairs what is typed with the value the solver should read from it.
constexpr double kPi = std::numbers::pi;
constexpr double kE = std::numbers::e;

// A field text and the value it stands for.
struct Typed {
    // Exactly what goes into the input field, with π and e as characters and fractions typed with
    // "/".
    const char* text;
    // The double value of `text`, used to build the Quantities the reader checks steps against.
    double value;
};

// Growth values for factor mode. They include whole, decimal and typed fractions, among them 21/9,
// which is not in lowest terms and stands for 7/3. There are also multiples and quotients of π and
// e, factors below 1, and 1000, whose powers leave the double range for long times.
const std::vector<Typed> kFactors = {{"2", 2},         {"1.07", 1.07},      {"0.5", 0.5},
                                     {"3/4", 0.75},    {"107/100", 1.07},   {"21/20", 1.05},
                                     {"5/3", 5.0 / 3}, {"2π", 2 * kPi},     {"π", kPi},
                                     {"e", kE},        {"0.1π", 0.1 * kPi}, {"1.5e", 1.5 * kE},
                                     {"π/2", kPi / 2}, {"e/3", kE / 3},     {"3π/4", 3 * kPi / 4},
                                     {"9", 9},         {"1.0001", 1.0001},  {"0.98", 0.98},
                                     {"1000", 1000},   {"1/e", 1 / kE},     {"21/9", 7.0 / 3}};
// Rates for rate mode, which by Quantities are a - 1: -0.3 gives a factor of 0.7, and 999 gives a
// factor of 1000.
const std::vector<Typed> kRates = {{"0.07", 0.07},   {"-0.3", -0.3},     {"1/20", 0.05},      {"0.5", 0.5},
                                   {"2", 2},         {"-1/4", -0.25},    {"0.1π", 0.1 * kPi}, {"e", kE},
                                   {"3/7", 3.0 / 7}, {"0.0001", 0.0001}, {"999", 999}};
// Percentages for the remaining mode, which by Quantities are (a - 1) · 100: -99.9 leaves a factor
// of 0.001, 5000 gives a factor of 51, and 2π gives a factor that is not a fraction.
const std::vector<Typed> kPercentages = {{"7", 7},         {"20", 20},     {"-3", -3},    {"12.5", 12.5},
                                         {"1/3", 1.0 / 3}, {"150", 150},   {"-50", -50},  {"2π", 2 * kPi},
                                         {"-99.9", -99.9}, {"0.01", 0.01}, {"5000", 5000}};
// Initial values from about 1e-10 to 2.5e14, typed as long decimals, fractions and multiples of π
// and e, so the steps must show tiny and huge numbers without rounding them away.
const std::vector<Typed> kInitialValues = {{"1000", 1000},
                                           {"1", 1},
                                           {"0.001", 0.001},
                                           {"0.00000000012345", 1.2345e-10},
                                           {"3/4", 0.75},
                                           {"2π", 2 * kPi},
                                           {"e", kE},
                                           {"250000000000000", 2.5e14},
                                           {"12.5", 12.5},
                                           {"7/3", 7.0 / 3},
                                           {"0.00000005", 5e-8},
                                           {"18.5π", 18.5 * kPi},
                                           {"1/3000000", 1.0 / 3000000},
                                           {"150", 150}};
// Final values of the same spread. The 15-digit whole number and 0.000000000067 test the display
// limits from both sides.
const std::vector<Typed> kFinalValues = {{"2000", 2000},
                                         {"0.001", 0.001},
                                         {"5", 5},
                                         {"1/7", 1.0 / 7},
                                         {"3e", 3 * kE},
                                         {"123456789", 123456789},
                                         {"0.000000000067", 6.7e-11},
                                         {"2488.32", 2488.32},
                                         {"417026193400000", 417026193400000},
                                         {"π/2", kPi / 2},
                                         {"0.0023", 0.0023}};
// Times that are fractional, negative, tiny or as large as 1000, so powers a^t are not always
// whole-number powers and can overflow or underflow.
const std::vector<Typed> kTimes = {{"5", 5},     {"12", 12},     {"2.5", 2.5},     {"1/3", 1.0 / 3},
                                   {"0.5", 0.5}, {"100", 100},   {"2π", 2 * kPi},  {"24.167", 24.167},
                                   {"-3", -3},   {"1000", 1000}, {"0.001", 0.001}, {"3/2", 1.5},
                                   {"40", 40},   {"15", 15}};

// One generated problem: the four field texts in the order growth, N0, N(t), t, and the true
// values the reader judges against.
struct Problem {
    GrowthMode mode;
    // Index into `texts` of the quantity the solver must find; that text is empty.
    int missing;
    std::array<std::string, 4> texts;
    Quantities quantities;
};

// Builds one problem from one random row per field. The row picked for the missing field is passed
// on too, with `missing` telling quantitiesOf which value is not given.
Problem randomProblem(std::mt19937& random, GrowthMode mode, int missing) {
    auto pick = [&random](const std::vector<Typed>& list) {
        // Uniform over the whole list. The list must not be empty, or size() - 1 wraps around.
        return list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(random)];
    };
    // Any mode other than factor and rate draws from the percentages.
    const std::vector<Typed>& growths = mode == GrowthMode::factor ? kFactors
                                        : mode == GrowthMode::rate ? kRates
                                                                   : kPercentages;
    // All four fields are drawn in a fixed order even when one is blanked, so the generator
    // advances by the same amount for every problem and a seed always yields the same sequence of
    // problems.
    const Typed fields[4] = {pick(growths), pick(kInitialValues), pick(kFinalValues), pick(kTimes)};
    Problem problem{mode, missing, {}, {}};
    for (int i = 0; i < 4; ++i)
        problem.texts[i] = i == missing ? "" : fields[i].text;

    // withExactValues receives the texts with the missing one already empty, so it can only take
    // exactness from what the user actually typed.
    problem.quantities = test::withExactValues(
        test::quantitiesOf(mode, {fields[0].value, fields[1].value, fields[2].value, fields[3].value},
                           missing),
        mode, problem.texts, missing);
    return problem;
}

// A quantity that overflowed to infinity or underflowed to 0 has no value the steps could show;
// its steps state what the arithmetic gave, not what the learner's problem has.
bool withinDoubleRange(const Quantities& q) {
    // Only a, N0, N(t) and t are checked, since r and p follow from a. For example, a = 1000 with
    // t = 1000 gives N(t) = N0 · 10^3000, which is infinite as a double.
    for (double x : {q.a, q.n0, q.nt, q.t})
        if (!std::isfinite(x) || x == 0)
            return false;
    return true;
}

TEST(StepTruth, EveryStepOfRandomProblemsIsTrue) {
    // A fixed seed, so a failure reproduces with the same problems.
    std::mt19937 random(20240611);
    // With mode i % 3 and missing (i / 3) % 4, the pair repeats every 12 problems, so each of the
    // 12 mode-and-missing combinations is solved 300 times.
    constexpr int kProblems = 3600;
    int steps = 0, falseSteps = 0, falseProblems = 0, undefined = 0, outOfRange = 0;
    // Keyed by the fault text up to its first ':', or by the whole text when it has none. std::map
    // prints the kinds in sorted order.
    std::map<std::string, int> kinds; // faults by kind, for the summary
    for (int i = 0; i < kProblems; ++i) {
        const auto mode = static_cast<GrowthMode>(i % 3);
        const Problem problem = randomProblem(random, mode, (i / 3) % 4);
        const CalculationOutcome outcome = test::solveTexts(problem.mode, problem.texts);
        // Every problem must solve. ASSERT ends the whole test at the first one that does not,
        // printing its four texts.
        ASSERT_TRUE(outcome.succeeded()) << problem.texts[0] << " " << problem.texts[1] << " "
                                         << problem.texts[2] << " " << problem.texts[3];
        // These problems have still been solved and asserted above; they are only counted, not
        // judged.
        if (!withinDoubleRange(problem.quantities)) {
            ++outOfRange;
            continue;
        }
        const StepReader reader(problem.quantities);
        bool anyFalse = false;
        for (const SolutionStep& step : *outcome.solutionSteps) {
            // The reader gets the cleaned LaTeX, while failure messages show the raw latexString
            // as the step was produced.
            const auto verdict = reader.judge(LatexWriter::cleanLatex(step.latexString));
            ++steps;
            // Equations whose sides are both undefined are counted for the summary but are never
            // faults.
            undefined += verdict.undefined;
            if (verdict.isTrue())
                continue;
            ++falseSteps;
            for (const std::string& fault : verdict.faults)
                ++kinds[fault.substr(0, fault.find(':'))];
            anyFalse = true;
            // Only the first 40 false steps become failure messages. Later ones still go into the
            // counts and kinds, and the test has already failed by then.
            if (falseSteps > 40)
                continue; // counted for the summary, not listed
            // faults is non-empty here because isTrue() was false, so front() is the first
            // objection found in the step.
            ADD_FAILURE() << "mode " << growthModeNumber(problem.mode) << " [" << problem.texts[0] << " | "
                          << problem.texts[1] << " | " << problem.texts[2] << " | " << problem.texts[3]
                          << "]: " << step.latexString << "\n  " << verdict.faults.front();
        }
        // A bool adds 0 or 1, so this counts problems with at least one false step.
        falseProblems += anyFalse;
    }
    // Printed whether the test passed or not, giving the rate of false steps over all judged steps
    // and over all generated problems.
    std::printf("%d problems, %d steps: %d false steps (%.2f %%) in %d problems (%.2f %%); "
                "%d undefined equations and %d problems beyond the double range not judged\n",
                kProblems, steps, falseSteps, 100.0 * falseSteps / steps, falseProblems,
                100.0 * falseProblems / kProblems, undefined, outOfRange);
    // One line per fault kind with its count, right-aligned in five columns.
    for (const auto& [kind, count] : kinds)
        std::printf("  %5d %s\n", count, kind.c_str());
}

} // namespace
} // namespace egd
