/*
 * Samples the growth curve by stepping x from 0 in equal steps chosen from t, evaluating a^x · N0
 * at each step, and returns the points or none when the curve cannot be charted.
 */
#include "GrowthCurveSampling.h"

#include <algorithm>
#include <cmath>

namespace egd::GrowthCurveSampling {

double stepFor(double t) {
    // With t = 5000 the step is 0.5, so the curve ends after 10000 samples; with t = 1000 it stays
    // 0.1.
    return t > kFixedStepEnd ? t / kMaxPoints : kStep;
}

std::optional<std::vector<ChartPoint>> sample(double a, double n0, double t) {
    if (!std::isfinite(t))
        return std::nullopt;
    const double step = stepFor(t);
    std::vector<ChartPoint> points;
    if (t > 0)
        points.reserve(static_cast<std::size_t>(std::min(t / step + 1.0, double(kMaxPoints))));
    // The counter bound keeps the count at kMaxPoints even where i · step rounds below t.
    double x = 0.0;
    // i counts samples taken, including the NaN ones that are dropped, so it bounds the loop and
    // not the number of points kept.
    for (int i = 0; x < t && i < kMaxPoints;) {
        const double y = std::pow(a, x) * n0;
        if (std::isinf(y) && y > 0)
            return std::nullopt;
        const double sampleX = x;
        ++i;
        x = i * step;
        if (!std::isnan(y))
            points.push_back({sampleX, y});
    }
    return points;
}

} // namespace egd::GrowthCurveSampling
