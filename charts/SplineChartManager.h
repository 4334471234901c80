#pragma once
#include "SplineChartTheme.h"

#include <chart/ChartData.h>

#include <QRectF>

#include <memory>
#include <vector>

namespace egd {

class SplineChartView;

// Builds spline chart views from chart data.
class SplineChartManager {
public:
    // A view with the given frame showing the data sets in one chart: the first data set's title,
    // one series and colour per data set (its own colour, else the theme's default series colour)
    // and the y axis "y". None for an empty list.
    static std::unique_ptr<SplineChartView>
    makeSplineChartView(const std::vector<std::shared_ptr<const CommonSplineChartData>>& dataSets,
                        QRectF frame, const SplineChartTheme& theme, bool animated = true);
};

} // namespace egd
