#pragma once
#include "SplineChartTheme.h"

#include <chart/ChartData.h>

#include <QImage>
#include <QSize>

namespace egd {

// The chart row of a step as an image, drawn at once without animation, for the share image: the
// row's background in the theme's background colour and the chart placed by the row's frame rule
// for the width of `size`. An empty step gives the empty row; a size without area a null image.
QImage renderChartImage(const ChartStep& step, QSize size, bool dark);
// The same with the app's palette colours; `scale` pixels per point.
QImage renderChartImage(const ChartStep& step, QSize size, const SplineChartTheme& theme, qreal scale = 1.0);

} // namespace egd
