#pragma once
#include "EventLogger.h"

#include <QObject>

namespace egd {

class LinkOpener;
class RemoteConfigManager;

// Opens the running app's review page from the catalogue and logs "Tapped Rating in Menu".
// When the catalogue does not know the running app, the "noInternet" alert is shown on
// `presenter`; a review link that cannot be opened is skipped silently.
void rateCurrentApp(QObject* presenter);
void rateCurrentApp(QObject* presenter, RemoteConfigManager& remoteConfig, LinkOpener& links,
                    const EventLogger& logEvent);

// The review page of the running app, opened and logged as above; false, silently, when the
// catalogue does not know the app or its review link cannot be opened.
bool openCurrentAppReviewPage(RemoteConfigManager& remoteConfig, LinkOpener& links,
                              const EventLogger& logEvent);

} // namespace egd
