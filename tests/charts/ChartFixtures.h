/*
 * Builds chart inputs shared by the chart tests: a sampled exponential curve with optional frame
 * ratio and colour, and a chart step holding it.
 */
#pragma once
#include <chart/ChartData.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace egd::test {

// A growth curve sampled every 0.1 below t, as the solver hands it over.
inline std::shared_ptr<CommonSplineChartData> growthCurve(double a, double n0, double t,
                                                          double frameRatio = 1.0,
                                                          std::optional<std::string> color = std::nullopt) {
    auto data = std::make_shared<CommonSplineChartData>();
    data->dataName = "Result";
    data->frameRatio = frameRatio;
    data->chartColorHexCode = std::move(color);
    // Samples x = 0, 0.1, … while below t, with y = n0 · a^x. t = 5 gives 50 points, since 50 ·
    // 0.1 evaluates to 5.0; the last point is at x = 4.9.
    for (int i = 0; i * 0.1 < t; ++i) {
        const double x = i * 0.1;
        data->dataSet.push_back({x, std::pow(a, x) * n0});
    }
    return data;
}

inline ChartStep stepOf(std::shared_ptr<CommonSplineChartData> data) {
    return ChartStep{std::move(data)};
}

} // namespace egd::test
