#pragma once
#include "CalculationOutcome.h"
#include "number/Digit.h"

#include <optional>
#include <string>
#include <vector>

namespace egd {

class FractionArithmetic;
class LatexWriter;

// The calculator proper for N(t) = N0 · a^t. Reads the four field texts, solves for the first
// missing quantity and leaves the solution steps in the string output's step list. One instance
// per request; the growth is given as factor a (mode 0), rate r = a - 1 (mode 1) or percentage
// p = (a - 1) · 100 (mode 2).
class GrowthSolver {
public:
    // Index of each quantity in allInputs, which is also the order of the fields.
    enum Index { growthIndex = 0, initialValueIndex = 1, finalValueIndex = 2, timeIndex = 3 };

    // Uses the shared string output and fraction operations.
    GrowthSolver();
    GrowthSolver(FractionArithmetic& operation, LatexWriter& output);

    FractionArithmetic* operation;
    LatexWriter* output;
    // The Digits read, one per field; after a case ran, index 0 holds the factor a in every mode
    // and indices 1 and 3 hold N0 and t. Absent until the fields were read successfully.
    std::optional<std::vector<Digit>> allInputs;
    // The quantity solved for and its value as the user asked for it; absent until a case ran.
    std::optional<SolvedQuantity> solved;
    // The growth mode of the request. Until a case has run, index 0 holds the growth as typed,
    // which in modes 1 and 2 is a rate or a percentage rather than the factor.
    int growthMode = 0;
    bool isGrowthFactor = false;

    // Texts absent count as empty. Does not empty the step list (the dispatcher does).
    CalculationOutcome solveRequest(std::optional<std::string> text0, std::string id0,
                                    std::optional<std::string> text1, std::string id1,
                                    std::optional<std::string> text2, std::string id2,
                                    std::optional<std::string> text3, std::string id3, int mode);

    // Runs the case for the mode and the first missing quantity; nothing when none is missing or
    // the mode is unknown.
    void solveMissingQuantity(int mode);

    void solveForFactor();
    void solveForInitialValue();
    void solveForFinalValue();
    void solveForTime();
    void solveForRate();
    void solveForPercentage();
    void rateToFactor();
    void percentageToFactor();
    void percentageToFactorDecimal();

    // The growth curve of a, N0 and t at indices 0, 1 and 3: one chart step with one curve, or
    // none when the curve overflows or t is not finite. A rate or percentage that no case turned
    // into the factor (nothing was missing) is converted for the curve.
    std::vector<ChartStep> makeGrowthChartData() const;

private:
    // The root of q that is a: a real root of a negative q for an odd whole t.
    static double oddRoot(double q, double t);
    // The factor a by steps 1 to 6 of solving for it; the result steps differ per mode.
    double writeFactorSteps();
    double value(int index) const;
    std::string latex(int index) const;
    Digit quotientOf(const Digit& x, const Digit& y) const;
    Digit productOf(const Digit& x, const Digit& y) const;
    Digit sumOf(const Digit& x, const Digit& y) const;
    Digit powerOf(const Digit& d, double p) const;
    void step(const std::string& title, const std::string& latex);
};

} // namespace egd
