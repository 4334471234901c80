/*
 * Sizes and builds the chart view for one chart step. frameRatio cleans up the first data set's
 * ratio. rowHeight and chartFrame derive the row and the inset rectangle from a reference width.
 * makeChartView passes the step's data, cast to spline data, to SplineChartManager inside that
 * rectangle, but only after chartFrame has accepted the step.
 */
#include "ChartManager.h"

#include "SplineChartManager.h"
#include "SplineChartView.h"

#include <cmath>

namespace egd {

namespace {

// A step is drawable only when it is non-empty and every entry is non-null commonSpline data; one
// null or other entry rejects the whole step.
bool drawable(const ChartStep& step) {
    if (step.empty())
        return false;
    for (const auto& data : step) {
        if (!data || data->chartDataType() != ChartDataType::commonSpline)
            return false;
    }
    return true;
}

} // namespace

double ChartManager::frameRatio(const ChartStep& step) {
    if (step.empty() || !step.front())
        return 1.0;
    const double ratio = step.front()->frameRatio;
    return std::isfinite(ratio) && ratio > 0 ? ratio : 1.0;
}

qreal ChartManager::rowHeight(const ChartStep& step, qreal referenceWidth) {
    if (step.empty())
        return 0;
    return referenceWidth / frameRatio(step);
}

std::optional<QRectF> ChartManager::chartFrame(const ChartStep& step, qreal referenceWidth) {
    if (!drawable(step))
        return std::nullopt;
    const double r = frameRatio(step);
    const qreal w = referenceWidth;
    // Example: w = 400 and r = 2 give a 200-high row and the rectangle (20, 10, 360, 180).
    return QRectF(0.05 * w, 0.05 * w / r, 0.9 * w, 0.9 * w / r);
}

std::unique_ptr<SplineChartView> ChartManager::makeChartView(const ChartStep& step, qreal referenceWidth,
                                                             const SplineChartTheme& theme, bool animated) {
    const auto frame = chartFrame(step, referenceWidth);
    if (!frame)
        return nullptr;
    std::vector<std::shared_ptr<const CommonSplineChartData>> dataSets;
    for (const auto& data : step)
        dataSets.push_back(std::static_pointer_cast<const CommonSplineChartData>(data));
    return SplineChartManager::makeSplineChartView(dataSets, *frame, theme, animated);
}

} // namespace egd
