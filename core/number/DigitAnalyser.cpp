#include "DigitAnalyser.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace egd {
namespace {

// The number of fraction digits of a number text, when its fraction part reads as a whole
// number (an optional sign and digits that fit a 64-bit integer); 0 otherwise.
int countingPlaces(std::string_view text) {
    const std::size_t point = text.rfind('.');
    if (point == std::string_view::npos)
        return 0;
    std::string_view fraction = text.substr(point + 1);
    std::string_view digits = fraction;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-'))
        digits.remove_prefix(1);
    if (digits.empty())
        return 0;
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size())
        return 0;
    return static_cast<int>(fraction.size());
}

} // namespace

int DigitAnalyser::countDecimalPlaces(std::string_view a, std::string_view b) {
    return std::max(countingPlaces(a), countingPlaces(b));
}

} // namespace egd
