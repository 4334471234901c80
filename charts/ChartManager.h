#pragma once
#include "SplineChartTheme.h"

#include <chart/ChartData.h>

#include <QRectF>

#include <memory>
#include <optional>

namespace egd {

class SplineChartView;

// Turns a chart step into a chart view of the right size for its row of the solution screen.
// The row is W / r high for a reference width W and the step's frame ratio r; the chart sits in
// it with a margin of 5 % of the width at the sides and 5 % of the row height above and below.
class ChartManager {
public:
    // r of the step's first data set; 1 when it is not a positive finite number (the row height
    // divides by it).
    static double frameRatio(const ChartStep& step);
    // The row height for the step; 0 for an empty step.
    static qreal rowHeight(const ChartStep& step, qreal referenceWidth);
    // The chart view's rectangle inside the row; none when the step has no view.
    static std::optional<QRectF> chartFrame(const ChartStep& step, qreal referenceWidth);
    // The chart view of the step, or none for an empty step or one with data other than splines.
    static std::unique_ptr<SplineChartView> makeChartView(const ChartStep& step, qreal referenceWidth,
                                                          const SplineChartTheme& theme,
                                                          bool animated = true);
};

} // namespace egd
