/*
 * Tests how a chart step becomes a row. ChartManager gives a row height, a chart frame and a chart
 * view for a width. ChartItem is a reusable cell with a crosshair tooltip and a registered QML
 * type. renderChartImage draws images in light and dark themes. The expected frames leave a margin
 * of 5% of the width, make the chart 90% of the width wide, and take its height from the data's
 * frame ratio.
 */
#include "ChartFixtures.h"
#include "ChartImage.h"
#include "ChartItem.h"
#include "ChartManager.h"
#include "ChartTypes.h"
#include "SplineChartView.h"

#include <QApplication>
#include <QChart>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>

using namespace egd;
using egd::test::growthCurve;
using egd::test::stepOf;

namespace {

// A chart kind for which ChartManager is expected to give no chart.
struct UnsupportedChartData final : ChartData {
    ChartDataType chartDataType() const override { return ChartDataType::histogram; }
};

// Pixels that differ from the background colour.
int inkPixels(const QImage& image, QColor background) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Compares exact RGBA, so antialiased edges count as ink too.
            if (image.pixelColor(x, y).rgba() != background.rgba())
                ++count;
        }
    }
    return count;
}

} // namespace

class ChartRowTest : public QObject {
    Q_OBJECT

private slots:
    void frameRule_data() {
        QTest::addColumn<ChartStep>("step");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("rowHeight");
        QTest::addColumn<QRectF>("frame");
        QTest::newRow("square growth curve")
            << stepOf(growthCurve(1.2, 1000, 5)) << 400.0 << 400.0 << QRectF(20, 20, 360, 360);
        QTest::newRow("ratio 2: chart 0.45 W in a row W/2")
            << stepOf(growthCurve(1.2, 1000, 5, 2.0)) << 400.0 << 200.0 << QRectF(20, 10, 360, 180);
        QTest::newRow("ratio 0 taken as square")
            << stepOf(growthCurve(1.2, 1000, 5, 0.0)) << 300.0 << 300.0 << QRectF(15, 15, 270, 270);
        QTest::newRow("ratio not a number taken as square")
            << stepOf(growthCurve(1.2, 1000, 5, std::nan(""))) << 300.0 << 300.0 << QRectF(15, 15, 270, 270);
        // An empty step takes no height. A step of an unsupported kind, or with a null data set,
        // keeps a square row as high as the width but draws no chart.
        QTest::newRow("empty step: no chart") << ChartStep{} << 400.0 << 0.0 << QRectF();
        QTest::newRow("other chart kinds: no chart")
            << ChartStep{std::make_shared<UnsupportedChartData>()} << 400.0 << 400.0 << QRectF();
        QTest::newRow("missing data set: no chart") << ChartStep{nullptr} << 400.0 << 400.0 << QRectF();
    }
    void frameRule() {
        QFETCH(ChartStep, step);
        QFETCH(double, width);
        QFETCH(double, rowHeight);
        QFETCH(QRectF, frame);
        QCOMPARE(ChartManager::rowHeight(step, width), rowHeight);
        const auto chartFrame = ChartManager::chartFrame(step, width);
        // No frame is compared as a null QRectF.
        QCOMPARE(chartFrame.value_or(QRectF()), frame);
        const auto view = ChartManager::makeChartView(step, width, SplineChartTheme::standard(false), false);
        // A view exists exactly when a frame does, and it uses that frame.
        QCOMPARE(view != nullptr, !frame.isNull());
        if (view)
            QCOMPARE(view->frame(), frame);
    }

    void cellShowsOneChartAndIsReusable() {
        // One cell shows three steps in turn, and each must replace the previous chart.
        ChartItem cell;
        cell.setAnimated(false);
        cell.setSize(QSizeF(400, 400));
        cell.showChartStep(stepOf(growthCurve(1.2, 1000, 5)), 400);
        cell.refresh();
        QVERIFY(cell.chartView());
        QCOMPARE(cell.chartView()->frame(), QRectF(20, 20, 360, 360));
        QCOMPARE(cell.rowHeight(), 400.0);

        cell.showChartStep(stepOf(growthCurve(0.5, 8, 3, 2.0)), 400);
        cell.refresh();
        QCOMPARE(cell.chartView()->frame(), QRectF(20, 10, 360, 180));
        // After reuse the chart holds only the new curve, not both.
        QCOMPARE(cell.chartView()->chart()->series().size(), 1);
        QCOMPARE(cell.rowHeight(), 200.0);

        cell.showChartStep(ChartStep{}, 400);
        cell.refresh();
        QVERIFY(!cell.chartView());
        QVERIFY(!cell.hasChart());
        // With an empty step nothing is drawn, so the cell's image stays fully transparent.
        QCOMPARE(inkPixels(cell.image(), Qt::transparent), 0);
    }

    void cellTooltipFollowsPointer() {
        ChartItem cell;
        cell.setAnimated(false);
        cell.setSize(QSizeF(400, 400));
        cell.showChartStep(stepOf(growthCurve(1.2, 1000, 5)), 0);
        // The spy is set before refresh, so the count of 2 below also shows that refresh emits no
        // tooltip change.
        QSignalSpy changed(&cell, &ChartItem::tooltipTextChanged);
        cell.refresh();
        QChart* chart = cell.chartView()->chart();
        // mapToPosition gives chart-view coordinates, and adding the frame's offset (20, 20) turns
        // them into cell coordinates. (1, 1200) lies on the curve: 1000 · 1.2^1.
        const QPointF atOne =
            chart->mapToPosition(QPointF(1, 1200), chart->series().front()) + QPointF(20, 20);
        QVERIFY(cell.showCrosshairAt(atOne));
        QCOMPARE(cell.tooltipText(), QString("x: 1\ny: 1200"));
        cell.hideCrosshair();
        QCOMPARE(cell.tooltipText(), QString());
        // Two changes: one from showing the crosshair, one from hiding it.
        QCOMPARE(changed.size(), 2);
    }

    void qmlTypeIsRegistered() {
        registerChartTypes();
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // height is bound to rowHeight, which for a square curve equals the width, 300.
        component.setData("import Egd.Charts 1.0\nChartItem { width: 300; height: rowHeight; dark: true }",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto* cell = qobject_cast<ChartItem*>(object.get());
        // chartData is set after creation, so rowHeight and the binding on it must follow a later
        // change.
        cell->setProperty("chartData", QVariant::fromValue(stepOf(growthCurve(1.2, 1000, 5))));
        QVERIFY(cell->hasChart());
        QCOMPARE(cell->height(), 300.0);
        // dark: true selects the dark theme's series colour.
        QCOMPARE(cell->theme().defaultSeries, QString("#f06292"));
    }

    void chartImage_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("background");
        QTest::newRow("light") << false << QColor(Qt::white);
        QTest::newRow("dark") << true << QColor(Qt::black);
    }
    void chartImage() {
        QFETCH(bool, dark);
        QFETCH(QColor, background);
        const QImage image = renderChartImage(stepOf(growthCurve(1.2, 1000, 5)), QSize(375, 375), dark);
        QCOMPARE(image.size(), QSize(375, 375));
        // The margins keep the row's background; the chart and its curve cover a good part.
        QCOMPARE(image.pixelColor(2, 2).rgb(), background.rgb());
        QCOMPARE(image.pixelColor(372, 372).rgb(), background.rgb());
        QVERIFY(inkPixels(image, background) > 2000);
        // The curve colour of each theme, counted by exact RGB match.
        const QColor series(dark ? "#f06292" : "#ed3f7a");
        int curvePixels = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                curvePixels += image.pixelColor(x, y).rgb() == series.rgb();
        }
        QVERIFY2(curvePixels > 200, qPrintable(QString::number(curvePixels)));
    }

    void chartImageEdgeCases() {
        const QImage empty = renderChartImage(ChartStep{}, QSize(300, 300), false);
        QCOMPARE(empty.size(), QSize(300, 300));
        QCOMPARE(inkPixels(empty, Qt::white), 0);
        // A zero width gives a null image.
        QVERIFY(renderChartImage(stepOf(growthCurve(1.2, 1000, 5)), QSize(0, 300), false).isNull());
        // A device pixel ratio of 2 doubles the pixel size: 300 × 300 becomes 600 × 600.
        const QImage sharp = renderChartImage(stepOf(growthCurve(1.2, 1000, 5)), QSize(300, 300),
                                              SplineChartTheme::standard(false), 2.0);
        QCOMPARE(sharp.size(), QSize(600, 600));
    }
};

// QTEST_MAIN creates a QApplication here, which the chart widgets need.
QTEST_MAIN(ChartRowTest)
#include "ChartRowTest.moc"
