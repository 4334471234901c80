/*
 * Caches, per URL scheme, whether xdg-mime names a default handler. prefetch starts the process
 * with a single-shot timer, and finish settles the answer from whichever of exit, failure to start
 * or timeout comes first. hasHandler blocks at most for the time left on the scheme's deadline.
 */
#include "SchemeHandlerCache.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

namespace egd {

SchemeHandlerCache& SchemeHandlerCache::shared() {
    // Never destroyed: a query may still run when the application object goes.
    static auto* cache = new SchemeHandlerCache;
    return *cache;
}

SchemeHandlerCache::SchemeHandlerCache(QObject* parent) : QObject(parent) {}

// Running queries are disconnected first, so finish never runs during destruction; then each is
// killed and given up to a second to exit.
SchemeHandlerCache::~SchemeHandlerCache() {
    for (QProcess* query : std::as_const(m_running)) {
        query->disconnect(this);
        query->kill();
        query->waitForFinished(1000);
    }
}

void SchemeHandlerCache::prefetch(const QString& scheme) {
    if (m_answers.contains(scheme) || m_running.contains(scheme))
        return;
    // The scheme goes into one argument of a program run without a shell; the pattern keeps it to
    // what a URL scheme may be anyway.
    static const QRegularExpression schemePattern(QStringLiteral("^[a-z][a-z0-9+.-]{0,63}$"));
    // A scheme outside the pattern, such as one with a capital letter, is answered false without
    // starting a process.
    if (!schemePattern.match(scheme).hasMatch()) {
        m_answers.insert(scheme, false);
        return;
    }
    auto* query = new QProcess(this);
    m_running.insert(scheme, query);
    auto* timer = new QTimer(query);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, scheme, query] { finish(scheme, query, true); });
    connect(query, &QProcess::finished, this, [this, scheme, query] { finish(scheme, query, false); });
    connect(query, &QProcess::errorOccurred, this, [this, scheme, query](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(scheme, query, false);
    });
    // Kept so that hasHandler waits only for the time left: with 1500 ms and a call 1000 ms after
    // prefetch, it waits at most 500 ms.
    m_deadlines.insert(scheme, QDeadlineTimer(m_timeoutMs));
    timer->start(m_timeoutMs);
    query->start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                              QStringLiteral("x-scheme-handler/") + scheme});
}

bool SchemeHandlerCache::hasHandler(const QString& scheme) {
    prefetch(scheme);
    if (QProcess* query = m_running.value(scheme)) {
        const qint64 remaining = qMax<qint64>(0, m_deadlines.value(scheme).remainingTime());
        // waitForFinished may emit finished and so run finish itself; the check below keeps finish
        // from running twice.
        const bool done = query->waitForFinished(int(remaining));
        if (m_running.value(scheme) == query)
            finish(scheme, query, !done);
    }
    return m_answers.value(scheme, false);
}

void SchemeHandlerCache::finish(const QString& scheme, QProcess* query, bool timedOut) {
    // Only the first of timer, exit or start failure records the answer.
    if (m_running.value(scheme) != query)
        return;
    m_running.remove(scheme);
    m_deadlines.remove(scheme);
    // Found only for a normal exit with code 0 and a non-blank printed name.
    const bool found = !timedOut && query->exitStatus() == QProcess::NormalExit && query->exitCode() == 0 &&
                       query->error() != QProcess::FailedToStart &&
                       !query->readAllStandardOutput().trimmed().isEmpty();
    m_answers.insert(scheme, found);
    query->disconnect(this);
    if (query->state() != QProcess::NotRunning) {
        query->kill();
        // Reaped in the background; the answer does not wait for it.
        connect(query, &QProcess::finished, query, &QObject::deleteLater);
    } else {
        query->deleteLater();
    }
    emit answered(scheme, found);
}

} // namespace egd
