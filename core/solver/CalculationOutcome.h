#pragma once
#include "chart/ChartData.h"
#include "output/SolutionStep.h"

#include <optional>
#include <string>
#include <vector>

namespace egd {

// What one calculation request returns: an input error (code and offending field ids), or the
// solution steps, the first step's LaTeX and the chart steps.
struct CalculationOutcome {
    std::optional<std::string> errorCode;
    std::optional<std::vector<std::string>> errorIds;
    std::optional<std::vector<SolutionStep>> solutionSteps;
    std::optional<std::string> latexString;
    std::optional<std::vector<ChartStep>> chartSteps;

    bool succeeded() const { return !errorCode.has_value(); }
};

} // namespace egd
