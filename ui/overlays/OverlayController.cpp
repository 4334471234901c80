#include "OverlayController.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <algorithm>

namespace egd {

OverlayController::OverlayController(QObject* parent) : QObject(parent) {}

OverlayController& OverlayController::shared() {
    static OverlayController manager;
    return manager;
}

namespace {
// A toast needs a window to be drawn in; before the window, or without one, it is dropped.
bool hasQuickWindow() {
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
    const qreal width = 0.9 * rootWidth;
    const qreal height = textHeight + 20;
    return {(rootWidth - width) / 2, rootHeight - height - 80, width, height};
}

void OverlayController::showLoadingOverlay() {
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
    if (qFuzzyCompare(clearance + 1, m_toastClearance + 1))
        return;
    m_toastClearance = clearance;
    emit toastClearanceChanged();
}

} // namespace egd
