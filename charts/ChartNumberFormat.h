#pragma once
#include <QLocale>
#include <QString>

namespace egd {

// Number texts of the growth-curve chart.
class ChartNumberFormat {
public:
    // A tick label: the value rounded to two decimals (halves up), written as the shortest text
    // that reads back as that number, without trailing zeros or thousands separators.
    static QString axisLabel(double value);
    // The same label in a language's own marks: its decimal mark, minus sign and, unless the
    // locale omits them (the C locale does), its thousands grouping. Digits stay 0 to 9.
    static QString axisLabel(double value, const QLocale& locale);

    // A value in the tooltip: up to four decimals without trailing zeros, the integer part grouped
    // in thousands with `thousandsSeparator`; very large or very small values in exponent form.
    static QString tooltipNumber(double value, QChar thousandsSeparator = QLatin1Char(','));

    // The shortest round-trip text of a number in the layout that script engines use
    // ("1000", "0.13", "1e+21", "1.5e-7", "Infinity", "NaN").
    static QString shortestText(double value);
};

} // namespace egd
