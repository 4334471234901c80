#include "AppResources.h"
#include "AppStartup.h"
#include "DeveloperOptions.h"
#include "Navigator.h"
#include "registerUiTypes.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char* argv[]) {
    // Qt Charts draws through the widget layer, so the app needs a QApplication.
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("egd"));
    QApplication::setApplicationName(QStringLiteral("egd-app"));

    egd::Navigator navigator; // both outlive the window bound to them
    egd::AppStartup startup(navigator);
    startup.startReading();
    QQmlApplicationEngine engine;
    egd::registerUiTypes(engine);
    egd::AppStartup::startCompiling(engine);
    egd::AppResources::installTextRendering();
    egd::AppResources::installControlsStyle();
    egd::AppResources::installTranslations(app);
    if (!startup.start(engine))
        return 1;

    egd::DeveloperOptions options(QApplication::arguments());
    if (options.isRequested()) {
        if (options.page() >= 0)
            navigator.screenStack()->pageContainer()->select(options.page());
        options.takeWhenReady(qobject_cast<QQuickWindow*>(engine.rootObjects().value(0)), &startup);
    }
    return QApplication::exec();
}
