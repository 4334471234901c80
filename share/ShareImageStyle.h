#pragma once
#include "SplineChartTheme.h"

#include <QColor>

namespace egd {

// The colours of the share image.
struct ShareImageStyle {
    bool dark = false;
    QColor background;
    QColor text;          // titles and formulas
    QColor secondaryText; // step numbers and the footer
    QColor headerBackground;
    QColor headerText;
    SplineChartTheme chartTheme;

    // The app's palette in the light or dark appearance, for callers without the palette object.
    static ShareImageStyle standard(bool dark);
};

} // namespace egd
