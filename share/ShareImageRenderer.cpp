#include "ShareImageRenderer.h"

#include "StepRowMetrics.h"

#include "ChartImage.h"
#include "ChartManager.h"
#include "qt/MathRenderer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace egd {

namespace {

// Glyph ink may reach a little past the formula's boxes.
constexpr qreal formulaInkPadding = 4;
// Keeps a formula of absurd width from making an image of absurd width.
constexpr qreal maxContentWidth = 8192;
constexpr qreal numberGutterX = 14;

QFont titleFont(bool bold) {
    QFont font(QStringLiteral("Lato"));
    font.setPixelSize(int(StepRowMetrics::titleFontSize));
    font.setWeight(bold ? QFont::ExtraBold : QFont::Normal);
    return font;
}

QFont numberFont() {
    QFont font(QStringLiteral("Lato"));
    font.setPixelSize(int(StepRowMetrics::titleFontSize));
    font.setWeight(QFont::Medium);
    return font;
}

qreal titleWrapWidth(qreal width) {
    return std::max<qreal>(40, width - StepRowMetrics::formulaLeftInset - 16);
}

} // namespace

ShareImageRenderer::ShareImageRenderer(ShareImageStyle style, qreal width, qreal scale)
    : m_style(std::move(style)),
      m_width(std::isfinite(width) && width >= 1 ? std::round(std::min(width, maxContentWidth))
                                                 : defaultWidth),
      m_scale(std::isfinite(scale) && scale > 0 ? std::min<qreal>(scale, 8) : 1) {
    m_style.chartTheme.background = m_style.background.name();
}

qreal ShareImageRenderer::titleHeight(const QString& title) const {
    if (title.isEmpty())
        return 0;
    const StepRowMetrics::Title shown = StepRowMetrics::showTitle(title);
    const QFontMetricsF metrics(titleFont(shown.bold));
    return metrics.boundingRect(QRectF(0, 0, titleWrapWidth(m_width), 1e6), Qt::TextWordWrap, shown.text)
        .height();
}

qreal ShareImageRenderer::stepRowHeight(const SolutionStep& step) const {
    const qreal estimated = StepRowMetrics::stepRowHeight(step);
    const QString title = QString::fromStdString(step.title);
    const qreal top =
        title.isEmpty() ? StepRowMetrics::titleTopWithoutTitle : StepRowMetrics::titleTopWithTitle;
    const QString latex = StepRowMetrics::displayLatex(step);
    const qreal formula =
        latex.isEmpty() ? 0
                        : MathRenderer::shared().measure(latex, StepRowMetrics::formulaFontSize).height() +
                              2 * formulaInkPadding;
    const qreal needed = top + titleHeight(title) + StepRowMetrics::formulaTopInset + formula +
                         StepRowMetrics::formulaBottomInset;
    return std::ceil(std::max(estimated, needed));
}

qreal ShareImageRenderer::chartRowHeight(const ChartStep& chart) const {
    return std::ceil(ChartManager::rowHeight(chart, m_width));
}

qreal ShareImageRenderer::contentWidth(const std::vector<SolutionStep>& steps) const {
    qreal width = m_width;
    for (const SolutionStep& step : steps) {
        const QString latex = StepRowMetrics::displayLatex(step);
        if (latex.isEmpty())
            continue;
        const qreal formula = MathRenderer::shared().measure(latex, StepRowMetrics::formulaFontSize).width();
        width =
            std::max(width, StepRowMetrics::formulaLeftInset + formula + StepRowMetrics::formulaRightInset);
    }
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

void ShareImageRenderer::paintStepRow(QPainter& painter, qreal top, qreal rowHeight, int number,
                                      const SolutionStep& step) const {
    const QString title = QString::fromStdString(step.title);
    const StepRowMetrics::Title shown = StepRowMetrics::showTitle(title);
    const qreal titleTop =
        top + (title.isEmpty() ? StepRowMetrics::titleTopWithoutTitle : StepRowMetrics::titleTopWithTitle);
    const qreal titleH = titleHeight(title);
    const qreal formulaTop = titleTop + titleH + StepRowMetrics::formulaTopInset;
    const qreal formulaAreaHeight = top + rowHeight - StepRowMetrics::formulaBottomInset - formulaTop;

    const QString latex = StepRowMetrics::displayLatex(step);
    const QSizeF formula =
        latex.isEmpty() ? QSizeF() : MathRenderer::shared().measure(latex, StepRowMetrics::formulaFontSize);
    const qreal formulaY = formulaTop + std::max<qreal>(0, (formulaAreaHeight - formula.height()) / 2);

    // The number sits beside the title, or beside the formula when the step has no title.
    painter.setFont(numberFont());
    painter.setPen(m_style.secondaryText);
    const QFontMetricsF numberMetrics(painter.font());
    const qreal numberY =
        title.isEmpty() ? formulaY + (formula.height() - numberMetrics.height()) / 2 : titleTop;
    painter.drawText(QRectF(numberGutterX, numberY, StepRowMetrics::formulaLeftInset - numberGutterX - 6,
                            numberMetrics.height()),
                     Qt::AlignLeft | Qt::AlignTop, QString::number(number) + QLatin1Char('.'));

    if (!title.isEmpty()) {
        painter.setFont(titleFont(shown.bold));
        painter.setPen(m_style.text);
        painter.drawText(QRectF(StepRowMetrics::formulaLeftInset, titleTop, titleWrapWidth(m_width), titleH),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, shown.text);
    }
    if (!latex.isEmpty())
        MathRenderer::shared().paint(&painter, QPointF(StepRowMetrics::formulaLeftInset, formulaY), latex,
                                     StepRowMetrics::formulaFontSize, m_style.text);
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

    const qreal scale = std::min({m_scale, maxImageSide / width, maxImageSide / height});
    QImage image(QSize(int(std::ceil(width * scale)), int(std::ceil(height * scale))),
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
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

    qreal y = headerHeight;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        paintStepRow(painter, y, stepHeights[i], int(i) + 1, steps[i]);
        y += stepHeights[i];
    }
    for (const ChartStep& chart : charts) {
        const qreal rowHeight = chartRowHeight(chart);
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
