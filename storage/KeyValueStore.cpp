#include "KeyValueStore.h"

#include "PropertyListReader.h"
#include "PropertyListWriter.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <mutex>
#include <sys/stat.h>

namespace egd {
namespace {

enum class ReadResult { Read, Missing, Unreadable, Inaccessible };

ReadResult readFile(const QString& path, QVariantMap& values) {
    QFile file(path);
    if (!file.exists())
        return ReadResult::Missing;
    if (!file.open(QIODevice::ReadOnly))
        return ReadResult::Inaccessible;
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty()) {
        values.clear();
        return ReadResult::Read;
    }
    QString error;
    const std::optional<QVariant> root = PropertyListReader::read(bytes, &error);
    if (!root || root->metaType().id() != QMetaType::QVariantMap) {
        qWarning().noquote() << "Key-value store unreadable:"
                             << (root ? QStringLiteral("the root is not a dictionary") : error);
        return ReadResult::Unreadable;
    }
    values = root->toMap();
    return ReadResult::Read;
}

// Device, inode, size and modification time: a write by anyone (a rename over the file
// included) changes it.
QByteArray fileStamp(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return QByteArray::number(qulonglong(info.st_dev)) + ':' + QByteArray::number(qulonglong(info.st_ino)) +
           ':' + QByteArray::number(qlonglong(info.st_size)) + ':' +
           QByteArray::number(qlonglong(info.st_mtim.tv_sec)) + '.' +
           QByteArray::number(qlonglong(info.st_mtim.tv_nsec));
}

// Qt clears a lock left by a killed process only when it can flock() the file, which some file
// systems refuse, and then every later write would wait for it in vain. So a lock whose owner
// has gone from this host, or whose owner never got to write its name and which is older than a
// second, is removed before writing.
void removeAbandonedLock(const QString& lockPath, const QDeadlineTimer& deadline) {
    for (int attempt = 0; QFileInfo::exists(lockPath); ++attempt) {
        QLockFile probe(lockPath);
        qint64 pid = 0;
        QString host;
        QString application;
        bool abandoned = false;
        if (probe.getLockInfo(&pid, &host, &application)) {
            abandoned = pid > 0 && host == QSysInfo::machineHostName() &&
                        ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
        } else {
            const qint64 age = QFileInfo(lockPath).lastModified().msecsTo(QDateTime::currentDateTime());
            if (age < 1000 && !deadline.hasExpired()) {
                QThread::msleep(50); // its owner may be writing its name right now
                continue;
            }
            abandoned = age >= 1000;
        }
        if (abandoned && QFile::remove(lockPath))
            qWarning().noquote() << "Key-value store: removed the abandoned lock" << lockPath;
        return;
    }
}

} // namespace

KeyValueStore& KeyValueStore::shared() {
    static KeyValueStore store(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    return store;
}

KeyValueStore::KeyValueStore(const QString& folder, const QString& fileName)
    : m_path(QDir(folder).filePath(fileName)) {
    QDir().mkpath(folder);
    switch (readFile(m_path, m_values)) {
    case ReadResult::Read:
        m_stamp = fileStamp(m_path);
        break;
    case ReadResult::Missing:
        break;
    case ReadResult::Inaccessible:
        qWarning().noquote() << "Key-value store: cannot read" << m_path;
        break;
    case ReadResult::Unreadable: {
        // Keep the damaged file for inspection instead of overwriting it with the next write,
        // and start empty.
        const QString aside = m_path + QStringLiteral(".unreadable-") +
                              QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-hhmmss"));
        if (QFile::rename(m_path, aside)) {
            m_movedAside = aside;
        } else {
            QFile::remove(m_path);
        }
        qWarning().noquote() << "Key-value store: started empty; the unreadable file is kept as" << aside;
        break;
    }
    }
}

KeyValueStore::~KeyValueStore() = default;

bool KeyValueStore::contains(const QString& key) const {
    QMutexLocker lock(&m_mutex);
    return m_values.contains(key);
}

QVariant KeyValueStore::value(const QString& key, const QVariant& fallback) const {
    QMutexLocker lock(&m_mutex);
    return m_values.value(key, fallback);
}

bool KeyValueStore::boolValue(const QString& key, bool fallback) const {
    const QVariant stored = value(key);
    return stored.metaType().id() == QMetaType::Bool ? stored.toBool() : fallback;
}

qint64 KeyValueStore::integerValue(const QString& key, qint64 fallback) const {
    const QVariant stored = value(key);
    switch (stored.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return stored.toLongLong();
    default:
        return fallback;
    }
}

QString KeyValueStore::stringValue(const QString& key, const QString& fallback) const {
    const QVariant stored = value(key);
    return stored.metaType().id() == QMetaType::QString ? stored.toString() : fallback;
}

bool KeyValueStore::setValue(const QString& key, const QVariant& value) {
    QString reason;
    if (!PropertyListWriter::isRepresentable(value, &reason)) {
        qWarning().noquote() << "Key-value store: not storing" << key << "-" << reason;
        return false;
    }
    return write(key, value);
}

bool KeyValueStore::remove(const QString& key) {
    if (!contains(key))
        return true;
    return write(key, std::nullopt);
}

bool KeyValueStore::write(const QString& key, const std::optional<QVariant>& value) {
    const QDeadlineTimer deadline(m_lockWaitMs);
    auto fail = [&](const QString& reason) {
        qWarning().noquote() << "Key-value store: could not write" << key << "to" << m_path << "-" << reason;
        return false;
    };
    std::unique_lock<QMutex> writer(m_writeMutex, std::chrono::milliseconds(deadline.remainingTime()));
    if (!writer.owns_lock())
        return fail(QStringLiteral("another write of this process takes too long"));

    const QString lockPath = m_path + QStringLiteral(".lock");
    removeAbandonedLock(lockPath, deadline);
    QLockFile fileLock(lockPath);
    if (!fileLock.tryLock(int(deadline.remainingTime()))) {
        return fail(fileLock.error() == QLockFile::LockFailedError
                        ? QStringLiteral("another process holds %1").arg(lockPath)
                        : QStringLiteral("the lock %1 cannot be created").arg(lockPath));
    }

    // Only the read and the write itself happen under the mutex that readers take.
    QMutexLocker lock(&m_mutex);
    QVariantMap next = m_values;
    if (fileStamp(m_path) != m_stamp) {
        // Another process wrote since: its values count, with this change on top.
        QVariantMap onDisk;
        if (readFile(m_path, onDisk) == ReadResult::Read)
            next = onDisk;
    }
    if (value)
        next.insert(key, *value);
    else
        next.remove(key);

    QSaveFile file(m_path);
    const QByteArray bytes = PropertyListWriter::document(QVariant(next));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return fail(file.errorString());
    m_values = std::move(next);
    m_stamp = fileStamp(m_path);
    return true;
}

} // namespace egd
