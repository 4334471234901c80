#pragma once
#include <QObject>

namespace egd {

class AlertPresenter;
class KeyValueStore;

// The privacy notice: title "dsgvoTitlePro", message "dsgvoTextPro" and the single button
// "dsgvoAccept", which stores "isDsgvoAccepted" = true. It has no way to refuse and stays until
// acknowledged. Shown on the next turn of the event loop, over whatever is on screen then.
void showPrivacyNotice(QObject* presenter);
void showPrivacyNotice(QObject* presenter, KeyValueStore& store, AlertPresenter& alerts);

} // namespace egd
