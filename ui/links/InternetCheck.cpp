/*
 * Wraps the connectivity probe in two outcomes: run the online action, or show the no-internet
 * alert, whose OK runs the offline action.
 */
#include "InternetCheck.h"

#include "AlertPresenter.h"
#include "ConnectivityProbe.h"
#include "UiText.h"

namespace egd {

void checkInternetConnection(std::function<void()> onlineAction, std::function<void()> offlineAction,
                             QObject* presenter) {
    checkInternetConnection(std::move(onlineAction), std::move(offlineAction), presenter,
                            ConnectivityProbe::shared());
}

void checkInternetConnection(std::function<void()> onlineAction, std::function<void()> offlineAction,
                             QObject* presenter, ConnectivityProbe& probe) {
    // The presenter doubles as the probe's context, so the completion is dropped once the
    // presenter is destroyed.
    probe.check(presenter, [onlineAction = std::move(onlineAction), offlineAction = std::move(offlineAction),
                            presenter](bool online) {
        if (online) {
            // An empty online action is allowed; an online result then does nothing.
            if (onlineAction)
                onlineAction();
        } else {
            presentNoInternetAlert(presenter, offlineAction);
        }
    });
}

void presentNoInternetAlert(QObject* presenter, std::function<void()> okAction) {
    // A title-only alert with a single OK button; an empty okAction is passed on as it is.
    presentAlert(localizedText(QStringLiteral("noInternet"), QStringLiteral("No internet")), std::nullopt,
                 {{localizedText(QStringLiteral("OK"), QStringLiteral("OK")), AlertActionStyle::normal,
                   std::move(okAction)}},
                 AlertStyle::alert, presenter);
}

} // namespace egd
