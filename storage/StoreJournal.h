#pragma once
#include "StoreChange.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace egd {

// The journal beside a store file ("<file>.journal"): the changes made since the property list
// was last written whole, so that a change costs one small flushed append instead of the whole
// file. It starts with a header naming the property list it applies to (a hash of its bytes),
// then one record per acknowledged write: its length, a checksum and the changes as a property
// list. A record cut short by a killed writer, or damaged, ends the journal there; a journal
// whose header names another property list (the list was written whole since) is stale.
class StoreJournal {
public:
    // One recorded write and the offset in the file where its record ends.
    struct Entry {
        QList<StoreChange> changes;
        qint64 end = 0;
    };
    struct Contents {
        // Whether the header was read (only when reading from offset 0) and what it names.
        bool hasHeader = false;
        QByteArray base;
        // Where the records begin: after the header, or at the offset read from.
        qint64 start = 0;
        QList<Entry> entries;
        // The end of the last whole record (or of the header); what follows is cut short or damaged.
        qint64 validEnd = 0;
        // The end of the bytes read: the file's size.
        qint64 size = 0;
        // Why the records end before `size`, when they do: a damaged record or header. Empty
        // for a last record cut short, as a writer killed in the middle of it leaves it.
        QString damage;
    };

    // The identity of a property list's bytes, as headers name it.
    static QByteArray baseHash(const QByteArray& propertyList);
    static QByteArray header(const QByteArray& base);
    static qint64 headerSize();
    // The record of one write, changes in order. The caller checks that their values are
    // representable.
    static QByteArray record(const QList<StoreChange>& changes);

    // Reads `bytes`, the journal from offset `from` on (0: the header first). Outside input: any
    // damage ends the valid part, never a crash.
    static Contents parse(const QByteArray& bytes, qint64 from = 0);

    // The journal file from offset `from` on; none when there is no file or it is shorter than
    // `from` (it was replaced).
    static std::optional<Contents> readFile(const QString& path, qint64 from);
    // Writes `record` at `at` (whatever lay from there on is cut off) and flushes it to the disk.
    // On failure the file is cut back to `at`.
    static bool append(const QString& path, qint64 at, const QByteArray& record, QString* error);
    // Replaces the file with `bytes` (header and first record) atomically.
    static bool create(const QString& path, const QByteArray& bytes, QString* error);
};

} // namespace egd
