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
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace egd {
namespace {

enum class ReadResult { Read, Missing, Unreadable, Inaccessible };

// What reading the file found: its values and, when parts of it could not be read, a line for each.
struct FileContents {
    ReadResult result = ReadResult::Missing;
    QVariantMap values;
    QByteArray bytes;
    QStringList dropped;
    // Why nothing could be read (Unreadable).
    QString reason;
};

// A journal beyond this size is folded into the file by the next write, unless the file is
// larger: then half its size, so that the whole write stays a small share of all writing.
constexpr qint64 minimumJournalLimit = 64 * 1024;
// Opening and closing fold the journal in only when the lock is free at once or soon.
constexpr int compactionLockWaitMs = 200;

// Reads what can be read: an unreadable value costs only itself, a file cut short only its end.
FileContents readFile(const QString& path) {
    FileContents contents;
    // Not blocking, and only a regular file: a FIFO in the file's place would hang the reader.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        contents.result = errno == ENOENT ? ReadResult::Missing : ReadResult::Inaccessible;
        return contents;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        contents.result = ReadResult::Unreadable;
        contents.reason = QStringLiteral("it is not a regular file");
        return contents;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        contents.result = ReadResult::Inaccessible;
        return contents;
    }
    contents.bytes = file.readAll();
    contents.result = ReadResult::Read;
    if (contents.bytes.isEmpty())
        return contents;
    PropertyListReader::Recovered recovered = PropertyListReader::readRecovering(contents.bytes);
    if (!recovered.value || recovered.value->metaType().id() != QMetaType::QVariantMap) {
        contents.result = ReadResult::Unreadable;
        contents.reason = recovered.value ? QStringLiteral("the root is not a dictionary")
                                          : recovered.dropped.value(0, QStringLiteral("no property list"));
        return contents;
    }
    contents.values = recovered.value->toMap();
    contents.dropped = std::move(recovered.dropped);
    return contents;
}

// Moves `path` aside as "<path>.<label>-<date and time>", with a counter when that name is taken:
// two files moved aside in one second keep both. The new path, or empty (with `error`) when the
// file cannot be moved.
QString moveAside(const QString& path, const char* label, QString* error) {
    const QString stem = path + QLatin1Char('.') + QLatin1String(label) + QLatin1Char('-') +
                         QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    const QByteArray from = QFile::encodeName(path);
    for (int counter = 1; counter < 1000; ++counter) {
        const QString aside = counter == 1 ? stem : stem + QLatin1Char('-') + QString::number(counter);
        // Never over an earlier one: that would delete the data it keeps.
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, QFile::encodeName(aside).constData(),
                        RENAME_NOREPLACE) == 0)
            return aside;
        if (errno == EEXIST)
            continue;
        if (errno != EINVAL && errno != ENOSYS) {
            *error = QString::fromLocal8Bit(std::strerror(errno));
            return {};
        }
        // A file system without the no-replace rename: a link cannot replace either.
        if (::link(from.constData(), QFile::encodeName(aside).constData()) == 0) {
            ::unlink(from.constData());
            return aside;
        }
        if (errno == EEXIST)
            continue;
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return {};
    }
    *error = QStringLiteral("too many files moved aside");
    return {};
}

// Keeps a copy of a damaged journal for inspection (moved when it is no regular file), and says
// what was dropped.
void keepDamagedJournal(const QString& path, const StoreJournal::Contents& journal) {
    const qint64 dropped = journal.size - journal.validEnd;
    QString where;
    QString error;
    QFileInfo info(path);
    if (!info.isFile()) {
        where = moveAside(path, "damaged", &error);
    } else {
        const QString copy = path + QStringLiteral(".damaged-copy");
        QFile::remove(copy);
        if (QFile::copy(path, copy))
            where = moveAside(copy, "damaged", &error);
        else
            error = QStringLiteral("it cannot be copied");
        if (where.isEmpty())
            QFile::remove(copy);
    }
    qWarning().noquote() << "Key-value store: the journal" << path << "is damaged:" << journal.damage
                         << QStringLiteral("; %1 bytes from there on are dropped;").arg(dropped)
                         << (where.isEmpty() ? QStringLiteral("it could not be kept (%1)").arg(error)
                                             : QStringLiteral("it is kept as %1").arg(where));
}

// The journal from `from` on, a damaged one kept aside first; `reportedAt` is where the damage
// already reported ends the journal, so that one damage is told once.
std::optional<StoreJournal::Contents> readJournal(const QString& path, qint64 from, qint64& reportedAt) {
    std::optional<StoreJournal::Contents> journal = StoreJournal::readFile(path, from);
    if (journal && !journal->damage.isEmpty() && journal->validEnd != reportedAt) {
        keepDamagedJournal(path, *journal);
        reportedAt = journal->validEnd;
    }
    return journal;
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

// Empty when `path` is missing or a regular file (a link to one included), else what it is.
QString notRegularFile(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || S_ISREG(info.st_mode))
        return {};
    return S_ISDIR(info.st_mode) ? QStringLiteral("is a directory") : QStringLiteral("is not a regular file");
}

// Why a small file cannot be written beside `path` (a full disk, a read-only folder, a folder
// that is a file), found by writing one: the lock file does not tell.
QString whyNoFileThere(const QString& path) {
    const QByteArray probe =
        QFile::encodeName(path + QStringLiteral(".probe-") + QString::number(::getpid()));
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    const char text[] = "0123456789abcdef0123456789abcdef\n";
    const bool written = ::write(fd, text, sizeof text - 1) == ssize_t(sizeof text - 1) && ::fsync(fd) == 0;
    const int writeErrno = errno;
    ::close(fd);
    ::unlink(probe.constData());
    return written ? QStringLiteral("the reason is unknown")
                   : QString::fromLocal8Bit(std::strerror(writeErrno));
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
    FileContents file = readFile(m_path);
    const QByteArray& bytes = file.bytes;
    m_values = std::move(file.values);
    switch (file.result) {
    case ReadResult::Read:
        m_stamp = fileStamp(m_path);
        m_fileSize = bytes.size();
        break;
    case ReadResult::Missing:
        break;
    case ReadResult::Inaccessible:
        qWarning().noquote() << "Key-value store: cannot read" << m_path;
        break;
    case ReadResult::Unreadable:
        qWarning().noquote() << "Key-value store unreadable:" << m_path << "-" << file.reason;
        break;
    }
    if (file.result == ReadResult::Unreadable || !file.dropped.isEmpty()) {
        for (const QString& part : std::as_const(file.dropped))
            qWarning().noquote() << "Key-value store: left out of" << m_path << "-" << part;
        // The original stays for inspection instead of being overwritten by the next write.
        QString error;
        m_movedAside = moveAside(m_path, "unreadable", &error);
        const QString kept = file.result == ReadResult::Unreadable
                                 ? QStringLiteral("started empty")
                                 : QStringLiteral("kept %1 entries").arg(m_values.size());
        if (m_movedAside.isEmpty()) {
            qWarning().noquote() << QStringLiteral(
                                        "Key-value store: %1; the original %2 could not be moved aside "
                                        "(%3) and is left in place")
                                        .arg(kept, m_path, error);
        } else {
            qWarning().noquote()
                << QStringLiteral("Key-value store: %1; the original is kept as %2").arg(kept, m_movedAside);
            // The file now holds what was kept; the journal named the original and still applies.
            m_stamp.clear();
            m_mustWriteWhole = true;
        }
    }

    if (!QFileInfo::exists(journalPath()) && m_movedAside.isEmpty())
        return; // the usual case; the hash of the file waits for the first write
    // The changes a process made before it was killed or before it quit without folding them in.
    if (file.result == ReadResult::Read) {
        m_base = StoreJournal::baseHash(bytes);
        if (const std::optional<StoreJournal::Contents> journal =
                readJournal(journalPath(), 0, m_journalDamageReported)) {
            if (journal->hasHeader && journal->base == m_base) {
                m_journalEnd = replay(*journal, journalPath(), m_values);
            } else if (!journal->entries.isEmpty()) {
                qWarning().noquote() << "Key-value store: the journal" << journalPath()
                                     << "belongs to an earlier state of the file; ignored";
            }
        }
    }
    if (!m_movedAside.isEmpty()) {
        // What was kept is written whole, journal included, in place of the original.
        m_base.clear();
        m_journalEnd = 0;
        m_stamp.clear();
    }
    write({}, true, compactionLockWaitMs);
}

KeyValueStore::~KeyValueStore() = default;

bool KeyValueStore::isStorable(const QVariant& value, QString* reason) {
    // The deepest place of a value: an item of a stored list (root, list, item), or a journal
    // record (list of changes, change, value).
    return PropertyListWriter::isRepresentable(value, reason, PropertyListWriter::maximumLevels - 2);
}

quint64 KeyValueStore::outsideChangeCount() const {
    QMutexLocker lock(&m_mutex);
    return m_outsideChanges;
}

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
        if (carriesValue && !isStorable(change.value, &reason)) {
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
    // Reading a FIFO there would block for good, and a folder is nobody's lock.
    if (const QString odd = notRegularFile(lockPath); !odd.isEmpty())
        return fail(QStringLiteral("the lock %1 %2").arg(lockPath, odd));
    removeAbandonedLock(lockPath, deadline);
    QLockFile fileLock(lockPath);
    if (!fileLock.tryLock(int(deadline.remainingTime()))) {
        return fail(fileLock.error() == QLockFile::LockFailedError
                        ? QStringLiteral("another process holds %1").arg(lockPath)
                        : QStringLiteral("the lock %1 cannot be created: %2")
                              .arg(lockPath, whyNoFileThere(lockPath)));
    }

    // Only the reads and the write itself happen under the mutex that readers take.
    QMutexLocker lock(&m_mutex);
    QVariantMap next = m_values;
    QByteArray stamp = m_stamp;
    QByteArray base = m_base;
    qint64 fileSize = m_fileSize;
    qint64 journalEnd = m_journalEnd;
    // Whether another process's changes were taken in.
    bool merged = false;
    // Another process's changes count, with these on top: first a file it wrote whole...
    if (fileStamp(m_path) != m_stamp) {
        FileContents onDisk = readFile(m_path);
        if (onDisk.result == ReadResult::Read) {
            next = std::move(onDisk.values);
            merged = true;
            stamp = fileStamp(m_path);
            base = StoreJournal::baseHash(onDisk.bytes);
            fileSize = onDisk.bytes.size();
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
        base.isEmpty() ? std::nullopt : readJournal(journalPath(), journalEnd, m_journalDamageReported);
    // Changes this store applied from the journal are gone with it: they go into the file.
    const bool journalLost = !journal && journalEnd > 0;
    if (!journal) {
        whole = whole || base.isEmpty() || journalLost;
    } else if (journalEnd > 0 || (journal->hasHeader && journal->base == base)) {
        appendAt = replay(*journal, journalPath(), next);
        merged = merged || !journal->entries.isEmpty();
    }
    // (A journal naming another state of the file is stale: its changes are in the file already,
    // or a writer that knows no journal replaced the file. A new journal replaces it.)

    // The changes go onto the values as they are on disk: an item another process moved since is
    // found by its identity, never overwritten with this process's older view.
    const QVariantMap onDiskValues = next;
    QList<StoreChange> located;
    for (const StoreChange& change : changes) {
        std::optional<StoreChange> here = change.locatedIn(next);
        if (!here && change.kind == StoreChange::Kind::RemoveItem)
            continue; // another process removed the item already
        if (!here || !here->applyTo(next)) {
            qWarning().noquote() << "Key-value store: the change of" << change.key << "no longer fits"
                                 << m_path << "(another process changed it); nothing was written";
            // What is on disk is what the caller reads from now on.
            if (!journalLost) {
                m_values = onDiskValues;
                m_stamp = std::move(stamp);
                m_base = std::move(base);
                m_fileSize = fileSize;
                m_journalEnd = appendAt >= 0 ? appendAt : 0;
                m_outsideChanges += merged ? 1 : 0;
            }
            return Outcome::Refused;
        }
        located.append(std::move(*here));
    }

    const QByteArray record = located.isEmpty() ? QByteArray() : StoreJournal::record(located);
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
    } else if (located.isEmpty() && !journalLost && !m_mustWriteWhole &&
               (!changes.isEmpty() || !QFileInfo::exists(journalPath()))) {
        // Nothing to write: the changes were made by another process already, or there is
        // nothing to fold in (another process may have done it).
        if (appendAt >= 0)
            journalEnd = appendAt;
    } else {
        QSaveFile file(m_path);
        const QByteArray bytes = PropertyListWriter::document(QVariant(next));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            return fail(file.errorString());
        // Left behind by a kill here, the journal names the former file and is ignored.
        QFile::remove(journalPath());
        m_mustWriteWhole = false;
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
    m_outsideChanges += merged ? 1 : 0;
    return Outcome::Written;
}

} // namespace egd
