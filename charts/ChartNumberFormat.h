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
    // The same label in a language's own decimal mark and minus sign, never grouped; digits
    // stay 0 to 9. The axes, the crosshair's tooltip and the share image all write it.
    static QString axisLabel(double value, const QLocale& locale);

    // The shortest round-trip text of a number in the layout that script engines use
    // ("1000", "0.13", "1e+21", "1.5e-7", "Infinity", "NaN").
    static QString shortestText(double value);
};

} // namespace egd
