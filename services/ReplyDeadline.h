#pragma once
#include <QObject>
#include <QPointer>

class QNetworkReply;
class QTimer;

namespace egd {

// Aborts a network reply that has not finished within its time and remembers that it did, so
// that the finished handler can tell a timeout from other failures. A reply still running when
// the deadline goes (with its owner) is aborted too.
class ReplyDeadline : public QObject {
    Q_OBJECT
public:
    explicit ReplyDeadline(QObject* parent = nullptr);
    ~ReplyDeadline() override;

    void start(QNetworkReply* reply, int milliseconds);
    // Stops the clock; called once the reply has finished.
    void stop();
    bool timedOut() const { return m_timedOut; }

private:
    QTimer* m_timer;
    QPointer<QNetworkReply> m_reply;
    bool m_timedOut = false;
};

} // namespace egd
