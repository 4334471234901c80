#include "AppDelegate.h"
#include "AppResources.h"
#include "DeveloperOptions.h"
#include "registerUiTypes.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char* argv[])
{
    // Qt Charts draws through the widget layer, so the app needs a QApplication.
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("egd"));
    QApplication::setApplicationName(QStringLiteral("egd-app"));

    egd::AppDelegate delegate; // outlives the window bound to it
    delegate.startReading();
    QQmlApplicationEngine engine;
    egd::registerUiTypes(engine);
    egd::AppDelegate::startCompiling(engine);
    egd::AppResources::installTextRendering();
    egd::AppResources::installControlsStyle();
    egd::AppResources::installTranslations(app);
    if (!delegate.didFinishLaunching(engine))
        return 1;

    egd::DeveloperOptions options(QApplication::arguments());
    if (options.isRequested()) {
        if (options.page() >= 0)
            delegate.screenStack()->pageContainer()->select(options.page());
        options.takeWhenReady(qobject_cast<QQuickWindow*>(engine.rootObjects().value(0)));
    }
    return QApplication::exec();
}
