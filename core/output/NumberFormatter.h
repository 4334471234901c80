#pragma once
#include <string>
#include <string_view>

namespace egd {

// The number texts of the solution steps. Every form starts from the shortest decimal digits
// that read back as the same double, so a typed 0.1 is never shown as 0.1000000000000000055.
class NumberFormatter {
public:
    // At most `decimals` fraction digits, rounded half to even on the shortest decimal text,
    // trailing zeros dropped, no grouping, "." as the mark: 1/3 -> 0.3333333333 at 10.
    // A value that rounds to zero is "0"; NaN is "NaN"; infinities are "\infty" and "-\infty".
    static std::string decimal(double x, int decimals);

    // A number as a solution step writes it: decimal() while that keeps at least four
    // significant digits and the magnitude is at most 1e12; beyond, scientific() with ten
    // significant digits, so a step never rests on a rounded-away or collapsed value.
    // 0, NaN and the infinities as decimal() writes them.
    static std::string stepNumber(double x, int decimals);

    // A numerator or denominator as a fraction writes it: whole numbers below 2^53, which a
    // double holds exactly, with all their digits (237378075497150, not 2.373780755 \cdot
    // 10^{14}); any other value as stepNumber() writes it.
    static std::string coefficient(double x, int decimals);

    // True when a text as stepNumber() or coefficient() writes it ("0.25", "1.2345 \cdot
    // 10^{-10}") stands for exactly x, so a fraction built from it is not a rounded one.
    static bool isExactly(std::string_view text, double x);

    // Scientific notation as LaTeX, "4.170261934 \cdot 10^{14}": the shortest round-trip digits
    // rounded half to even to at most `significantDigits`, trailing zeros dropped. Finite x only.
    static std::string scientific(double x, int significantDigits);

    // description() with an exponent written as LaTeX (1e-05 becomes 1 \cdot 10^{-5}), so that
    // no reader takes the "e" for Euler's number.
    static std::string descriptionLatex(double x);

    // The shortest round-trip digits in positional notation, never an exponent, whole numbers
    // without a point: 1.5, 2, 0.00001, -1234567. Empty for NaN and infinities.
    static std::string positional(double x);

    // The default textual form of a float: shortest round-trip digits, whole numbers keep ".0"
    // (2.0, 0.5, 14.206699082890461); exponent form beyond 2^54 and below 1e-4 (1e+16, 1e-05);
    // "inf", "-inf", "nan" for the special values.
    static std::string description(double x);

    // printf with the given format and arguments; an over-long result is never truncated.
    static std::string cFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
};

} // namespace egd
