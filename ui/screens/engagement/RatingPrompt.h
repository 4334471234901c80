#pragma once
#include "EventLogger.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace egd {

class ConnectivityProbe;
class KeyValueStore;
class OnboardingPresenter;

// The rating prompt: counts the appearances of the calculate page and, when enough have passed,
// puts up a card with a star rating and "Cancel" and "Send" (drawn by RatingPromptCard.qml).
// High ratings lead to the store's review page, low ones are only thanked for. At most one
// prompt per process; none ever again once the user has rated.
class RatingPrompt : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString cancelTitle READ cancelTitle CONSTANT)
    Q_PROPERTY(QString sendTitle READ sendTitle CONSTANT)

public:
    static constexpr const char* counterKey = "counterForRating";
    static constexpr const char* ratingDoneKey = "isRatingAlreadyDone";
    static constexpr int appearancesBeforePrompt = 5;
    static constexpr double storeRatingThreshold = 4.0;

    // The app's services by default; tests hand in their own.
    struct Collaborators {
        KeyValueStore* store = nullptr;
        ConnectivityProbe* probe = nullptr;
        // A prompt that falls due while an onboarding sheet is up waits for it to close.
        OnboardingPresenter* onboarding = nullptr;
        EventLogger logEvent;
        // Opens the running app's review page; nothing (and no alert) when it is not known.
        std::function<void()> openReviewPage;
    };

    static RatingPrompt& shared();
    explicit RatingPrompt(QObject* parent = nullptr);
    explicit RatingPrompt(Collaborators collaborators, QObject* parent = nullptr);

    // Appearances left before the prompt, synchronised with the store (the first read writes 5).
    int counterForRating();
    // One appearance of the calculate page on `presenter`; puts up the prompt on the next turn of
    // the event loop when it is due.
    void countDownAndPresent(QObject* presenter);

    bool isVisible() const { return m_visible; }
    bool isShownInSession() const { return m_shownInSession; }
    QString title() const;
    QString cancelTitle() const;
    QString sendTitle() const;

    // The card's buttons. `stars` is the star count, in half steps from 0 to 5; 0 (none chosen)
    // sends nothing and leaves the card up.
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void send(double stars);
    // The thank-you alert.
    void showThanks();

signals:
    void visibleChanged();

private:
    void setVisible(bool visible);
    void presentWhenFree();
    void storeCounter(int counter);
    void logEvent(const char* name, const QVariantMap& parameters = {});

    Collaborators m_with;
    bool m_visible = false;
    bool m_shownInSession = false;
    int m_counter = appearancesBeforePrompt;
    QPointer<QObject> m_presenter;
};

} // namespace egd
