/*
 * Builds Digits and evaluates them; digitValue folds z, n and the constant lists into one double.
 */
#include "Digit.h"

namespace egd {

Digit makeDigit(std::optional<double> z, double n) {
    Digit d;
    d.z = z;
    d.n = n;
    return d;
}

Digit approximateDigit(double value) {
    Digit d = makeDigit(value, 1.0);
    d.approximate = true;
    return d;
}

std::optional<double> digitValue(const Digit& digit) {
    if (!digit.z)
        return std::nullopt;
    // With z = 2, n = 4 and π in zConstants the value is 0.5 · π.
    double v = *digit.z / digit.n;
    for (const auto& c : digit.zConstants)
        v *= c.value;
    for (const auto& c : digit.nConstants)
        v /= c.value;
    return v;
}

} // namespace egd
