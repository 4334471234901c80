#include "SplineChartView.h"

#include "SplineChartCrosshair.h"

#include <QChart>
#include <QPainter>
#include <QXYSeries>

#include <algorithm>
#include <cmath>

namespace egd {

namespace {

constexpr qreal margin = 6.0;
constexpr qreal hoverSlack = 12.0; // a touch a little outside the plot still picks the edge point

} // namespace

SplineChartView::SplineChartView(QRectF frame) : m_frame(frame) {
    m_scene.setSceneRect(QRectF(QPointF(0, 0), frame.size()).adjusted(-margin, -margin, margin, margin));
}

SplineChartView::~SplineChartView() = default;

qreal SplineChartView::shadowMargin() {
    return margin;
}

const SplineChartOptions* SplineChartView::options() const {
    return m_builder ? &m_builder->options() : nullptr;
}

void SplineChartView::drawSplineChart(QList<SplineChartSeries> series, const QString& yAxisTitle,
                                      const QString& chartTitle, const QStringList& colors,
                                      const SplineChartTheme& theme, bool animated) {
    m_scene.clear();
    m_chart = nullptr;
    m_crosshair = nullptr;
    m_crosshairPoint.reset();

    m_builder = std::make_unique<SplineChartBuilder>(
        SplineChartOptions::make(std::move(series), yAxisTitle, chartTitle, colors, theme));
    m_chart = m_builder->build(m_frame.size(), animated);
    m_scene.addItem(m_chart);

    m_crosshair = new SplineChartCrosshair(m_builder->options(), m_builder->seriesColor(0));
    m_scene.addItem(m_crosshair);
}

void SplineChartView::paintCardShadow(QPainter* painter) const {
    // The card is an opaque rectangle, so its shadow is a blurred rectangle below it: rings of
    // falling opacity out to twice the shadow radius. A graphics effect would blur the whole
    // rendered chart and cost several times the chart itself.
    const auto& theme = m_builder->options().theme;
    QColor color = SplineChartTheme::color(theme.label, theme.dark ? Qt::white : Qt::black);
    const qreal opacity = 0.5;
    const qreal radius = theme.dark ? 1.0 : 2.0;
    const QPointF offset = theme.dark ? QPointF(0, 0) : QPointF(0, 1.5);
    const int rings = static_cast<int>(radius * 4);
    const QRectF card = m_frame.translated(offset);

    painter->save();
    painter->setPen(Qt::NoPen);
    // Each ring adds its share over those outside it, so the opacity grows toward the card edge,
    // where a blurred edge has half the shadow's opacity.
    color.setAlphaF(static_cast<float>(1.0 - std::pow(1.0 - opacity / 2, 1.0 / rings)));
    painter->setBrush(color);
    for (int i = rings; i >= 1; --i) {
        const qreal spread = 2 * radius * i / rings;
        painter->drawRoundedRect(card.adjusted(-spread, -spread, spread, spread), spread, spread);
    }
    painter->restore();
}

void SplineChartView::setFrame(QRectF frame) {
    const bool resized = frame.size() != m_frame.size();
    m_frame = frame;
    if (!resized)
        return;
    m_scene.setSceneRect(QRectF(QPointF(0, 0), frame.size()).adjusted(-margin, -margin, margin, margin));
    hideCrosshair();
    if (m_chart)
        m_builder->fitAxes(m_chart, frame.size());
}

void SplineChartView::render(QPainter* painter) const {
    if (m_chart)
        paintCardShadow(painter);
    const QRectF source = m_scene.sceneRect();
    const QRectF target = source.translated(m_frame.topLeft());
    const_cast<QGraphicsScene&>(m_scene).render(painter, target, source, Qt::IgnoreAspectRatio);
}

bool SplineChartView::showCrosshairAt(QPointF position) {
    if (!m_chart || m_chart->series().isEmpty()) {
        hideCrosshair();
        return false;
    }
    const QPointF local = position - m_frame.topLeft();
    const QRectF plotArea = m_chart->plotArea();
    if (!plotArea.adjusted(-hoverSlack, -hoverSlack, hoverSlack, hoverSlack).contains(local)) {
        hideCrosshair();
        return false;
    }

    // The point nearest in x over all series, like a touch on a curve is read.
    const auto& points = m_builder->finitePoints();
    std::optional<QPointF> best;
    QPointF bestPosition;
    qreal bestDistance = 0;
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        const auto& list = points[i];
        if (list.isEmpty())
            continue;
        auto* series = m_chart->series().at(i);
        const double x = m_builder->unplotted(m_chart->mapToValue(local, series)).x();
        auto it = std::lower_bound(list.begin(), list.end(), x,
                                   [](const QPointF& p, double value) { return p.x() < value; });
        for (auto candidate : {it, it == list.begin() ? it : it - 1}) {
            if (candidate == list.end())
                continue;
            const QPointF at = m_chart->mapToPosition(m_builder->plotted(*candidate), series);
            const qreal distance = std::abs(at.x() - local.x()) + 1e-3 * std::abs(at.y() - local.y());
            if (!best || distance < bestDistance) {
                best = *candidate;
                bestPosition = at;
                bestDistance = distance;
            }
        }
    }
    if (!best) {
        hideCrosshair();
        return false;
    }
    m_crosshairPoint = best;
    m_crosshair->place(m_chart->rect(), plotArea, bestPosition, tooltipText());
    return true;
}

void SplineChartView::hideCrosshair() {
    m_crosshairPoint.reset();
    if (m_crosshair)
        m_crosshair->setVisible(false);
}

QString SplineChartView::tooltipText() const {
    if (!m_crosshairPoint || !m_builder)
        return {};
    return m_builder->options().tooltipText(*m_crosshairPoint);
}

} // namespace egd
