#pragma once
#include "SplineChartBuilder.h"
#include "SplineChartOptions.h"

#include <QGraphicsScene>
#include <QRectF>

#include <memory>
#include <optional>

class QChart;
class QPainter;

namespace egd {

class SplineChartCrosshair;

// The view that hosts one spline chart: the chart in its own graphics scene with the card shadow
// around it, and the crosshair with its tooltip. Both the solution screen's chart row and the
// share image draw through this class.
class SplineChartView {
public:
    // frame: the view's rectangle in its parent (the chart row).
    explicit SplineChartView(QRectF frame);
    ~SplineChartView();
    SplineChartView(const SplineChartView&) = delete;
    SplineChartView& operator=(const SplineChartView&) = delete;

    // Configures and draws the chart; a later call replaces the chart.
    void drawSplineChart(QList<SplineChartSeries> series, const QString& yAxisTitle,
                         const QString& chartTitle, const QStringList& colors, const SplineChartTheme& theme,
                         bool animated);

    QRectF frame() const { return m_frame; }
    void setFrame(QRectF frame);

    // Space around the frame that the card shadow takes.
    static qreal shadowMargin();
    // Paints the view and its shadow at its frame, in the parent's coordinates.
    void render(QPainter* painter) const;

    // Moves the crosshair to the point nearest to `position` (the parent's coordinates); false and
    // hidden when the position is not over the plot or there is no point.
    bool showCrosshairAt(QPointF position);
    void hideCrosshair();
    // The data point under the crosshair and its tooltip text.
    std::optional<QPointF> crosshairPoint() const { return m_crosshairPoint; }
    QString tooltipText() const;

    QChart* chart() const { return m_chart; }
    const SplineChartOptions* options() const;
    QGraphicsScene* scene() { return &m_scene; }

private:
    void paintCardShadow(QPainter* painter) const;

    QRectF m_frame;
    QGraphicsScene m_scene;
    std::unique_ptr<SplineChartBuilder> m_builder;
    QChart* m_chart = nullptr;                   // owned by the scene
    SplineChartCrosshair* m_crosshair = nullptr; // owned by the scene
    std::optional<QPointF> m_crosshairPoint;
};

} // namespace egd
