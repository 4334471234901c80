/*
 * Checks service addresses against one rule: https to any host, plain http only to a loopback
 * host. parse vets a typed address and gives a reason on refusal. prepare must be applied before
 * the request is sent and guardRedirects right after the reply is created; together they hold each
 * redirect until the lambda emits redirectAllowed or aborts the reply.
 */
#include "SecureEndpoint.h"

#include <QDebug>
#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace egd {

bool SecureEndpoint::isLoopbackHost(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool SecureEndpoint::isAllowed(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("https") ||
           (scheme == QLatin1String("http") && isLoopbackHost(url.host()));
}

QUrl SecureEndpoint::parse(const QString& address, QString* reason) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    // Other schemes get the generic reason; only an http address to a non-loopback host gets the
    // https hint below.
    if (!url.isValid() || url.host().isEmpty() ||
        (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        if (reason)
            *reason = QStringLiteral("not an http(s) address");
        return {};
    }
    if (!isAllowed(url)) {
        if (reason)
            *reason = QStringLiteral("plain http is allowed only to this machine; use https");
        return {};
    }
    return url;
}

void SecureEndpoint::prepare(QNetworkRequest& request) {
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
}

void SecureEndpoint::guardRedirects(QNetworkReply* reply, QString* refused) {
    QPointer<QNetworkReply> guard(reply);
    // The reply is the connection's context, so the connection ends with the reply. `refused` is
    // written from inside the slot and must outlive the reply.
    QObject::connect(reply, &QNetworkReply::redirected, reply, [guard, refused](const QUrl& target) {
        if (!guard)
            return;
        if (isAllowed(target)) {
            emit guard->redirectAllowed();
            return;
        }
        qWarning().noquote() << "Refused a redirect to" << target.toDisplayString()
                             << "(https only, plain http only to this machine)";
        if (refused)
            *refused = target.toDisplayString();
        // Aborting ends the reply with an error instead of leaving it waiting for approval.
        guard->abort();
    });
}

} // namespace egd
