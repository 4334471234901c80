#pragma once
#include <QDeadlineTimer>
#include <QHash>
#include <QObject>
#include <QString>

class QProcess;

namespace egd {

// Whether the desktop has a handler for links of a scheme, from
// `xdg-mime query default x-scheme-handler/<scheme>`. The query runs in the background with a
// short timeout (a query that hangs counts as no handler) and each scheme is asked once per
// process: prefetch() starts the queries for the schemes the menu may need, so a tap finds its
// answer ready.
class SchemeHandlerCache : public QObject {
    Q_OBJECT
public:
    static constexpr int defaultTimeoutMs = 1500;

    static SchemeHandlerCache& shared();
    explicit SchemeHandlerCache(QObject* parent = nullptr);
    ~SchemeHandlerCache() override;

    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

    // Starts the query for `scheme` unless it is answered or running.
    void prefetch(const QString& scheme);
    // The answer; a query still running is waited for, at most until its timeout.
    bool hasHandler(const QString& scheme);
    bool isAnswered(const QString& scheme) const { return m_answers.contains(scheme); }

signals:
    void answered(const QString& scheme, bool hasHandler);

private:
    void finish(const QString& scheme, QProcess* query, bool timedOut);

    QHash<QString, bool> m_answers;
    QHash<QString, QProcess*> m_running;
    QHash<QString, QDeadlineTimer> m_deadlines;
    int m_timeoutMs = defaultTimeoutMs;
};

} // namespace egd
