#pragma once
#include "ChartData.h"

#include <optional>
#include <vector>

namespace egd {

// Sampling of the growth curve y = a^x · N0 for 0 <= x < t.
namespace GrowthCurveSampling {

inline constexpr double kStep = 0.1;            // sample step of curves up to kFixedStepEnd
inline constexpr double kFixedStepEnd = 1000.0; // beyond this t the step widens
inline constexpr int kMaxPoints = 10000;        // no curve has more points than this

// The step used for a curve that ends before t: 0.1 up to t = 1000, then t / 10000 so that a
// long curve keeps its shape with a bounded number of points.
double stepFor(double t);

// The points [x, y] with x = i · step (a product, so the x values do not drift) and x < t;
// t itself is never a sample. Points whose y is not a number are left out, -infinity stays.
// None when the curve has no chart: some sample overflows to +infinity, or t is not finite
// (a t of infinity or NaN comes from a solved time with a = 1 or a non-positive quotient).
std::optional<std::vector<ChartPoint>> sample(double a, double n0, double t);

} // namespace GrowthCurveSampling
} // namespace egd
