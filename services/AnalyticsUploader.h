#pragma once
#include "OnDemandNetwork.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <functional>

class QNetworkReply;
class QTimer;

namespace egd {

class ReplyDeadline;

// Sends analytics events in batches by HTTP POST, body {"events": [...]}, to the address that
// `endpoint` gives at the time of sending (an empty address drops what is queued: sending is
// off). A failed batch (no connection, timeout, 408, 429 or 5xx) is retried after a delay that
// doubles from initialRetryDelay up to maximumRetryDelay; other HTTP errors drop the batch, and
// so does a redirect to an address that is neither https nor on this machine.
class AnalyticsUploader : public QObject {
    Q_OBJECT
public:
    using EndpointProvider = std::function<QUrl()>;
    static constexpr int maximumQueued = 1000; // the oldest events give way beyond this

    explicit AnalyticsUploader(EndpointProvider endpoint, QObject* parent = nullptr);
    ~AnalyticsUploader() override;

    void setBatchSize(int events) { m_batchSize = qMax(1, events); }
    void setFlushDelay(int milliseconds) { m_flushDelayMs = milliseconds; }
    void setRetryDelays(int initialMilliseconds, int maximumMilliseconds);
    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

    void enqueue(const QJsonObject& event);
    qsizetype queuedCount() const { return m_queue.size(); }
    // Drops the queued events named in `events` that are not being sent already.
    void discard(const QStringList& events);

signals:
    void batchDelivered(int events);

private:
    void schedule();
    void send();
    void onFinished();

    EndpointProvider m_endpoint;
    OnDemandNetwork m_network;
    QTimer* m_timer; // flush delay or retry delay
    ReplyDeadline* m_deadline;
    QPointer<QNetworkReply> m_reply;
    QString m_refusedRedirect; // the target of a redirect that was not followed
    QList<QJsonObject> m_queue;
    qsizetype m_inFlight = 0;
    int m_attempt = 0;
    int m_batchSize = 20;
    int m_flushDelayMs = 30'000;
    int m_initialRetryMs = 2'000;
    int m_maximumRetryMs = 300'000;
    int m_timeoutMs = 10'000;
};

} // namespace egd
