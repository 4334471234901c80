/*
 * Keeps one shared controller that the QML shell listens to. Toast and manual requests leave as
 * signals, and the loading overlay is a property that changes only through queued calls. Open
 * modal layers are kept in a list of guarded pointers, so a destroyed layer's entry turns null
 * instead of dangling. The first layer to open records the focus item, and the last to close hands
 * focus back to it or emits focusReturnFailed. modalOpenChanged fires only when the list goes from
 * empty to non-empty and back.
 */
#include "OverlayController.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace egd {

OverlayController::OverlayController(QObject* parent) : QObject(parent) {}

OverlayController& OverlayController::shared() {
    // A function-local static, built on the first call and shared by every caller.
    static OverlayController manager;
    return manager;
}

namespace {
// A toast needs a window to be drawn in; before the window, or without one, it is dropped.
bool hasQuickWindow() {
    // Without a QGuiApplication, for instance under a plain QCoreApplication, there are no windows
    // to ask, so the toast is dropped.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    const QWindowList windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.begin(), windows.end(),
                       [](QWindow* window) { return qobject_cast<QQuickWindow*>(window) != nullptr; });
}
} // namespace

void OverlayController::showToast(const QString& text) {
    if (!hasQuickWindow())
        return;
    emit toastRequested(text);
}

QRectF OverlayController::toastRect(qreal rootWidth, qreal rootHeight, qreal textHeight) {
    // Example: a root of 400 × 800 and text 40 high give width 360, height 60, x 20 and y 800 − 60
    // − 80 = 660.
    const qreal width = 0.9 * rootWidth;
    const qreal height = textHeight + 20;
    return {(rootWidth - width) / 2, rootHeight - height - 80, width, height};
}

void OverlayController::showLoadingOverlay() {
    // The lambda runs later from this object's event loop, after the current event handler has
    // returned.
    QMetaObject::invokeMethod(
        this, [this] { setLoadingOverlayVisible(true); }, Qt::QueuedConnection);
}

void OverlayController::hideLoadingOverlay() {
    QMetaObject::invokeMethod(
        this, [this] { setLoadingOverlayVisible(false); }, Qt::QueuedConnection);
}

void OverlayController::showManual(const QString& imageName) {
    emit manualRequested(imageName);
}

void OverlayController::setLoadingOverlayVisible(bool visible) {
    if (m_loadingOverlayVisible == visible)
        return;
    m_loadingOverlayVisible = visible;
    emit loadingOverlayVisibleChanged();
}

void OverlayController::setToastClearance(qreal clearance) {
    clearance = std::max<qreal>(0, clearance);
    // Adding 1 to both sides keeps the comparison meaningful near zero, where qFuzzyCompare on the
    // bare values fails.
    if (qFuzzyCompare(clearance + 1, m_toastClearance + 1))
        return;
    m_toastClearance = clearance;
    emit toastClearanceChanged();
}

void OverlayController::modalOpened(QObject* layer, QQuickItem* focusItem) {
    // A null layer or a repeat call is ignored, so a layer is never listed twice and is never
    // connected twice.
    if (!layer || m_modals.contains(layer))
        return;
    const bool first = m_modals.isEmpty();
    if (first)
        m_focusBeforeModals = focusItem;
    m_modals.append(layer);
    // A layer destroyed without a close call still reaches modalClosed through this connection.
    connect(layer, &QObject::destroyed, this, [this, layer] { modalClosed(layer); });
    if (first)
        emit modalOpenChanged();
}

void OverlayController::modalClosed(QObject* layer) {
    // Also drops the entries of layers already destroyed.
    const qsizetype before = m_modals.size();
    // Entries whose QPointer has gone null are swept out in the same pass.
    m_modals.removeIf([layer](const QPointer<QObject>& open) { return !open || open == layer; });
    if (layer)
        disconnect(layer, &QObject::destroyed, this, nullptr);
    // Nothing was open, or other layers are still open: there is no transition and focus stays
    // where it is.
    if (before == 0 || !m_modals.isEmpty())
        return;
    emit modalOpenChanged();
    QQuickItem* previous = m_focusBeforeModals;
    m_focusBeforeModals = nullptr;
    // forceActiveFocus can fail to take effect, so hasActiveFocus is checked before treating focus
    // as restored.
    if (previous && previous->isVisible() && previous->window()) {
        previous->forceActiveFocus(Qt::PopupFocusReason);
        if (previous->hasActiveFocus())
            return;
    }
    emit focusReturnFailed();
}

bool OverlayController::isTopModal(QObject* layer) const {
    // Scans from the newest entry and skips null entries, so the newest live layer decides the
    // answer.
    for (auto it = m_modals.crbegin(); it != m_modals.crend(); ++it) {
        if (*it)
            return *it == layer;
    }
    return false;
}

} // namespace egd
