#pragma once

class QNetworkAccessManager;
class QObject;

namespace egd {

// A network access manager made on first use, owned by `owner`. The first one made in a process
// reads Qt's network information plugins; a start-up that sends nothing yet leaves that for later.
class OnDemandNetwork {
public:
    explicit OnDemandNetwork(QObject* owner) : m_owner(owner) {}
    OnDemandNetwork(const OnDemandNetwork&) = delete;
    OnDemandNetwork& operator=(const OnDemandNetwork&) = delete;

    QNetworkAccessManager* operator->();

private:
    QObject* m_owner;
    QNetworkAccessManager* m_manager = nullptr;
};

} // namespace egd
