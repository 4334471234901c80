/*
 * Keeps one chart step and draws it into a cached image that paint() only copies. Changes are
 * recorded in two flags: a new step, width or theme marks the view for rebuilding, and that also
 * marks the image for redrawing. Any redraw request calls polish(), so refresh() runs once before
 * the next frame and does only the work the flags ask for. Hover, mouse and touch input go through
 * showCrosshairAt(), which refreshes first so hits are tested against the current view.
 */
#include "ChartItem.h"

#include "ChartManager.h"
#include "ChartTypes.h"
#include "SplineChartView.h"

#include <QPainter>
#include <QQuickWindow>

namespace egd {

ChartItem::ChartItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    setAntialiasing(true);
}

ChartItem::~ChartItem() = default;

void ChartItem::showChartStep(const ChartStep& step, qreal referenceWidth) {
    m_step = step;
    // The width signal is sent only when the width really changes, but the chart is always rebuilt
    // for the new step.
    if (referenceWidth != m_referenceWidth) {
        m_referenceWidth = referenceWidth;
        emit referenceWidthChanged();
    }
    // A reused row drops its previous chart at once.
    m_view.reset();
    invalidateView();
    emit chartDataChanged();
    emit rowHeightChanged();
}

QVariant ChartItem::chartDataValue() const {
    return QVariant::fromValue(m_step);
}

void ChartItem::setChartDataValue(const QVariant& value) {
    // A value that can't convert gives an empty step, which clears the row; the current reference
    // width is kept.
    showChartStep(value.canConvert<ChartStep>() ? value.value<ChartStep>() : ChartStep{}, m_referenceWidth);
}

void ChartItem::setReferenceWidth(qreal width) {
    if (width == m_referenceWidth)
        return;
    m_referenceWidth = width;
    invalidateView();
    emit referenceWidthChanged();
    emit rowHeightChanged();
}

qreal ChartItem::effectiveWidth() const {
    return m_referenceWidth > 0 ? m_referenceWidth : width();
}

qreal ChartItem::rowHeight() const {
    return ChartManager::rowHeight(m_step, effectiveWidth());
}

qreal ChartItem::frameRatio() const {
    // A frame ratio of zero or less is replaced by 1.
    const double ratio = m_step.empty() ? 1.0 : ChartManager::frameRatio(m_step);
    return ratio > 0 ? ratio : 1.0;
}

bool ChartItem::hasChart() const {
    // Only whether a frame exists matters here, so any width such as 1.0 will do.
    return ChartManager::chartFrame(m_step, 1.0).has_value();
}

void ChartItem::setDark(bool dark) {
    if (dark == m_dark)
        return;
    m_dark = dark;
    invalidateView();
    emit themeChanged();
}

// The view is not marked for rebuilding: the new setting applies from the next rebuild.
void ChartItem::setAnimated(bool animated) {
    if (animated == m_animated)
        return;
    m_animated = animated;
    emit animatedChanged();
}

void ChartItem::setThemeText(QString& member, const QString& color) {
    if (color == member)
        return;
    member = color;
    invalidateView();
    emit themeChanged();
}

void ChartItem::setGrayColor(const QString& color) {
    setThemeText(m_gray, color);
}
void ChartItem::setBackgroundColor(const QString& color) {
    setThemeText(m_background, color);
}
void ChartItem::setLabelColor(const QString& color) {
    setThemeText(m_label, color);
}
void ChartItem::setSeriesColor(const QString& color) {
    setThemeText(m_series, color);
}

// Empty colour texts leave the standard light or dark colour in place.
SplineChartTheme ChartItem::theme() const {
    SplineChartTheme theme = SplineChartTheme::standard(m_dark);
    const auto pick = [](QString& target, const QString& value) {
        if (!value.isEmpty())
            target = value;
    };
    pick(theme.gray, m_gray);
    pick(theme.background, m_background);
    pick(theme.label, m_label);
    pick(theme.defaultSeries, m_series);
    return theme;
}

void ChartItem::invalidateView() {
    m_viewDirty = true;
    invalidateImage();
}

void ChartItem::invalidateImage() {
    m_imageDirty = true;
    polish();
}

void ChartItem::updatePolish() {
    refresh();
}

void ChartItem::refresh() {
    if (m_viewDirty) {
        m_viewDirty = false;
        // The new view starts without a crosshair, so listeners to the tooltip text are told when
        // a crosshair was shown before.
        const bool hadTooltip = m_view && m_view->crosshairPoint();
        m_view = ChartManager::makeChartView(m_step, effectiveWidth(), theme(), m_animated);
        if (m_view) {
            // Animation frames and crosshair moves change the scene; the row redraws after them.
            QObject::connect(m_view->scene(), &QGraphicsScene::changed, this, [this] { invalidateImage(); });
        }
        if (hadTooltip)
            emit tooltipTextChanged();
    }
    // The view is rebuilt before this step, so the image is drawn from the current view.
    if (m_imageDirty) {
        m_imageDirty = false;
        // For example, a 300×200 item at a pixel ratio of 2 gets a 600×400 image at ratio 2, which
        // is drawn back at 300×200 points.
        const qreal scale = window() ? window()->effectiveDevicePixelRatio() : 1.0;
        const QSize size = (boundingRect().size() * scale).toSize();
        // An item without area keeps no image, and paint() then draws nothing.
        if (size.isEmpty()) {
            m_image = QImage();
        } else {
            m_image = QImage(size, QImage::Format_ARGB32_Premultiplied);
            m_image.setDevicePixelRatio(scale);
            m_image.fill(Qt::transparent);
            if (m_view) {
                QPainter painter(&m_image);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setRenderHint(QPainter::TextAntialiasing);
                m_view->render(&painter);
            }
        }
        update();
    }
}

void ChartItem::paint(QPainter* painter) {
    if (!m_image.isNull())
        painter->drawImage(QPointF(0, 0), m_image);
}

void ChartItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // A move without a change of size returns here, so the image is kept.
    if (newGeometry.size() == oldGeometry.size())
        return;
    // With a fixed reference width, the frame does not depend on the item, so only the image is
    // redrawn.
    if (m_referenceWidth <= 0 && newGeometry.width() != oldGeometry.width()) {
        // The frame follows the width: resize the chart in place rather than rebuild it.
        const auto frame = ChartManager::chartFrame(m_step, effectiveWidth());
        if (m_view && frame)
            m_view->setFrame(*frame);
        else
            m_viewDirty = true;
        emit rowHeightChanged();
    }
    invalidateImage();
}

bool ChartItem::showCrosshairAt(QPointF position) {
    // Any pending rebuild or redraw runs first, so the hit test uses the view as it is now.
    refresh();
    if (!m_view)
        return false;
    // The tooltip text is compared before and after, so the signal fires only when the text really
    // changes.
    const QString before = tooltipText();
    const bool shown = m_view->showCrosshairAt(position);
    if (tooltipText() != before)
        emit tooltipTextChanged();
    return shown;
}

void ChartItem::hideCrosshair() {
    // Without a crosshair there is nothing to hide and no signal is sent.
    if (!m_view || !m_view->crosshairPoint())
        return;
    m_view->hideCrosshair();
    emit tooltipTextChanged();
}

QString ChartItem::tooltipText() const {
    return m_view ? m_view->tooltipText() : QString();
}

void ChartItem::hoverMoveEvent(QHoverEvent* event) {
    showCrosshairAt(event->position());
}

void ChartItem::hoverLeaveEvent(QHoverEvent*) {
    hideCrosshair();
}

void ChartItem::mousePressEvent(QMouseEvent* event) {
    // Not accepted off the plot, so a drag there still scrolls the table.
    event->setAccepted(showCrosshairAt(event->position()));
}

void ChartItem::mouseMoveEvent(QMouseEvent* event) {
    showCrosshairAt(event->position());
}

void ChartItem::touchEvent(QTouchEvent* event) {
    if (event->points().isEmpty()) {
        event->ignore();
        return;
    }
    // Only the first touch point moves the crosshair.
    const QPointF position = event->points().constFirst().position();
    // Only the touch begin decides acceptance, based on whether a point was hit. A cancel is
    // ignored, and later updates just move the crosshair.
    if (event->type() == QEvent::TouchBegin)
        event->setAccepted(showCrosshairAt(position));
    else if (event->type() != QEvent::TouchCancel)
        showCrosshairAt(position);
}

} // namespace egd
