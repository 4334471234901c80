/*
 * Keeps analytics events in an in-memory queue and posts them in batches, with at most one request
 * at a time. enqueue() appends and calls schedule(), which arms the single-shot timer; its timeout
 * runs send(), which posts the front m_inFlight events. onFinished() then removes them on success
 * or on a final refusal, or re-arms the timer with a growing delay for a retry. The front of the
 * queue is always the batch in flight, so enqueue() and discard() leave its first m_inFlight
 * entries alone.
 */
#include "AnalyticsUploader.h"

#include <algorithm>

#include "ReplyDeadline.h"
#include "SecureEndpoint.h"

#include <QDebug>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace egd {

AnalyticsUploader::AnalyticsUploader(EndpointProvider endpoint, QObject* parent)
    : QObject(parent), m_endpoint(std::move(endpoint)), m_network(this), m_timer(new QTimer(this)),
      m_deadline(new ReplyDeadline(this)) {
    // Single-shot, so each start() sets one wait: the flush delay, zero for a full batch, or a
    // retry delay.
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &AnalyticsUploader::send);
}

AnalyticsUploader::~AnalyticsUploader() = default;

void AnalyticsUploader::setRetryDelays(int initialMilliseconds, int maximumMilliseconds) {
    // The initial delay is at least 1 ms and the maximum is never below it; e.g. (0, 0) gives 1
    // and 1.
    m_initialRetryMs = qMax(1, initialMilliseconds);
    m_maximumRetryMs = qMax(m_initialRetryMs, maximumMilliseconds);
}

void AnalyticsUploader::enqueue(const QJsonObject& event) {
    // With 1000 queued and 20 in flight, index 20 (the oldest event not yet sent) is removed; when
    // every queued event is in flight, the new event is the one dropped.
    if (m_queue.size() >= maximumQueued) {
        // Events of the batch on its way stay; the oldest waiting one gives way.
        if (m_inFlight < m_queue.size())
            m_queue.removeAt(m_inFlight);
        else
            return;
    }
    m_queue.append(event);
    schedule();
}

void AnalyticsUploader::schedule() {
    if (m_reply || m_queue.isEmpty())
        return;
    // During a retry wait the timer holds the backoff delay; restarting it here would cut that
    // wait short, or send at once for a full batch.
    if (m_attempt > 0 && m_timer->isActive())
        return; // waiting to retry
    // A full batch goes out on the next event loop turn; a smaller one waits the flush delay,
    // which is started only once, so later events do not push it back.
    if (m_queue.size() >= m_batchSize)
        m_timer->start(0);
    else if (!m_timer->isActive())
        m_timer->start(m_flushDelayMs);
}

void AnalyticsUploader::send() {
    if (m_reply || m_queue.isEmpty())
        return;
    // The address is asked for at each send, so a changed setting applies to the next batch.
    const QUrl url = m_endpoint ? m_endpoint() : QUrl();
    if (url.isEmpty() || !SecureEndpoint::isAllowed(url)) {
        if (!url.isEmpty())
            qWarning().noquote() << "Analytics: not sending to" << url.toDisplayString()
                                 << "(https only, plain http only to this machine); dropped";
        // An empty or refused address means sending is off: every queued event is dropped, not
        // kept for later.
        m_queue.clear();
        m_attempt = 0;
        return;
    }
    // E.g. batch size 20 with 7 queued sends 7; events enqueued meanwhile wait behind them.
    m_inFlight = qMin<qsizetype>(m_batchSize, m_queue.size());
    QJsonArray events;
    for (qsizetype i = 0; i < m_inFlight; ++i)
        events.append(m_queue.at(i));
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    SecureEndpoint::prepare(request);
    m_reply = m_network->post(
        request,
        QJsonDocument(QJsonObject{{QStringLiteral("events"), events}}).toJson(QJsonDocument::Compact));
    // Cleared before guarding, so the retry decision sees only this request's redirect.
    m_refusedRedirect.clear();
    SecureEndpoint::guardRedirects(m_reply, &m_refusedRedirect);
    connect(m_reply, &QNetworkReply::finished, this, &AnalyticsUploader::onFinished);
    m_deadline->start(m_reply, m_timeoutMs);
}

void AnalyticsUploader::onFinished() {
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    m_deadline->stop();
    const bool timedOut = m_deadline->timedOut();
    // Deferred deletion keeps the reply readable for the status and error read below.
    reply->deleteLater();
    m_reply = nullptr;
    // Reset here so later enqueue() and discard() calls may touch the whole queue again.
    const qsizetype sent = std::exchange(m_inFlight, 0);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();

    // Only a 2xx answer with no network error and no timeout counts as delivered.
    if (!timedOut && reply->error() == QNetworkReply::NoError && status >= 200 && status < 300) {
        m_queue.remove(0, sent);
        m_attempt = 0;
        emit batchDelivered(int(sent));
        schedule();
        return;
    }
    // A redirect to a cleartext address would be refused again on every retry.
    const bool retry = m_refusedRedirect.isEmpty() &&
                       (timedOut || status == 0 || status == 408 || status == 429 || status >= 500);
    if (!retry) {
        qWarning().noquote() << "Analytics: the server refused" << sent << "events with HTTP" << status
                             << "- dropped";
        m_queue.remove(0, sent);
        m_attempt = 0;
        schedule();
        return;
    }
    // Status 0 means no HTTP answer arrived at all, such as a refused connection, and is retried
    // like a timeout, 408, 429 or 5xx.
    ++m_attempt;
    // The delay doubles per attempt: with 2000 ms initial, attempts 1, 2 and 3 wait 2000, 4000 and
    // 8000 ms, capped at the maximum; the shift stops at 20 so the 64-bit value cannot overflow.
    const qint64 delay = qMin<qint64>(qint64(m_initialRetryMs) << qMin(m_attempt - 1, 20), m_maximumRetryMs);
    qWarning().noquote() << "Analytics: sending failed ("
                         << (timedOut ? QStringLiteral("timeout") : reply->errorString()) << "); retry in"
                         << delay << "ms";
    // The timer's timeout calls send() directly, which resends the same front events plus any
    // newer ones up to the batch size.
    m_timer->start(int(delay));
}

void AnalyticsUploader::discard(const QStringList& events) {
    // The batch in flight is the front of the queue; it stays until its answer comes.
    const auto firstFree = m_queue.begin() + m_inFlight;
    // remove_if keeps the survivors in order; erase then cuts off the tail it leaves.
    m_queue.erase(std::remove_if(firstFree, m_queue.end(),
                                 [&events](const QJsonObject& event) {
                                     return events.contains(event.value(QStringLiteral("event")).toString());
                                 }),
                  m_queue.end());
}

} // namespace egd
