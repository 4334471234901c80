#include "NumberFormatter.h"

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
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
        const char first = fraction[keep];
        bool beyondHalf = fraction.find_first_not_of('0', keep + 1) != std::string::npos;
        std::string digits = whole + fraction.substr(0, keep);
        bool lastOdd = !digits.empty() && ((digits.back() - '0') % 2 == 1);
        bool up = first > '5' || (first == '5' && (beyondHalf || lastOdd));
        if (up)
            incrementDigits(digits);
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
