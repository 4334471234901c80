#pragma once
#include "number/Digit.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace egd {

// Writes numbers and Digits as LaTeX and cleans step texts. Pure functions only.
class LatexWriter {
public:
    LatexWriter() = delete;

    // A Digit as LaTeX: sign, numerator and denominator with their constants, the variable,
    // optional brackets (absent: only around a leading "-") and a unit. Numbers are written by
    // NumberFormatter::coefficient (NumberFormatter::stepNumber for an approximate Digit); only a
    // true 0 (sign not kept) or infinity becomes its symbol. A fraction is written only with
    // exact sides; otherwise the quotient is written instead.
    // A Digit without z is written " ? ", like an unknown in the input step.
    static std::string digitLatex(const Digit& digit, const std::string& unit, std::optional<bool> brackets,
                                  bool forceFraction, bool keepSign, int decimals);

    // A Digit as typed: `numerator` and `denominator` are the number texts of its two sides as
    // the user typed them (constants and variable taken out), written with their signs and all
    // their digits, without brackets: "1234567890123" stays as it is, "0.50" keeps its zero.
    static std::string typedDigitLatex(const Digit& digit, std::string_view numerator,
                                       std::string_view denominator);

    // A float with constants and a variable; a negative value is bracketed unless bareNegative.
    // With allowInfinity only a true infinity is written \infty and a finite value beyond 1e12
    // in scientific notation; without it such a value keeps all its positional digits.
    static std::string numberLatex(const std::string& unit, const std::vector<NaturalConstant>& constants,
                                   const std::string& variable, int decimals, bool allowInfinity,
                                   bool bareNegative, double x);

    // A power's base as written, bracketed when a superscript on it would be read as the power
    // of a part only: a fraction, a product with a constant, a negative or scientific number.
    static std::string powerBaseLatex(const std::string& base);

    // The variable part of a Digit, absent when it has none.
    static std::optional<std::string> variableLatex(const Digit& digit);

    // \frac{z : x}{n : x} followed by the variable: both sides divided by x.
    static std::string fractionDivisionLatex(const Digit& digit,
                                             const std::vector<NaturalConstant>& constants, double x);

    // The digit shown as its expansion by `factor` read backwards; absent when factor < 2.
    static std::optional<std::string> fractionExpansionLatex(const Digit& digit, int factor);

    // Normalises a step's LaTeX for display and storage: blanks, brackets as \left( \right),
    // signs, a trailing ".0", "*" as \cdot. Idempotent except that each \color gains one "\;".
    static std::string cleanLatex(std::string_view text);
};

} // namespace egd
