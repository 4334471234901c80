/*
 * Fetches one JSON document, validates it and stores its known string values under the fetched
 * key, then copies them to the activated key on activate(); value() reads only the activated copy.
 * Every stored set is tagged with the address it came from, and both the freshness check and
 * value() require that tag to match the address configured now. fetch() queues its completion and
 * lets only the first waiting call do the work; finishRequest() then answers every waiting
 * completion at once. State for the one running request lives in m_reply, m_tooLarge and
 * m_refusedRedirect, which each request resets.
 */
#include "RemoteConfigClient.h"

#include "KeyValueStore.h"
#include "ReplyDeadline.h"
#include "SecureEndpoint.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>
#include <QStringDecoder>

namespace egd {
namespace {

// Turns the key constants into QString store keys.
QString key(const char* name) {
    return QString::fromLatin1(name);
}

} // namespace

const QStringList& RemoteConfigClient::knownKeys() {
    static const QStringList keys = {QStringLiteral("apps"), QStringLiteral("ads"), QStringLiteral("offers"),
                                     QStringLiteral("videoTutorials")};
    return keys;
}

RemoteConfigClient& RemoteConfigClient::shared() {
    // Never destroyed: network objects must not outlive the application object at exit.
    static RemoteConfigClient* client = [] {
        // A static local, so it outlives the client, which keeps a reference to it.
        static KeyValueStore cache(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
                                   QStringLiteral("remote-config.plist"));
        auto* created = new RemoteConfigClient(KeyValueStore::shared(), &cache);
        // Moved to the application thread so its child objects, replies and queued completions run
        // there even when first used from another thread.
        if (QCoreApplication::instance())
            created->moveToThread(QCoreApplication::instance()->thread());
        return created;
    }();
    return *client;
}

RemoteConfigClient::RemoteConfigClient(KeyValueStore& settings, KeyValueStore* cache, QObject* parent)
    : QObject(parent), m_settings(settings), m_store(cache ? *cache : settings), m_network(this),
      m_deadline(new ReplyDeadline(this)) {}

RemoteConfigClient::~RemoteConfigClient() = default;

QString RemoteConfigClient::configuredAddress() const {
    return m_settings.stringValue(key(urlKey)).trimmed();
}

bool RemoteConfigClient::isFromConfiguredAddress(const char* fromKey) const {
    const QVariant from = m_store.value(key(fromKey));
    return !from.isValid() || from.toString() == configuredAddress();
}

QByteArray RemoteConfigClient::value(const QString& name) const {
    if (!isFromConfiguredAddress(activatedFromKey))
        return {};
    const QVariant text = m_store.value(key(activatedKey)).toMap().value(name);
    // Only string values come out; a missing key or any other type gives empty bytes.
    return text.metaType().id() == QMetaType::QString ? text.toString().toUtf8() : QByteArray();
}

void RemoteConfigClient::fetch(qint64 expirationSeconds, FetchCompletion completion) {
    // Only the first waiting call starts work; later ones just wait for finishRequest(), whatever
    // expiration they pass.
    const bool busy = !m_waiting.isEmpty();
    m_waiting.append(std::move(completion));
    if (busy)
        return;

    // Queued, so completions run after fetch() returns even when the answer is known at once.
    auto finishLater = [this](FetchStatus status, const QString& error) {
        QMetaObject::invokeMethod(
            this, [this, status, error] { finishRequest(status, error); }, Qt::QueuedConnection);
    };

    const QVariant last = m_store.value(key(lastFetchKey));
    // The cache serves only a dated fetch that exists and came from the configured address; e.g.
    // an expiration of 3600 with a fetch 120 s ago finishes with success and no request.
    if (last.metaType().id() == QMetaType::QDateTime && m_store.contains(key(fetchedKey)) &&
        isFromConfiguredAddress(fetchedFromKey)) {
        const qint64 age = last.toDateTime().secsTo(QDateTime::currentDateTimeUtc());
        // A clock set back makes the age negative; that fetch is not trusted as fresh.
        if (age >= 0 && age < expirationSeconds) {
            finishLater(FetchStatus::Success, {});
            return;
        }
    }

    const QString address = configuredAddress();
    if (address.isEmpty()) {
        finishLater(FetchStatus::Failure, QStringLiteral("remoteConfigUrl is not set; nothing is fetched"));
        return;
    }
    QString refusal;
    // parse() gives an empty URL when it refuses the address and puts the reason in refusal.
    const QUrl url = SecureEndpoint::parse(address, &refusal);
    if (url.isEmpty()) {
        finishLater(FetchStatus::Failure,
                    QStringLiteral("remoteConfigUrl is refused (%1): %2").arg(refusal, address));
        return;
    }

    QNetworkRequest request(url);
    // Always goes to the network, so an HTTP cache cannot answer with an older document.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    SecureEndpoint::prepare(request);
    // Per-request flags, reset before the reply exists so its handlers start from clean values.
    m_tooLarge = false;
    m_refusedRedirect.clear();
    m_reply = m_network->get(request);
    SecureEndpoint::guardRedirects(m_reply, &m_refusedRedirect);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        // A declared length over the limit aborts before any body is read.
        if (length.isValid() && length.toLongLong() > maximumDocumentSize) {
            m_tooLarge = true;
            m_reply->abort();
        }
    });
    connect(m_reply, &QNetworkReply::readyRead, this, [this] {
        // Without a usable length header, the buffered body is checked as it arrives; e.g. 5 MiB
        // buffered is over the 4 MiB limit and aborts.
        if (m_reply->bytesAvailable() > maximumDocumentSize) {
            m_tooLarge = true;
            m_reply->abort();
        }
    });
    // The address is captured now, so the stored document is tagged with the address actually
    // requested even if the setting changes meanwhile.
    connect(m_reply, &QNetworkReply::finished, this, [this, address] { onReplyFinished(address); });
    m_deadline->start(m_reply, m_timeoutMs);
}

void RemoteConfigClient::onReplyFinished(const QString& address) {
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    m_deadline->stop();
    reply->deleteLater();
    // Cleared before the checks, so a completion that calls fetch() again can start a new request.
    m_reply = nullptr;

    const int httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The specific causes are checked before the reply's own error, because an abort for size also
    // leaves an error on the reply.
    if (m_deadline->timedOut()) {
        finishRequest(FetchStatus::Failure,
                      QStringLiteral("no complete answer within %1 ms").arg(m_timeoutMs));
    } else if (!m_refusedRedirect.isEmpty()) {
        finishRequest(FetchStatus::Failure,
                      QStringLiteral("refused a redirect to %1").arg(m_refusedRedirect));
    } else if (m_tooLarge) {
        finishRequest(FetchStatus::Failure,
                      QStringLiteral("the document is larger than %1 bytes").arg(maximumDocumentSize));
    } else if (reply->error() != QNetworkReply::NoError) {
        finishRequest(FetchStatus::Failure, reply->errorString());
    } else if (httpStatus != 200) {
        finishRequest(FetchStatus::Failure, QStringLiteral("HTTP status %1").arg(httpStatus));
    } else {
        // The size is checked once more on the whole body, which readyRead may have seen only in
        // parts.
        const QByteArray body = reply->readAll();
        const QString error =
            body.size() > maximumDocumentSize
                ? QStringLiteral("the document is larger than %1 bytes").arg(maximumDocumentSize)
                : storeDocument(body, address);
        finishRequest(error.isEmpty() ? FetchStatus::Success : FetchStatus::Failure, error);
    }
}

QString RemoteConfigClient::storeDocument(const QByteArray& body, const QString& address) {
    // A stateless decoder over the whole body; the decoded text is thrown away and only the error
    // flag counts.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)QString(utf8(body));
    if (utf8.hasError())
        return QStringLiteral("the document is not valid UTF-8");
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return QStringLiteral("the document is not JSON: %1").arg(parseError.errorString());
    if (!document.isObject())
        return QStringLiteral("the document is not a JSON object");
    const QJsonObject object = document.object();
    QVariantMap values;
    // Only known keys are taken and an absent one is left out; a single non-string value rejects
    // the whole document before anything is written.
    for (const QString& name : knownKeys()) {
        const QJsonValue text = object.value(name);
        if (text.isUndefined())
            continue;
        if (!text.isString())
            return QStringLiteral("the value of \"%1\" is not a JSON text in a string").arg(name);
        values.insert(name, text.toString());
    }
    // The values, their address and the time are written in that order; the time is UTC, as the
    // age check in fetch() expects.
    if (!m_store.setValue(key(fetchedKey), values) || !m_store.setValue(key(fetchedFromKey), address) ||
        !m_store.setValue(key(lastFetchKey), QDateTime::currentDateTimeUtc()))
        return QStringLiteral("the fetched values could not be stored");
    return {};
}

void RemoteConfigClient::finishRequest(FetchStatus status, const QString& error) {
    // Taken out before calling, so a completion that calls fetch() starts a fresh round instead of
    // joining this list.
    const QList<FetchCompletion> waiting = std::exchange(m_waiting, {});
    for (const FetchCompletion& completion : waiting)
        if (completion)
            completion(status, error);
}

void RemoteConfigClient::activate(ActivateCompletion completion) {
    const QVariant fetched = m_store.value(key(fetchedKey));
    const QVariant activated = m_store.value(key(activatedKey));
    const QVariant fetchedFrom = m_store.value(key(fetchedFromKey));
    const QVariant activatedFrom = m_store.value(key(activatedFromKey));
    bool changed = false;
    // A set is activated only when it is a map and differs in content or in address; a changed
    // address alone is enough, e.g. the same values fetched from a new address.
    if (fetched.metaType().id() == QMetaType::QVariantMap &&
        (fetched != activated || fetchedFrom != activatedFrom)) {
        // changed is what setValue returns, so a failed write reports no change.
        changed = m_store.setValue(key(activatedKey), fetched);
        // With no fetched address, the activated address is left as it was.
        if (fetchedFrom.isValid())
            m_store.setValue(key(activatedFromKey), fetchedFrom);
    }
    // Queued as in fetch(), so the completion always runs after activate() returns.
    QMetaObject::invokeMethod(
        this,
        [completion = std::move(completion), changed] {
            if (completion)
                completion(changed);
        },
        Qt::QueuedConnection);
}

} // namespace egd
