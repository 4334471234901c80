#pragma once
// The lock of a key-value store file held by another live process that never lets go, as a
// hung or stopped second copy of the app would: a `sleep` process is named as the owner.
#include <QFile>
#include <QProcess>
#include <QSysInfo>

class HeldStoreLock {
public:
    // Takes "<storeFile>.lock"; false when the owner process could not be started.
    bool take(const QString& storeFile) {
        m_path = storeFile + QStringLiteral(".lock");
        m_owner.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        if (!m_owner.waitForStarted(10000))
            return false;
        QFile lock(m_path);
        if (!lock.open(QIODevice::WriteOnly))
            return false;
        lock.write(QByteArray::number(m_owner.processId()) + "\nsleep\n" +
                   QSysInfo::machineHostName().toUtf8() + "\n");
        return true;
    }
    void release() {
        QFile::remove(m_path);
        if (m_owner.state() != QProcess::NotRunning) {
            m_owner.kill();
            m_owner.waitForFinished(10000);
        }
    }
    ~HeldStoreLock() { release(); }

private:
    QString m_path;
    QProcess m_owner;
};
