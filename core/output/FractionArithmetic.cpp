#include "FractionArithmetic.h"

#include "LatexWriter.h"

#include <cmath>
#include <cstdlib>

namespace egd {
namespace {

using Constants = std::vector<NaturalConstant>;

double product(const Constants& constants) {
    double value = 1.0;
    for (const NaturalConstant& c : constants)
        value *= c.value;
    return value;
}

// Removes one occurrence from `from` for each entry of `cancel`, so that π·π : π keeps one π.
Constants withoutOnce(Constants from, const Constants& cancel) {
    for (const NaturalConstant& c : cancel) {
        for (auto it = from.begin(); it != from.end(); ++it) {
            if (*it == c) {
                from.erase(it);
                break;
            }
        }
    }
    return from;
}

// Every occurrence of the entries of `remove` is dropped.
Constants withoutAll(const Constants& from, const Constants& remove) {
    Constants result;
    for (const NaturalConstant& c : from) {
        bool found = false;
        for (const NaturalConstant& r : remove)
            found = found || r == c;
        if (!found)
            result.push_back(c);
    }
    return result;
}

// From here on a double no longer holds every whole number, so a coefficient this large may
// already be rounded: 107^12 comes out as 2252191588960823324704768.
constexpr double kExactIntegerLimit = 0x1.0p53;

// Exact coefficients can overflow or underflow long before the value they stand for does
// (21^300 / 20^300), and they stop being exact at 2^53. Then the Digit becomes that plain value
// over 1, constants folded in. Returns true when it fell back. A sum may cancel to an exact 0,
// so only products, quotients and powers read a zero numerator as an underflow.
bool fallBackToPlainValue(Digit& result, double plainValue, bool zeroIsUnderflow = true) {
    const double z = result.z.value_or(0.0);
    const double n = result.n;
    const bool inexact = std::fabs(z) >= kExactIntegerLimit || std::fabs(n) >= kExactIntegerLimit;
    const bool broken = !std::isfinite(z) || !std::isfinite(n) || n == 0.0 || inexact ||
                        (zeroIsUnderflow && z == 0.0 && plainValue != 0.0);
    if (!broken || !std::isfinite(plainValue))
        return false;
    result.z = plainValue;
    result.n = 1.0;
    result.zConstants.clear();
    result.nConstants.clear();
    result.approximate = true;
    return true;
}

// A zero numerator makes the Digit 0/1 (true: nothing more to do); a negative denominator
// moves its sign up.
bool settleZeroAndSign(Digit& result) {
    if (*result.z == 0.0) {
        result.n = 1.0;
        return true;
    }
    if (result.n < 0) {
        result.z = -*result.z;
        result.n = -result.n;
    }
    return false;
}

bool inIntegerRange(double x) {
    return std::isfinite(x) && std::fabs(x) < 0x1.0p63;
}

} // namespace

std::optional<Digit> FractionArithmetic::addDigits(const Digit& a, const Digit& b) {
    if (!a.z || !b.z)
        return std::nullopt;
    if (a.zVariable != b.zVariable || a.powerOfZVariable != b.powerOfZVariable ||
        a.nVariable != b.nVariable || a.powerOfNVariable != b.powerOfNVariable)
        return std::nullopt;

    Digit x = a;
    Digit y = b;
    Digit sum = makeDigit(0.0, 1.0);
    sum.zVariable = a.zVariable;
    sum.powerOfZVariable = a.powerOfZVariable;

    const double u = *a.z;
    const double v = *b.z;
    if (u != 0.0 && v == 0.0) {
        sum.zConstants = a.zConstants;
        sum.nConstants = a.nConstants;
    } else if (u == 0.0 && v != 0.0) {
        sum.zConstants = b.zConstants;
        sum.nConstants = b.nConstants;
    } else {
        if (a.zConstants == b.zConstants) {
            sum.zConstants = a.zConstants;
        } else {
            x.z = *x.z * product(a.zConstants);
            y.z = *y.z * product(b.zConstants);
        }
        if (a.nConstants == b.nConstants) {
            sum.nConstants = a.nConstants;
        } else {
            x.n *= product(a.nConstants);
            y.n *= product(b.nConstants);
        }
    }

    if (x.n != y.n) {
        const double common = x.n * y.n;
        x.z = *x.z * y.n;
        y.z = *y.z * x.n;
        x.n = common;
    }
    sum.z = *y.z + *x.z;
    sum.n = x.n;
    sum.approximate = a.approximate || b.approximate;

    fallBackToPlainValue(sum, *digitValue(a) + *digitValue(b), false);
    if (*sum.z != 0.0 && sum.n < 0) {
        sum.z = -*sum.z;
        sum.n = -sum.n;
    }
    if (*sum.z == 0.0)
        sum.n = 1.0;
    return sum;
}

std::optional<Digit> FractionArithmetic::multiplyDigits(const Digit& a, const Digit& b) {
    if (!a.z || !b.z)
        return std::nullopt;
    Digit result = makeDigit(*b.z * *a.z, a.n * b.n);
    result.approximate = a.approximate || b.approximate;

    auto combine = [](const std::string& nameA, double powerA, const std::string& nameB, double powerB,
                      std::string& name, double& power) {
        if (nameA.empty() && nameB.empty())
            return;
        if (nameA == nameB) {
            name = nameA;
            power = powerA + powerB;
        } else {
            name = nameA + nameB;
            power = 1.0;
        }
    };
    combine(a.zVariable, a.powerOfZVariable, b.zVariable, b.powerOfZVariable, result.zVariable,
            result.powerOfZVariable);
    combine(a.nVariable, a.powerOfNVariable, b.nVariable, b.powerOfNVariable, result.nVariable,
            result.powerOfNVariable);

    const bool fellBack = fallBackToPlainValue(result, *digitValue(a) * *digitValue(b));
    if (settleZeroAndSign(result))
        return result;
    // Denominator constants count as much as numerator ones: 3/e times 2 is 6/e, not 6.
    if (!fellBack) {
        result.zConstants = a.zConstants;
        result.zConstants.insert(result.zConstants.end(), b.zConstants.begin(), b.zConstants.end());
        result.nConstants = a.nConstants;
        result.nConstants.insert(result.nConstants.end(), b.nConstants.begin(), b.nConstants.end());
    }
    if (auto reduced = cancelDown(result))
        return reduced->digit;
    return result;
}

std::optional<Digit> FractionArithmetic::divideDigits(const Digit& a, const Digit& b, FractionMode mode) {
    if (!a.z || !b.z)
        return std::nullopt;
    const double e = *a.z;
    const double f = *b.z;
    const double g = a.n;
    const double h = b.n;

    Digit result = makeDigit(0.0, 1.0);
    result.approximate = a.approximate || b.approximate || mode == FractionMode::decimal;
    if (mode == FractionMode::decimal) {
        result.z = e / f;
    } else if (std::fmod(e, f) == 0.0 && std::fmod(g, h) == 0.0) {
        result.z = e / f;
        result.n = g / h;
    } else {
        result.z = e * h;
        result.n = f * g;
    }

    const bool fellBack = fallBackToPlainValue(result, *digitValue(a) / *digitValue(b));
    if (settleZeroAndSign(result))
        return result;
    const bool anyConstants =
        !a.zConstants.empty() || !a.nConstants.empty() || !b.zConstants.empty() || !b.nConstants.empty();
    if (anyConstants && !fellBack) {
        result.zConstants = withoutOnce(a.zConstants, b.zConstants);
        Constants up = withoutOnce(b.nConstants, a.nConstants);
        result.zConstants.insert(result.zConstants.end(), up.begin(), up.end());
        result.nConstants = withoutOnce(b.zConstants, a.zConstants);
        Constants down = withoutOnce(a.nConstants, b.nConstants);
        result.nConstants.insert(result.nConstants.end(), down.begin(), down.end());
    }
    if (auto reduced = cancelDown(result))
        return reduced->digit;
    return result;
}

std::optional<CancelDownResult> FractionArithmetic::cancelDown(const Digit& d) {
    if (!d.z || !inIntegerRange(*d.z) || !inIntegerRange(d.n))
        return std::nullopt;
    const auto z = static_cast<std::int64_t>(*d.z);
    const auto n = static_cast<std::int64_t>(d.n);

    std::int64_t x = n;
    std::int64_t y = z;
    while (y != 0) {
        const std::int64_t r = x % y;
        x = y;
        y = r;
    }
    // Both sides below 1 in magnitude give no common divisor; dividing by zero is never an option.
    const std::int64_t divisor = x == 0 ? 1 : std::llabs(x);
    const double g = static_cast<double>(divisor);
    const double s = d.n / g < 0 ? -1.0 : 1.0;
    const std::int64_t k = divisor * static_cast<std::int64_t>(s);

    Constants common;
    if (!d.zConstants.empty() && d.zConstants == d.nConstants)
        common.push_back(d.zConstants.front());
    if (std::llabs(k) <= 1 && common.empty())
        return std::nullopt;

    CancelDownResult result{d, {}, k};
    result.digit.z = *d.z / g * s;
    result.digit.n = d.n / g * s;
    result.digit.zConstants = withoutAll(d.zConstants, common);
    result.digit.nConstants = withoutAll(d.nConstants, common);

    std::string latex = LatexWriter::fractionDivisionLatex(d, common, static_cast<double>(k)) + " =  " +
                        LatexWriter::digitLatex(result.digit, "", std::nullopt, false, false, 10);
    // The text is never used as a format string; only an escaped percent sign is undone.
    std::string unescaped;
    unescaped.reserve(latex.size());
    for (std::size_t i = 0; i < latex.size(); ++i) {
        unescaped += latex[i];
        if (latex[i] == '%' && i + 1 < latex.size() && latex[i + 1] == '%')
            ++i;
    }
    result.latex = std::move(unescaped);
    return result;
}

std::optional<Digit> FractionArithmetic::powerOfDigit(const Digit& d, double p) {
    if (!d.z)
        return std::nullopt;
    Digit result = d;
    double z = *d.z;
    double n = d.n;
    // π and e are raised with their coefficient: (2π)^p, not 2^p·π.
    if (!d.zConstants.empty() || !d.nConstants.empty()) {
        z *= product(d.zConstants);
        n *= product(d.nConstants);
        result.zConstants.clear();
        result.nConstants.clear();
    }
    result.z = std::pow(z, p);
    result.n = std::pow(n, p);
    // Only a whole power of exact whole numbers is exact; π and e are never.
    if (std::trunc(p) != p || !d.zConstants.empty() || !d.nConstants.empty())
        result.approximate = true;
    fallBackToPlainValue(result, std::pow(*digitValue(d), p));
    return result;
}

} // namespace egd
