/*
 * Turns chart data sets into the series, colours and title a SplineChartView draws, and returns
 * that view. Each data set becomes one series, in list order, with points (point[0], point[1]) and
 * either its own colour or the theme's default.
 */
#include "SplineChartManager.h"

#include "SplineChartView.h"

namespace egd {

std::unique_ptr<SplineChartView> SplineChartManager::makeSplineChartView(
    const std::vector<std::shared_ptr<const CommonSplineChartData>>& dataSets, QRectF frame,
    const SplineChartTheme& theme, bool animated) {
    if (dataSets.empty())
        return nullptr;
    auto view = std::make_unique<SplineChartView>(frame);
    // Only the first data set's title is used.
    const QString chartTitle = QString::fromStdString(dataSets.front()->chartTitle);
    QStringList colors;
    QList<SplineChartSeries> series;
    for (const auto& data : dataSets) {
        // colors stays parallel to series, one entry per data set, so series i gets colour i.
        colors.append(data->chartColorHexCode ? QString::fromStdString(*data->chartColorHexCode)
                                              : theme.defaultSeries);
        SplineChartSeries s;
        s.name = QString::fromStdString(data->dataName);
        s.points.reserve(static_cast<qsizetype>(data->dataSet.size()));
        for (const auto& point : data->dataSet)
            s.points.append(QPointF(point[0], point[1]));
        series.append(std::move(s));
    }
    view->drawSplineChart(std::move(series), QStringLiteral("y"), chartTitle, colors, theme, animated);
    return view;
}

} // namespace egd
