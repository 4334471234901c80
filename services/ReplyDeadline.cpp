/*
 * Arms a single-shot timer per reply; on timeout it flags m_timedOut and aborts the reply if it
 * still exists. stop() disarms the timer and forgets the reply, and the destructor aborts a reply
 * that is still running.
 */
#include "ReplyDeadline.h"

#include <QNetworkReply>
#include <QTimer>

namespace egd {

ReplyDeadline::ReplyDeadline(QObject* parent) : QObject(parent), m_timer(new QTimer(this)) {
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] {
        // m_reply is a QPointer, so a reply deleted before the timeout leaves this null and
        // nothing is aborted.
        if (m_reply) {
            m_timedOut = true;
            m_reply->abort();
        }
    });
}

ReplyDeadline::~ReplyDeadline() {
    // The owner is going: nobody is left to hear how the reply ends.
    if (m_reply && m_reply->isRunning()) {
        // Disconnecting the owner first keeps the abort's signals from reaching a half-destroyed
        // owner.
        if (QObject* owner = parent())
            m_reply->disconnect(owner);
        m_reply->abort();
    }
}

void ReplyDeadline::start(QNetworkReply* reply, int milliseconds) {
    m_reply = reply;
    m_timedOut = false;
    m_timer->start(milliseconds);
}

void ReplyDeadline::stop() {
    m_timer->stop();
    m_reply = nullptr;
}

} // namespace egd
