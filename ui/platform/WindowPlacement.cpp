/*
 * Restores and remembers a window's normal geometry in a KeyValueStore under geometryKey.
 * initialGeometry() accepts the stored rectangle only if it fits one screen and otherwise fits the
 * default size to the screens; initialProperties() turns the result into window properties.
 * track() must be called before anything is saved: it ties moves and resizes to a one-second
 * debounce and the application's quit to an immediate save.
 */
#include "WindowPlacement.h"

#include "KeyValueStore.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace egd {

namespace {
constexpr int saveDelayMs = 1000;

// If any of the four entries is missing or not numeric, a null QRect comes back.
QRect storedRect(const QVariantMap& stored) {
    bool okX = false, okY = false, okW = false, okH = false;
    const int x = stored.value(QStringLiteral("x")).toInt(&okX);
    const int y = stored.value(QStringLiteral("y")).toInt(&okY);
    const int width = stored.value(QStringLiteral("width")).toInt(&okW);
    const int height = stored.value(QStringLiteral("height")).toInt(&okH);
    if (!okX || !okY || !okW || !okH)
        return {};
    return QRect(x, y, width, height);
}
} // namespace

WindowPlacement::WindowPlacement(QObject* parent) : QObject(parent) {
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(saveDelayMs);
    connect(&m_debounce, &QTimer::timeout, this, &WindowPlacement::save);
}

QRect WindowPlacement::initialGeometry(const QVariantMap& stored, const QList<QRect>& screens) {
    const QRect previous = storedRect(stored);
    // The stored rectangle must meet the minimum size and lie wholly inside one screen's available
    // area; one straddling two screens falls back to the default.
    if (previous.width() >= minimumSize.width() && previous.height() >= minimumSize.height()) {
        for (const QRect& screen : screens) {
            if (screen.contains(previous))
                return previous;
        }
    }
    // The default, shrunk to the largest screen, placed by the window manager.
    QSize room(0, 0);
    // Largest width and largest height over all screens, which may come from different screens.
    for (const QRect& screen : screens)
        room = room.expandedTo(screen.size());
    QSize size = defaultSize;
    if (!room.isEmpty())
        size = size.boundedTo(room - QSize(screenMargin, screenMargin)).expandedTo(minimumSize);
    // The (-1,-1) corner marks that no position is chosen.
    return QRect(QPoint(-1, -1), size);
}

QRect WindowPlacement::initialGeometry(const KeyValueStore& store) {
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    return initialGeometry(store.value(QString::fromLatin1(geometryKey)).toMap(), screens);
}

QVariantMap WindowPlacement::initialProperties(const QRect& geometry) {
    QVariantMap properties{{QStringLiteral("width"), geometry.width()},
                           {QStringLiteral("height"), geometry.height()}};
    // Without a position only the size is set, leaving placement to the window manager.
    if (geometry.topLeft() != QPoint(-1, -1)) {
        properties.insert(QStringLiteral("x"), geometry.x());
        properties.insert(QStringLiteral("y"), geometry.y());
    }
    return properties;
}

void WindowPlacement::track(QWindow* window, KeyValueStore& store) {
    m_window = window;
    m_store = &store;
    if (!window)
        return;
    for (auto signal :
         {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
        connect(window, signal, &m_debounce, qOverload<>(&QTimer::start));
    // Saving on quit keeps a change made in the last second before exit.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &WindowPlacement::save);
}

void WindowPlacement::save() {
    // Stopping the timer keeps a pending debounced save from running again after this one.
    m_debounce.stop();
    if (!m_window || !m_store || !m_window->isVisible())
        return;
    if (m_window->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return; // keep the last normal geometry
    const QRect geometry = m_window->geometry();
    const QVariantMap value{{QStringLiteral("x"), geometry.x()},
                            {QStringLiteral("y"), geometry.y()},
                            {QStringLiteral("width"), geometry.width()},
                            {QStringLiteral("height"), geometry.height()}};
    const QString key = QString::fromLatin1(geometryKey);
    // Writes only when the geometry differs from what is stored, so unchanged geometry causes no
    // store write.
    if (m_store->value(key).toMap() != value)
        m_store->setValue(key, value);
}

} // namespace egd
