#include "AppMain.h"

#include "AppWindow.h"
#include "CalculationHistory.h"
#include "DeveloperOptions.h"
#include "FontReader.h"
#include "KeyValueStore.h"
#include "PageContainer.h"
#include "QuitOnSignal.h"
#include "SceneGraphBackend.h"
#include "ScreenStack.h"
#include "SessionBusLookup.h"
#include "SingleInstance.h"
#include "Version.h"
#include "VideoPlayerSupport.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QStandardPaths>

#include <csignal>
#include <cstdio>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace egd {
namespace {
// --help and --version answer before any window-system work.
bool answerInformationOptions(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(qPrintable(DeveloperOptions::usage()), stdout);
            return true;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("egd-app %s\nLicence: %s. This is free software: you may change and share it under "
                        "that licence.\nThere is no warranty, to the extent permitted by law.\n",
                        EGD_VERSION, EGD_LICENCE);
            return true;
        }
    }
    return false;
}
} // namespace

int runApp(int argc, char* argv[]) {
#if defined(__GLIBC__)
    // The start-up's reader threads and the QML loader would each keep a malloc arena of their
    // own, mostly free once they are done; two arenas hold the same for a megabyte less.
    mallopt(M_ARENA_MAX, 2);
#endif
    if (answerInformationOptions(argc, argv))
        return 0;
    FontReader fonts; // begins with the font configuration, before the application object
    // The video players' shared OpenGL context would load the OpenGL driver even where the
    // window draws in software; it is made only where OpenGL may draw the window.
    const bool software = SceneGraphBackend::softwareBeforeApplication(argc, argv);
    if (!software)
        VideoPlayerSupport::prepareBeforeApplication();
    // Qt Charts draws through the widget layer, so the app needs a QApplication.
    QApplication app(argc, argv);
    fonts.readFontList();
    // Qt's font list is read on the reader's thread: done before the application object goes,
    // however main returns (a second launch returns at once).
    const auto fontsRead = qScopeGuard([&fonts] { fonts.finish(); });
    const auto sceneGraph = SceneGraphBackend::apply(QApplication::arguments());
    if (!software && sceneGraph.choice != SceneGraphBackend::Choice::Software)
        VideoPlayerSupport::prepareAfterApplication();
    // Before the first D-Bus call (the appearance, the screen reader bridge).
    SessionBusLookup::connect();
    QApplication::setOrganizationName(QStringLiteral("egd"));
    QApplication::setApplicationName(QStringLiteral("egd-app"));
    QApplication::setApplicationVersion(QStringLiteral(EGD_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(EGD_APP_ID));

    DeveloperOptions options(QApplication::arguments());
    // One window per settings file; screenshots and timing runs may run beside it.
    SingleInstance instance(
        SingleInstance::keyFor(QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
                                   .filePath(QString::fromLatin1(KeyValueStore::defaultFileName))));
    if (!options.isRequested() && !instance.claim())
        return 0;

    // A logout or `kill` quits like a closed window, so unfinished input is kept.
    QuitOnSignal quitOnSignal({SIGTERM, SIGHUP});

    AppWindow appWindow(fonts);
    QQuickWindow* window = appWindow.open();
    if (!window)
        return 1;

    // The window manager's icon is drawn from the SVG in four sizes, once the window has shown
    // its first frame (desktops that find the app's entry take the icon from there meanwhile).
    QObject::connect(
        &appWindow.startup(), &AppStartup::settledChanged, &app,
        [] { QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/images/app_icon.svg"))); },
        Qt::SingleShotConnection);
    QObject::connect(&instance, &SingleInstance::activationRequested, window, [window] {
        if (window->windowStates() & Qt::WindowMinimized)
            window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
        window->show();
        window->raise();
        window->requestActivate();
    });
    if (options.isRequested()) {
        if (options.page() >= 0)
            appWindow.navigator().screenStack()->pageContainer()->select(options.page());
        options.takeWhenReady(window, &appWindow.startup());
        options.walkThroughWhenReady(window, appWindow.navigator());
    }
    const int status = QApplication::exec();
    // The screens stored their input on aboutToQuit; what could not be written yet goes now.
    CalculationHistory::shared().flush();
    // Leaves the settings file complete, for the next start and for a version without the
    // journal. Here and not in the store's destructor: static destruction comes after Qt's time
    // zone data is gone, and a local date could no longer be written.
    KeyValueStore::shared().compact();
    return status;
}

} // namespace egd
