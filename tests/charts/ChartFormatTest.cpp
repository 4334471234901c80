#include "ChartAxisScale.h"
#include "ChartNumberFormat.h"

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
        QTest::newRow("rounds up at the third decimal") << 0.125 << "0.13";
        QTest::newRow("whole number without decimals") << 1000.0 << "1000";
        QTest::newRow("no thousands separator") << 1234567.0 << "1234567";
        QTest::newRow("trailing zero dropped") << 0.5 << "0.5";
        QTest::newRow("binary noise removed") << 0.1 + 0.2 << "0.3";
        QTest::newRow("negative half rounds toward plus") << -0.125 << "-0.12";
        QTest::newRow("tiny negative reads 0") << -0.001 << "0";
        QTest::newRow("1.005 is below the half in binary") << 1.005 << "1";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("large numbers in exponent form") << 1e21 << "1e+21";
        QTest::newRow("large tick kept as it is") << 3e25 << "3e+25";
        QTest::newRow("below 1e21 written out") << 1e20 << "100000000000000000000";
        QTest::newRow("end of the double range is not infinite") << 1.6e308 << "1.6e+308";
    }
    void axisLabel() {
        QFETCH(double, value);
        QFETCH(QString, label);
        QCOMPARE(ChartNumberFormat::axisLabel(value), label);
    }

    // Tick labels in a language's own marks; the steps keep the point, the chart does not.
    void localizedAxisLabel_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("label");
        QTest::newRow("C keeps the plain label") << "C" << 1234567.5 << "1234567.5";
        QTest::newRow("English groups") << "en" << 1234567.5 << "1,234,567.5";
        QTest::newRow("German comma and point") << "de" << 1234.125 << "1.234,13";
        QTest::newRow("French space and comma") << "fr" << -2500.5 << QString::fromUtf8("-2\u202f500,5");
        QTest::newRow("Russian space") << "ru" << 0.25 << "0,25";
        QTest::newRow("Hindi Latin digits") << "hi" << 120000.0 << "120,000";
        QTest::newRow("exponent not grouped") << "de" << 1.5e21 << "1,5e+21";
        QTest::newRow("small numbers ungrouped") << "de" << 999.0 << "999";
    }
    void localizedAxisLabel() {
        QFETCH(QString, locale);
        QFETCH(double, value);
        QFETCH(QString, label);
        QCOMPARE(ChartNumberFormat::axisLabel(value, QLocale(locale)), label);
    }

    void tooltipNumber_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("thousands grouped") << 1200.0 << "1,200";
        QTest::newRow("millions grouped") << 1234567.891 << "1,234,567.891";
        QTest::newRow("negative grouped") << -2500000.0 << "-2,500,000";
        QTest::newRow("sample time") << 0.30000000000000004 << "0.3";
        QTest::newRow("four decimals at most") << 1018.4003027 << "1,018.4003";
        QTest::newRow("small number") << 0.0000123 << "1.23e-05";
        QTest::newRow("huge number") << 1.5849e300 << "1.5849e+300";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("hundreds not grouped") << 999.0 << "999";
    }
    void tooltipNumber() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(ChartNumberFormat::tooltipNumber(value), text);
    }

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
        QTest::newRow("growth curve times") << 0.0 << 4.9 << 5 << 1.0 << 0.0 << 5.0;
        QTest::newRow("growth curve values") << 1000.0 << 2443.8 << 4 << 500.0 << 1000.0 << 2500.0;
        QTest::newRow("2.5 steps") << 0.0 << 0.1 << 4 << 0.025 << 0.0 << 0.1;
        QTest::newRow("negative values") << -7.0 << 3.0 << 5 << 2.0 << -8.0 << 4.0;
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
        QVERIFY(qFuzzyCompare(scale.ticks.back(), last));
    }

    // Without widening the axis spans the data and the ticks stay inside it.
    void axisScaleOnData() {
        const auto scale = ChartAxisScale::fit(0.3, 11.9, 5, false);
        QCOMPARE(scale.min, 0.3);
        QCOMPARE(scale.max, 11.9);
        QCOMPARE(scale.ticks, (std::vector<double>{2.5, 5, 7.5, 10}));
    }

    // A curve that runs to the end of the double range on both sides must give finite ticks.
    void axisScaleOfHugeSpan() {
        const double big = std::numeric_limits<double>::max() * 0.9;
        const auto scale = ChartAxisScale::fit(-big, big, 5);
        QVERIFY(std::isfinite(scale.min) && std::isfinite(scale.max) && std::isfinite(scale.interval));
        QVERIFY(scale.min <= -big && scale.max >= big);
        QVERIFY(scale.ticks.size() >= 2);
        for (double tick : scale.ticks)
            QVERIFY(std::isfinite(tick));
    }
};

QTEST_APPLESS_MAIN(ChartFormatTest)
#include "ChartFormatTest.moc"
