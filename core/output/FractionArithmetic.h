#pragma once
#include "number/Digit.h"
#include "output/CancelDownResult.h"

#include <optional>

namespace egd {

// Exact arithmetic on Digits, fraction by fraction, carrying π and e along symbolically.
// Operands are never changed. One instance is shared by the whole process (shared()).
class FractionArithmetic {
public:
    static FractionArithmetic& shared();

    // Fraction mode: quotients stay fractions instead of becoming plain decimals.
    bool withFraction = false;

    // The sum over a common denominator, not reduced; none for unlike terms or an absent z.
    std::optional<Digit> addDigits(const Digit& a, const Digit& b) const;
    // The product in lowest terms; none when a z is absent.
    std::optional<Digit> multiplyDigits(const Digit& a, const Digit& b) const;
    // The quotient a : b in lowest terms; none when a z is absent.
    std::optional<Digit> divideDigits(const Digit& a, const Digit& b) const;
    // None when d is already in lowest terms (or cannot be reduced).
    std::optional<CancelDownResult> cancelDown(const Digit& d) const;
    // d raised to p with its constants folded into the coefficients first, so 2π raised to p
    // is (2π)^p; none when d.z is absent.
    std::optional<Digit> powerOfDigit(const Digit& d, double p) const;
};

} // namespace egd
