/*
 * Builds a Qt Charts chart from SplineChartOptions. The constructor drops non-finite points,
 * records the data bounds and picks a plot factor per axis. build creates the chart, one grid axis
 * and one label axis per direction, and one spline series per option series, plotted through the
 * factors. It then calls fitAxes, which derives tick counts from the size and fits each axis with
 * ChartAxisScale. fitAxes finds the axes by orientation and type, so it can run again on a built
 * chart after a resize.
 */
#include "SplineChartBuilder.h"

#include "ChartAxisScale.h"

#include <QCategoryAxis>
#include <QChart>
#include <QEasingCurve>
#include <QGraphicsLayout>
#include <QLegend>
#include <QSplineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace egd {

namespace {

constexpr double seriesLineWidth = 2.0;
constexpr int minorStepsPerTick = 5;
constexpr double xPixelsPerTick = 100.0;
constexpr double yPixelsPerTick = 72.0;
constexpr double axisSpace = 80.0; // room for labels and titles beside the plot

// Qt Charts computes spans as max - min in double; beyond this the span can overflow, so such
// data is plotted scaled by an exact power of two and labelled with the unscaled values.
double plotFactor(double min, double max) {
    // Example: a largest magnitude of 1e308 gives factor 2^-64, so values plot near 5.4e288 and
    // max - min stays finite. A power of two only shifts the exponent, which unplotted divides
    // back out.
    return std::max(std::fabs(min), std::fabs(max)) > 1e300 ? std::ldexp(1.0, -64) : 1.0;
}

QColor themed(const QString& hex, const QString& standard) {
    return SplineChartTheme::color(hex, QColor(standard));
}

void styleAxes(QValueAxis* grid, QCategoryAxis* labels, const SplineChartAxisOptions& axis) {
    const QColor gridColor = themed(axis.gridLineColor, QStringLiteral("#8e8e93"));
    const QColor minorColor = themed(axis.minorGridLineColor, QStringLiteral("#8e8e93"));
    const QColor labelColor = themed(axis.labelColor, QStringLiteral("#8e8e93"));

    grid->setObjectName(axis.title + QStringLiteral("Grid"));
    grid->setTickType(QValueAxis::TicksDynamic);
    grid->setLabelsVisible(false);
    grid->setLineVisible(false);
    grid->setTitleVisible(false);
    grid->setGridLinePen(QPen(gridColor, axis.gridLineWidth));
    grid->setMinorGridLineVisible(true);
    grid->setMinorGridLinePen(QPen(minorColor, axis.minorGridLineWidth));
    // The count is of lines between major ticks, so 4 lines split each interval into
    // minorStepsPerTick = 5 steps.
    grid->setMinorTickCount(minorStepsPerTick - 1);

    labels->setObjectName(axis.title + QStringLiteral("Labels"));
    labels->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    labels->setLineVisible(false);
    labels->setGridLineVisible(false);
    labels->setLabelsBrush(labelColor);
    labels->setTitleText(axis.title);
    labels->setTitleBrush(labelColor);
}

void fitAxis(QValueAxis* grid, QCategoryAxis* labels, const SplineChartAxisOptions& axis,
             const ChartAxisScale& scale, double factor) {
    grid->setRange(scale.min * factor, scale.max * factor);
    // Anchoring on the first tick puts the grid lines on the labelled values; with no ticks the
    // anchor is the range start.
    grid->setTickAnchor(scale.ticks.empty() ? scale.min * factor : scale.ticks.front() * factor);
    grid->setTickInterval(scale.interval * factor);

    // Removing the old categories first lets fitAxes run again after a resize without piling up
    // labels.
    for (const QString& label : labels->categoriesLabels())
        labels->remove(label);
    labels->setRange(scale.min * factor, scale.max * factor);
    labels->setStartValue(scale.min * factor);
    QStringList used;
    for (double tick : scale.ticks) {
        QString text = axis.labelFormatter ? axis.labelFormatter(tick) : QString::number(tick);
        // Category labels must be unique; rounding can give two ticks the same text, which then
        // shows twice as the formatter wrote it.
        while (used.contains(text))
            text += QChar(0x200B);
        used.append(text);
        // The text comes from the data value, but the label is placed at the plotted position,
        // tick * factor.
        labels->append(text, tick * factor);
    }
}

// QCategoryAxis derives from QValueAxis, so a cast to QValueAxis would also match label axes.
// Category axes are therefore tested first and skipped when a value axis is wanted.
template <typename Axis> Axis* findAxis(QChart* chart, Qt::Orientation orientation) {
    for (QAbstractAxis* axis : chart->axes(orientation)) {
        if (auto* category = qobject_cast<QCategoryAxis*>(axis)) {
            if constexpr (std::is_same_v<Axis, QCategoryAxis>)
                return category;
            continue;
        }
        if constexpr (std::is_same_v<Axis, QValueAxis>) {
            if (auto* value = qobject_cast<QValueAxis*>(axis))
                return value;
        }
    }
    return nullptr;
}

} // namespace

SplineChartBuilder::SplineChartBuilder(SplineChartOptions options) : m_options(std::move(options)) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Starting from infinite bounds, m_xMin > m_xMax after the loop exactly when no series had a
    // finite point.
    m_xMin = m_yMin = inf;
    m_xMax = m_yMax = -inf;
    for (const auto& series : m_options.series) {
        QList<QPointF> points;
        points.reserve(series.points.size());
        for (const QPointF& p : series.points) {
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                continue;
            points.append(p);
            m_xMin = std::min(m_xMin, p.x());
            m_xMax = std::max(m_xMax, p.x());
            m_yMin = std::min(m_yMin, p.y());
            m_yMax = std::max(m_yMax, p.y());
        }
        // There is one list per option series, even an empty one, so index i still matches
        // m_options.series and colour i.
        m_points.push_back(std::move(points));
    }
    // With no points both factors stay 1.
    if (m_xMin <= m_xMax) {
        m_xFactor = plotFactor(m_xMin, m_xMax);
        m_yFactor = plotFactor(m_yMin, m_yMax);
    }
}

QColor SplineChartBuilder::seriesColor(int index) const {
    // An index past the colour list passes an empty text to SplineChartTheme::color, along with
    // the themed default series colour.
    const QString hex = index < m_options.colors.size() ? m_options.colors.at(index) : QString();
    return SplineChartTheme::color(hex, themed(m_options.theme.defaultSeries, QStringLiteral("#ed3f7a")));
}

QChart* SplineChartBuilder::build(QSizeF size, bool animated) const {
    auto* chart = new QChart;
    chart->setGeometry(QRectF(QPointF(0, 0), size));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setMargins(QMargins(8, 10, 16, 8));
    chart->setBackgroundRoundness(0);
    chart->setBackgroundBrush(themed(m_options.backgroundColor, QStringLiteral("#ffffff")));
    chart->setTitle(m_options.title);
    chart->setTitleBrush(themed(m_options.titleColor, QStringLiteral("#8e8e93")));
    chart->legend()->setVisible(m_options.legendEnabled);
    // Series animation needs both the caller's flag and the options' animation setting.
    if (animated && m_options.animation) {
        chart->setAnimationOptions(QChart::SeriesAnimations);
        chart->setAnimationEasingCurve(QEasingCurve::Linear);
    }

    // The grid axes go in first so the label axes sit directly at the plot.
    auto* xGrid = new QValueAxis;
    auto* yGrid = new QValueAxis;
    auto* xLabels = new QCategoryAxis;
    auto* yLabels = new QCategoryAxis;
    styleAxes(xGrid, xLabels, m_options.xAxis);
    styleAxes(yGrid, yLabels, m_options.yAxis);
    chart->addAxis(xGrid, Qt::AlignBottom);
    chart->addAxis(yGrid, Qt::AlignLeft);
    chart->addAxis(xLabels, Qt::AlignBottom);
    chart->addAxis(yLabels, Qt::AlignLeft);

    for (int i = 0; i < static_cast<int>(m_points.size()); ++i) {
        auto* series = new QSplineSeries;
        series->setName(m_options.series.at(i).name);
        series->setPen(QPen(seriesColor(i), seriesLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Markers show only for a positive radius; the marker size is the diameter.
        series->setPointsVisible(m_options.markerRadius > 0);
        series->setMarkerSize(m_options.markerRadius * 2);
        QList<QPointF> plottedPoints;
        plottedPoints.reserve(m_points[i].size());
        for (const QPointF& p : m_points[i])
            plottedPoints.append(plotted(p));
        series->replace(plottedPoints);
        chart->addSeries(series);
        // Attaching to all four axes keeps the grid and label axes on the same range as the
        // series.
        for (QAbstractAxis* axis :
             {static_cast<QAbstractAxis*>(xGrid), static_cast<QAbstractAxis*>(yGrid),
              static_cast<QAbstractAxis*>(xLabels), static_cast<QAbstractAxis*>(yLabels)})
            series->attachAxis(axis);
    }

    fitAxes(chart, size);
    return chart;
}

void SplineChartBuilder::fitAxes(QChart* chart, QSizeF size) const {
    // Example: width 580 gives (580 - 80) / 100 = 5 ticks, height 300 gives 220 / 72 ≈ 3.06, which
    // rounds to 3, and very small sizes still get 1.
    const int xCount =
        std::max(1, static_cast<int>(std::lround((size.width() - axisSpace) / xPixelsPerTick)));
    const int yCount =
        std::max(1, static_cast<int>(std::lround((size.height() - axisSpace) / yPixelsPerTick)));
    const bool hasPoints = m_xMin <= m_xMax;
    // With no points the axes still show, over 0 to 1. The time axis spans exactly the sampled times
    // so the curve reaches the right edge; the value axis ends on ticks.
    const auto xScale = ChartAxisScale::fit(hasPoints ? m_xMin : 0.0, hasPoints ? m_xMax : 1.0, xCount,
                                            !hasPoints || m_xMin == m_xMax);
    const auto yScale = ChartAxisScale::fit(hasPoints ? m_yMin : 0.0, hasPoints ? m_yMax : 1.0, yCount);

    auto* xGrid = findAxis<QValueAxis>(chart, Qt::Horizontal);
    auto* yGrid = findAxis<QValueAxis>(chart, Qt::Vertical);
    auto* xLabels = findAxis<QCategoryAxis>(chart, Qt::Horizontal);
    auto* yLabels = findAxis<QCategoryAxis>(chart, Qt::Vertical);
    // A chart without all four axes is left unfitted.
    if (!xGrid || !yGrid || !xLabels || !yLabels)
        return;
    fitAxis(xGrid, xLabels, m_options.xAxis, xScale, m_xFactor);
    fitAxis(yGrid, yLabels, m_options.yAxis, yScale, m_yFactor);

    chart->setGeometry(QRectF(QPointF(0, 0), size));
    // Lay out now rather than on the next event-loop pass, so the chart can be rendered at once.
    chart->layout()->invalidate();
    chart->layout()->activate();
}

} // namespace egd
