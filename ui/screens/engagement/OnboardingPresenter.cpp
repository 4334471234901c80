/*
 * Creates onboarding controllers parented to the presenter, announces each to the window through
 * onboardingPresented, and keeps a count of open sequences that drives the showing property. The
 * count rises on present or hold and falls when a controller emits closed or on unhold.
 */
#include "OnboardingPresenter.h"

#include "KeyValueStore.h"
#include "OnboardingController.h"

namespace egd {

OnboardingPresenter& OnboardingPresenter::shared() {
    // The video row asks for its manual through VideoManual, which hands it to this presenter.
    static OnboardingPresenter presenter;
    return presenter;
}

OnboardingPresenter::OnboardingPresenter(QObject* parent) : QObject(parent) {}

OnboardingPresenter::OnboardingPresenter(KeyValueStore& store, QObject* parent)
    : QObject(parent), m_store(&store) {}

OnboardingController* OnboardingPresenter::present(const QList<OnboardingPage>& pages, QObject* presenter,
                                                   bool animated) {
    // A presenter built without a store falls back to the process-wide one.
    KeyValueStore& store = m_store ? *m_store : KeyValueStore::shared();
    auto* controller = new OnboardingController(pages, animated, store, presenter, this);
    changeOpen(+1);
    connect(controller, &OnboardingController::closed, this, [this] { changeOpen(-1); });
    emit onboardingPresented(controller);
    return controller;
}

void OnboardingPresenter::changeOpen(int change) {
    const bool wasShowing = isShowing();
    m_open += change;
    // showingChanged fires only when the count crosses zero, as from 0 to 1 or 1 to 0, not from 1
    // to 2.
    if (isShowing() != wasShowing)
        emit showingChanged();
}

OnboardingController* OnboardingPresenter::showMainPages(bool animated) {
    return present(mainOnboardingPages(), this, animated);
}

OnboardingController* OnboardingPresenter::showVideoManual() {
    return present(youtubeOnboardingPages(), this, true);
}

void OnboardingPresenter::release(OnboardingController* controller) {
    // Only controllers this presenter made are released; close() comes first so the open count
    // drops for a sheet that never ended.
    if (controller && controller->parent() == this) {
        controller->close();
        controller->deleteLater();
    }
}

} // namespace egd
