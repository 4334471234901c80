#include "AppStartup.h"

#include "AppResources.h"
#include "CalculateController.h"
#include "Navigator.h"
#include "PageContainer.h"
#include "Palette.h"
#include "PictureProvider.h"
#include "ScreenStack.h"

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

AppStartup::AppStartup(Navigator& navigator, QObject* parent) : QObject(parent), m_navigator(navigator) {}

KeyValueStore& AppStartup::settings() {
    // Opened on first use: reading it can run alongside the QML compilation.
    return KeyValueStore::shared();
}

AppStartup::~AppStartup() {
    finishReading();
}

void AppStartup::prepareLaunch() {
    if (!settings().contains(QString::fromLatin1(firstAppStartKey)))
        settings().setValue(QString::fromLatin1(firstAppStartKey), QDateTime::currentDateTime());

    // Analytics and remote configuration come up together, before anything logs.
    Analytics::shared();
    RemoteConfigManager::shared().loadAll();

    CalculationHistory::shared().checkHistoryDataBaseVersion();
    CalculationHistory::shared().addExampleCalculation();

    m_navigator.screenStack();
}

void AppStartup::startCompiling(QQmlEngine& engine) {
    // The components live with the engine; loading the same files later finds them compiled.
    for (const char* screen : {"Main.qml", "CalculateScreen.qml"})
        new QQmlComponent(&engine, uiQmlUrl(QString::fromLatin1(screen)), QQmlComponent::Asynchronous,
                          &engine);
}

void AppStartup::startReading() {
    // Both are safe off the UI thread: the font list is guarded by Qt, the shared store is
    // created once (the first caller builds it, any other waits) and hands its settings
    // object to the UI thread.
    if (!m_fontReader.joinable())
        m_fontReader = std::thread([] { AppResources::installFonts(); });
    if (!m_storeReader.joinable())
        m_storeReader = std::thread([] { KeyValueStore::shared(); });
}

void AppStartup::finishReading() {
    for (std::thread* reader : {&m_fontReader, &m_storeReader}) {
        if (reader->joinable())
            reader->join();
    }
}

bool AppStartup::start(QQmlApplicationEngine& engine, const QUrl& mainQml) {
    prepareLaunch();
    finishReading(); // the faces must be known before the first text is laid out
    // The first screen's picture decodes on the second core while the screen is built.
    if (auto* calculate = qobject_cast<CalculateController*>(
            m_navigator.screenStack()->pageContainer()->calculateController()))
        PictureProvider::decodeAhead(calculate->modeImageName() +
                                     (Palette::shared().isDark() ? QStringLiteral("_dark") : QString()));

    engine.setInitialProperties({{QStringLiteral("navigator"), QVariant::fromValue(&m_navigator)},
                                 {QStringLiteral("startup"), QVariant::fromValue(this)}});
    engine.load(mainQml);
    if (engine.rootObjects().isEmpty()) {
        qCWarning(lcApp) << "the main window could not be created from" << mainQml;
        return false;
    }
    if (auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst())) {
        // Queued: the render thread reports the frame; the flag is read on this thread.
        connect(
            window, &QQuickWindow::frameSwapped, this,
            [this] {
                m_firstFrameShown = true;
                emit firstFrameShownChanged();
            },
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    }

    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                fetchRemoteConfig();
        });
        if (QGuiApplication::applicationState() == Qt::ApplicationActive)
            fetchRemoteConfig();
    }

    checkOnboardingAndConsent();
    return true;
}

void AppStartup::checkOnboardingAndConsent() {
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

void AppStartup::fetchRemoteConfig() {
    RemoteConfigManager::shared().fetchRemoteConfig();
}

} // namespace egd
