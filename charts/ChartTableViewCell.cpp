/*
 * A QML painted item that shows one chart step as a table row. Setters store state and mark either
 * the whole view or only the cached image as dirty, then request a polish. updatePolish runs
 * refresh, which rebuilds the SplineChartView when its inputs changed and renders it into an image
 * at the device pixel ratio. paint only draws that image. Hover, mouse and touch input move the
 * view's crosshair, and tooltipTextChanged is emitted whenever the tooltip text may have changed.
 */
#include "ChartTableViewCell.h"

#include "ChartManager.h"
#include "ChartTypes.h"
#include "SplineChartView.h"

#include <QPainter>
#include <QQuickWindow>

namespace egd {

ChartTableViewCell::ChartTableViewCell(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    // Hover, left button and touch all drive the crosshair; without these the input handlers below
    // never receive events.
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    setAntialiasing(true);
}

ChartTableViewCell::~ChartTableViewCell() = default;

void ChartTableViewCell::showChartStep(const ChartStep &step, qreal referenceWidth)
{
    m_step = step;
    // referenceWidthChanged fires only on a real change, but the data and row height signals
    // always fire because the step is replaced.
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

QVariant ChartTableViewCell::chartDataValue() const
{
    return QVariant::fromValue(m_step);
}

void ChartTableViewCell::setChartDataValue(const QVariant &value)
{
    // A value that does not convert to a ChartStep clears the row to an empty step, which has row
    // height 0 and no chart.
    showChartStep(value.canConvert<ChartStep>() ? value.value<ChartStep>() : ChartStep{}, m_referenceWidth);
}

void ChartTableViewCell::setReferenceWidth(qreal width)
{
    if (width == m_referenceWidth)
        return;
    m_referenceWidth = width;
    // A new width changes the frame and the tick counts, so the view is rebuilt rather than only
    // redrawn.
    invalidateView();
    emit referenceWidthChanged();
    emit rowHeightChanged();
}

qreal ChartTableViewCell::effectiveWidth() const
{
    // A reference width of 0 or less means the row follows the item's own width; e.g. width 320
    // with r = 2 gives a row 160 high.
    return m_referenceWidth > 0 ? m_referenceWidth : width();
}

qreal ChartTableViewCell::rowHeight() const
{
    return ChartManager::rowHeight(m_step, effectiveWidth());
}

bool ChartTableViewCell::hasChart() const
{
    // Whether a frame exists does not depend on the width, so width 1.0 is enough to test if the
    // step can be drawn.
    return ChartManager::chartFrame(m_step, 1.0).has_value();
}

void ChartTableViewCell::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    invalidateView();
    emit themeChanged();
}

void ChartTableViewCell::setAnimated(bool animated)
{
    if (animated == m_animated)
        return;
    m_animated = animated;
    // Read only when the view is next built, so the current chart is left as it is.
    emit animatedChanged();
}

void ChartTableViewCell::setThemeText(QString &member, const QString &color)
{
    if (color == member)
        return;
    member = color;
    invalidateView();
    emit themeChanged();
}

void ChartTableViewCell::setGrayColor(const QString &color) { setThemeText(m_gray, color); }
void ChartTableViewCell::setBackgroundColor(const QString &color) { setThemeText(m_background, color); }
void ChartTableViewCell::setLabelColor(const QString &color) { setThemeText(m_label, color); }
void ChartTableViewCell::setSeriesColor(const QString &color) { setThemeText(m_series, color); }

SplineChartTheme ChartTableViewCell::theme() const
{
    SplineChartTheme theme = SplineChartTheme::standard(m_dark);
    // Empty strings keep the standard theme's colour, so QML can override one colour at a time.
    const auto pick = [](QString &target, const QString &value) {
        if (!value.isEmpty())
            target = value;
    };
    pick(theme.gray, m_gray);
    pick(theme.background, m_background);
    pick(theme.label, m_label);
    pick(theme.defaultSeries, m_series);
    return theme;
}

void ChartTableViewCell::invalidateView()
{
    m_viewDirty = true;
    invalidateImage();
}

void ChartTableViewCell::invalidateImage()
{
    m_imageDirty = true;
    // polish() schedules updatePolish before the next frame, so several invalidations in one pass
    // lead to one refresh.
    polish();
}

void ChartTableViewCell::updatePolish()
{
    refresh();
}

void ChartTableViewCell::refresh()
{
    if (m_viewDirty) {
        m_viewDirty = false;
        // The rebuilt view replaces the one showing a crosshair, so listeners are told that the
        // tooltip text may have changed.
        const bool hadTooltip = m_view && m_view->crosshairPoint();
        m_view = ChartManager::makeChartView(m_step, effectiveWidth(), theme(), m_animated);
        if (m_view) {
            // Animation frames and crosshair moves change the scene; the row redraws after them.
            QObject::connect(m_view->scene(), &QGraphicsScene::changed, this, [this] { invalidateImage(); });
        }
        if (hadTooltip)
            emit tooltipTextChanged();
    }
    if (m_imageDirty) {
        m_imageDirty = false;
        // Example: a 300x150 item at ratio 2 gets a 600x300 image, which setDevicePixelRatio draws
        // back at 300x150 and keeps sharp.
        const qreal scale = window() ? window()->effectiveDevicePixelRatio() : 1.0;
        const QSize size = (boundingRect().size() * scale).toSize();
        // A zero-sized item keeps a null image, which paint skips.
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

void ChartTableViewCell::paint(QPainter *painter)
{
    if (!m_image.isNull())
        painter->drawImage(QPointF(0, 0), m_image);
}

void ChartTableViewCell::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size())
        return;
    // With a fixed reference width the chart ignores the item's size, so only the image is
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

bool ChartTableViewCell::showCrosshairAt(QPointF position)
{
    // Runs any pending rebuild first, so the crosshair lands on the current view rather than one
    // about to be replaced.
    refresh();
    if (!m_view)
        return false;
    // Comparing before and after means tooltipTextChanged fires only when the text really changed.
    const QString before = tooltipText();
    const bool shown = m_view->showCrosshairAt(position);
    if (tooltipText() != before)
        emit tooltipTextChanged();
    return shown;
}

void ChartTableViewCell::hideCrosshair()
{
    // With nothing shown no signal is sent, so repeated leave events stay quiet.
    if (!m_view || !m_view->crosshairPoint())
        return;
    m_view->hideCrosshair();
    emit tooltipTextChanged();
}

QString ChartTableViewCell::tooltipText() const
{
    return m_view ? m_view->tooltipText() : QString();
}

void ChartTableViewCell::hoverMoveEvent(QHoverEvent *event)
{
    showCrosshairAt(event->position());
}

void ChartTableViewCell::hoverLeaveEvent(QHoverEvent *)
{
    hideCrosshair();
}

void ChartTableViewCell::mousePressEvent(QMouseEvent *event)
{
    // Not accepted off the plot, so a drag there still scrolls the table.
    event->setAccepted(showCrosshairAt(event->position()));
}

void ChartTableViewCell::mouseMoveEvent(QMouseEvent *event)
{
    showCrosshairAt(event->position());
}

void ChartTableViewCell::touchEvent(QTouchEvent *event)
{
    if (event->points().isEmpty()) {
        event->ignore();
        return;
    }
    const QPointF position = event->points().constFirst().position();
    // As with a mouse press, only TouchBegin decides acceptance. TouchCancel leaves the crosshair
    // where it was.
    if (event->type() == QEvent::TouchBegin)
        event->setAccepted(showCrosshairAt(position));
    else if (event->type() != QEvent::TouchCancel)
        showCrosshairAt(position);
}

} // namespace egd
