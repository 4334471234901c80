/*
 * Opens the running app's review page through the remote config catalogue and the link opener,
 * logging the tap once the page has opened.
 */
#include "AppReviewPage.h"

#include "AnalyticsEvents.h"
#include "InternetCheck.h"
#include "LinkOpener.h"
#include "RemoteConfigManager.h"

namespace egd {

void rateCurrentApp(QObject* presenter) {
    rateCurrentApp(presenter, RemoteConfigManager::shared(), LinkOpener::shared(), analyticsEventLogger());
}

void rateCurrentApp(QObject* presenter, RemoteConfigManager& remoteConfig, LinkOpener& links,
                    const EventLogger& logEvent) {
    // An app the catalogue does not know gets the no-internet alert. A known app whose link cannot
    // be opened gets nothing.
    if (!remoteConfig.findCurrentApp()) {
        presentNoInternetAlert(presenter);
        return;
    }
    openCurrentAppReviewPage(remoteConfig, links, logEvent);
}

bool openCurrentAppReviewPage(RemoteConfigManager& remoteConfig, LinkOpener& links,
                              const EventLogger& logEvent) {
    const std::optional<AppMetaData> app = remoteConfig.findCurrentApp();
    if (!app || !links.openWebLinkIfPossible(app->ratingURLPro))
        return false;
    // The event is logged only after the page opened, and an empty logger skips it. The app name
    // sent is its "en" entry.
    if (logEvent)
        logEvent(
            QString::fromLatin1(AnalyticsEvent::tappedRatingInMenu),
            {{QString::fromLatin1(AnalyticsParameter::appName), app->appName.value(QStringLiteral("en"))}});
    return true;
}

} // namespace egd
