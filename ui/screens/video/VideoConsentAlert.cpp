/*
 * The short overload fills in the process-wide store and alert presenter. The full overload defers
 * building the alert to a zero-delay timer that uses the presenter as its context object, so Qt
 * drops the call if the presenter is destroyed first. The store and the alert presenter are
 * captured by reference, so they must outlive that pending call. Each button writes the consent
 * flag before it runs its callback, so the callback already sees the new value in the store.
 */
#include "VideoConsentAlert.h"

#include "AlertPresenter.h"
#include "UiText.h"

#include <QPointer>
#include <QTimer>

#include <utility>

#include "KeyValueStore.h"

namespace egd {

void showYoutubeDsgvoAlert(QObject* presenter, std::function<void()> onAccept,
                           std::function<void()> onDecline) {
    showYoutubeDsgvoAlert(presenter, std::move(onAccept), std::move(onDecline), KeyValueStore::shared(),
                          AlertPresenter::shared());
}

void showYoutubeDsgvoAlert(QObject* presenter, std::function<void()> onAccept,
                           std::function<void()> onDecline, KeyValueStore& store, AlertPresenter& alerts) {
    if (!presenter)
        return;
    // The alert waits for the next turn even when asked from the event loop, as every consent
    // alert does; a presenter gone by then shows nothing.
    QTimer::singleShot(
        0, presenter,
        [presenter, onAccept = std::move(onAccept), onDecline = std::move(onDecline), &store, &alerts] {
            // The key is captured by value in each action, so the actions don't depend on this
            // lambda's lifetime.
            const QString key = QString::fromLatin1(youtubeConsentKey);
            QList<AlertAction> actions{
                {localizedText(QStringLiteral("dsgvoAccept"), QStringLiteral("Accept")),
                 AlertActionStyle::normal,
                 [&store, key, onAccept] {
                     store.setValue(key, true);
                     // The callbacks default to empty functions, so each one is tested before it
                     // is called.
                     if (onAccept)
                         onAccept();
                 },
                 true},
                {localizedText(QStringLiteral("dsgvoDecline"), QStringLiteral("Decline")),
                 AlertActionStyle::normal,
                 [&store, key, onDecline] {
                     store.setValue(key, false);
                     if (onDecline)
                         onDecline();
                 }},
            };
            presentAlert(
                localizedText(QStringLiteral("dsgvoYoutubeTitle"), QStringLiteral("Youtube Privacy Policy")),
                localizedText(QStringLiteral("dsgvoYoutubeText"), QStringLiteral("Youtube Dsgvo Text")),
                std::move(actions), AlertStyle::alert, presenter, alerts);
        });
}

} // namespace egd
