#pragma once
#include "CalculationOutcome.h"

#include <array>
#include <optional>
#include <string>

namespace egd {

// The entry point of one calculation request: empties the shared step list and solves the four
// field texts with a fresh calculator. Holds no state; make one per request.
class Calculator {
public:
    // The texts are the field texts (absent counts as empty) with their field identifiers, in the
    // order growth, N0, N(t), t; mode is 0 (factor a), 1 (rate r) or 2 (percentage p).
    CalculationOutcome runCalculation(std::optional<std::string> text0, std::string id0,
                                      std::optional<std::string> text1, std::string id1,
                                      std::optional<std::string> text2, std::string id2,
                                      std::optional<std::string> text3, std::string id3, int mode);

    // The one-line formula of the "Your Input" step for the first empty text (no characters) and
    // the mode, with the placeholders %0 to %3 for the given values; empty when no text is empty
    // or the mode is unknown.
    static std::string summaryTemplate(int mode, const std::array<std::string, 4>& texts);
};

} // namespace egd
