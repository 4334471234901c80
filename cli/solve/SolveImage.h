#pragma once
// `egd solve --image FILE.png` and `--pdf FILE.pdf`: the share image and the printed solution,
// drawn headless. The Qt part of the tool sets the writers when it is built; without it the
// options are refused.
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

namespace egd::cli {

// `egd solve --pdf FILE.pdf`: the whole solution as a paged PDF, with its words in `language`.
using SolvePdfWriter = int (*)(const CalculationOutcome& outcome, const std::string& path,
                               const std::string& language);

inline SolvePdfWriter& solvePdfWriter() {
    static SolvePdfWriter writer = nullptr;
    return writer;
}

} // namespace egd::cli
