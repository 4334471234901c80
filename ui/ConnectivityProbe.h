#pragma once
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;

namespace egd {

// Tells whether the internet is reachable by a plain GET of the address in the setting
// "connectivityProbeUrl". Any HTTP answer, whatever its status, counts as online; no answer, no
// setting or an address that is not http(s) counts as offline.
class ConnectivityProbe : public QObject {
    Q_OBJECT
public:
    static constexpr const char* probeUrlKey = "connectivityProbeUrl";
    static constexpr int defaultTimeoutMs = 10'000;

    using AddressSource = std::function<QString()>;
    using Completion = std::function<void(bool online)>;

    // Over the process-wide key-value store.
    static ConnectivityProbe& shared();
    explicit ConnectivityProbe(AddressSource probeAddress, QObject* parent = nullptr);

    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

    // The configured address when it is a usable http(s) URL, else empty.
    QUrl probeUrl() const;

    // Runs the probe; `completion` runs later on this object's thread, and only while `context`
    // (when given) still exists. It always runs after check() has returned.
    void check(QObject* context, Completion completion);

private:
    AddressSource m_probeAddress;
    QNetworkAccessManager* m_network;
    int m_timeoutMs = defaultTimeoutMs;
};

} // namespace egd
