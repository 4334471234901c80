#include "AppDelegate.h"

#include "PageContainer.h"
#include "AppResources.h"
#include "ScreenStack.h"
#include "MenuToolbarController.h"
#include "PictureProvider.h"
#include "isCalculating.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>

#include "Analytics.h"
#include "CalculationHistory.h"
#include "KeyValueStore.h"
#include "RemoteConfigManager.h"

Q_LOGGING_CATEGORY(lcApp, "egd.app")

namespace egd {

namespace {
AppDelegate* installedDelegate = nullptr;
} // namespace

AppDelegate::AppDelegate(QObject* parent)
    : QObject(parent),
      menuToolbarController_(new MenuToolbarController(this))
{
}

KeyValueStore& AppDelegate::settings()
{
    // Opened on first use: reading it can run alongside the QML compilation.
    return KeyValueStore::shared();
}

AppDelegate::~AppDelegate()
{
    finishReading();
    if (installedDelegate == this)
        installedDelegate = nullptr;
}

AppDelegate* AppDelegate::installed()
{
    return installedDelegate;
}

void AppDelegate::prepareLaunch()
{
    if (!settings().contains(QString::fromLatin1(firstAppStartKey)))
        settings().setValue(QString::fromLatin1(firstAppStartKey), QDateTime::currentDateTime());

    // Analytics and remote configuration come up together, before anything logs.
    Analytics::shared();
    RemoteConfigManager::shared().loadAll();

    CalculationHistory::shared().checkHistoryDataBaseVersion();
    CalculationHistory::shared().addExampleCalculation();

    screenStack();
}

void AppDelegate::startCompiling(QQmlEngine& engine)
{
    // The components live with the engine; loading the same files later finds them compiled.
    for (const char* screen : {"Main.qml", "CalculateScreen.qml"})
        new QQmlComponent(&engine, uiQmlUrl(QString::fromLatin1(screen)), QQmlComponent::Asynchronous, &engine);
}

void AppDelegate::startReading()
{
    // Both are safe off the UI thread: the font list is guarded by Qt, the shared store is
    // created once (the first caller builds it, any other waits) and hands its settings
    // object to the UI thread.
    if (!fontReader_.joinable())
        fontReader_ = std::thread([] { AppResources::installFonts(); });
    if (!storeReader_.joinable())
        storeReader_ = std::thread([] { KeyValueStore::shared(); });
}

void AppDelegate::finishReading()
{
    for (std::thread* reader : {&fontReader_, &storeReader_}) {
        if (reader->joinable())
            reader->join();
    }
}

bool AppDelegate::didFinishLaunching(QQmlApplicationEngine& engine, const QUrl& mainQml)
{
    prepareLaunch();
    finishReading(); // the faces must be known before the first text is laid out
    // The first screen's picture decodes on the second core while the screen is built.
    if (QObject* calculate = screenStack()->pageContainer()->calculateController())
        PictureProvider::decodeAhead(calculate->property("modeImageName").toString());

    installedDelegate = this;
    engine.setInitialProperties({{QStringLiteral("appDelegate"), QVariant::fromValue(this)}});
    engine.load(mainQml);
    if (engine.rootObjects().isEmpty()) {
        qCWarning(lcApp) << "the main window could not be created from" << mainQml;
        return false;
    }
    windowShown_ = true;
    if (auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst())) {
        // Queued: the render thread reports the frame; the flag is read on this thread.
        connect(window, &QQuickWindow::frameSwapped, this, [this] {
            firstFrameShown_ = true;
            emit firstFrameShownChanged();
        }, Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    }

    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                applicationDidBecomeActive();
        });
        if (QGuiApplication::applicationState() == Qt::ApplicationActive)
            applicationDidBecomeActive();
    }

    checkOnboardingAndConsent();
    return true;
}

void AppDelegate::checkOnboardingAndConsent()
{
    // The onboarding pages and the consent prompt are not part of this build yet: the flags
    // are honoured and the requests announced, so both plug in here.
    bool onboardingShown = false;
    if (!settings().boolValue(QString::fromLatin1(onboardingFinishedKey))) {
        qCInfo(lcApp) << "onboarding due";
        onboardingShown = true;
        emit onboardingRequested();
    }
    if (!settings().boolValue(QString::fromLatin1(consentAcceptedKey))) {
        qCInfo(lcApp) << "consent prompt due";
        emit consentRequested(onboardingShown);
    }
}

void AppDelegate::applicationDidBecomeActive()
{
    fetchRemoteConfig();
}

void AppDelegate::fetchRemoteConfig()
{
    RemoteConfigManager::shared().fetchRemoteConfig();
}

ScreenStack* AppDelegate::screenStack()
{
    if (!screenStack_)
        screenStack_ = new ScreenStack(this);
    return screenStack_;
}

void AppDelegate::setDrawerOpen(bool open)
{
    if (drawerOpen_ == open)
        return;
    drawerOpen_ = open;
    emit drawerOpenChanged();
}

void AppDelegate::handleMenuButton()
{
    logEvent(QStringLiteral("tapped_menu_button"));
    if (isCalculating())
        return;
    setDrawerOpen(true);
}

void AppDelegate::openCalculator()
{
    ScreenStack* previous = screenStack_;
    // The old calculate page leaves the screen now, not when its QML is torn down after the
    // new page has loaded: its unfinished input must be stored before the new page restores it.
    if (previous) {
        QObject* page = previous->pageContainer()->calculateController();
        if (page && page->metaObject()->indexOfMethod("viewWillDisappear()") >= 0)
            QMetaObject::invokeMethod(page, "viewWillDisappear");
    }
    screenStack_ = new ScreenStack(this);
    emit screenStackChanged();
    // The QML of the old stack may still be bound to it until the next event loop turn.
    if (previous)
        previous->deleteLater();
    setDrawerOpen(false);
}

void AppDelegate::setTabTitle(QObject* screen, const QString& title, bool enabled)
{
    screenStack()->pageContainer()->setTabTitle(screen, title, enabled);
}

} // namespace egd
