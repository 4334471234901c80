#pragma once
#include <QObject>

#include <functional>

namespace egd {

class ConnectivityProbe;

// Runs `onlineAction` when the connectivity probe gets an answer; otherwise shows the
// "noInternet" alert on `presenter`, whose "OK" runs `offlineAction` when one is given. Both
// happen later on the UI thread, and not at all once `presenter` is gone.
void checkInternetConnection(std::function<void()> onlineAction, std::function<void()> offlineAction,
                             QObject* presenter);
void checkInternetConnection(std::function<void()> onlineAction, std::function<void()> offlineAction,
                             QObject* presenter, ConnectivityProbe& probe);

// The "noInternet" alert with its single "OK" button.
void presentNoInternetAlert(QObject* presenter, std::function<void()> okAction = {});

} // namespace egd
