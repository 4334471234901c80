#pragma once
#include <QObject>

#include <functional>

namespace egd {

class AlertPresenter;
class KeyValueStore;

// The consent to the video service's privacy terms, asked on `presenter` on the next turn of
// the event loop: "dsgvoAccept" stores "isYoutubeDsgvoAccepted" = true, then runs onAccept;
// "dsgvoDecline" stores false, then runs onDecline. Buttons in that order. Nothing is shown when
// there is no presenter or it is gone by then.
void showYoutubeDsgvoAlert(QObject* presenter, std::function<void()> onAccept = {},
                           std::function<void()> onDecline = {});
void showYoutubeDsgvoAlert(QObject* presenter, std::function<void()> onAccept,
                           std::function<void()> onDecline, KeyValueStore& store, AlertPresenter& alerts);

inline constexpr const char* youtubeConsentKey = "isYoutubeDsgvoAccepted";

} // namespace egd
