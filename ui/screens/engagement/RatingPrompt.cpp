/*
 * Counts down the calculate page's appearances in the store and, once the count reaches zero,
 * shows the rating card as soon as no onboarding sheet is showing. Cancel, or the connection
 * check's second callback, puts the count back to five; a rating below four, or one that reaches
 * the review page, marks rating as done for good. Collaborators left null in the constructor are
 * replaced by the app's shared services.
 */
#include "RatingPrompt.h"

#include "AlertPresenter.h"
#include "AnalyticsEvents.h"
#include "AppReviewPage.h"
#include "ConnectivityProbe.h"
#include "InternetCheck.h"
#include "KeyValueStore.h"
#include "LinkOpener.h"
#include "OnboardingPresenter.h"
#include "RemoteConfigManager.h"
#include "UiText.h"

namespace egd {

RatingPrompt& RatingPrompt::shared() {
    static RatingPrompt prompt;
    return prompt;
}

RatingPrompt::RatingPrompt(QObject* parent) : RatingPrompt(Collaborators{}, parent) {}

RatingPrompt::RatingPrompt(Collaborators collaborators, QObject* parent)
    : QObject(parent), m_with(std::move(collaborators)) {
    if (!m_with.store)
        m_with.store = &KeyValueStore::shared();
    if (!m_with.probe)
        m_with.probe = &ConnectivityProbe::shared();
    if (!m_with.onboarding)
        m_with.onboarding = &OnboardingPresenter::shared();
    if (!m_with.logEvent)
        m_with.logEvent = analyticsEventLogger();
    if (!m_with.openReviewPage) {
        // The logger is captured by value so the default review opener logs through the same
        // logger as the prompt.
        EventLogger log = m_with.logEvent;
        m_with.openReviewPage = [log] {
            openCurrentAppReviewPage(RemoteConfigManager::shared(), LinkOpener::shared(), log);
        };
    }
}

QString RatingPrompt::title() const {
    return localizedText(QStringLiteral("Rate"), QStringLiteral("Rate"));
}

QString RatingPrompt::cancelTitle() const {
    return localizedText(QStringLiteral("Cancel"), QStringLiteral("Cancel"));
}

QString RatingPrompt::sendTitle() const {
    return localizedText(QStringLiteral("Send"), QStringLiteral("Send"));
}

int RatingPrompt::counterForRating() {
    const QString key = QString::fromLatin1(counterKey);
    // The store wins when it has a value; otherwise the in-memory count (5 at first) is written so
    // later reads find it.
    if (m_with.store->contains(key))
        m_counter = int(m_with.store->integerValue(key, m_counter));
    else
        m_with.store->setValue(key, m_counter);
    return m_counter;
}

void RatingPrompt::storeCounter(int counter) {
    m_counter = counter;
    m_with.store->setValue(QString::fromLatin1(counterKey), counter);
}

void RatingPrompt::countDownAndPresent(QObject* presenter) {
    if (m_with.store->boolValue(QString::fromLatin1(ratingDoneKey)) || m_shownInSession)
        return;
    // One appearance takes one off the stored count: starting from 5, the fifth call brings it to
    // 0 and goes on to present.
    storeCounter(counterForRating() - 1);
    if (counterForRating() > 0)
        return;
    m_presenter = presenter;
    // Marked at once: two appearances in the same turn must not both put up a prompt.
    m_shownInSession = true;
    QMetaObject::invokeMethod(this, &RatingPrompt::presentWhenFree, Qt::QueuedConnection);
}

void RatingPrompt::presentWhenFree() {
    // While an onboarding sheet is showing, waits for the next showingChanged and checks again on
    // a later turn; the single-shot connection keeps each wait to one retry.
    if (!m_with.onboarding->isShowing()) {
        setVisible(true);
        return;
    }
    connect(
        m_with.onboarding, &OnboardingPresenter::showingChanged, this,
        [this] { QMetaObject::invokeMethod(this, &RatingPrompt::presentWhenFree, Qt::QueuedConnection); },
        Qt::SingleShotConnection);
}

void RatingPrompt::setVisible(bool visible) {
    if (m_visible == visible)
        return;
    m_visible = visible;
    emit visibleChanged();
}

void RatingPrompt::logEvent(const char* name, const QVariantMap& parameters) {
    if (m_with.logEvent)
        m_with.logEvent(QString::fromLatin1(name), parameters);
}

void RatingPrompt::cancel() {
    if (!m_visible)
        return;
    logEvent(AnalyticsEvent::tappedRatedAppCancel);
    setVisible(false);
    // Cancelling restarts the countdown, but m_shownInSession still keeps another prompt out of
    // this process.
    storeCounter(appearancesBeforePrompt);
}

void RatingPrompt::send(double stars) {
    // No star chosen is no answer: it must not end the prompts for good.
    if (!m_visible || !(stars > 0))
        return;
    logEvent(AnalyticsEvent::tappedRatedApp,
             {{QString::fromLatin1(AnalyticsParameter::app), QStringLiteral("py")},
              {QString::fromLatin1(AnalyticsParameter::rating), stars}});
    setVisible(false);
    // Below 4.0 (3.5, say) prompting ends without the review page; 4.0 and above open the review
    // page and end prompting only from the connection check's first callback.
    if (stars < storeRatingThreshold) {
        m_with.store->setValue(QString::fromLatin1(ratingDoneKey), true);
        showThanks();
        return;
    }
    checkInternetConnection(
        [this] {
            m_with.openReviewPage();
            m_with.store->setValue(QString::fromLatin1(ratingDoneKey), true);
            showThanks();
        },
        [this] { storeCounter(appearancesBeforePrompt); }, this, *m_with.probe);
}

void RatingPrompt::showThanks() {
    presentAlert(
        localizedText(QStringLiteral("Thanks"), QStringLiteral("Thanks")), QString(),
        {{localizedText(QStringLiteral("Close"), QStringLiteral("Close")), AlertActionStyle::normal, {}}},
        AlertStyle::alert, m_presenter.data());
}

} // namespace egd
