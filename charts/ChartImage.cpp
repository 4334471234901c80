/*
 * Draws a chart step into a new image at once. It fills the theme background, or black or white as
 * the fallback, then builds a non-animated chart view through ChartManager and renders it with
 * antialiasing.
 */
#include "ChartImage.h"

#include "ChartManager.h"
#include "SplineChartView.h"

#include <QPainter>

namespace egd {

QImage renderChartImage(const ChartStep& step, QSize size, bool dark) {
    return renderChartImage(step, size, SplineChartTheme::standard(dark));
}

QImage renderChartImage(const ChartStep& step, QSize size, const SplineChartTheme& theme, qreal scale) {
    // A scale of zero, a negative scale or NaN fails `scale > 0` and gives a null image.
    if (size.isEmpty() || !(scale > 0))
        return {};
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.setDevicePixelRatio(scale);
    image.fill(SplineChartTheme::color(theme.background, theme.dark ? Qt::black : Qt::white));

    // Without a view, the image stays as the filled background.
    const auto view = ChartManager::makeChartView(step, size.width(), theme, false);
    if (view) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        view->render(&painter);
    }
    return image;
}

} // namespace egd
