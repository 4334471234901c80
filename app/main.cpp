#include "AppDelegate.h"
#include "AppResources.h"
#include "ScreenshotTaker.h"
#include "registerUiTypes.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

int main(int argc, char* argv[])
{
    // Qt Charts draws through the widget layer, so the app needs a QApplication.
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("egd"));
    QApplication::setApplicationName(QStringLiteral("egd-app"));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    egd::AppResources::installFonts();
    egd::AppResources::installTranslations(app);

    egd::AppDelegate delegate; // outlives the window bound to it
    QQmlApplicationEngine engine;
    egd::registerUiTypes(engine);
    if (!delegate.didFinishLaunching(engine))
        return 1;

    egd::ScreenshotTaker screenshot(QApplication::arguments());
    if (screenshot.isRequested()) {
        if (screenshot.page() >= 0)
            delegate.appToolbarController()->pageTabBarController()->select(screenshot.page());
        screenshot.takeWhenReady(qobject_cast<QQuickWindow*>(engine.rootObjects().value(0)));
    }
    return QApplication::exec();
}
