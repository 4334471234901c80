/*
 * Checks what SplineChartManager::makeSplineChartView builds from one or more chart data sets: the
 * option values it derives, the Qt Charts objects it creates, and how the view answers crosshair,
 * tooltip and resize calls. Most tests build the same growth curve through growthView, then read
 * either view->options() or the QChart behind the view. Each axis direction is expected to carry
 * two axes over one range: a QCategoryAxis holding the printed labels and a plain QValueAxis
 * drawing the grid, which the helpers below tell apart. The default locale is set to C before any
 * test runs, so label text is compared in one form.
 */
#include "ChartFixtures.h"
#include "SplineChartManager.h"
#include "SplineChartOptions.h"
#include "SplineChartView.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QLocale>
#include <QSplineSeries>
#include <QTest>
#include <QValueAxis>

#include <cmath>
#include <limits>

using namespace egd;
using egd::test::growthCurve;

namespace {

using DataSets = std::vector<std::shared_ptr<const CommonSplineChartData>>;

// Builds the view for the shared growth curve with its frame at (20, 20), so tests that turn chart
// positions into view positions must add frame().topLeft(); a smaller size is expected to give
// fewer ticks, as resizeRefitsTicks relies on.
std::unique_ptr<SplineChartView> growthView(bool dark = false, QSizeF size = {600, 600}) {
    return SplineChartManager::makeSplineChartView({growthCurve(1.2, 1000, 5)}, QRectF(QPointF(20, 20), size),
                                                   SplineChartTheme::standard(dark), false);
}

// Keeps only the axes of the given orientation that qobject_cast accepts as Axis; since
// QCategoryAxis derives from QValueAxis, asking for QValueAxis returns the label axes as well.
template <typename Axis> QList<Axis*> axesOf(QChart* chart, Qt::Orientation orientation) {
    QList<Axis*> result;
    for (QAbstractAxis* axis : chart->axes(orientation)) {
        if (auto* typed = qobject_cast<Axis*>(axis))
            result.append(typed);
    }
    return result;
}

// Returns the single category axis of an orientation, or nullptr when there are none or several,
// so a test never checks an arbitrary one of many.
QCategoryAxis* labelAxis(QChart* chart, Qt::Orientation orientation) {
    const auto axes = axesOf<QCategoryAxis>(chart, orientation);
    return axes.size() == 1 ? axes.front() : nullptr;
}

// Picks the first value axis that is not also a category axis, the one drawing the grid; nullptr
// if only category axes exist.
QValueAxis* gridAxis(QChart* chart, Qt::Orientation orientation) {
    for (QValueAxis* axis : axesOf<QValueAxis>(chart, orientation)) {
        if (!qobject_cast<QCategoryAxis*>(axis))
            return axis;
    }
    return nullptr;
}

// Label text with every QChar(0x200B) removed from each label, so the comparisons see only the
// remaining characters.
QStringList visibleLabels(QCategoryAxis* axis) {
    QStringList labels = axis->categoriesLabels();
    for (QString& label : labels)
        label.remove(QChar(0x200B));
    return labels;
}

} // namespace

// Each slot builds its own view; the data rows of appearance run that test once for the light and
// once for the dark theme.
class SplineChartTest : public QObject {
    Q_OBJECT

private slots:
    // The labels in the language-neutral form; the localised forms are the format test's.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // Checks option values before anything is drawn. The expectations imply samples 0.1 apart:
    // index 10 lies at x = 1, where 1000 × 1.2 gives 1200, and 50 samples end at x = 4.9.
    void growthCurveOptions() {
        const auto view = growthView();
        const SplineChartOptions& o = *view->options();
        QCOMPARE(o.chartType, QString("spline"));
        QCOMPARE(o.animationEasing, QString("linear"));
        QVERIFY(!o.legendEnabled);
        QCOMPARE(o.markerRadius, 0.0);
        QCOMPARE(o.title, QString());
        QCOMPARE(o.series.size(), 1);
        QCOMPARE(o.series.front().name, QString("Result"));
        QCOMPARE(o.series.front().points.size(), 50);
        QCOMPARE(o.series.front().points.at(10), QPointF(1, 1200));

        // Both axes get the same styling; the formatter rounds to two decimals, 0.125 becoming
        // 0.13, and writes 1000 with neither decimals nor a separator.
        for (const SplineChartAxisOptions* axis : {&o.xAxis, &o.yAxis}) {
            QCOMPARE(axis->type, QString("linear"));
            QCOMPARE(axis->gridLineColor, QString("#8e8e93"));
            QCOMPARE(axis->gridLineWidth, 0.5);
            QCOMPARE(axis->minorGridLineColor, QString("#8e8e93"));
            QCOMPARE(axis->minorGridLineWidth, 0.25);
            QCOMPARE(axis->minorTickInterval, QString("auto"));
            QCOMPARE(axis->labelColor, QString("#8e8e93"));
            QCOMPARE(axis->labelFormatter(0.125), QString("0.13"));
            QCOMPARE(axis->labelFormatter(1000), QString("1000"));
        }
        QCOMPARE(o.xAxis.title, QString("x"));
        QCOMPARE(o.yAxis.title, QString("y"));
        QCOMPARE(o.crosshair.dashStyle, QString("longDashDotDot"));
        QCOMPARE(o.crosshair.width, 1.5);
        QCOMPARE(o.tooltip.headerFormat, QString("x: {point.key}<br/>"));
        QCOMPARE(o.tooltip.pointFormat, QString("y: {point.y}<br/>"));
        QVERIFY(!o.tooltip.shared);
    }

    // The light theme has an empty tooltip background, no border and a shadow; the dark one a
    // black background, a 0.5 border and no shadow. The label column is also the expected
    // crosshair colour.
    void appearance_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("tooltipBackground");
        QTest::addColumn<double>("tooltipBorderWidth");
        QTest::addColumn<bool>("tooltipShadow");
        QTest::newRow("light") << false << "#ed3f7a"
                               << "#ffffff"
                               << "#000000"
                               << "" << 0.0 << true;
        QTest::newRow("dark") << true << "#f06292"
                              << "#000000"
                              << "#ffffff"
                              << "#000000" << 0.5 << false;
    }
    void appearance() {
        QFETCH(bool, dark);
        QFETCH(QString, series);
        QFETCH(QString, background);
        QFETCH(QString, label);
        QFETCH(QString, tooltipBackground);
        QFETCH(double, tooltipBorderWidth);
        QFETCH(bool, tooltipShadow);
        const auto view = growthView(dark);
        const SplineChartOptions& o = *view->options();
        QCOMPARE(o.colors, QStringList{series});
        QCOMPARE(o.backgroundColor, background);
        QCOMPARE(o.titleColor, QString("#8e8e93"));
        QCOMPARE(o.crosshair.color, label);
        QCOMPARE(o.tooltip.backgroundColor, tooltipBackground);
        QCOMPARE(o.tooltip.borderWidth, tooltipBorderWidth);
        QCOMPARE(o.tooltip.shadow, tooltipShadow);
        // Only the dark theme sets tooltip border and text colours, both equal to its label
        // colour.
        if (dark) {
            QCOMPARE(o.tooltip.borderColor, label);
            QCOMPARE(o.tooltip.textColor, label);
        }

        // Besides the options, the built series pen and the chart background must carry the same
        // colours.
        auto* spline = qobject_cast<QSplineSeries*>(view->chart()->series().front());
        QCOMPARE(spline->pen().color(), QColor(series));
        QCOMPARE(view->chart()->backgroundBrush().color(), QColor(background));
    }

    // With two data sets the title comes from the first, and each set keeps its own colour when it
    // names one: the first asks for #123456, the second falls back to the light theme's series
    // colour.
    void severalDataSets() {
        auto first = growthCurve(2, 1, 3, 1.0, "#123456");
        first->chartTitle = "first title";
        first->dataName = "function f";
        auto second = growthCurve(0.5, 8, 3);
        second->chartTitle = "second title";
        const auto view = SplineChartManager::makeSplineChartView({first, second}, QRectF(0, 0, 300, 300),
                                                                  SplineChartTheme::standard(false), false);
        const SplineChartOptions& o = *view->options();
        QCOMPARE(o.title, QString("first title"));
        QCOMPARE(o.colors, (QStringList{"#123456", "#ed3f7a"}));
        QCOMPARE(o.series.front().name, QString("func f"));
        QCOMPARE(view->chart()->series().size(), 2);
        QCOMPARE(view->chart()->title(), QString("first title"));
        // An empty list of data sets builds no view at all; this call also relies on the default
        // for the last argument.
        QVERIFY(!SplineChartManager::makeSplineChartView({}, QRectF(0, 0, 300, 300),
                                                         SplineChartTheme::standard(false)));
    }

    void builtChart() {
        const auto view = growthView();
        QChart* chart = view->chart();
        QVERIFY(!chart->legend()->isVisible());
        QCOMPARE(chart->series().size(), 1);
        auto* series = qobject_cast<QSplineSeries*>(chart->series().front());
        QVERIFY(series);
        QCOMPARE(series->type(), QAbstractSeries::SeriesTypeSpline);
        // The zero markerRadius of the options shows here as hidden points on the built series.
        QVERIFY(!series->pointsVisible());
        QCOMPARE(series->count(), 50);

        // Per orientation, the label axis carries title and label colour, the value axis the grid
        // pens and minor ticks, and both must span the same range so grid lines meet the labels.
        for (auto orientation : {Qt::Horizontal, Qt::Vertical}) {
            QCategoryAxis* labels = labelAxis(chart, orientation);
            QValueAxis* grid = gridAxis(chart, orientation);
            QVERIFY(labels && grid);
            QCOMPARE(labels->titleText(), QString(orientation == Qt::Horizontal ? "x" : "y"));
            QCOMPARE(labels->labelsBrush().color(), QColor("#8e8e93"));
            QCOMPARE(grid->gridLinePen().widthF(), 0.5);
            QVERIFY(grid->isMinorGridLineVisible());
            QCOMPARE(grid->minorGridLinePen().widthF(), 0.25);
            // An automatic minor tick interval is expected to give four minor ticks between major
            // ones.
            QCOMPARE(grid->minorTickCount(), 4);
            QCOMPARE(grid->min(), labels->min());
            QCOMPARE(grid->max(), labels->max());
        }
        // The time axis ends at the last sample, the value axis on a tick.
        QCOMPARE(gridAxis(chart, Qt::Horizontal)->max(), 4.9);
        // Labels stop at 4 although the axis reaches 4.9, since the next whole tick, 5, lies past
        // the last sample.
        QCOMPARE(visibleLabels(labelAxis(chart, Qt::Horizontal)), (QStringList{"0", "1", "2", "3", "4"}));
        // Axis labels carry no thousands separators.
        QCOMPARE(visibleLabels(labelAxis(chart, Qt::Vertical)),
                 (QStringList{"1000", "1250", "1500", "1750", "2000", "2250", "2500"}));
    }

    // Ticks every 0.025 show the label script's rounding, duplicates included.
    void roundedTickLabels() {
        // From 0 to 0.1 in a 368-high frame the ticks fall every 0.025, and two-decimal rounding
        // turns 0.025 into 0.03 and 0.075 into 0.08, like 0.125 into 0.13 above.
        auto data = std::make_shared<CommonSplineChartData>();
        data->dataSet = {{0, 0}, {1, 0.1}};
        const auto view = SplineChartManager::makeSplineChartView({data}, QRectF(0, 0, 400, 368),
                                                                  SplineChartTheme::standard(false), false);
        QCOMPARE(visibleLabels(labelAxis(view->chart(), Qt::Vertical)),
                 (QStringList{"0", "0.03", "0.05", "0.08", "0.1"}));
    }

    // A data set with no samples still yields one empty series and titled axes, and with no point
    // to land on the crosshair call reports false.
    void emptyDataSetKeepsAxes() {
        auto data = std::make_shared<CommonSplineChartData>();
        const auto view = SplineChartManager::makeSplineChartView({data}, QRectF(0, 0, 300, 300),
                                                                  SplineChartTheme::standard(false), false);
        QChart* chart = view->chart();
        QCOMPARE(chart->series().size(), 1);
        QCOMPARE(qobject_cast<QXYSeries*>(chart->series().front())->count(), 0);
        QCOMPARE(labelAxis(chart, Qt::Horizontal)->titleText(), QString("x"));
        QCOMPARE(labelAxis(chart, Qt::Vertical)->titleText(), QString("y"));
        QVERIFY(!view->showCrosshairAt(QPointF(150, 150)));
    }

    // Negative infinity stays in a curve whose values overflow downwards; it cannot be drawn.
    void pointsThatCannotBeDrawn() {
        constexpr double inf = std::numeric_limits<double>::infinity();
        auto data = std::make_shared<CommonSplineChartData>();
        // Of these five samples only the first three are finite, and three is the count the drawn
        // series must hold.
        data->dataSet = {{0, 1}, {1, -1.7e308}, {2, 1.7e308}, {3, -inf}, {4, std::nan("")}};
        const auto view = SplineChartManager::makeSplineChartView({data}, QRectF(0, 0, 300, 300),
                                                                  SplineChartTheme::standard(false), false);
        QChart* chart = view->chart();
        QCOMPARE(qobject_cast<QXYSeries*>(chart->series().front())->count(), 3);
        for (auto orientation : {Qt::Horizontal, Qt::Vertical}) {
            QValueAxis* grid = gridAxis(chart, orientation);
            // Both ends and the span must be finite: the raw span, 1.7e308 − (−1.7e308) = 3.4e308,
            // is beyond the largest double, near 1.8e308, so the axes cannot simply take the data
            // range.
            QVERIFY(std::isfinite(grid->min()) && std::isfinite(grid->max()));
            QVERIFY(std::isfinite(grid->max() - grid->min()));
            for (const QString& label : labelAxis(chart, orientation)->categoriesLabels())
                QVERIFY2(!label.contains("Infinity") && !label.contains("NaN"), qPrintable(label));
        }
        // The tooltip shows the real value, not the scaled plot coordinate.
        const QPointF top =
            chart->mapToPosition(QPointF(2, 1.7e308 * std::ldexp(1.0, -64)), chart->series().front());
        // The position is found from y multiplied by 2^-64 (ldexp(1.0, -64)), the plot coordinate,
        // plus the frame offset; the crosshair must still report the unscaled 1.7e308.
        QVERIFY(view->showCrosshairAt(top + view->frame().topLeft()));
        QCOMPARE(*view->crosshairPoint(), QPointF(2, 1.7e308));
    }

    void crosshairAndTooltip() {
        const auto view = growthView();
        QChart* chart = view->chart();
        // mapToPosition gives chart coordinates; adding frame().topLeft(), (20, 20) here, turns
        // them into the view coordinates showCrosshairAt takes.
        const QPointF atOne =
            chart->mapToPosition(QPointF(1, 1200), chart->series().front()) + view->frame().topLeft();
        // A spot 1.5 px right of and 30 px below the sample still selects the sample at x = 1, so
        // the crosshair snaps to a nearby sample instead of needing an exact hit.
        QVERIFY(view->showCrosshairAt(atOne + QPointF(1.5, 30)));
        QCOMPARE(*view->crosshairPoint(), QPointF(1, 1200));
        QCOMPARE(view->tooltipText(), QString("x: 1\ny: 1200")); // as the axis writes it

        // Two pixels inside the frame's corner is away from every sample, so the call fails and
        // both the crosshair point and the tooltip are cleared.
        QVERIFY(!view->showCrosshairAt(view->frame().topLeft() + QPointF(2, 2)));
        QVERIFY(!view->crosshairPoint());
        QCOMPARE(view->tooltipText(), QString());
    }

    void resizeRefitsTicks() {
        // Starts at 200 × 200 so that enlarging to 900 × 900 must add horizontal labels; setFrame
        // is expected to resize the chart and recompute the ticks.
        const auto view = growthView(false, {200, 200});
        const auto few = visibleLabels(labelAxis(view->chart(), Qt::Horizontal)).size();
        view->setFrame(QRectF(0, 0, 900, 900));
        QVERIFY(visibleLabels(labelAxis(view->chart(), Qt::Horizontal)).size() > few);
        QCOMPARE(view->chart()->size(), QSizeF(900, 900));
    }
};

QTEST_MAIN(SplineChartTest)
#include "SplineChartTest.moc"
