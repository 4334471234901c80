#include "KeyValueStore.h"

#include "PropertyListReader.h"
#include "PropertyListWriter.h"
#include "StoreJournal.h"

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

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <mutex>
#include <sys/stat.h>

namespace egd {
namespace {

enum class ReadResult { Read, Missing, Unreadable, Inaccessible };

// A journal beyond this size is folded into the file by the next write, unless the file is
// larger: then half its size, so that the whole write stays a small share of all writing.
constexpr qint64 minimumJournalLimit = 64 * 1024;
// Opening and closing fold the journal in only when the lock is free at once or soon.
constexpr int compactionLockWaitMs = 200;

ReadResult readFile(const QString& path, QVariantMap& values, QByteArray& bytes) {
    QFile file(path);
    if (!file.exists())
        return ReadResult::Missing;
    if (!file.open(QIODevice::ReadOnly))
        return ReadResult::Inaccessible;
    bytes = file.readAll();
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

// Applies the journal's records in order onto `values`, up to the first that does not fit them
// (not written by this store's rules: it and what follows are cut off by the next append).
// Returns where the applied part ends.
qint64 replay(const StoreJournal::Contents& journal, const QString& path, QVariantMap& values) {
    qint64 end = journal.start;
    for (const StoreJournal::Entry& entry : journal.entries) {
        // A single change that does not fit leaves the values as they were, so it is applied in
        // place: a copy would copy the whole list for every record.
        const bool fits = entry.changes.size() == 1 ? entry.changes.constFirst().applyTo(values) : [&] {
            QVariantMap next = values;
            for (const StoreChange& change : entry.changes) {
                if (!change.applyTo(next))
                    return false;
            }
            values = std::move(next);
            return true;
        }();
        if (!fits) {
            qWarning().noquote() << "Key-value store: a record of" << path
                                 << "does not fit the stored values; the journal ends before it";
            return end;
        }
        end = entry.end;
    }
    return end;
}

} // namespace

KeyValueStore& KeyValueStore::shared() {
    static KeyValueStore store(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    return store;
}

KeyValueStore::KeyValueStore(const QString& folder, const QString& fileName)
    : m_path(QDir(folder).filePath(fileName)) {
    QDir().mkpath(folder);
    QByteArray bytes;
    const ReadResult read = readFile(m_path, m_values, bytes);
    switch (read) {
    case ReadResult::Read:
        m_stamp = fileStamp(m_path);
        m_fileSize = bytes.size();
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

    if (!QFileInfo::exists(journalPath()))
        return; // the usual case; the hash of the file waits for the first write
    // The changes a process made before it was killed or before it quit without folding them in.
    if (read == ReadResult::Read) {
        m_base = StoreJournal::baseHash(bytes);
        if (const std::optional<StoreJournal::Contents> journal = StoreJournal::readFile(journalPath(), 0)) {
            if (journal->hasHeader && journal->base == m_base) {
                m_journalEnd = replay(*journal, journalPath(), m_values);
            } else if (!journal->entries.isEmpty()) {
                qWarning().noquote() << "Key-value store: the journal" << journalPath()
                                     << "belongs to an earlier state of the file; ignored";
            }
        }
    }
    write({}, true, compactionLockWaitMs);
}

KeyValueStore::~KeyValueStore() = default;

QVariantMap KeyValueStore::values() const {
    QMutexLocker lock(&m_mutex);
    return m_values;
}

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
    return apply({StoreChange::set(key, value)}) == Outcome::Written;
}

bool KeyValueStore::remove(const QString& key) {
    if (!contains(key))
        return true;
    return apply({StoreChange::remove(key)}) == Outcome::Written;
}

KeyValueStore::Outcome KeyValueStore::apply(const QList<StoreChange>& changes) {
    for (const StoreChange& change : changes) {
        QString reason;
        const bool carriesValue =
            change.kind == StoreChange::Kind::Set || change.kind == StoreChange::Kind::InsertItem;
        if (carriesValue && !PropertyListWriter::isRepresentable(change.value, &reason)) {
            qWarning().noquote() << "Key-value store: not storing" << change.key << "-" << reason;
            return Outcome::Refused;
        }
    }
    if (changes.isEmpty())
        return Outcome::Written;
    return write(changes, false, m_lockWaitMs);
}

bool KeyValueStore::compact() {
    return write({}, true, m_lockWaitMs) == Outcome::Written;
}

KeyValueStore::Outcome KeyValueStore::write(const QList<StoreChange>& changes, bool whole, int lockWaitMs) {
    const QDeadlineTimer deadline(lockWaitMs);
    const QString what = changes.isEmpty() ? QStringLiteral("the journal") : changes.constFirst().key;
    auto fail = [&](const QString& reason) {
        qWarning().noquote() << "Key-value store: could not write" << what << "to" << m_path << "-" << reason;
        return Outcome::Failed;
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

    // Only the reads and the write itself happen under the mutex that readers take.
    QMutexLocker lock(&m_mutex);
    QVariantMap next = m_values;
    QByteArray stamp = m_stamp;
    QByteArray base = m_base;
    qint64 fileSize = m_fileSize;
    qint64 journalEnd = m_journalEnd;
    // Another process's changes count, with these on top: first a file it wrote whole...
    if (fileStamp(m_path) != m_stamp) {
        QVariantMap onDisk;
        QByteArray bytes;
        if (readFile(m_path, onDisk, bytes) == ReadResult::Read) {
            next = std::move(onDisk);
            stamp = fileStamp(m_path);
            base = StoreJournal::baseHash(bytes);
            fileSize = bytes.size();
            journalEnd = 0;
        } else {
            whole = true; // nothing to append to: this store's values are written whole
            stamp.clear();
            base.clear();
        }
    }
    // (The hash of a file read at opening is taken when it is first needed.)
    if (base.isEmpty() && !stamp.isEmpty()) {
        QFile file(m_path);
        if (file.open(QIODevice::ReadOnly))
            base = StoreJournal::baseHash(file.readAll());
    }
    // ... then the records it appended to the journal since.
    qint64 appendAt = -1; // where this write's record goes; -1: into a new journal
    const std::optional<StoreJournal::Contents> journal =
        base.isEmpty() ? std::nullopt : StoreJournal::readFile(journalPath(), journalEnd);
    // Changes this store applied from the journal are gone with it: they go into the file.
    const bool journalLost = !journal && journalEnd > 0;
    if (!journal) {
        whole = whole || base.isEmpty() || journalLost;
    } else if (journalEnd > 0 || (journal->hasHeader && journal->base == base)) {
        appendAt = replay(*journal, journalPath(), next);
    }
    // (A journal naming another state of the file is stale: its changes are in the file already,
    // or a writer that knows no journal replaced the file. A new journal replaces it.)

    for (const StoreChange& change : changes) {
        if (!change.applyTo(next))
            return Outcome::Refused;
    }

    const QByteArray record = changes.isEmpty() ? QByteArray() : StoreJournal::record(changes);
    const qint64 journalSize = (appendAt < 0 ? StoreJournal::headerSize() : appendAt) + record.size();
    const qint64 limit = m_journalLimit > 0 ? m_journalLimit : std::max(minimumJournalLimit, fileSize / 2);
    QString error;
    if (!whole && !record.isEmpty() && journalSize <= limit) {
        const bool appended =
            appendAt < 0 ? StoreJournal::create(journalPath(), StoreJournal::header(base) + record, &error)
                         : StoreJournal::append(journalPath(), appendAt, record, &error);
        if (!appended)
            return fail(error);
        journalEnd = journalSize;
    } else if (changes.isEmpty() && !journalLost && !QFileInfo::exists(journalPath())) {
        // Nothing to fold in (another process may have done it).
    } else {
        QSaveFile file(m_path);
        const QByteArray bytes = PropertyListWriter::document(QVariant(next));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            return fail(file.errorString());
        // Left behind by a kill here, the journal names the former file and is ignored.
        QFile::remove(journalPath());
        stamp = fileStamp(m_path);
        base = StoreJournal::baseHash(bytes);
        fileSize = bytes.size();
        journalEnd = 0;
    }
    m_values = std::move(next);
    m_stamp = std::move(stamp);
    m_base = std::move(base);
    m_fileSize = fileSize;
    m_journalEnd = journalEnd;
    return Outcome::Written;
}

} // namespace egd
