/*
 * A graphics item that draws crosshair lines through a point across the plot area, with a rounded
 * tooltip box beside the point. It stays hidden until place stores the chart bounds, plot area,
 * point and text and then shows it. boundingRect returns the stored bounds, which is why place
 * announces the geometry change first. paint takes its colours from the crosshair and tooltip
 * options, falling back to fixed colours and, for the border, to the series colour.
 */
#include "SplineChartCrosshair.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace egd {

namespace {

constexpr qreal tooltipPadding = 8.0;
constexpr qreal tooltipGap = 12.0;
constexpr qreal tooltipRadius = 3.0;

} // namespace

SplineChartCrosshair::SplineChartCrosshair(const SplineChartOptions& options, QColor seriesColor)
    : m_crosshair(options.crosshair), m_tooltip(options.tooltip), m_seriesColor(seriesColor) {
    // A higher Z value than items at the default 0 draws it above them.
    setZValue(10);
    setVisible(false);
}

QList<qreal> SplineChartCrosshair::dashPattern(const QString& dashStyle) {
    // Lengths are in pen widths, so a 2-pixel line with "dash" draws 8-pixel dashes and 6-pixel
    // gaps. An unknown name yields an empty list, which paint leaves solid.
    static const QHash<QString, QList<qreal>> patterns = {
        {QStringLiteral("dash"), {4, 3}},
        {QStringLiteral("dot"), {1, 3}},
        {QStringLiteral("dashDot"), {4, 3, 1, 3}},
        {QStringLiteral("longDash"), {8, 3}},
        {QStringLiteral("longDashDot"), {8, 3, 1, 3}},
        {QStringLiteral("longDashDotDot"), {8, 3, 1, 3, 1, 3}},
    };
    return patterns.value(dashStyle);
}

void SplineChartCrosshair::place(QRectF bounds, QRectF plotArea, QPointF position, const QString& text) {
    // Must come before m_bounds changes, because the scene still indexes the item by its old
    // bounding rectangle.
    prepareGeometryChange();
    m_bounds = bounds;
    m_plotArea = plotArea;
    m_position = position;
    m_text = text;
    setVisible(true);
    update();
}

QRectF SplineChartCrosshair::boundingRect() const {
    return m_bounds;
}

QRectF SplineChartCrosshair::tooltipRect() const {
    const QFontMetricsF metrics{QFont()};
    // Flags 0 measure multi-line text, so each extra text line makes the box taller.
    const QSizeF textSize = metrics.size(0, m_text);
    QSizeF size = textSize + QSizeF(2 * tooltipPadding, 2 * tooltipPadding);
    // Above and to the right of the point, flipped to the other side where the chart ends.
    QPointF topLeft = m_position + QPointF(tooltipGap, -tooltipGap - size.height());
    // Example: with bounds right at 400, point x at 350 and a box 100 wide, 350 + 12 + 100 > 400,
    // so the box moves left to x = 350 - 12 - 100 = 238.
    if (topLeft.x() + size.width() > m_bounds.right())
        topLeft.setX(m_position.x() - tooltipGap - size.width());
    if (topLeft.y() < m_bounds.top())
        topLeft.setY(m_position.y() + tooltipGap);
    // If the box is wider than the bounds, max() pins it to the left edge and keeps clamp's upper
    // limit from falling below the lower one.
    topLeft.setX(
        std::clamp(topLeft.x(), m_bounds.left(), std::max(m_bounds.left(), m_bounds.right() - size.width())));
    topLeft.setY(
        std::clamp(topLeft.y(), m_bounds.top(), std::max(m_bounds.top(), m_bounds.bottom() - size.height())));
    return QRectF(topLeft, size);
}

void SplineChartCrosshair::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    QPen linePen(SplineChartTheme::color(m_crosshair.color, Qt::black), m_crosshair.width);
    // Flat caps keep each dash at its pattern length.
    linePen.setCapStyle(Qt::FlatCap);
    const auto pattern = dashPattern(m_crosshair.dashStyle);
    if (!pattern.isEmpty())
        linePen.setDashPattern(pattern);
    painter->setPen(linePen);
    painter->drawLine(QPointF(m_position.x(), m_plotArea.top()),
                      QPointF(m_position.x(), m_plotArea.bottom()));
    painter->drawLine(QPointF(m_plotArea.left(), m_position.y()),
                      QPointF(m_plotArea.right(), m_position.y()));

    const QRectF box = tooltipRect();
    QColor background = SplineChartTheme::color(m_tooltip.backgroundColor, QColor(247, 247, 247));
    // Only the default background is translucent; a colour set in the options is used as given.
    if (m_tooltip.backgroundColor.isEmpty())
        background.setAlphaF(0.85f);
    // The shadow is the same box shifted down and right in translucent black, drawn first so the
    // box covers most of it.
    if (m_tooltip.shadow) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(0, 0, 0, 40));
        painter->drawRoundedRect(box.translated(1, 1.5), tooltipRadius, tooltipRadius);
    }
    const QColor border = SplineChartTheme::color(m_tooltip.borderColor, m_seriesColor);
    // A border width of 0 or less falls back to 1.
    const qreal borderWidth = m_tooltip.borderWidth > 0 ? m_tooltip.borderWidth : 1.0;
    painter->setPen(QPen(border, borderWidth));
    painter->setBrush(background);
    painter->drawRoundedRect(box, tooltipRadius, tooltipRadius);

    painter->setPen(SplineChartTheme::color(m_tooltip.textColor, QColor(0x33, 0x33, 0x33)));
    painter->setFont(QFont());
    painter->drawText(box.adjusted(tooltipPadding, tooltipPadding, -tooltipPadding, -tooltipPadding),
                      Qt::AlignLeft | Qt::AlignTop, m_text);
    painter->restore();
}

} // namespace egd
