#pragma once
#include "NaturalConstant.h"

#include <optional>
#include <string>
#include <vector>

namespace egd {

// A number as a fraction z/n whose sides may be multiplied by natural constants and carry one
// variable with a power. An absent z marks a quantity that was not given.
// Digits are values; code that changes a Digit "in place" works on a reference into its list.
struct Digit {
    std::optional<double> z;
    double n = 1.0;
    std::vector<NaturalConstant> zConstants;
    std::vector<NaturalConstant> nConstants;
    std::string zVariable;
    std::string nVariable;
    double powerOfZVariable = 0.0; // 1 for a plain variable, 0 when there is none
    double powerOfNVariable = 0.0;
    // z and n stand for a rounded value (floating-point arithmetic, or exact arithmetic that left
    // the range of exact whole numbers): their whole-number digits are not all to be trusted.
    bool approximate = false;
};

// A computed value over 1, marked approximate.
Digit approximateDigit(double value);

Digit makeDigit(std::optional<double> z, double n);

// z/n, then times each numerator constant and divided by each denominator constant, in list
// order. Absent when z is absent; variables never enter the value.
std::optional<double> digitValue(const Digit& digit);

} // namespace egd
