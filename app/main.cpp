#include "AppResources.h"
#include "AppStartup.h"
#include "CalculationHistory.h"
#include "DeveloperOptions.h"
#include "Navigator.h"
#include "QuitOnSignal.h"
#include "registerUiTypes.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <csignal>

int main(int argc, char* argv[]) {
    // Qt Charts draws through the widget layer, so the app needs a QApplication.
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("egd"));
    QApplication::setApplicationName(QStringLiteral("egd-app"));
    // A logout or `kill` quits like a closed window, so unfinished input is kept.
    QuitOnSignal quitOnSignal({SIGTERM, SIGHUP});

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
        options.takeWhenReady(qobject_cast<QQuickWindow*>(engine.rootObjects().value(0)));
    }
    const int status = QApplication::exec();
    // The screens stored their input on aboutToQuit; what could not be written yet goes now.
    egd::CalculationHistory::shared().flush();
    return status;
}
