#pragma once
#include "ScreenStack.h"
#include "MenuToolbarController.h"
#include "registerUiTypes.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <thread>

class QQmlApplicationEngine;
class QQmlEngine;

namespace egd {

class KeyValueStore;

// Starts the app and owns the navigation: the drawer with the side menu and, as its main area,
// a screen stack (toolbar container around the calculate/solution tab container) that
// openCalculator replaces with a fresh one.
class AppDelegate : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app's controllers")
    Q_PROPERTY(egd::ScreenStack* screenStack READ screenStack NOTIFY screenStackChanged)
    Q_PROPERTY(egd::MenuToolbarController* menuToolbarController READ menuToolbarController CONSTANT)
    Q_PROPERTY(bool drawerOpen READ drawerOpen WRITE setDrawerOpen NOTIFY drawerOpenChanged)
    // True once the window has shown its first frame: what the first screen does not need is
    // built from then on, so that it does not hold up the start.
    Q_PROPERTY(bool firstFrameShown READ firstFrameShown NOTIFY firstFrameShownChanged)

public:
    static constexpr const char* firstAppStartKey = "firstAppStartAt";
    static constexpr const char* onboardingFinishedKey = "isOnboardingFinished";
    static constexpr const char* consentAcceptedKey = "isDsgvoAccepted";

    // Start-up reads and writes its flags in the process-wide key-value store.
    explicit AppDelegate(QObject* parent = nullptr);
    ~AppDelegate() override;

    // The delegate that owns the window, if any: the side menu and the history reach the
    // drawer through it.
    static AppDelegate* installed();

    // What the first frame needs and can be prepared alongside the rest of the start-up:
    // startReading reads the font list (with the app's faces) and the key-value store on
    // threads of their own; startCompiling compiles the window and the first screen on the
    // QML loader thread. didFinishLaunching waits for the readers before it builds the window.
    void startReading();
    static void startCompiling(QQmlEngine& engine);
    // The whole start-up: prepareLaunch, the window from mainQml, then onboarding and consent
    // when due. False when the window could not be created.
    bool didFinishLaunching(QQmlApplicationEngine& engine, const QUrl& mainQml = uiQmlUrl(QStringLiteral("Main.qml")));
    // Start-up up to the window: first start date, remote configuration, history, screen stack.
    void prepareLaunch();
    // Shows onboarding and the consent prompt while their stored flags say they are due.
    void checkOnboardingAndConsent();
    // Each time the app becomes active the remote configuration is fetched again.
    void applicationDidBecomeActive();

    // Created on first use; replaced by openCalculator.
    ScreenStack* screenStack();
    MenuToolbarController* menuToolbarController() const { return menuToolbarController_; }

    bool drawerOpen() const { return drawerOpen_; }
    bool firstFrameShown() const { return firstFrameShown_; }
    void setDrawerOpen(bool open);

    Q_INVOKABLE void handleMenuButton();
    // A new screen stack replaces the drawer's main area; the drawer then closes.
    Q_INVOKABLE void openCalculator();
    // Sets the tab title of `screen` in the current stack.
    Q_INVOKABLE void setTabTitle(QObject* screen, const QString& title, bool enabled);

signals:
    void screenStackChanged();
    void drawerOpenChanged();
    void firstFrameShownChanged();
    void onboardingRequested();
    void consentRequested(bool overOnboarding);

private:
    // Waits for the readers started by startReading.
    void finishReading();
    void fetchRemoteConfig();
    static KeyValueStore& settings();

    QPointer<ScreenStack> screenStack_;
    MenuToolbarController* menuToolbarController_;
    std::thread fontReader_;
    std::thread storeReader_;
    bool drawerOpen_ = false;
    bool windowShown_ = false;
    bool firstFrameShown_ = false;
};

} // namespace egd
