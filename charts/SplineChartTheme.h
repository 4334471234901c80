#pragma once
#include <QColor>
#include <QString>

namespace egd {

// The appearance colours the chart reads when it is built, as "#rrggbb" texts. The app fills it
// from its palette; `standard` gives the system colours of the light and dark appearance.
struct SplineChartTheme {
    bool dark = false;
    QString gray;          // titles, axis labels, grid lines
    QString background;    // chart background
    QString label;         // crosshair, dark tooltip, card shadow
    QString defaultSeries; // a data set without colour of its own

    static SplineChartTheme standard(bool dark);

    // A colour text, or `fallback` when the text is not a "#rrggbb" colour (an empty hex text means
    // the palette colour had no RGB form).
    static QColor color(const QString& hex, const QColor& fallback);
};

} // namespace egd
