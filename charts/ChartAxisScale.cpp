#include "ChartAxisScale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace egd {

namespace {

constexpr int maxTicks = 60;

} // namespace

ChartAxisScale ChartAxisScale::fit(double minimum, double maximum, int tickCount, bool widen) {
    ChartAxisScale scale;
    if (!(minimum <= maximum) || !std::isfinite(minimum) || !std::isfinite(maximum)) {
        minimum = 0.0;
        maximum = 1.0;
    } else if (minimum == maximum) {
        // A single value sits in the middle of the axis.
        const double pad = std::fabs(minimum) > 1e-290 ? std::fabs(minimum) * 0.5 : 1.0;
        minimum -= pad;
        maximum += pad;
    }
    tickCount = std::clamp(tickCount, 1, maxTicks / 2);

    // Long double keeps the span finite when the data spans most of the double range.
    const long double rough = (static_cast<long double>(maximum) - minimum) / tickCount;
    const long double magnitude = std::pow(10.0L, std::floor(std::log10(rough)));
    long double step = 10 * magnitude;
    for (long double multiple : std::array<long double, 4>{1, 2, 2.5, 5}) {
        if (multiple * magnitude >= rough * (1 - 1e-12L)) { // powers of ten are inexact
            step = multiple * magnitude;
            break;
        }
    }

    // The slack keeps a bound that is a whole step (up to rounding) from getting one more step.
    constexpr long double slack = 1e-9L;
    const long double first =
        widen ? std::floor(minimum / step + slack) * step : std::ceil(minimum / step - slack) * step;
    const long double last =
        widen ? std::ceil(maximum / step - slack) * step : std::floor(maximum / step + slack) * step;
    constexpr long double top = std::numeric_limits<double>::max();
    scale.min = widen ? static_cast<double>(std::max(first, -top)) : minimum;
    scale.max = widen ? static_cast<double>(std::min(last, top)) : maximum;
    scale.interval = static_cast<double>(step);

    for (int i = 0; i <= maxTicks; ++i) {
        const long double tick = first + i * step;
        if (tick > last + step * slack)
            break;
        if (tick < -top || tick > top)
            continue;
        // A tick at zero can come out as a rounding residue such as 1e-17.
        const long double snapped = std::abs(tick) < step * slack ? 0.0L : tick;
        scale.ticks.push_back(static_cast<double>(snapped));
    }
    return scale;
}

} // namespace egd
