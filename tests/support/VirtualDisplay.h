/*
 * Starts Xvfb on the first display from :90 to :99 that has neither a lock file nor a socket file,
 * and stops it when the object is destroyed. start() reports success only once the server's socket
 * file appears; name() then gives the display to use.
 */
#pragma once
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QThread>

// Xvfb on the first free display of :90..:99, for the life of this object.
class VirtualDisplay {
public:
    bool start() {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (program.isEmpty())
            return false;
        for (int number = 90; number <= 99; ++number) {
            if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)) ||
                QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
                continue;
            m_server.setProgram(program);
            m_server.setArguments({QStringLiteral(":%1").arg(number), QStringLiteral("-screen"),
                                   QStringLiteral("0"), QStringLiteral("1280x1000x24"),
                                   QStringLiteral("-nolisten"), QStringLiteral("tcp")});
            m_server.setStandardErrorFile(QProcess::nullDevice());
            m_server.start();
            // The result is not checked; the loop below sees a failed or ended start through the
            // process state.
            m_server.waitForStarted(3000);
            QElapsedTimer wait;
            wait.start();
            // Polls every 20 ms for up to 5 s. If Xvfb exits early the loop ends, and stop() runs
            // before the next number is tried.
            while (wait.elapsed() < 5000 && m_server.state() == QProcess::Running) {
                if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))) {
                    m_name = QStringLiteral(":%1").arg(number);
                    return true;
                }
                QThread::msleep(20);
            }
            stop();
        }
        return false;
    }
    QString name() const { return m_name; }
    void stop() {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            // Tries SIGTERM first and kills only if the process has not ended within 3 s.
            if (!m_server.waitForFinished(3000))
                m_server.kill();
            m_server.waitForFinished(1000);
        }
    }
    ~VirtualDisplay() { stop(); }

private:
    QProcess m_server;
    QString m_name;
};
