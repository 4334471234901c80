// The store's journal reader on any file, and the replay of what it reads onto stored values:
// whole records, a cut-off or damaged end, never a crash. Mutated records rarely keep a valid
// checksum, so each input is also read with its checksums made to fit, to reach the records'
// contents and their replay.
#include "StoreChange.h"
#include "StoreJournal.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QVariantMap>
#include <QtEndian>

#include <cstddef>
#include <cstdint>

namespace {

void replay(const egd::StoreJournal::Contents& journal) {
    QVariantMap values{
        {QStringLiteral("Calculations"), QVariantList{qint64(1), QStringLiteral("x"), QVariantMap()}},
        {QStringLiteral("a"), true}};
    for (const egd::StoreJournal::Entry& entry : journal.entries) {
        QVariantMap next = values;
        bool fits = true;
        for (const egd::StoreChange& change : entry.changes)
            fits = fits && change.applyTo(next);
        if (!fits)
            break;
        values = std::move(next);
    }
}

// The same bytes with every record's checksum (the 8 bytes after its length) recomputed.
QByteArray withFittingChecksums(QByteArray bytes, qsizetype at) {
    while (bytes.size() - at >= 12) {
        const qsizetype length = qFromBigEndian<quint32>(bytes.constData() + at);
        if (length > bytes.size() - at - 12)
            break;
        const QByteArray sum = QCryptographicHash::hash(QByteArrayView(bytes.constData() + at + 12, length),
                                                        QCryptographicHash::Sha1);
        bytes.replace(at + 4, 8, sum.left(8));
        at += 12 + length;
    }
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    replay(egd::StoreJournal::parse(bytes));
    const qsizetype header = qsizetype(egd::StoreJournal::headerSize());
    replay(egd::StoreJournal::parse(withFittingChecksums(bytes, bytes.size() >= header ? header : 0)));
    // Read from an offset, as a store reads what another process appended.
    replay(egd::StoreJournal::parse(withFittingChecksums(bytes, 0), 1));
    return 0;
}
