/*
 * Checks number formatting and axis scaling for spline charts: two-decimal axis labels with and
 * without a locale, a crosshair tooltip that must match the y-axis labels, the shortest text of a
 * double, and the interval, bounds and ticks ChartAxisScale::fit picks for a range. Each
 * data-driven test pairs a _data slot of named rows with a slot that fetches one row and compares.
 */
#include "ChartAxisScale.h"
#include "ChartNumberFormat.h"
#include "SplineChartOptions.h"

#include <QPointF>
#include <QTest>

#include <cmath>
#include <limits>

using namespace egd;

class ChartFormatTest : public QObject {
    Q_OBJECT

private slots:
    void axisLabel_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("label");
        // Labels round to two decimals and drop trailing zeros. The rows pin down how halves, and
        // values not exact in binary, are rounded.
        QTest::newRow("rounds up at the third decimal") << 0.125 << "0.13";
        QTest::newRow("whole number without decimals") << 1000.0 << "1000";
        QTest::newRow("no thousands separator") << 1234567.0 << "1234567";
        QTest::newRow("trailing zero dropped") << 0.5 << "0.5";
        QTest::newRow("binary noise removed") << 0.1 + 0.2 << "0.3";
        // A half goes toward plus infinity: -0.125 gives -0.12, while 0.125 gives 0.13.
        QTest::newRow("negative half rounds toward plus") << -0.125 << "-0.12";
        // -0.001 rounds to zero and shows no minus sign.
        QTest::newRow("tiny negative reads 0") << -0.001 << "0";
        // 1.005 is stored slightly below 1.005, so it rounds down to 1.00 and reads 1.
        QTest::newRow("1.005 is below the half in binary") << 1.005 << "1";
        QTest::newRow("zero") << 0.0 << "0";
        // From 1e21 on, labels use exponent form; 1e20 is still written in full digits.
        QTest::newRow("large numbers in exponent form") << 1e21 << "1e+21";
        QTest::newRow("large tick kept as it is") << 3e25 << "3e+25";
        QTest::newRow("below 1e21 written out") << 1e20 << "100000000000000000000";
        // Near the top of the double range, rounding must not overflow to infinity.
        QTest::newRow("end of the double range is not infinite") << 1.6e308 << "1.6e+308";
    }
    void axisLabel() {
        QFETCH(double, value);
        QFETCH(QString, label);
        QCOMPARE(ChartNumberFormat::axisLabel(value), label);
    }

    // Tick labels in a language's own decimal mark, never grouped; the steps keep the point.
    void localizedAxisLabel_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("label");
        // Only the decimal mark follows the locale. No group separator appears, even for languages
        // that group by default.
        QTest::newRow("C keeps the plain label") << "C" << 1234567.5 << "1234567.5";
        QTest::newRow("English not grouped") << "en" << 1234567.5 << "1234567.5";
        QTest::newRow("German comma, not grouped") << "de" << 1234.125 << "1234,13";
        QTest::newRow("French comma, not grouped") << "fr" << -2500.5 << "-2500,5";
        QTest::newRow("Russian comma") << "ru" << 0.25 << "0,25";
        // Hindi is expected in Latin digits and without grouping.
        QTest::newRow("Hindi Latin digits") << "hi" << 120000.0 << "120000";
        // In exponent form the mantissa takes the comma and the exponent keeps its sign.
        QTest::newRow("exponent keeps its sign") << "de" << 1.5e21 << "1,5e+21";
        QTest::newRow("small numbers") << "de" << 999.0 << "999";
    }
    void localizedAxisLabel() {
        QFETCH(QString, locale);
        QFETCH(double, value);
        QFETCH(QString, label);
        QCOMPARE(ChartNumberFormat::axisLabel(value, QLocale(locale)), label);
    }

    // The crosshair's tooltip writes a value as the axis does: the language's decimal mark, two
    // decimals, no grouping.
    void tooltipReadsAsTheAxis_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("German") << "de" << QPointF(4.5, 2443.3636) << "x: 4,5\ny: 2443,36";
        QTest::newRow("English") << "en" << QPointF(4.5, 2443.3636) << "x: 4.5\ny: 2443.36";
        QTest::newRow("French millions")
            << "fr" << QPointF(0.30000000000000004, 1234567.891) << "x: 0,3\ny: 1234567,89";
        QTest::newRow("negative") << "en" << QPointF(-2, -2500000.0) << "x: -2\ny: -2500000";
        // The huge value keeps four mantissa decimals in exponent form, more than the two of the
        // fixed form.
        QTest::newRow("huge") << "de" << QPointF(1, 1.5849e300) << "x: 1\ny: 1,5849e+300";
    }
    void tooltipReadsAsTheAxis() {
        QFETCH(QString, locale);
        QFETCH(QPointF, point);
        QFETCH(QString, tooltip);
        // The default locale is restored before the comparisons, because a failing QCOMPARE
        // returns from the slot and would leave the row's locale set for the next rows.
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        // The options are made after setDefault, under the row's locale; only the y title is
        // given.
        const SplineChartOptions options =
            SplineChartOptions::make({}, QStringLiteral("y"), QString(), {}, {});
        const QString text = options.tooltipText(point);
        const QString yLabel = options.yAxis.labelFormatter(point.y());
        QLocale::setDefault(before);
        QCOMPARE(text, tooltip);
        // The tooltip's y line ends with the y axis's own label for the same value.
        QVERIFY(text.endsWith(yLabel));
    }

    // Non-finite values are spelled out. 1e-6 is still written in full, while 1.5e-7 takes
    // exponent form with no zero padding in the exponent.
    void shortestTextOfNonFinite() {
        QCOMPARE(ChartNumberFormat::shortestText(std::numeric_limits<double>::infinity()),
                 QString("Infinity"));
        QCOMPARE(ChartNumberFormat::shortestText(-std::numeric_limits<double>::infinity()),
                 QString("-Infinity"));
        QCOMPARE(ChartNumberFormat::shortestText(std::nan("")), QString("NaN"));
        QCOMPARE(ChartNumberFormat::shortestText(1.5e-7), QString("1.5e-7"));
        QCOMPARE(ChartNumberFormat::shortestText(0.000001), QString("0.000001"));
    }

    void axisScale_data() {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("interval");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("last");
        // fit widens the range outward to multiples of a round interval: 0 to 4.9 with count 5
        // gives interval 1 and bounds 0 to 5.
        QTest::newRow("growth curve times") << 0.0 << 4.9 << 5 << 1.0 << 0.0 << 5.0;
        QTest::newRow("growth curve values") << 1000.0 << 2443.8 << 4 << 500.0 << 1000.0 << 2500.0;
        QTest::newRow("2.5 steps") << 0.0 << 0.1 << 4 << 0.025 << 0.0 << 0.1;
        // -7 to 3 is widened to -8 to 4, both multiples of the interval 2.
        QTest::newRow("negative values") << -7.0 << 3.0 << 5 << 2.0 << -8.0 << 4.0;
        // A single value gets a range centred on it, 1000 giving 500 to 1500. Zero gives -1 to 1,
        // and a minimum above the maximum (no data) falls back to 0 to 1.
        QTest::newRow("single value centred") << 1000.0 << 1000.0 << 4 << 250.0 << 500.0 << 1500.0;
        QTest::newRow("single zero") << 0.0 << 0.0 << 4 << 0.5 << -1.0 << 1.0;
        QTest::newRow("no values") << 1.0 << 0.0 << 5 << 0.2 << 0.0 << 1.0;
    }
    void axisScale() {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(int, count);
        QFETCH(double, interval);
        QFETCH(double, first);
        QFETCH(double, last);
        const auto scale = ChartAxisScale::fit(minimum, maximum, count);
        QCOMPARE(scale.interval, interval);
        QCOMPARE(scale.min, first);
        QCOMPARE(scale.max, last);
        QVERIFY(!scale.ticks.empty());
        QCOMPARE(scale.ticks.front(), first);
        // The bounds must match exactly, but the last tick only within floating-point tolerance.
        QVERIFY(qFuzzyCompare(scale.ticks.back(), last));
    }

    // Without widening the axis spans the data and the ticks stay inside it.
    void axisScaleOnData() {
        // With widening off, min and max are the data's own, and the ticks are the multiples of
        // 2.5 inside them.
        const auto scale = ChartAxisScale::fit(0.3, 11.9, 5, false);
        QCOMPARE(scale.min, 0.3);
        QCOMPARE(scale.max, 11.9);
        QCOMPARE(scale.ticks, (std::vector<double>{2.5, 5, 7.5, 10}));
    }

    // A curve that runs to the end of the double range on both sides must give finite ticks.
    void axisScaleOfHugeSpan() {
        // The span, 2 · 0.9 · max, lies beyond the double range, so a plain max − min would be
        // infinite.
        const double big = std::numeric_limits<double>::max() * 0.9;
        const auto scale = ChartAxisScale::fit(-big, big, 5);
        QVERIFY(std::isfinite(scale.min) && std::isfinite(scale.max) && std::isfinite(scale.interval));
        QVERIFY(scale.min <= -big && scale.max >= big);
        QVERIFY(scale.ticks.size() >= 2);
        for (double tick : scale.ticks)
            QVERIFY(std::isfinite(tick));
    }
};

// No application object is created; the formatting and scaling tested here run without one.
QTEST_APPLESS_MAIN(ChartFormatTest)
#include "ChartFormatTest.moc"
