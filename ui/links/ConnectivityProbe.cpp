#include "ConnectivityProbe.h"

#include "KeyValueStore.h"
#include "SecureEndpoint.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <utility>

namespace egd {

ConnectivityProbe& ConnectivityProbe::shared() {
    // Never destroyed: network objects must not outlive the application object at exit.
    static auto* probe = new ConnectivityProbe(
        [] { return KeyValueStore::shared().stringValue(QString::fromLatin1(probeUrlKey)); },
        &ConnectivityProbe::systemReachability);
    return *probe;
}

ConnectivityProbe::ConnectivityProbe(AddressSource probeAddress, SystemReachability systemReachability,
                                     QObject* parent)
    : QObject(parent), m_probeAddress(std::move(probeAddress)),
      m_systemReachability(std::move(systemReachability)), m_network(this) {}

QUrl ConnectivityProbe::probeUrl() const {
    const QString address = m_probeAddress ? m_probeAddress().trimmed() : QString();
    if (address.isEmpty())
        return {};
    // The same rule as the app's other services: an attacker on the network must not learn
    // from a plain request when the user acts.
    QString refusal;
    const QUrl url = SecureEndpoint::parse(address, &refusal);
    if (url.isEmpty())
        qWarning().noquote() << "connectivityProbeUrl is refused (" + refusal + "):" << address.left(200);
    return url;
}

std::optional<bool> ConnectivityProbe::fromReachability(QNetworkInformation::Reachability reachability) {
    switch (reachability) {
    case QNetworkInformation::Reachability::Online:
        return true;
    case QNetworkInformation::Reachability::Disconnected:
    case QNetworkInformation::Reachability::Local:
    case QNetworkInformation::Reachability::Site:
        return false; // no route beyond the local network
    case QNetworkInformation::Reachability::Unknown:
        break;
    }
    return std::nullopt;
}

std::optional<bool> ConnectivityProbe::systemReachability() {
    // Loaded once; NetworkManager's backend on Linux is the default one.
    static const bool loaded = [] {
        if (QNetworkInformation::instance())
            return true;
        return QNetworkInformation::loadDefaultBackend() ||
               QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    }();
    QNetworkInformation* information = QNetworkInformation::instance();
    if (!loaded || !information || !information->supports(QNetworkInformation::Feature::Reachability))
        return std::nullopt;
    return fromReachability(information->reachability());
}

void ConnectivityProbe::check(QObject* context, Completion completion) {
    QPointer<QObject> guard(context);
    const bool guarded = context != nullptr;
    auto finish = [guard, guarded, completion = std::move(completion)](bool online) {
        if (guarded && !guard)
            return;
        if (completion)
            completion(online);
    };

    const QUrl url = probeUrl();
    if (url.isEmpty()) {
        // No probe of our own: the system's word, and without one, reachable.
        const std::optional<bool> system = m_systemReachability ? m_systemReachability() : std::nullopt;
        const bool online = system.value_or(true);
        QMetaObject::invokeMethod(
            this, [finish, online] { finish(online); }, Qt::QueuedConnection);
        return;
    }

    QNetworkRequest request(url);
    request.setTransferTimeout(m_timeoutMs);
    SecureEndpoint::prepare(request);
    QNetworkReply* reply = m_network->get(request);
    SecureEndpoint::guardRedirects(reply);
    // The body is of no interest: the first answer decides, and the transfer stops there.
    auto decided = std::make_shared<bool>(false);
    auto decide = [reply, decided, finish](bool online) {
        if (std::exchange(*decided, true))
            return;
        finish(online);
        // Not from inside the reply's own signal: the reply is not ready for that there.
        QTimer::singleShot(0, reply, &QNetworkReply::abort);
    };
    connect(reply, &QNetworkReply::metaDataChanged, this, [reply, decide] {
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
            decide(true);
    });
    connect(reply, &QNetworkReply::finished, this, [reply, decide] {
        decide(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid());
        reply->deleteLater();
    });
    // The transfer timeout only counts silence; a server that trickles bytes without ever
    // answering must not keep the check pending.
    QTimer::singleShot(m_timeoutMs, reply, [decide] { decide(false); });
}

} // namespace egd
