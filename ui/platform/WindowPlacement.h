#pragma once
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QVariantMap>

class QWindow;

namespace egd {

class KeyValueStore;

// Where the window opens and how big: where the user left it when that still fits one of the
// screens, else the phone-like default shrunk to fit the screen (a 768-px laptop screen cannot
// show 844 px). Size and position are stored a second after the user stops moving the window,
// and at quit.
class WindowPlacement : public QObject {
    Q_OBJECT

public:
    static constexpr const char* geometryKey = "windowGeometry";
    static constexpr QSize defaultSize{390, 844};
    static constexpr QSize minimumSize{320, 480};
    // Room left around a default window for panels and the title bar.
    static constexpr int screenMargin = 48;

    explicit WindowPlacement(QObject* parent = nullptr);

    // The window's first geometry from the stored value and the screens' available areas. An
    // invalid position (x, y of -1) leaves the placement to the window manager.
    static QRect initialGeometry(const QVariantMap& stored, const QList<QRect>& screens);
    // The same from `store` and the screens of this session.
    static QRect initialGeometry(const KeyValueStore& store);
    // Window properties for the QML window: width and height, and x and y when known.
    static QVariantMap initialProperties(const QRect& geometry);

    // Stores the window's geometry in `store` whenever the user moves or resizes it.
    void track(QWindow* window, KeyValueStore& store);
    // Writes the pending geometry now.
    void save();

private:
    QPointer<QWindow> m_window;
    KeyValueStore* m_store = nullptr;
    QTimer m_debounce;
};

} // namespace egd
