#pragma once
#include "SplineChartOptions.h"

#include <QGraphicsItem>

namespace egd {

// The crosshair through the touched point and the tooltip beside it, drawn over the chart.
class SplineChartCrosshair : public QGraphicsItem {
public:
    explicit SplineChartCrosshair(const SplineChartOptions& options, QColor seriesColor);

    // bounds: the chart's rectangle, which the tooltip stays inside; plotArea: where the lines run.
    void place(QRectF bounds, QRectF plotArea, QPointF position, const QString& text);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // The dash pattern of a dash style name, in pen widths (solid for unknown names).
    static QList<qreal> dashPattern(const QString& dashStyle);

private:
    QRectF tooltipRect() const;

    SplineChartCrosshairOptions m_crosshair;
    SplineChartTooltipOptions m_tooltip;
    QColor m_seriesColor;
    QRectF m_bounds;
    QRectF m_plotArea;
    QPointF m_position;
    QString m_text;
};

} // namespace egd
