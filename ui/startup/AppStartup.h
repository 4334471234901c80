#pragma once
#include "UiModule.h"
#include "WindowPlacement.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <thread>

class QQmlApplicationEngine;
class QQmlEngine;

namespace egd {

class AlertPresenter;
class FontReader;
class KeyValueStore;
class Navigator;
class OnboardingPresenter;

// The app's start: the first start date, analytics and remote configuration, the history, the
// readers of fonts and settings, then the window over `navigator`, then onboarding and consent
// when due. The remote configuration is fetched again whenever the app becomes active.
class AppStartup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app's controllers")
    // True once the window has shown its first frame: what the first screen does not need is
    // built from then on, so that it does not hold up the start.
    Q_PROPERTY(bool firstFrameShown READ firstFrameShown NOTIFY firstFrameShownChanged)
    // True from the user's first key, click, touch or wheel turn in the window: the screens that
    // the first one leads to (the drawer, the solution page) are built in the background from
    // then on, not before, so that a window left as it opened holds only what it shows.
    Q_PROPERTY(bool userActive READ userActive NOTIFY userActiveChanged)
    // True once what start-up puts on screen (onboarding, privacy notice) has been handed out.
    Q_PROPERTY(bool settled READ isSettled NOTIFY settledChanged)

public:
    static constexpr const char* firstAppStartKey = "firstAppStartAt";
    static constexpr const char* onboardingFinishedKey = "isOnboardingFinished";
    static constexpr const char* consentAcceptedKey = "isDsgvoAccepted";

    // Start-up reads and writes its flags in the process-wide key-value store; `navigator`
    // must outlive the window.
    explicit AppStartup(Navigator& navigator, QObject* parent = nullptr);
    ~AppStartup() override;

    // What the first frame needs and can be prepared alongside the rest of the start-up:
    // startReading takes over `fonts` (already reading Qt's font list) and reads the key-value
    // store on a thread of its own; startCompiling compiles the window and the first screen on
    // the QML loader thread. start waits for the readers before it builds the window.
    void startReading(FontReader& fonts);
    static void startCompiling(QQmlEngine& engine);
    // The whole start-up: prepareLaunch, the window from mainQml, then onboarding and consent
    // when due, over the window's first frame. False when the window could not be created.
    bool start(QQmlApplicationEngine& engine, const QUrl& mainQml = uiQmlUrl(QStringLiteral("Main.qml")));
    // Start-up up to the window: first start date, remote configuration, history, screen stack.
    void prepareLaunch();
    // Shows the introduction (not animated) while it was never finished, then the privacy notice
    // over it while the notice was never acknowledged. The app's presenters unless others given.
    void checkOnboardingAndConsent();
    void checkOnboardingAndConsent(OnboardingPresenter& onboarding, AlertPresenter& alerts);

    bool firstFrameShown() const { return m_firstFrameShown; }
    bool userActive() const { return m_userActive; }
    bool isSettled() const { return m_settled; }

signals:
    void firstFrameShownChanged();
    void userActiveChanged();
    void settledChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // How long the introduction waits for the window's first frame at most.
    static constexpr int firstFrameWaitMs = 400;
    // Waits for the readers started by startReading.
    void finishReading();
    // checkOnboardingAndConsent, once: after the first frame, or when none came in time.
    void presentEngagementOnce();
    // How long after start-up has settled its leftovers are handed back.
    static constexpr int releaseDelayMs = 1000;
    void releaseStartupMemory();
    // Ends the hold start() put on the introduction's presenter.
    void releaseOnboardingHold();
    void fetchRemoteConfig();
    // A toast: a history change is kept in memory only for now.
    void reportUnsavedHistory();
    // Once the window is there: unsaved history, and an unreadable settings file moved aside.
    void reportStorageProblems();
    static KeyValueStore& settings();

    Navigator& m_navigator;
    QPointer<QQmlEngine> m_engine;
    WindowPlacement m_placement;
    FontReader* m_fonts = nullptr;
    std::thread m_storeReader;
    bool m_firstFrameShown = false;
    bool m_userActive = false;
    bool m_settled = false;
    bool m_engagementPresented = false;
    OnboardingPresenter* m_heldOnboarding = nullptr;
};

} // namespace egd
