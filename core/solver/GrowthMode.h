#pragma once
#include <optional>

namespace egd {

// How the growth field is meant: the factor a, the rate r (a = 1 + r) or the percentage p
// (a = 1 + p/100). The values are the mode numbers of the command line and of stored history
// records.
enum class GrowthMode { factor = 0, rate = 1, percentage = 2 };

// The mode of a stored or typed mode number; none for a number that names no mode.
constexpr std::optional<GrowthMode> growthModeFromNumber(int number) {
    if (number < 0 || number > 2)
        return std::nullopt;
    return static_cast<GrowthMode>(number);
}

constexpr int growthModeNumber(GrowthMode mode) {
    return static_cast<int>(mode);
}

} // namespace egd
