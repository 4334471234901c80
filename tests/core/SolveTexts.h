#pragma once
// Runs one calculation from four field texts, as the calculate screen sends them.
#include "solver/Solve.h"

#include <array>
#include <string>

namespace egd::test {

// The app's field identifiers, in field order: growth, N0, N(t), t.
inline const std::array<std::string, 4> kFieldIds = {"arpTextField", "n0TextField", "nTTextField",
                                                     "tTextField"};

inline CalculationRequest requestFor(GrowthMode mode, const std::array<std::string, 4>& texts) {
    CalculationRequest request;
    request.mode = mode;
    for (std::size_t i = 0; i < texts.size(); ++i)
        request.fields[i] = CalculationField{texts[i], kFieldIds[i]};
    return request;
}

inline CalculationOutcome solveTexts(GrowthMode mode, const std::array<std::string, 4>& texts) {
    return solve(requestFor(mode, texts));
}

} // namespace egd::test
