#include "AppResources.h"
#include "AppStartup.h"
#include "DeveloperOptions.h"
#include "Navigator.h"
#include "SceneGraphBackend.h"
#include "registerUiTypes.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char* argv[]) {
#if defined(__GLIBC__)
    // The start-up's reader threads and the QML loader would each keep a malloc arena of their
    // own, mostly free once they are done; two arenas hold the same for a megabyte less.
    mallopt(M_ARENA_MAX, 2);
#endif
    // Qt Charts draws through the widget layer, so the app needs a QApplication.
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("egd"));
    QApplication::setApplicationName(QStringLiteral("egd-app"));
    egd::SceneGraphBackend::apply(QApplication::arguments());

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
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
        options.takeWhenReady(window);
        options.walkThroughWhenReady(window, navigator);
    }
    return QApplication::exec();
}
