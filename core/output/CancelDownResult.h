#pragma once
#include "number/Digit.h"

#include <cstdint>
#include <string>

namespace egd {

// A fraction reduced to lowest terms, the LaTeX that shows the reduction and the signed
// divisor used (negative when the denominator's sign moved to the numerator).
struct CancelDownResult {
    Digit digit;
    std::string latex;
    std::int64_t divisor = 1;
};

} // namespace egd
