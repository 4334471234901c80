/*
 * Paints the solution steps and charts into one image between a header and a footer. The
 * constructor clamps width and scale. render measures every row first, picks a scale that keeps
 * both image sides within maxImageSide, then paints top to bottom, advancing y by each row's
 * height. Step and chart rows are laid out at the screen width m_width, while the header, footer
 * and image use the possibly wider content width.
 */
#include "ShareImageRenderer.h"

#include "StepRowPainter.h"

#include "ChartImage.h"
#include "ChartManager.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace egd {

namespace {

// Keeps a formula of absurd width from making an image of absurd width.
constexpr qreal maxContentWidth = 8192;

} // namespace

// Examples: width NaN or 0.5 gives 390, 10000 gives 8192, and 390.4 rounds to 390. A scale of 0 or
// NaN gives 1, and 20 is capped at 8.
ShareImageRenderer::ShareImageRenderer(ShareImageStyle style, qreal width, qreal scale)
    : m_style(std::move(style)),
      m_width(std::isfinite(width) && width >= 1 ? std::round(std::min(width, maxContentWidth))
                                                 : defaultWidth),
      m_scale(std::isfinite(scale) && scale > 0 ? std::min<qreal>(scale, 8) : 1) {
    // Charts get the image's background colour. name() is "#rrggbb", so any alpha is dropped.
    m_style.chartTheme.background = m_style.background.name();
}

qreal ShareImageRenderer::stepRowHeight(const SolutionStep& step) const {
    return StepRowPainter(m_style, m_width).rowHeight(step);
}

qreal ShareImageRenderer::chartRowHeight(const ChartStep& chart) const {
    return std::ceil(ChartManager::rowHeight(chart, m_width));
}

qreal ShareImageRenderer::contentWidth(const std::vector<SolutionStep>& steps) const {
    qreal width = m_width;
    for (const SolutionStep& step : steps)
        width = std::max(width, StepRowPainter::naturalWidth(step));
    // Never narrower than m_width, never wider than 8192, rounded up to whole points.
    return std::ceil(std::min(width, maxContentWidth));
}

qreal ShareImageRenderer::contentHeight(const std::vector<SolutionStep>& steps,
                                        const std::vector<ChartStep>& charts) const {
    qreal height = headerHeight + footerHeight;
    for (const SolutionStep& step : steps)
        height += stepRowHeight(step);
    for (const ChartStep& chart : charts)
        height += chartRowHeight(chart);
    return height;
}

QImage ShareImageRenderer::render(const std::vector<SolutionStep>& steps,
                                  const std::vector<ChartStep>& charts, const ShareImageTexts& texts) const {
    if (steps.empty())
        return {};
    const qreal width = contentWidth(steps);
    std::vector<qreal> stepHeights;
    stepHeights.reserve(steps.size());
    for (const SolutionStep& step : steps)
        stepHeights.push_back(stepRowHeight(step));
    const qreal height = contentHeight(steps, charts);

    // Example: width 390 and height 10000 at m_scale 2 give min(2, 42.0, 1.6384) = 1.6384, so the
    // image is 639 × 16384 pixels.
    const qreal scale = std::min({m_scale, maxImageSide / width, maxImageSide / height});
    QImage image(QSize(int(std::ceil(width * scale)), int(std::ceil(height * scale))),
                 QImage::Format_ARGB32_Premultiplied);
    // A null QImage here means the allocation failed, and the caller gets a null image as for
    // empty input.
    if (image.isNull())
        return {};
    // Setting the device pixel ratio lets every coordinate below be given in points.
    image.setDevicePixelRatio(scale);
    image.fill(m_style.background);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    painter.fillRect(QRectF(0, 0, width, headerHeight), m_style.headerBackground);
    QFont headerFont(QStringLiteral("Lato"));
    headerFont.setPixelSize(18);
    headerFont.setWeight(QFont::ExtraBold);
    painter.setFont(headerFont);
    painter.setPen(m_style.headerText);
    painter.drawText(QRectF(16, 0, width - 32, headerHeight), Qt::AlignCenter, texts.header);

    const StepRowPainter rows(m_style, m_width);
    qreal y = headerHeight;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        rows.paint(painter, y, stepHeights[i], int(i) + 1, steps[i]);
        y += stepHeights[i];
    }
    for (const ChartStep& chart : charts) {
        const qreal rowHeight = chartRowHeight(chart);
        // A zero-height chart row is skipped without moving y.
        if (rowHeight <= 0)
            continue;
        const QImage chartImage =
            renderChartImage(chart, QSize(int(m_width), int(rowHeight)), m_style.chartTheme, scale);
        if (!chartImage.isNull())
            painter.drawImage(QPointF(0, y), chartImage);
        y += rowHeight;
    }

    QFont footerFont(QStringLiteral("Lato"));
    footerFont.setPixelSize(13);
    painter.setFont(footerFont);
    painter.setPen(m_style.secondaryText);
    painter.drawText(QRectF(16, y, width - 32, footerHeight), Qt::AlignCenter, texts.footer);
    painter.end();
    return image;
}

} // namespace egd
