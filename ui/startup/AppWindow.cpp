#include "AppWindow.h"

#include "AppResources.h"
#include "UiModule.h"

#include <QCoreApplication>
#include <QQuickWindow>

namespace egd {

AppWindow::AppWindow() : m_engine(std::make_unique<QQmlApplicationEngine>()) {
    registerUiTypes(*m_engine);
}

AppWindow::AppWindow(FontReader& fonts) {
    m_startup.startReading(fonts);
    m_engine = std::make_unique<QQmlApplicationEngine>();
    registerUiTypes(*m_engine);
    AppStartup::startCompiling(*m_engine);
    AppResources::installTextRendering();
    AppResources::installControlsStyle();
    AppResources::installTranslations(*QCoreApplication::instance());
}

AppWindow::~AppWindow() = default;

QQuickWindow* AppWindow::open() {
    if (!m_startup.start(*m_engine))
        return nullptr;
    return window();
}

QQuickWindow* AppWindow::window() const {
    return qobject_cast<QQuickWindow*>(m_engine->rootObjects().value(0));
}

} // namespace egd
