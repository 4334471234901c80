#pragma once
#include "solver/CalculationOutcome.h"
#include "solver/CalculationRequest.h"

#include <array>
#include <string>

namespace egd {

// The error code (and message key) of a request for the growth with t = 0: every growth or none
// fits then, so there is no answer; the t field is named.
inline constexpr const char* growthUndeterminedAtTimeZero = "growthUndeterminedAtTimeZero";

// Solves N(t) = N0 · a^t for the first empty field of the request: the input steps and the
// solution steps, the first step's LaTeX and the growth chart, or an input error with the
// offending field ids. A pure function of the request; any number may run at once.
CalculationOutcome solve(const CalculationRequest& request);

// The one-line formula of the "Your Input" step for the first empty text (no characters) and
// the mode, with the placeholders %0 to %3 for the given values; empty when no text is empty
// or the mode names no mode.
std::string summaryTemplate(GrowthMode mode, const std::array<std::string, 4>& texts);

} // namespace egd
