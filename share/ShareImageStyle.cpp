#include "ShareImageStyle.h"

namespace egd {

ShareImageStyle ShareImageStyle::standard(bool dark) {
    ShareImageStyle style;
    style.dark = dark;
    style.background = dark ? QColor(0, 0, 0) : QColor(255, 255, 255);
    style.text = dark ? QColor(255, 255, 255) : QColor(0, 0, 0);
    style.secondaryText = QColor(142, 142, 147);
    // The tab bar's orange, dimmed to 70 % in the dark appearance as the palette does.
    style.headerBackground = dark ? QColor::fromRgbF(0.70, 0.392, 0.0) : QColor::fromRgbF(1.0, 0.56, 0.0);
    style.headerText = QColor::fromRgbF(0.1, 0.1, 0.1);
    style.chartTheme = SplineChartTheme::standard(dark);
    return style;
}

} // namespace egd
