#pragma once
#include "chart/ChartData.h"
#include "number/Digit.h"
#include "solver/CalculationOutcome.h"
#include "solver/GrowthMode.h"

#include <optional>
#include <string>
#include <vector>

namespace egd {

class StepList;
class TextCatalogue;

// The calculator proper for N(t) = N0 · a^t: solves the Digits read from the four fields for the
// first missing quantity and appends the solution steps to the calculation's step list. One
// instance per calculation; the growth is given as factor a, rate r = a - 1 or percentage
// p = (a - 1) · 100, as the mode says.
class GrowthSolver {
public:
    // `inputs` holds one Digit per field, in field order; the step list and the texts must
    // outlive the solver.
    GrowthSolver(GrowthMode mode, std::vector<Digit> inputs, const TextCatalogue& texts, StepList& steps);

    // Runs the case for the mode and the first missing quantity and returns what it solved, as
    // the user asked for it; none when nothing is missing or the mode names no mode.
    std::optional<SolvedQuantity> solveMissingQuantity();

    // The growth curve of a, N0 and t: one chart step with one curve, or none when the curve
    // overflows, t is not finite or a quantity stayed unknown. A rate or percentage that no case
    // turned into the factor (nothing was missing) is converted for the curve.
    std::vector<ChartStep> growthChart() const;

private:
    // Index of each quantity in m_inputs, which is also the order of the fields.
    enum Index { growthIndex = 0, initialValueIndex = 1, finalValueIndex = 2, timeIndex = 3 };

    void solveForFactor();
    void solveForInitialValue();
    void solveForFinalValue();
    void solveForTime();
    void solveForRate();
    void solveForPercentage();
    void rateToFactor();
    void percentageToFactor();
    void percentageToFactorDecimal();

    // The root of q that is a: a real root of a negative q for an odd whole t.
    static double oddRoot(double q, double t);
    // The factor a by steps 1 to 6 of solving for it; the result steps differ per mode.
    double writeFactorSteps();
    // N(t) = N0 · power divided by N0, as three steps; the quotient N(t) : N0.
    Digit divideByInitialValue(const std::string& power);
    double value(int index) const;
    std::string latex(int index) const;
    Digit quotientOf(const Digit& x, const Digit& y) const;
    Digit productOf(const Digit& x, const Digit& y) const;
    Digit sumOf(const Digit& x, const Digit& y) const;
    Digit powerOf(const Digit& d, double p) const;

    GrowthMode m_mode;
    // After a case ran, index 0 holds the factor a in every mode and indices 1 and 3 hold N0 and
    // t. Until then index 0 holds the growth as typed, which may be a rate or a percentage.
    std::vector<Digit> m_inputs;
    const TextCatalogue& m_texts;
    StepList& m_steps;
    std::optional<SolvedQuantity> m_solved;
    bool m_isGrowthFactor = false;
};

} // namespace egd
