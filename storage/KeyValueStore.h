#pragma once
#include "StoreChange.h"

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace egd {

// The app's key-value store: property-list values (QVariantList, QVariantMap, QString,
// qint64, bool, double, QDateTime, QByteArray) under string keys, kept in an XML property list.
// Every write is on disk before setValue, remove or apply returns, so a killed process never
// loses an acknowledged write and never leaves a half-written store: a small write is one
// flushed record appended to the journal beside the file ("<file>.journal", see StoreJournal);
// a large one, and the journal once it has grown (past half the file, at least 64 KiB), when the
// store opens and by compact(), is written whole (to a temporary file, flushed and renamed over
// the old one) and the journal removed. The app compacts when it quits, so the property list on
// disk is complete after a normal quit, and a version of the app that knows no journal reads it.
// Writers of several processes take "<file>.lock" in turn;
// a write waits for that lock a bounded time (lockWaitMs) and otherwise fails, so a process
// that holds the lock for good cannot freeze this one (a lock older than 30 s counts as stale, as
// QLockFile has it: no write takes that long). Changes written by another process are
// merged in before each write. Safe to use from several threads: reads wait at most for a
// write in progress, never for the lock.
class KeyValueStore {
public:
    static constexpr int defaultLockWaitMs = 1500;

    // The process-wide store, in the platform's configuration folder (XDG_CONFIG_HOME on Linux,
    // then the organisation and application names of QCoreApplication).
    static KeyValueStore& shared();

    // A store in `folder` (created when missing), in the file `fileName` there.
    explicit KeyValueStore(const QString& folder,
                           const QString& fileName = QString::fromLatin1(defaultFileName));
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    static constexpr const char* defaultFileName = "settings.plist";

    QString filePath() const { return m_path; }
    // Where a file found at opening was moved when parts of it or all of it could not be read
    // (what could be read is kept), or empty when there was none.
    QString movedAsidePath() const { return m_movedAside; }

    // Whether setValue would take `value`: whether it reads back unchanged wherever the store puts
    // it (under a key, as an item of a stored list, in a journal record). Fills `reason` otherwise.
    static bool isStorable(const QVariant& value, QString* reason = nullptr);

    // How long a write waits for another writer's lock before it fails.
    void setLockWait(int milliseconds) { m_lockWaitMs = milliseconds; }

    bool contains(const QString& key) const;
    QVariant value(const QString& key, const QVariant& fallback = {}) const;

    // Typed reads: the stored value when it has the type, else `fallback`.
    bool boolValue(const QString& key, bool fallback = false) const;
    qint64 integerValue(const QString& key, qint64 fallback = 0) const;
    QString stringValue(const QString& key, const QString& fallback = {}) const;

    // False (and one diagnostic line) when the value cannot be stored, the lock cannot be taken
    // in time or the file cannot be written; the store then keeps its previous state.
    bool setValue(const QString& key, const QVariant& value);
    bool remove(const QString& key);

    enum class Outcome {
        Written,
        // A change does not fit the stored values (see StoreChange::applyTo) or a value cannot
        // be stored; nothing was written.
        Refused,
        // The lock or the disk failed (one diagnostic line); nothing was written.
        Failed,
    };
    // Writes `changes` as one: all of them or none, also across a killed process. A list change
    // costs a small record however long the list is.
    Outcome apply(const QList<StoreChange>& changes);

    // Writes the file whole and removes the journal, when there is one. False when the lock or
    // the disk failed; the journal then still holds every change.
    bool compact();
    // The journal size beyond which a write rewrites the file whole; 0 for the default (half
    // the file, at least 64 KiB).
    void setJournalLimit(qint64 bytes) { m_journalLimit = bytes; }

    // Every stored value.
    QVariantMap values() const;
    // Counts the writes that took in changes of another process first; a holder of its own copy
    // of stored values reads them anew when it has changed.
    quint64 outsideChangeCount() const;

private:
    // Writes `changes` (none: only folds the journal in) on disk, then in memory; whole when
    // `whole` or when appending is not possible.
    Outcome write(const QList<StoreChange>& changes, bool whole, int lockWaitMs);

    QString journalPath() const { return m_path + QStringLiteral(".journal"); }

    QString m_path;
    QString m_movedAside;
    int m_lockWaitMs = defaultLockWaitMs;
    // One writer of this object at a time; held across the wait for the file lock.
    QMutex m_writeMutex;
    // Guards m_values and m_stamp; held only while the file is read or written.
    mutable QMutex m_mutex;
    QVariantMap m_values;
    // Identity of the file as last read or written, to notice another process's write.
    QByteArray m_stamp;
    // What a journal header names for that file (StoreJournal::baseHash), and its size.
    QByteArray m_base;
    qint64 m_fileSize = 0;
    // How far the journal has been applied to m_values; 0 when no journal is applied.
    qint64 m_journalEnd = 0;
    qint64 m_journalLimit = 0;
    // Where the journal damage last reported ends the journal, so that it is told once.
    qint64 m_journalDamageReported = -1;
    // The file was moved aside as unreadable: what was kept is written whole at the first chance.
    bool m_mustWriteWhole = false;
    quint64 m_outsideChanges = 0;
};

} // namespace egd
