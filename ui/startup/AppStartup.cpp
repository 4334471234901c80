#include "AppStartup.h"

#include "AlertPresenter.h"
#include "AppResources.h"
#include "CalculateController.h"
#include "FontReader.h"
#include "Navigator.h"
#include "OnboardingController.h"
#include "OnboardingPresenter.h"
#include "OverlayController.h"
#include "PageContainer.h"
#include "Palette.h"
#include "PictureProvider.h"
#include "PrivacyNotice.h"
#include "ScreenStack.h"

#include <QDateTime>
#include <QEvent>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTimer>

#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "Analytics.h"
#include "CalculationHistory.h"
#include "KeyValueStore.h"
#include "RemoteConfigManager.h"
#include "WindowPlacement.h"

Q_LOGGING_CATEGORY(lcApp, "egd.app")

namespace egd {

AppStartup::AppStartup(Navigator& navigator, QObject* parent) : QObject(parent), m_navigator(navigator) {}

KeyValueStore& AppStartup::settings() {
    // Opened on first use: reading it can run alongside the QML compilation.
    return KeyValueStore::shared();
}

AppStartup::~AppStartup() {
    finishReading();
    releaseOnboardingHold();
}

void AppStartup::releaseOnboardingHold() {
    if (auto* held = std::exchange(m_heldOnboarding, nullptr))
        held->unhold();
}

void AppStartup::prepareLaunch() {
    // Not written (the store is locked or the disk full): the next start tries again.
    if (!settings().contains(QString::fromLatin1(firstAppStartKey)) &&
        !settings().setValue(QString::fromLatin1(firstAppStartKey), QDateTime::currentDateTime()))
        qCWarning(lcApp) << "the first start date could not be stored; tried again at the next start";

    connect(&CalculationHistory::shared(), &CalculationHistory::saveFailed, this,
            &AppStartup::reportUnsavedHistory, Qt::UniqueConnection);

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

void AppStartup::startReading(FontReader& fonts) {
    // The shared store is safe off the UI thread: it is created once (the first caller builds
    // it, any other waits) and hands its settings object to the UI thread.
    m_fonts = &fonts;
    if (!m_storeReader.joinable())
        m_storeReader = std::thread([] { KeyValueStore::shared(); });
}

void AppStartup::finishReading() {
    if (m_fonts)
        std::exchange(m_fonts, nullptr)->finish();
    if (m_storeReader.joinable())
        m_storeReader.join();
}

bool AppStartup::start(QQmlApplicationEngine& engine, const QUrl& mainQml) {
    prepareLaunch();
    finishReading(); // the faces must be known before the first text is laid out
    // The introduction comes after the first frame; until then it counts as showing, so the
    // rating prompt due at the first screen's appearance waits for it.
    if (!settings().boolValue(QString::fromLatin1(onboardingFinishedKey))) {
        m_heldOnboarding = &OnboardingPresenter::shared();
        m_heldOnboarding->hold();
    }
    // The first screen's picture decodes on the second core while the screen is built.
    if (auto* calculate = qobject_cast<CalculateController*>(
            m_navigator.screenStack()->pageContainer()->calculateController()))
        PictureProvider::decodeAhead(calculate->modeImageName() +
                                     (Palette::shared().isDark() ? QStringLiteral("_dark") : QString()));

    QVariantMap properties = WindowPlacement::initialProperties(WindowPlacement::initialGeometry(settings()));
    properties.insert(QStringLiteral("navigator"), QVariant::fromValue(&m_navigator));
    properties.insert(QStringLiteral("startup"), QVariant::fromValue(this));
    engine.setInitialProperties(properties);
    m_engine = &engine;
    engine.load(mainQml);
    if (engine.rootObjects().isEmpty()) {
        qCWarning(lcApp) << "the main window could not be created from" << mainQml;
        return false;
    }
    if (auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst())) {
        m_placement.track(window, settings());
        // Queued: the render thread reports the frame; the flag is read on this thread.
        connect(
            window, &QQuickWindow::frameSwapped, this,
            [this] {
                m_firstFrameShown = true;
                emit firstFrameShownChanged();
                presentEngagementOnce();
            },
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
        window->installEventFilter(this);
        // A window that is not drawn (minimised, on another workspace) gets them all the same.
        QTimer::singleShot(firstFrameWaitMs, this, &AppStartup::presentEngagementOnce);
    } else {
        presentEngagementOnce();
    }

    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                fetchRemoteConfig();
        });
        if (QGuiApplication::applicationState() == Qt::ApplicationActive)
            fetchRemoteConfig();
    }

    reportStorageProblems();
    return true;
}

void AppStartup::presentEngagementOnce() {
    // The introduction and the notice come over the calculator as it is first drawn, as sheets
    // do: the window's first frame does not wait for them.
    if (!std::exchange(m_engagementPresented, true))
        checkOnboardingAndConsent();
}

void AppStartup::reportUnsavedHistory() {
    //: Toast when a calculation or a history change could not be written to disk (another copy
    //: of the app holds the settings, or the disk is full). It is kept and saved again later.
    OverlayController::shared().showToast(qtTrId("historyNotSaved"));
}

void AppStartup::reportStorageProblems() {
    // Before the window existed a toast had nowhere to go.
    if (CalculationHistory::shared().hasUnsavedChanges())
        reportUnsavedHistory();
    const QString aside = settings().movedAsidePath();
    if (aside.isEmpty())
        return;
    //: Alert at start when the stored settings and history could not be read. The app starts
    //: empty; %1 is where the unreadable file was kept.
    presentAlert(qtTrId("settingsUnreadableTitle"), qtTrId("settingsUnreadableMessage").arg(aside), {},
                 AlertStyle::alert, this);
}

bool AppStartup::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::Wheel:
        watched->removeEventFilter(this);
        if (!m_userActive) {
            m_userActive = true;
            emit userActiveChanged();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void AppStartup::checkOnboardingAndConsent() {
    checkOnboardingAndConsent(OnboardingPresenter::shared(), AlertPresenter::shared());
}

void AppStartup::checkOnboardingAndConsent(OnboardingPresenter& onboarding, AlertPresenter& alerts) {
    OnboardingController* pages = nullptr;
    if (!settings().boolValue(QString::fromLatin1(onboardingFinishedKey)))
        pages = onboarding.present(mainOnboardingPages(), &m_navigator, false);
    if (!settings().boolValue(QString::fromLatin1(consentAcceptedKey))) {
        QObject* presenter = pages ? static_cast<QObject*>(pages) : &m_navigator;
        showPrivacyNotice(presenter, settings(), alerts);
    }
    releaseOnboardingHold();
    // The notice is put up on the next turn; start-up has settled right after it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!std::exchange(m_settled, true)) {
                emit settledChanged();
                QTimer::singleShot(releaseDelayMs, this, &AppStartup::releaseStartupMemory);
            }
        },
        Qt::QueuedConnection);
}

void AppStartup::releaseStartupMemory() {
    // What start-up built and no longer needs (compilation data, the readers' buffers, the
    // first frame's scratch images) goes back to the system instead of idling in the heap.
    if (m_engine) {
        m_engine->collectGarbage();
        m_engine->trimComponentCache();
    }
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void AppStartup::fetchRemoteConfig() {
    RemoteConfigManager::shared().fetchRemoteConfig();
}

} // namespace egd
