/*
 * Builds the option set a spline chart is drawn from. make copies the theme colours onto the
 * title, background, both axes, crosshair and tooltip, stores the series and colours, and writes
 * the tooltip texts from the axis titles. tooltipText later fills those texts in for one point.
 * Axis labels and tooltip values both go through ChartNumberFormat::axisLabel with the default
 * locale.
 */
#include "SplineChartOptions.h"

#include "ChartNumberFormat.h"

namespace egd {

namespace {

// Both axes get the theme gray for grid, minor grid and labels; the other axis fields keep their
// struct defaults.
SplineChartAxisOptions axisOptions(const QString& title, const SplineChartTheme& theme) {
    SplineChartAxisOptions axis;
    axis.title = title;
    axis.gridLineColor = theme.gray;
    axis.minorGridLineColor = theme.gray;
    axis.labelColor = theme.gray;
    // Tick labels in the marks of the app's language (the default locale).
    axis.labelFormatter = [](double value) { return ChartNumberFormat::axisLabel(value, QLocale()); };
    return axis;
}

} // namespace

SplineChartOptions SplineChartOptions::make(QList<SplineChartSeries> series, const QString& yAxisTitle,
                                            const QString& chartTitle, const QStringList& colors,
                                            const SplineChartTheme& theme) {
    SplineChartOptions options;
    options.theme = theme;
    // Each series name is rewritten in place before the list is moved into the options: every
    // "function" becomes "func", so "function 1" reads "func 1".
    for (auto& s : series)
        s.name.replace(QStringLiteral("function"), QStringLiteral("func"));
    options.title = chartTitle;
    options.titleColor = theme.gray;
    options.backgroundColor = theme.background;
    options.colors = colors;
    options.series = std::move(series);

    options.xAxis = axisOptions(QStringLiteral("x"), theme);
    options.yAxis = axisOptions(yAxisTitle, theme);
    options.crosshair.color = theme.label;

    // With yAxisTitle "N" the texts are "x: {point.key}<br/>" and "N: {point.y}<br/>".
    options.tooltip.headerFormat = options.xAxis.title + QStringLiteral(": {point.key}<br/>");
    options.tooltip.pointFormat = options.yAxis.title + QStringLiteral(": {point.y}<br/>");
    // Only the dark theme overrides the tooltip look; the light one keeps the empty colours and
    // zero border.
    if (theme.dark) {
        options.tooltip.backgroundColor = theme.background;
        options.tooltip.borderColor = theme.label;
        options.tooltip.borderWidth = 0.5;
        options.tooltip.textColor = theme.label;
        options.tooltip.shadow = false;
    }
    return options;
}

QString SplineChartOptions::tooltipText(QPointF point) const {
    QString text = tooltip.headerFormat + tooltip.pointFormat;
    // Written as the axes write them, so that a value reads the same on the axis and here.
    text.replace(QStringLiteral("{point.key}"), ChartNumberFormat::axisLabel(point.x(), QLocale()));
    text.replace(QStringLiteral("{point.y}"), ChartNumberFormat::axisLabel(point.y(), QLocale()));
    // The trailing newline left by the last <br/> is trimmed, so a point gives exactly two lines,
    // "x: …" then "N: …".
    text.replace(QStringLiteral("<br/>"), QStringLiteral("\n"));
    return text.trimmed();
}

} // namespace egd
