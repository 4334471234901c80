/*
 * Gives process-wide lookups over the application's top-level windows: one shared static instance,
 * the first Qt Quick window, and a bottom inset read from the last Qt Quick window. Both lookups
 * return nothing or zero when no QGuiApplication exists.
 */
#include "WindowHelper.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QVariant>

namespace egd {

WindowHelper& WindowHelper::shared() {
    // Function-local static: built on first call, destroyed at exit.
    static WindowHelper helper;
    return helper;
}

QQuickWindow* WindowHelper::keyWindow() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return nullptr;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window))
            return quick;
    }
    return nullptr;
}

qreal WindowHelper::bottomSafeAreaInset() {
    const auto windows = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                             ? QGuiApplication::topLevelWindows()
                             : QWindowList{};
    // Walks from the end, so the last listed Qt Quick window decides, unlike keyWindow(), which
    // takes the first.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (auto* quick = qobject_cast<QQuickWindow*>(*it)) {
            // A platform that knows an inset publishes it as a dynamic property of the window.
            const QVariant inset = quick->property("bottomSafeAreaInset");
            // A missing property gives 0, and so does a value toReal() cannot convert.
            return inset.isValid() ? inset.toReal() : 0.0;
        }
    }
    return 0.0;
}

} // namespace egd
