#pragma once
#include "OnboardingPages.h"

#include <QObject>

namespace egd {

class KeyValueStore;
class OnboardingController;

// Hands onboarding sequences to the window, which shows each one as a sheet (EngagementHost.qml):
// the introduction at first start and from the menu, and the video manual.
class OnboardingPresenter : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool showing READ isShowing NOTIFY showingChanged)

public:
    static OnboardingPresenter& shared();
    // Over the process-wide key-value store unless a store is given.
    explicit OnboardingPresenter(QObject* parent = nullptr);
    explicit OnboardingPresenter(KeyValueStore& store, QObject* parent = nullptr);

    // A new sequence of `pages` on `presenter`; the presenter keeps it until it is released.
    OnboardingController* present(const QList<OnboardingPage>& pages, QObject* presenter, bool animated);
    // The introduction, as the menu shows it (animated) or the first start (not animated).
    Q_INVOKABLE egd::OnboardingController* showMainPages(bool animated = true);
    // The video manual, animated: for the video row's manual button and after the video consent
    // (the app's presenter also answers VideoManual::videoManualRequested).
    Q_INVOKABLE egd::OnboardingController* showVideoManual();

    // The sheet of `controller` has left the screen.
    Q_INVOKABLE void release(egd::OnboardingController* controller);

    // True while a sequence is on screen, or held.
    bool isShowing() const { return m_open > 0; }
    // Counts as showing until unhold(): start-up holds it while the introduction waits for the
    // window's first frame, so that nothing waiting for it (the rating prompt) comes first.
    void hold() { changeOpen(+1); }
    void unhold() { changeOpen(-1); }

signals:
    void onboardingPresented(egd::OnboardingController* controller);
    void showingChanged();

private:
    void changeOpen(int change);

    KeyValueStore* m_store = nullptr;
    int m_open = 0;
};

} // namespace egd
