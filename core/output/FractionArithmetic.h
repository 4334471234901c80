#pragma once
#include "number/Digit.h"
#include "output/CancelDownResult.h"
#include "output/FractionMode.h"

#include <optional>

namespace egd {

// Exact arithmetic on Digits, fraction by fraction, carrying π and e along symbolically.
// Pure functions: operands are never changed.
class FractionArithmetic {
public:
    FractionArithmetic() = delete;

    // The sum over a common denominator, not reduced; none for unlike terms or an absent z.
    static std::optional<Digit> addDigits(const Digit& a, const Digit& b);
    // The product in lowest terms; none when a z is absent.
    static std::optional<Digit> multiplyDigits(const Digit& a, const Digit& b);
    // The quotient a : b in lowest terms; none when a z is absent. In decimal mode the quotient
    // of the numerators becomes a plain value over 1.
    static std::optional<Digit> divideDigits(const Digit& a, const Digit& b, FractionMode mode);
    // None when d is already in lowest terms (or cannot be reduced).
    static std::optional<CancelDownResult> cancelDown(const Digit& d);
    // d raised to p with its constants folded into the coefficients first, so 2π raised to p
    // is (2π)^p; none when d.z is absent.
    static std::optional<Digit> powerOfDigit(const Digit& d, double p);
};

} // namespace egd
