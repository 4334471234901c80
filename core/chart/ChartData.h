#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace egd {

// The kinds of chart data, in this order. Only commonSpline is produced and drawn.
enum class ChartDataType {
    line,
    unitCircle,
    trigonometric,
    commonSpline,
    histogram,
    distributionFunction,
    bernoulliDistributionTree,
};

// Base of all chart data.
struct ChartData {
    virtual ~ChartData() = default;
    virtual ChartDataType chartDataType() const = 0;

    double frameRatio = 1.0; // width / height of the area the chart is drawn in
};

using ChartPoint = std::array<double, 2>; // [x, y]

// One curve given as points in increasing x, drawn as a smooth line.
struct CommonSplineChartData final : ChartData {
    ChartDataType chartDataType() const override { return ChartDataType::commonSpline; }

    std::string chartTitle;
    std::string dataName;
    std::optional<std::string> chartColorHexCode; // "#rrggbb", lower case; none: the chart's default
    std::vector<ChartPoint> dataSet;
};

// Data sets drawn together in one chart. Created by the solver, then only read.
using ChartStep = std::vector<std::shared_ptr<const ChartData>>;

} // namespace egd
