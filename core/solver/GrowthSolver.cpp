#include "GrowthSolver.h"

#include "chart/GrowthCurveSampling.h"
#include "output/FractionArithmetic.h"
#include "output/LatexWriter.h"
#include "output/StepList.h"
#include "text/TextCatalogue.h"

#include <cmath>
#include <memory>
#include <utility>

namespace egd {

GrowthSolver::GrowthSolver(GrowthMode mode, std::vector<Digit> inputs, const TextCatalogue& texts,
                           StepList& steps)
    : m_mode(mode), m_inputs(std::move(inputs)), m_texts(texts), m_steps(steps) {}

std::optional<SolvedQuantity> GrowthSolver::solveMissingQuantity() {
    const int mode = growthModeNumber(m_mode);
    if (!growthModeFromNumber(mode))
        return std::nullopt;
    int missing = -1;
    for (int i = 0; i < static_cast<int>(m_inputs.size()) && i <= timeIndex; ++i)
        if (!m_inputs[i].z) {
            missing = i;
            break;
        }
    if (missing < 0)
        return std::nullopt;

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
        {&Self::solveForPercentage, &Self::solveForInitialValue, &Self::solveForFinalValue,
         &Self::solveForTime},
    };
    if (const Case prefix = kPrefix[mode][missing])
        (this->*prefix)();
    (this->*kCase[mode][missing])();
    m_isGrowthFactor = true;
    return m_solved;
}

std::vector<ChartStep> GrowthSolver::growthChart() const {
    if (m_inputs.size() <= timeIndex)
        return {};
    const auto a = digitValue(m_inputs[growthIndex]);
    const auto n0 = digitValue(m_inputs[initialValueIndex]);
    const auto t = digitValue(m_inputs[timeIndex]);
    // Only a mode that names no mode leaves a quantity unsolved; there is no curve to draw then.
    if (!a || !n0 || !t)
        return {};
    double factor = *a;
    // Drawing a typed rate of 0.05 as the factor would show a decay instead of 5 % growth.
    if (!m_isGrowthFactor && m_mode == GrowthMode::rate)
        factor = 1 + *a;
    else if (!m_isGrowthFactor && m_mode == GrowthMode::percentage)
        factor = 1 + *a / 100;
    auto points = GrowthCurveSampling::sample(factor, *n0, *t);
    if (!points)
        return {};
    auto data = std::make_shared<CommonSplineChartData>();
    data->dataName = m_texts.result();
    data->dataSet = std::move(*points);
    data->frameRatio = 1.0;
    return {ChartStep{std::move(data)}};
}

// Fraction operations give none only for an absent z or, for sums, unlike terms (a variable on
// one side). Values never include variables, so the plain value is the sound fallback.

Digit GrowthSolver::quotientOf(const Digit& x, const Digit& y) const {
    if (auto q = FractionArithmetic::divideDigits(x, y, FractionMode::exact))
        return *q;
    return approximateDigit(digitValue(x).value_or(0.0) / digitValue(y).value_or(0.0));
}

Digit GrowthSolver::productOf(const Digit& x, const Digit& y) const {
    if (auto p = FractionArithmetic::multiplyDigits(x, y))
        return *p;
    return approximateDigit(digitValue(x).value_or(0.0) * digitValue(y).value_or(0.0));
}

Digit GrowthSolver::sumOf(const Digit& x, const Digit& y) const {
    if (auto s = FractionArithmetic::addDigits(x, y))
        return *s;
    return approximateDigit(digitValue(x).value_or(0.0) + digitValue(y).value_or(0.0));
}

Digit GrowthSolver::powerOf(const Digit& d, double p) const {
    if (auto c = FractionArithmetic::powerOfDigit(d, p))
        return *c;
    return approximateDigit(std::pow(digitValue(d).value_or(0.0), p));
}

double GrowthSolver::value(int index) const {
    return digitValue(m_inputs[index]).value_or(0.0);
}

std::string GrowthSolver::latex(int index) const {
    return LatexWriter::digitLatex(m_inputs[index], "", false, false, false, 10);
}

} // namespace egd
