/*
 * Passes UI requests (toasts, manual pages, the loading overlay) to QML as signals and computes
 * the toast's frame.
 */
#include "ViewManager.h"

#include "WindowHelper.h"

namespace egd {

ViewManager::ViewManager(QObject* parent) : QObject(parent) {}

ViewManager& ViewManager::shared()
{
    static ViewManager manager;
    return manager;
}

void ViewManager::showToast(const QString& text)
{
    // With no Qt Quick window the toast request is dropped.
    if (!WindowHelper::keyWindow())
        return;
    emit toastRequested(text);
}

QRectF ViewManager::toastRect(qreal rootWidth, qreal rootHeight, qreal textHeight)
{
    // The toast is 90% of the root width and centred, 10 above and below the text, and 80 above
    // the bottom. A 400×800 root and a text height of 30 give (20, 670, 360, 50).
    const qreal width = 0.9 * rootWidth;
    const qreal height = textHeight + 20;
    return {(rootWidth - width) / 2, rootHeight - height - 80, width, height};
}

void ViewManager::showLoadingOverlay()
{
    // Queued onto this object's thread, so the property changes from the event loop rather than
    // inside the caller.
    QMetaObject::invokeMethod(this, [this] { setLoadingOverlayVisible(true); }, Qt::QueuedConnection);
}

void ViewManager::hideLoadingOverlay()
{
    QMetaObject::invokeMethod(this, [this] { setLoadingOverlayVisible(false); }, Qt::QueuedConnection);
}

void ViewManager::showManual(const QString& imageName)
{
    emit manualRequested(imageName);
}

void ViewManager::setLoadingOverlayVisible(bool visible)
{
    // Repeated requests for the same state emit nothing.
    if (loadingOverlayVisible_ == visible)
        return;
    loadingOverlayVisible_ = visible;
    emit loadingOverlayVisibleChanged();
}

} // namespace egd
