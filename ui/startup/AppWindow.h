#pragma once
#include "AppStartup.h"
#include "Navigator.h"

#include <QQmlApplicationEngine>

#include <memory>

class QQuickWindow;

namespace egd {

// The app's window and what it is bound to, in the order the app builds them: the navigator and
// the start-up (both outlive the window), the QML engine with the app's types, then the window.
// The app and the tests that drive the whole window open it the same way.
class AppWindow {
public:
    AppWindow();
    // The app's own start also reads the settings beside `fonts` (already reading), before the
    // engine is made, compiles the window ahead, and installs the face, the controls' style and
    // the translations.
    explicit AppWindow(FontReader& fonts);
    ~AppWindow();
    // The whole start-up (AppStartup::start); the window, or none when it could not be created.
    QQuickWindow* open();

    Navigator& navigator() { return m_navigator; }
    AppStartup& startup() { return m_startup; }
    QQmlApplicationEngine& engine() { return *m_engine; }
    QQuickWindow* window() const;

private:
    Navigator m_navigator;
    AppStartup m_startup{m_navigator};
    std::unique_ptr<QQmlApplicationEngine> m_engine; // goes first, with the window
};

} // namespace egd
