#pragma once
#include "SplineChartOptions.h"

#include <QPointF>
#include <QSizeF>

#include <vector>

class QChart;

namespace egd {

// Turns chart options into a Qt Charts chart: spline series without markers, and per axis a grid
// axis (ticks, grid and minor grid) under a label axis whose tick texts come from the options'
// label formatter, which a plain value axis cannot take.
class SplineChartBuilder {
public:
    explicit SplineChartBuilder(SplineChartOptions options);

    // A new chart of the given size, laid out and ready to render; the caller owns it.
    QChart* build(QSizeF size, bool animated) const;
    // Recomputes ranges and ticks for a new size (the tick count follows the axis length).
    void fitAxes(QChart* chart, QSizeF size) const;

    const SplineChartOptions& options() const { return m_options; }
    // The drawable points of each series (points with an infinite or undefined coordinate
    // cannot be placed and are left out).
    const std::vector<QList<QPointF>>& finitePoints() const { return m_points; }
    // Data value to the coordinates the series is plotted in.
    QPointF plotted(QPointF value) const { return {value.x() * m_xFactor, value.y() * m_yFactor}; }
    QPointF unplotted(QPointF plot) const { return {plot.x() / m_xFactor, plot.y() / m_yFactor}; }

    QColor seriesColor(int index) const;

private:
    SplineChartOptions m_options;
    std::vector<QList<QPointF>> m_points;
    double m_xMin, m_xMax, m_yMin, m_yMax;
    double m_xFactor = 1.0;
    double m_yFactor = 1.0;
};

} // namespace egd
