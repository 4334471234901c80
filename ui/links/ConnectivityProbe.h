#pragma once
#include "OnDemandNetwork.h"

#include <QNetworkInformation>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace egd {

// Tells whether the internet is reachable. With an address in the setting
// "connectivityProbeUrl": a plain GET of it, where any HTTP answer, whatever its status, counts
// as online and no answer within the whole timeout (connection to first answer) as offline.
// Without one: the system's network state (QNetworkInformation, NetworkManager on Linux); when
// the system does not know either, the network counts as reachable and the page that is opened
// shows its own error.
class ConnectivityProbe : public QObject {
    Q_OBJECT
public:
    static constexpr const char* probeUrlKey = "connectivityProbeUrl";
    static constexpr int defaultTimeoutMs = 10'000;

    using AddressSource = std::function<QString()>;
    // Online, offline, or none when the system cannot tell.
    using SystemReachability = std::function<std::optional<bool>()>;
    using Completion = std::function<void(bool online)>;

    // Over the process-wide key-value store and the system's network state.
    static ConnectivityProbe& shared();
    explicit ConnectivityProbe(AddressSource probeAddress, SystemReachability systemReachability = {},
                               QObject* parent = nullptr);

    // The longest a check takes with a probe address, connection to first answer.
    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

    // The configured address when it is https (plain http only to this machine), else empty.
    QUrl probeUrl() const;

    // The system's answer: QNetworkInformation's reachability (its backend loaded on first use),
    // none without a backend that knows it.
    static std::optional<bool> systemReachability();
    static std::optional<bool> fromReachability(QNetworkInformation::Reachability reachability);

    // Runs the probe; `completion` runs later on this object's thread, and only while `context`
    // (when given) still exists. It always runs after check() has returned, and at the latest
    // when the timeout has passed.
    void check(QObject* context, Completion completion);

private:
    AddressSource m_probeAddress;
    SystemReachability m_systemReachability;
    OnDemandNetwork m_network;
    int m_timeoutMs = defaultTimeoutMs;
};

} // namespace egd
