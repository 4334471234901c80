#include "GrowthSolver.h"

#include "Calculator.h"
#include "chart/GrowthCurveSampling.h"
#include "number/InputReader.h"
#include "output/FractionArithmetic.h"
#include "output/LatexWriter.h"
#include "text/LocalizedString.h"

#include <array>
#include <cmath>
#include <memory>

namespace egd {

GrowthSolver::GrowthSolver()
    : GrowthSolver(FractionArithmetic::shared(), LatexWriter::shared()) {}

GrowthSolver::GrowthSolver(FractionArithmetic& operation,
                                                             LatexWriter& output)
    : operation(&operation), output(&output) {}

CalculationOutcome GrowthSolver::solveRequest(
    std::optional<std::string> text0, std::string id0, std::optional<std::string> text1,
    std::string id1, std::optional<std::string> text2, std::string id2,
    std::optional<std::string> text3, std::string id3, int mode) {
    const std::array<std::string, 4> texts = {text0.value_or(""), text1.value_or(""),
                                              text2.value_or(""), text3.value_or("")};
    const std::string summary = Calculator::summaryTemplate(mode, texts);

    InputReader reader(*output, *operation);
    InputReadResult read = reader.readInput(
        {texts.begin(), texts.end()}, {}, {std::move(id0), std::move(id1), std::move(id2), std::move(id3)},
        {summary}, true, false, false, FormatMode::formula, "", "", 3, false, {});
    allInputs = std::move(read.inputs);
    solved.reset();
    growthMode = mode;
    isGrowthFactor = false;

    CalculationOutcome outcome;
    if (!allInputs) {
        outcome.errorCode = std::move(read.errorCode);
        outcome.errorIds = read.errorIds ? std::move(read.errorIds) : std::vector<std::string>{};
        return outcome;
    }

    operation->withFraction = true;
    solveMissingQuantity(mode);
    outcome.chartSteps = makeGrowthChartData();
    outcome.solutionSteps = output->solutionSteps;
    outcome.latexString =
        output->solutionSteps.empty() ? std::string() : output->solutionSteps.front().latexString;
    outcome.solved = solved;
    return outcome;
}

void GrowthSolver::solveMissingQuantity(int mode) {
    if (!allInputs || mode < 0 || mode > 2)
        return;
    int missing = -1;
    for (int i = 0; i < static_cast<int>(allInputs->size()) && i <= timeIndex; ++i)
        if (!(*allInputs)[i].z) {
            missing = i;
            break;
        }
    if (missing < 0)
        return;

    using Case = void (GrowthSolver::*)();
    using Self = GrowthSolver;
    // Rows: the mode; columns: the missing index. The prefix (if any) turns r or p into a.
    static constexpr Case kPrefix[3][4] = {
        {nullptr, nullptr, nullptr, nullptr},
        {nullptr, &Self::rateToFactor, &Self::rateToFactor, &Self::rateToFactor},
        {nullptr, &Self::percentageToFactor, &Self::percentageToFactorDecimal, &Self::percentageToFactor},
    };
    static constexpr Case kCase[3][4] = {
        {&Self::solveForFactor, &Self::solveForInitialValue, &Self::solveForFinalValue, &Self::solveForTime},
        {&Self::solveForRate, &Self::solveForInitialValue, &Self::solveForFinalValue, &Self::solveForTime},
        {&Self::solveForPercentage, &Self::solveForInitialValue, &Self::solveForFinalValue, &Self::solveForTime},
    };
    if (const Case prefix = kPrefix[mode][missing])
        (this->*prefix)();
    (this->*kCase[mode][missing])();
    isGrowthFactor = true;
}

std::vector<ChartStep> GrowthSolver::makeGrowthChartData() const {
    if (!allInputs || allInputs->size() <= timeIndex)
        return {};
    const auto a = digitValue((*allInputs)[growthIndex]);
    const auto n0 = digitValue((*allInputs)[initialValueIndex]);
    const auto t = digitValue((*allInputs)[timeIndex]);
    // Only an unknown mode leaves a quantity unsolved; there is no curve to draw then.
    if (!a || !n0 || !t)
        return {};
    double factor = *a;
    // Drawing a typed rate of 0.05 as the factor would show a decay instead of 5 % growth.
    if (!isGrowthFactor && growthMode == 1)
        factor = 1 + *a;
    else if (!isGrowthFactor && growthMode == 2)
        factor = 1 + *a / 100;
    auto points = GrowthCurveSampling::sample(factor, *n0, *t);
    if (!points)
        return {};
    auto data = std::make_shared<CommonSplineChartData>();
    data->dataName = LocalizedString::result();
    data->dataSet = std::move(*points);
    data->frameRatio = 1.0;
    return {ChartStep{std::move(data)}};
}

// Fraction operations give none only for an absent z or, for sums, unlike terms (a variable on
// one side). Values never include variables, so the plain value is the sound fallback.

Digit GrowthSolver::quotientOf(const Digit& x, const Digit& y) const {
    if (auto q = operation->divideDigits(x, y))
        return *q;
    return makeDigit(digitValue(x).value_or(0.0) / digitValue(y).value_or(0.0), 1.0);
}

Digit GrowthSolver::productOf(const Digit& x, const Digit& y) const {
    if (auto p = operation->multiplyDigits(x, y))
        return *p;
    return makeDigit(digitValue(x).value_or(0.0) * digitValue(y).value_or(0.0), 1.0);
}

Digit GrowthSolver::sumOf(const Digit& x, const Digit& y) const {
    if (auto s = operation->addDigits(x, y))
        return *s;
    return makeDigit(digitValue(x).value_or(0.0) + digitValue(y).value_or(0.0), 1.0);
}

Digit GrowthSolver::powerOf(const Digit& d, double p) const {
    if (auto c = operation->powerOfDigit(d, p))
        return *c;
    return makeDigit(std::pow(digitValue(d).value_or(0.0), p), 1.0);
}

double GrowthSolver::value(int index) const {
    return digitValue((*allInputs)[index]).value_or(0.0);
}

std::string GrowthSolver::latex(int index) const {
    return LatexWriter::digitLatex((*allInputs)[index], "", false, false, false, 10);
}

void GrowthSolver::step(const std::string& title, const std::string& latex) {
    output->appendStep(title, latex);
}

} // namespace egd
