#pragma once
#include <QString>
#include <QUrl>

class QNetworkReply;
class QNetworkRequest;

namespace egd {

// The addresses the app's own services (remote configuration, analytics) may talk to: https,
// or plain http to this machine only (loopback, as tests and local development use). A network
// attacker could otherwise swap the catalogue and the video links or read the analytics, which
// carry the user's inputs. The same rule holds for every redirect.
class SecureEndpoint {
public:
    // `address` as a URL when the rule allows it; else empty, with `reason` set.
    static QUrl parse(const QString& address, QString* reason = nullptr);
    static bool isAllowed(const QUrl& url);
    // "localhost", 127.0.0.0/8 and ::1.
    static bool isLoopbackHost(const QString& host);

    // Makes `request` follow a redirect only after guardRedirects has approved it.
    static void prepare(QNetworkRequest& request);
    // Approves each redirect of `reply` that the rule allows and aborts the reply on any other;
    // `refused` (when given) is set then, with the refused target.
    static void guardRedirects(QNetworkReply* reply, QString* refused = nullptr);
};

} // namespace egd
