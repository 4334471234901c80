/*
 * Sends the user to the current app's rating page. The one-argument form passes the shared remote
 * config, link opener and analytics logger to the second form, which tests can call with their
 * own. That form shows the no-internet alert when the current app cannot be found, and logs the
 * tap only after the link opened.
 */
#include "rateCurrentApp.h"

#include "AnalyticsEvents.h"
#include "LinkOpener.h"
#include "RemoteConfigManager.h"
#include "checkInternetConnection.h"

namespace egd {

void rateCurrentApp(QObject* presenter) {
    rateCurrentApp(presenter, RemoteConfigManager::shared(), LinkOpener::shared(), analyticsEventLogger());
}

void rateCurrentApp(QObject* presenter, RemoteConfigManager& remoteConfig, LinkOpener& links,
                    const EventLogger& logEvent) {
    const std::optional<AppMetaData> app = remoteConfig.findCurrentApp();
    if (!app) {
        presentNoInternetAlert(presenter);
        return;
    }
    // A link that cannot be opened ends the flow silently, with no alert and no event logged.
    if (!links.openWebLinkIfPossible(app->ratingURLPro))
        return;
    if (logEvent)
        logEvent(
            QString::fromLatin1(AnalyticsEvent::tappedRatingInMenu),
            {{QString::fromLatin1(AnalyticsParameter::appName), app->appName.value(QStringLiteral("en"))}});
}

} // namespace egd
