/*
 * Holds the in-progress flag as a single file-scope bool that every caller shares.
 */
#include "CalculationInProgress.h"

namespace egd {

namespace {
bool calculating = false;
}

bool isCalculating() {
    return calculating;
}
void setCalculating(bool value) {
    calculating = value;
}

} // namespace egd
