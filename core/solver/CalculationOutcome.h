#pragma once
#include "chart/ChartData.h"
#include "output/SolutionStep.h"

#include <optional>
#include <string>
#include <vector>

namespace egd {

// The quantity a request solved for, named as the user asked for it ("a", "r", "p", "N0", "N(t)",
// "t"), and its value: for a missing rate the rate, not the factor.
struct SolvedQuantity {
    std::string symbol;
    double value = 0.0;
    std::string latex; // the value as the result step writes it (a negative one unbracketed)
};

// What one calculation request returns: an input error (code and offending field ids), or the
// solution steps, the first step's LaTeX and the chart steps.
struct CalculationOutcome {
    std::optional<std::string> errorCode;
    std::optional<std::vector<std::string>> errorIds;
    std::optional<std::vector<SolutionStep>> solutionSteps;
    std::optional<std::string> latexString;
    std::optional<std::vector<ChartStep>> chartSteps;
    std::optional<SolvedQuantity> solved; // absent on an input error and when nothing was missing

    bool succeeded() const { return !errorCode.has_value(); }
};

} // namespace egd
