#include "NumberFormatter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>
#include <string_view>

namespace egd {
namespace {

// Large enough for the fixed form of any double (the smallest subnormal has 340 fraction
// digits after the point).
constexpr std::size_t kBufferSize = 512;

std::string shortest(double x, std::chars_format format) {
    char buffer[kBufferSize];
    auto [end, ec] = std::to_chars(buffer, buffer + kBufferSize, x, format);
    if (ec != std::errc())
        return {};
    return std::string(buffer, end);
}

// Adds one unit in the last place of a string of decimal digits; "999" becomes "1000".
void incrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// Half to even on the digit text: drops the digits from `keep` on and rounds the rest. Returns
// true when the carry lengthened the text ("999" kept to 2 becomes "100").
bool roundDigits(std::string& digits, std::size_t keep) {
    if (digits.size() <= keep)
        return false;
    const char first = digits[keep];
    const bool beyondHalf = digits.find_first_not_of('0', keep + 1) != std::string::npos;
    digits.resize(keep);
    const bool lastOdd = !digits.empty() && ((digits.back() - '0') % 2 == 1);
    if (first > '5' || (first == '5' && (beyondHalf || lastOdd)))
        incrementDigits(digits);
    return digits.size() > keep;
}

// Magnitudes a step writes positionally: above kLargestPositional the digits would claim more
// than the value holds; below 10^(4 - decimals) fewer than four significant digits survive.
constexpr double kLargestPositional = 1e12;
constexpr int kSignificantDigits = 4;
constexpr int kScientificDigits = 10;
// Every whole number below this is held exactly by a double.
constexpr double kExactIntegerLimit = 0x1.0p53;

} // namespace

std::string NumberFormatter::decimal(double x, int decimals) {
    if (std::isnan(x))
        return "NaN";
    if (std::isinf(x))
        return x > 0 ? "\\infty" : "-\\infty";
    if (decimals < 0)
        decimals = 0;

    std::string text = shortest(x, std::chars_format::fixed);
    bool negative = !text.empty() && text.front() == '-';
    std::string_view body(text);
    if (negative)
        body.remove_prefix(1);
    std::size_t point = body.find('.');
    std::string whole(body.substr(0, point));
    std::string fraction(point == std::string_view::npos ? std::string_view() : body.substr(point + 1));

    const auto keep = static_cast<std::size_t>(decimals);
    if (fraction.size() > keep) {
        std::string digits = whole + fraction;
        roundDigits(digits, whole.size() + keep);
        // The carry may have lengthened the whole part by one digit.
        whole = digits.substr(0, digits.size() - keep);
        fraction = digits.substr(digits.size() - keep);
    }
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();

    std::string result = whole.empty() ? "0" : whole;
    if (!fraction.empty())
        result += "." + fraction;
    // A value that rounds to nothing is written without a sign.
    if (negative && result.find_first_not_of("0.") != std::string::npos)
        result.insert(result.begin(), '-');
    return result;
}

std::string NumberFormatter::stepNumber(double x, int decimals) {
    if (!std::isfinite(x) || x == 0.0)
        return decimal(x, decimals);
    const double magnitude = std::fabs(x);
    const double smallest = std::pow(10.0, kSignificantDigits - std::max(decimals, 0));
    if (magnitude > kLargestPositional || magnitude < smallest)
        return scientific(x, kScientificDigits);
    return decimal(x, decimals);
}

std::string NumberFormatter::coefficient(double x, int decimals) {
    if (std::isfinite(x) && std::trunc(x) == x && std::fabs(x) < kExactIntegerLimit)
        return decimal(x, 0);
    return stepNumber(x, decimals);
}

bool NumberFormatter::isExactly(std::string_view text, double x) {
    if (!std::isfinite(x))
        return false;
    // "m \cdot 10^{k}" reads as the C form "mek".
    std::string plain(text);
    constexpr std::string_view power = " \\cdot 10^{";
    if (const std::size_t at = plain.find(power); at != std::string::npos) {
        if (plain.back() != '}')
            return false;
        plain.pop_back();
        plain.replace(at, power.size(), "e");
    }
    double value = 0.0;
    const char* first = plain.data();
    const char* last = plain.data() + plain.size();
    auto [end, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && end == last && value == x;
}

std::string NumberFormatter::scientific(double x, int significantDigits) {
    const std::string text = shortest(x, std::chars_format::scientific);
    const std::size_t e = text.find('e');
    if (e == std::string::npos)
        return text; // NaN and the infinities have no exponent
    const bool negative = text.front() == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (text[i] != '.')
            digits += text[i];
    int exponent = 0;
    const char* first = text.data() + e + 1;
    if (*first == '+')
        ++first;
    std::from_chars(first, text.data() + text.size(), exponent);

    if (roundDigits(digits, static_cast<std::size_t>(std::max(significantDigits, 1)))) {
        digits.pop_back(); // 9.99... became 10.0...: one place more before the point
        ++exponent;
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string mantissa = negative ? "-" : "";
    mantissa += digits.front();
    if (digits.size() > 1) {
        mantissa += '.';
        mantissa.append(digits, 1);
    }
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "literal" + temporary.
    mantissa += " \\cdot 10^{";
    mantissa += std::to_string(exponent);
    mantissa += '}';
    return mantissa;
}

std::string NumberFormatter::descriptionLatex(double x) {
    const std::string text = description(x);
    if (!std::isfinite(x) || text.find('e') == std::string::npos)
        return text;
    return scientific(x, std::numeric_limits<double>::max_digits10);
}

std::string NumberFormatter::positional(double x) {
    if (!std::isfinite(x))
        return {};
    return shortest(x, std::chars_format::fixed);
}

std::string NumberFormatter::description(double x) {
    if (std::isnan(x))
        return "nan";
    if (std::isinf(x))
        return x > 0 ? "inf" : "-inf";
    const double magnitude = std::fabs(x);
    if (magnitude != 0.0 && (magnitude < 1e-4 || magnitude > 0x1.0p54))
        return shortest(x, std::chars_format::scientific);
    std::string text = shortest(x, std::chars_format::fixed);
    if (text.find('.') == std::string::npos)
        text += ".0";
    return text;
}

std::string NumberFormatter::cFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    char small[256];
    int length = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    std::string result;
    if (length < 0) {
        va_end(again);
        return result;
    }
    if (static_cast<std::size_t>(length) < sizeof small) {
        result.assign(small, static_cast<std::size_t>(length));
    } else {
        result.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(result.data(), result.size(), format, again);
        result.resize(static_cast<std::size_t>(length));
    }
    va_end(again);
    return result;
}

} // namespace egd
