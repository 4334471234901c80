#pragma once
#include "OnDemandNetwork.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QNetworkReply;

namespace egd {

class KeyValueStore;
class ReplyDeadline;

// Our remote-configuration client. It fetches one JSON document from the URL in the setting
// "remoteConfigUrl" (no built-in value: without it nothing is fetched; https only, plain http
// only to this machine, redirects likewise), keeps the fetched values
// apart until activate() makes them current, and keeps both in a cache store so the activated
// values survive a restart. The document maps each key to its JSON text as a string
// (see README). Completions run on the client's thread, always after fetch()/activate() return.
class RemoteConfigClient : public QObject {
    Q_OBJECT
public:
    enum class FetchStatus { Success, Failure };
    // `error` is empty when there is none.
    using FetchCompletion = std::function<void(FetchStatus status, const QString& error)>;
    using ActivateCompletion = std::function<void(bool changed)>;

    static constexpr const char* urlKey = "remoteConfigUrl";
    static constexpr const char* activatedKey = "remoteConfigActivated";
    static constexpr const char* fetchedKey = "remoteConfigFetched";
    static constexpr const char* lastFetchKey = "remoteConfigLastFetchAt";
    // The address each document came from: a document serves only while "remoteConfigUrl" still
    // names it, so a changed or removed address takes effect at the next start, cache or not.
    static constexpr const char* fetchedFromKey = "remoteConfigFetchedFrom";
    static constexpr const char* activatedFromKey = "remoteConfigActivatedFrom";
    static constexpr int defaultTimeoutMs = 10'000;
    static constexpr qint64 maximumDocumentSize = 4 * 1024 * 1024;

    // The keys taken from a document; others are ignored.
    static const QStringList& knownKeys();

    static RemoteConfigClient& shared();
    // `settings` holds "remoteConfigUrl"; `cache` (the settings store when null) keeps the
    // documents, which may be large, apart from the settings written on every user action.
    explicit RemoteConfigClient(KeyValueStore& settings, KeyValueStore* cache = nullptr,
                                QObject* parent = nullptr);
    ~RemoteConfigClient() override;

    // Used by fetch() without an expiration.
    void setMinimumFetchInterval(qint64 seconds) { m_minimumFetchInterval = seconds; }
    // The whole request, connection to last byte, must finish within this time.
    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

    // The activated value of `key` as raw bytes; empty when it never was fetched or came from
    // another address than the one configured now.
    QByteArray value(const QString& key) const;

    // Fetches unless the last successful fetch is younger than `expirationSeconds`; then the
    // values already fetched serve. A failed fetch changes nothing. Calls made while a request
    // runs wait for that request.
    void fetch(qint64 expirationSeconds, FetchCompletion completion);
    void fetch(FetchCompletion completion) { fetch(m_minimumFetchInterval, std::move(completion)); }

    // Makes the fetched values current; `changed` tells whether they differ from before.
    void activate(ActivateCompletion completion);

private:
    void finishRequest(FetchStatus status, const QString& error);
    void onReplyFinished(const QString& address);
    QString storeDocument(const QByteArray& body, const QString& address);
    // The configured address as written, trimmed.
    QString configuredAddress() const;
    // Whether a document stored under `fromKey` came from the configured address; documents
    // stored before the address was kept with them count as coming from it.
    bool isFromConfiguredAddress(const char* fromKey) const;

    KeyValueStore& m_settings;
    KeyValueStore& m_store;
    OnDemandNetwork m_network;
    QPointer<QNetworkReply> m_reply;
    ReplyDeadline* m_deadline = nullptr;
    bool m_tooLarge = false;
    QString m_refusedRedirect; // the target of a redirect that was not followed

    QList<FetchCompletion> m_waiting;
    qint64 m_minimumFetchInterval = 0;
    int m_timeoutMs = defaultTimeoutMs;
};

} // namespace egd
