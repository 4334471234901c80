#pragma once
#include "SplineChartTheme.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>

namespace egd {

// One curve of the chart: its name and its points [x, y] in increasing x.
struct SplineChartSeries {
    QString name;
    QList<QPointF> points;
};

struct SplineChartAxisOptions {
    QString title;
    QString type = QStringLiteral("linear");
    QString gridLineColor;
    double gridLineWidth = 0.5;
    QString minorGridLineColor;
    double minorGridLineWidth = 0.25;
    QString minorTickInterval = QStringLiteral("auto"); // "auto": five minor steps per tick
    QString labelColor;
    std::function<QString(double)> labelFormatter;
};

struct SplineChartCrosshairOptions {
    QString dashStyle = QStringLiteral("longDashDotDot");
    QString color;
    double width = 1.5;
};

// Texts with the placeholders {point.key} (x) and {point.y} (y); <br/> breaks the line. Empty
// colours and a zero border width leave the tooltip's own defaults.
struct SplineChartTooltipOptions {
    QString headerFormat;
    QString pointFormat;
    bool shared = false;
    QString backgroundColor;
    QString borderColor;
    double borderWidth = 0.0;
    QString textColor;
    bool shadow = true;
};

// Everything the chart view draws: the chart model and the axes, crosshair and tooltip that
// replace the derived ones. Colours are "#rrggbb" texts.
struct SplineChartOptions {
    QString chartType = QStringLiteral("spline");
    bool animation = true;
    QString animationEasing = QStringLiteral("linear");
    QString title;
    QString titleColor;
    QString backgroundColor;
    bool legendEnabled = false;
    QStringList colors; // one per series, in series order
    QList<SplineChartSeries> series;
    double markerRadius = 0.0;
    SplineChartAxisOptions xAxis;
    SplineChartAxisOptions yAxis;
    SplineChartCrosshairOptions crosshair;
    SplineChartTooltipOptions tooltip;
    SplineChartTheme theme; // the appearance the options were made for

    // The options of a growth-curve style chart: x axis "x", y axis `yAxisTitle`.
    static SplineChartOptions make(QList<SplineChartSeries> series, const QString& yAxisTitle,
                                   const QString& chartTitle, const QStringList& colors,
                                   const SplineChartTheme& theme);

    // The tooltip text of a point: header and point format filled in, one line each.
    QString tooltipText(QPointF point) const;
};

} // namespace egd
