#pragma once
// `egd solve --image FILE.png`: the share image of the solution, drawn headless. The Qt part of
// the tool sets the writer when it is built; without it the option is refused.
#include "solver/CalculationOutcome.h"
#include "text/TextCatalogue.h"

#include <string>

namespace egd::cli {

// Writes the image of a solved calculation, its header and footer in the language of `texts`;
// returns an exit code and reports its own errors.
using SolveImageWriter = int (*)(const CalculationOutcome& outcome, const std::string& path, bool dark,
                                 const TextCatalogue& texts);

inline SolveImageWriter& solveImageWriter() {
    static SolveImageWriter writer = nullptr;
    return writer;
}

} // namespace egd::cli
