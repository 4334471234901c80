#include "AppWindow.h"

#include "AppResources.h"
#include "UiModule.h"

#include <QCoreApplication>
#include <QEvent>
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
    QQuickWindow* opened = window();
    if (opened) {
        // A dialog of its own (printing, a file) or another window takes the pointer without a
        // move over this one: what was under the pointer would stay hovered, with its tip and
        // shade, until the pointer came by again. The window forgets the hover when it loses
        // the focus; the next move over it finds it anew.
        QObject::connect(opened, &QWindow::activeChanged, opened, [opened] {
            if (!opened->isActive()) {
                QEvent leave(QEvent::Leave);
                QCoreApplication::sendEvent(opened, &leave);
            }
        });
    }
    return opened;
}

QQuickWindow* AppWindow::window() const {
    return qobject_cast<QQuickWindow*>(m_engine->rootObjects().value(0));
}

} // namespace egd
