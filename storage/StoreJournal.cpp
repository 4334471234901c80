/*
 * Reads and writes the journal file: a header of the magic line, the 40-character base hash and a
 * newline, then records. Each record is a 4-byte big-endian payload length, an 8-byte truncated
 * SHA-1 checksum and a property-list payload holding a list of change dictionaries. record builds
 * one record in memory, append writes it at an offset and flushes it, and create replaces the
 * whole file. readFile and parse read from an offset and stop at the first record that is cut
 * short or fails a check. Offsets in Contents are positions in the whole file, so a later read can
 * start at an Entry's end or at validEnd.
 */
#include "StoreJournal.h"

#include "PropertyListReader.h"
#include "PropertyListWriter.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace egd {
namespace {

constexpr char magic[] = "egd-store-journal 1\n";
// The magic without the string's terminating NUL.
constexpr qint64 magicSize = sizeof(magic) - 1;
constexpr qint64 hashSize = 40; // hex SHA-1
constexpr qint64 lengthSize = 4;
constexpr qint64 checksumSize = 8;
// A record longer than this is not one a store wrote (a long change is written to the file whole).
constexpr qint64 maximumRecordLength = qint64(1) << 30;

// The first 8 of SHA-1's 20 raw bytes over the payload, not hex.
QByteArray checksum(const char* data, qint64 size) {
    return QCryptographicHash::hash(QByteArrayView(data, size), QCryptographicHash::Sha1).left(checksumSize);
}

// All or nothing: one item that is not a change makes the whole payload unreadable, so a record is
// replayed whole or not at all.
std::optional<QList<StoreChange>> decodeChanges(const QByteArray& payload) {
    const std::optional<QVariant> root = PropertyListReader::read(payload);
    if (!root || root->metaType().id() != QMetaType::QVariantList)
        return std::nullopt;
    QList<StoreChange> changes;
    for (const QVariant& item : root->toList()) {
        std::optional<StoreChange> change = StoreChange::fromDictionary(item);
        if (!change)
            return std::nullopt;
        changes.append(std::move(*change));
    }
    return changes;
}

QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

QByteArray StoreJournal::baseHash(const QByteArray& propertyList) {
    // 40 lowercase hex characters, the width the header reserves.
    return QCryptographicHash::hash(propertyList, QCryptographicHash::Sha1).toHex();
}

QByteArray StoreJournal::header(const QByteArray& base) {
    // Cut to 40 characters and padded with '0', so the header is always headerSize() bytes,
    // whatever `base` holds.
    return QByteArray(magic, magicSize) + base.left(hashSize).leftJustified(hashSize, '0') + '\n';
}

qint64 StoreJournal::headerSize() {
    // 20 magic bytes, 40 hash characters and a newline: 61 bytes.
    return magicSize + hashSize + 1;
}

QByteArray StoreJournal::record(const QList<StoreChange>& changes) {
    QVariantList recorded;
    recorded.reserve(changes.size());
    for (const StoreChange& change : changes)
        recorded.append(change.toDictionary());
    const QByteArray payload = PropertyListWriter::document(QVariant(recorded));
    // Example: a 300-byte payload gives a 312-byte record, with 4 bytes of length and 8 of
    // checksum before it.
    QByteArray out(lengthSize, Qt::Uninitialized);
    qToBigEndian(quint32(payload.size()), out.data());
    out += checksum(payload.constData(), payload.size());
    out += payload;
    return out;
}

StoreJournal::Contents StoreJournal::parse(const QByteArray& bytes, qint64 from) {
    Contents contents;
    // Offsets here count from the start of the file, not of `bytes`.
    contents.size = from + bytes.size();
    contents.start = from;
    contents.validEnd = from;
    qint64 at = 0;
    if (from == 0) {
        if (bytes.size() < headerSize() || !bytes.startsWith(QByteArrayView(magic, magicSize)) ||
            bytes.at(headerSize() - 1) != '\n') {
            // Empty bytes (an empty file) mean no header but no damage. Anything else that is too
            // short, or lacks the magic or the newline, is damage.
            if (!bytes.isEmpty())
                contents.damage = QStringLiteral("it does not start with a journal header");
            return contents;
        }
        contents.hasHeader = true;
        // The hash characters are taken as they are, not checked to be hex.
        contents.base = bytes.mid(magicSize, hashSize);
        at = headerSize();
        contents.start = at;
        contents.validEnd = at;
    }
    const auto damaged = [&](const char* why) {
        contents.damage = QStringLiteral("the record at byte %1 %2").arg(from + at).arg(QLatin1String(why));
    };
    while (at < bytes.size()) {
        // Fewer than 12 bytes left cannot hold a length and checksum, so this is a tail cut short,
        // not damage.
        if (bytes.size() - at < lengthSize + checksumSize)
            break; // cut short
        const qint64 length = qFromBigEndian<quint32>(bytes.constData() + at);
        const qint64 start = at + lengthSize + checksumSize;
        // A zero length or one over 1 GiB is reported as damage instead of being read as a record
        // cut short.
        if (length == 0 || length > maximumRecordLength) {
            damaged("has an impossible length");
            break;
        }
        // Example: 61 header bytes, then a record claiming 300 bytes with only 200 after its
        // 12-byte prefix. It is cut short, and validEnd stays 61.
        if (length > bytes.size() - start)
            break; // cut short
        if (checksum(bytes.constData() + start, length) != bytes.mid(at + lengthSize, checksumSize)) {
            damaged("has a wrong checksum");
            break;
        }
        std::optional<QList<StoreChange>> changes = decodeChanges(bytes.mid(start, length));
        if (!changes) {
            damaged("holds no readable changes");
            break;
        }
        // `at` moves past a record only when it is whole and decodes, so validEnd always falls on
        // a record boundary.
        at = start + length;
        contents.entries.append({std::move(*changes), from + at});
        contents.validEnd = from + at;
    }
    return contents;
}

std::optional<StoreJournal::Contents> StoreJournal::readFile(const QString& path, qint64 from) {
    // O_NONBLOCK keeps the open from waiting on a FIFO. Any failure to open reads as no file,
    // whatever the cause.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    // A file that is not regular is reported as damage in an otherwise empty Contents, not as
    // none.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        Contents contents;
        contents.damage = QStringLiteral("it is not a regular file");
        return contents;
    }
    QFile file;
    // Once opened, QFile owns the descriptor and closes it; only when opening fails is it closed
    // here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    // A file shorter than `from` was replaced since it was last read.
    if (file.size() < from || !file.seek(from))
        return std::nullopt;
    return parse(file.readAll(), from);
}

// There is no O_CREAT, so the file must already exist (create makes it). `error` is dereferenced
// on each failure and must point to a string.
bool StoreJournal::append(const QString& path, qint64 at, const QByteArray& record, QString* error) {
    // Not blocking: a FIFO put in the journal's place must not hang the writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *error = systemError();
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        *error = QStringLiteral("%1 is not a regular file").arg(path);
        return false;
    }
    // Cutting first drops any damaged or cut-short tail past `at`, so the new record directly
    // follows the last valid one.
    bool written = ::ftruncate(fd, at) == 0;
    for (qint64 done = 0; written && done < record.size();) {
        const ssize_t n = ::pwrite(fd, record.constData() + done, size_t(record.size() - done), at + done);
        // An interrupted write is retried. A write of 0 bytes counts as failure, so the loop
        // cannot spin.
        if (n < 0 && errno == EINTR)
            continue;
        written = n > 0;
        done += n > 0 ? n : 0;
    }
    // The record counts as written only once fdatasync has returned.
    written = written && ::fdatasync(fd) == 0;
    if (!written) {
        *error = systemError();
        // A record that reached the disk but was not acknowledged must not count later.
        if (::ftruncate(fd, at) == 0)
            ::fdatasync(fd);
    }
    ::close(fd);
    return written;
}

bool StoreJournal::create(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    // QSaveFile writes a temporary file and renames it over `path` on commit. When a step fails,
    // commit is skipped, the temporary file is discarded and the old file stays.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    *error = file.errorString();
    return false;
}

} // namespace egd
