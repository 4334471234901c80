#pragma once
#include "number/FormatMode.h"

#include <string>
#include <vector>

namespace egd {

// How InputReader::readInput reads the fields and which input steps it writes. The defaults are
// those of the growth calculator, except the format and the required count it sets per request.
struct InputReadOptions {
    // Tags that name the fields in errors instead of their identifiers; none: the identifiers.
    std::vector<int> tags;
    // The input step's template ("%0" to "%3" stand for the fields) in formula mode.
    std::vector<std::string> inputFormat;
    FormatMode formatMode = FormatMode::formula;
    bool writeSteps = true;
    // Once one field holds a fraction, every field is read and expanded as one.
    bool allFractionsIfAnyOccurs = false;
    // Decimals are expanded into whole-number fractions even without a fraction anywhere.
    bool decimalEliminationForced = false;
    // How many fields must be filled; allRequired asks for every field. Fields named in
    // mandatoryIds replace both rules when given.
    int requiredCount = 0;
    bool allRequired = false;
    std::vector<std::string> mandatoryIds;
};

} // namespace egd
