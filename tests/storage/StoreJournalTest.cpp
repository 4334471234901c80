/*
 * Tests the journal that KeyValueStore keeps beside its property list. Writes through apply(),
 * setValue() and remove() append records to the journal; compact() folds the journal into the file
 * and removes it, and opening a folder replays the journal and folds it in. A crash is simulated
 * by copying both files into another folder at a chosen moment and opening a store there. Other
 * cases cover damaged tails, damaged records set aside with a warning, a journal left over from a
 * finished compaction, two stores on one folder, refused list changes, and a hand-written file
 * that must stay byte for byte.
 */
#include "StoreJournal.h"
#include "KeyValueStore.h"
#include "PropertyListReader.h"
#include "StoreChange.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using egd::KeyValueStore;
using egd::StoreChange;
using Writes = QList<QList<StoreChange>>;

// Lets a QTest column hold a Writes value.
Q_DECLARE_METATYPE(Writes)

namespace {

// The store's own file names, so the test can find, copy and damage the files the store writes.
const QString fileName = QString::fromLatin1(KeyValueStore::defaultFileName);
const QString journalName = fileName + QStringLiteral(".journal");
const QString list = QStringLiteral("list");

QVariantList numbers(std::initializer_list<qint64> values) {
    QVariantList out;
    for (qint64 v : values)
        out.append(v);
    return out;
}

// A file that cannot be opened reads as empty, so a missing journal compares as no bytes.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// On failure, QVERIFY and QCOMPARE here return only from this helper; the failure is still
// recorded against the running test.
void store(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// What a killed process leaves: the folder's files as they are now, in another folder.
void copyFiles(const QString& from, const QString& to) {
    for (const QString& name : {fileName, journalName}) {
        QFile::remove(QDir(to).filePath(name));
        if (QFile::exists(QDir(from).filePath(name)))
            QVERIFY(QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name)));
    }
}

// The property list alone, as a version without the journal reads it.
QVariantMap propertyList(const QString& folder) {
    return egd::PropertyListReader::read(contents(QDir(folder).filePath(fileName)))
        .value_or(QVariant())
        .toMap();
}

} // namespace

// The journal beside the settings file: small writes append to it, and opening the folder again
// (a new process, or after a kill) finds exactly what was acknowledged.
class StoreJournalTest : public QObject {
    Q_OBJECT
private slots:
    void replayEqualsWholeFileWrites_data();
    void replayEqualsWholeFileWrites();
    void damagedTailIsIgnoredAndCutOffByTheNextWrite_data();
    void damagedTailIsIgnoredAndCutOffByTheNextWrite();
    void damagedRecordsAreReportedAndKeptAside_data();
    void damagedRecordsAreReportedAndKeptAside();
    void journalOfAnEarlierFileIsNotReplayed();
    void twoStoresOnOneFileSeeEachOthersChanges();
    void listChangeOnAStaleViewIsRefused();
    void existingPropertyListOpensUnchanged();
};

// For each row, replaying the journal must reach the same map as rewriting the whole file on every
// write.
void StoreJournalTest::replayEqualsWholeFileWrites_data() {
    QTest::addColumn<Writes>("writes");
    QTest::addColumn<QVariantMap>("expected");
    const QString a = QStringLiteral("a");
    QTest::newRow("set and remove keys")
        << Writes{{StoreChange::set(a, qint64(1))},
                  {StoreChange::set(QStringLiteral("b"), QStringLiteral("x"))},
                  {StoreChange::remove(a)},
                  {StoreChange::set(QStringLiteral("c"), QVariantMap{{a, true}})}}
        << QVariantMap{{QStringLiteral("b"), QStringLiteral("x")},
                       {QStringLiteral("c"), QVariantMap{{a, true}}}};
    // [1,2] → insert 0 at 0 → [0,1,2] → insert 9 at 3, the end → [0,1,2,9] → insert the map at 2 →
    // [0,1,m,2,9].
    QTest::newRow("insert at front, end and middle")
        << Writes{{StoreChange::set(list, numbers({1, 2}))},
                  {StoreChange::insertItem(list, 0, qint64(0))},
                  {StoreChange::insertItem(list, 3, qint64(9))},
                  {StoreChange::insertItem(list, 2, QVariantMap{{a, QStringLiteral("m")}})}}
        << QVariantMap{{list, QVariantList{qint64(0), qint64(1), QVariantMap{{a, QStringLiteral("m")}},
                                           qint64(2), qint64(9)}}};
    // The trailing value names the item expected at the source position. [0,1,2,3,4] → move 0 to 3
    // → [1,2,3,0,4] → move 4 to 0 → [4,1,2,3,0] → remove at 2, the value 2 → [4,1,3,0].
    QTest::newRow("move down, move up, remove") << Writes{{StoreChange::set(list, numbers({0, 1, 2, 3, 4}))},
                                                          {StoreChange::moveItem(list, 0, 3, qint64(0))},
                                                          {StoreChange::moveItem(list, 4, 0)},
                                                          {StoreChange::removeItem(list, 2, qint64(2))}}
                                                << QVariantMap{{list, numbers({4, 1, 3, 0})}};
    // Both changes go into one record: [5,6,7] → remove at 2 → [5,6] → insert 7 at 0 → [7,5,6].
    QTest::newRow("removal and insertion as one write")
        << Writes{{StoreChange::set(list, numbers({5, 6, 7}))},
                  {StoreChange::removeItem(list, 2), StoreChange::insertItem(list, 0, qint64(7))}}
        << QVariantMap{{list, numbers({7, 5, 6})}};
    // Setting the whole list replaces it, and later item changes work on the new list: [8,9] →
    // move 1 to 0 → [9,8]. Removing an absent key is still a write.
    QTest::newRow("whole list set between item changes")
        << Writes{{StoreChange::set(list, numbers({1}))},
                  {StoreChange::insertItem(list, 0, qint64(2))},
                  {StoreChange::set(list, numbers({8, 9}))},
                  {StoreChange::moveItem(list, 1, 0)},
                  {StoreChange::remove(QStringLiteral("absent"))}}
        << QVariantMap{{list, numbers({9, 8})}};
}

void StoreJournalTest::replayEqualsWholeFileWrites() {
    QFETCH(Writes, writes);
    QFETCH(QVariantMap, expected);
    // "journaled" appends to the journal, "whole" rewrites the file on every write, and "killed"
    // receives a copy of the journaled folder taken before compaction.
    QTemporaryDir journaled;
    QTemporaryDir whole;
    QTemporaryDir killed;
    {
        KeyValueStore appending(journaled.path());
        KeyValueStore rewriting(whole.path());
        rewriting.setJournalLimit(1); // every write rewrites the file
        for (const QList<StoreChange>& write : writes) {
            QCOMPARE(appending.apply(write), KeyValueStore::Outcome::Written);
            QCOMPARE(rewriting.apply(write), KeyValueStore::Outcome::Written);
        }
        QCOMPARE(appending.values(), expected);
        QCOMPARE(rewriting.values(), expected);
        QVERIFY(QFile::exists(QDir(journaled.path()).filePath(journalName)));
        // With a limit of 1, no journal is left behind after a write.
        QVERIFY(!QFile::exists(QDir(whole.path()).filePath(journalName)));
        QCOMPARE(propertyList(whole.path()), expected);
        // Copying before compact() gives the state a process killed at this point would leave.
        copyFiles(journaled.path(), killed.path());
        // Folded into the file, as at quit.
        QVERIFY(appending.compact());
        QCOMPARE(propertyList(journaled.path()), expected);
        QVERIFY(!QFile::exists(QDir(journaled.path()).filePath(journalName)));
    }
    // Replayed by the next process after a kill, and folded into the file as it opens.
    QCOMPARE(KeyValueStore(killed.path()).values(), expected);
    QCOMPARE(propertyList(killed.path()), expected);
    QVERIFY(!QFile::exists(QDir(killed.path()).filePath(journalName)));
}

void StoreJournalTest::damagedTailIsIgnoredAndCutOffByTheNextWrite_data() {
    QTest::addColumn<int>("cut");         // bytes cut off the end of the last record; -1: all but its length
    QTest::addColumn<QByteArray>("tail"); // bytes then appended
    QTest::addColumn<QVariantList>("expected");
    QTest::newRow("last record cut short") << 7 << QByteArray() << numbers({0, 1, 2});
    QTest::newRow("only a length left") << -1 << QByteArray() << numbers({0, 1, 2});
    QTest::newRow("last byte damaged") << 1 << QByteArray("?") << numbers({0, 1, 2});
    QTest::newRow("half a record after the last")
        << 0 << QByteArray("\0\0\1\0abcdefgh<?xml", 18) << numbers({0, 1, 2, 3});
}

void StoreJournalTest::damagedTailIsIgnoredAndCutOffByTheNextWrite() {
    QFETCH(int, cut);
    QFETCH(QByteArray, tail);
    QFETCH(QVariantList, expected);
    QTemporaryDir dir;
    const QString journal = QDir(dir.path()).filePath(journalName);
    // "first" opens before the other writer appends, so its view of the journal falls behind.
    KeyValueStore first(dir.path());
    QVERIFY(first.setValue(list, numbers({1, 2})));
    // Another process appends two records and is killed while writing the second (or after it).
    KeyValueStore killedWriter(dir.path());
    QCOMPARE(killedWriter.apply({StoreChange::insertItem(list, 0, qint64(0))}),
             KeyValueStore::Outcome::Written);
    // The journal size after the first record is the offset where the second record begins.
    const qint64 firstRecordEnd = QFileInfo(journal).size();
    QCOMPARE(killedWriter.apply({StoreChange::insertItem(list, 3, qint64(3))}),
             KeyValueStore::Outcome::Written);
    QByteArray bytes = contents(journal);
    // With cut −1, the journal keeps firstRecordEnd + 4 bytes, which is the second record's
    // four-byte length field and nothing more.
    bytes.truncate(cut < 0 ? firstRecordEnd + 4 : bytes.size() - cut);
    store(journal, bytes + tail);

    QTemporaryDir reopened;
    // The reopening happens on a copy, so the damaged files in dir stay as they are for first's
    // next write.
    copyFiles(dir.path(), reopened.path());
    QCOMPARE(KeyValueStore(reopened.path()).values(), (QVariantMap{{list, expected}}));

    // The next write of a store opened before appends behind the whole records, not behind the
    // damage, where a later reader would never find it.
    QVERIFY(first.setValue(QStringLiteral("after"), true));
    const QVariantMap withAfter{{list, expected}, {QStringLiteral("after"), true}};
    QCOMPARE(first.values(), withAfter);
    QTemporaryDir afterWrite;
    copyFiles(dir.path(), afterWrite.path());
    // A fresh store finds "after", so the new record landed where a later reader looks for it.
    QCOMPARE(KeyValueStore(afterWrite.path()).values(), withAfter);
}

// Each row damages the second record, or the journal header, and gives the text the warning must
// contain.
void StoreJournalTest::damagedRecordsAreReportedAndKeptAside_data() {
    QTest::addColumn<QByteArray>("damage"); // what becomes of the second record
    QTest::addColumn<QString>("said");
    QTest::addColumn<QVariantList>("expected");
    const QByteArray garbage = "not a property list";
    // A record laid out as a four-byte big-endian length, the first 8 bytes of the payload's
    // SHA-1, then the payload; the checksum matches, so only parsing the payload fails.
    const QByteArray garbageRecord = QByteArray("\0\0\0", 3) + char(garbage.size()) +
                                     QCryptographicHash::hash(garbage, QCryptographicHash::Sha1).left(8) +
                                     garbage;
    QTest::newRow("wrong checksum") << QByteArray("checksum") << QStringLiteral("wrong checksum")
                                    << numbers({0, 1, 2});
    QTest::newRow("length 0") << QByteArray("\0\0\0\0", 4) << QStringLiteral("impossible length")
                              << numbers({0, 1, 2});
    QTest::newRow("length 0xFFFFFFFF")
        << QByteArray("\xff\xff\xff\xff") << QStringLiteral("impossible length") << numbers({0, 1, 2});
    QTest::newRow("payload not a property list")
        << garbageRecord << QStringLiteral("no readable changes") << numbers({0, 1, 2});
    // With the header damaged, no record is replayed, and only the [1,2] that the property list
    // holds remains.
    QTest::newRow("garbage header") << QByteArray("header") << QStringLiteral("journal header")
                                    << numbers({1, 2});
}

void StoreJournalTest::damagedRecordsAreReportedAndKeptAside() {
    QFETCH(QByteArray, damage);
    QFETCH(QString, said);
    QFETCH(QVariantList, expected);
    QTemporaryDir dir;
    const QString journal = QDir(dir.path()).filePath(journalName);
    qint64 firstRecordEnd = 0;
    {
        KeyValueStore writer(dir.path());
        QVERIFY(writer.setValue(list, numbers({1, 2})));
        QCOMPARE(writer.apply({StoreChange::insertItem(list, 0, qint64(0))}),
                 KeyValueStore::Outcome::Written);
        firstRecordEnd = QFileInfo(journal).size();
        QCOMPARE(writer.apply({StoreChange::insertItem(list, 3, qint64(3))}),
                 KeyValueStore::Outcome::Written);
        QCOMPARE(writer.apply({StoreChange::insertItem(list, 4, qint64(4))}),
                 KeyValueStore::Outcome::Written);
    }
    QByteArray bytes = contents(journal);
    // The "checksum" marker flips the byte at firstRecordEnd + 4, the first checksum byte of the
    // second record.
    if (damage == "checksum")
        bytes[firstRecordEnd + 4] = char(bytes.at(firstRecordEnd + 4) ^ 0x55);
    else if (damage == "header")
        bytes.replace(0, 8, "garbage!");
    else
        bytes.replace(firstRecordEnd, damage.size() == 4 ? 4 : bytes.size() - firstRecordEnd, damage);
    store(journal, bytes);

    // QTest fails the test if this warning is not emitted. The expected lists show that records
    // after the damaged one are dropped too, even when they are intact, as in the checksum row.
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression(QStringLiteral("journal .* is damaged: .*%1.* dropped.*kept as").arg(said)));
    const KeyValueStore reopened(dir.path());
    QCOMPARE(reopened.values(), (QVariantMap{{list, expected}}));
    const QStringList aside =
        QDir(dir.path()).entryList({journalName + QStringLiteral(".damaged-*")}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    // The set-aside copy holds the damaged journal byte for byte.
    QCOMPARE(contents(QDir(dir.path()).filePath(aside.first())), bytes);
    // Told once: the journal is folded in without the damage.
    QCOMPARE(KeyValueStore(dir.path()).values(), (QVariantMap{{list, expected}}));
    QCOMPARE(QDir(dir.path()).entryList({journalName + QStringLiteral(".damaged-*")}, QDir::Files).size(), 1);
}

void StoreJournalTest::journalOfAnEarlierFileIsNotReplayed() {
    // A process killed after writing the file whole but before removing the journal: the
    // journal's records are in the file already and must not be applied twice.
    QTemporaryDir dir;
    const QString journal = QDir(dir.path()).filePath(journalName);
    QByteArray leftOver;
    {
        KeyValueStore writer(dir.path());
        QVERIFY(writer.setValue(list, numbers({1})));
        QCOMPARE(writer.apply({StoreChange::insertItem(list, 0, qint64(0))}),
                 KeyValueStore::Outcome::Written);
        leftOver = contents(journal);
        QVERIFY(writer.compact());
        QVERIFY(!QFile::exists(journal));
    }
    // The journal from before compaction is put back beside the compacted file.
    store(journal, leftOver);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("earlier state of the file")));
    KeyValueStore reopened(dir.path());
    // [0,1] rather than [0,0,1], which replaying the insert a second time would give.
    QCOMPARE(reopened.values(), (QVariantMap{{list, numbers({0, 1})}}));
    QVERIFY(!QFile::exists(journal));
}

void StoreJournalTest::twoStoresOnOneFileSeeEachOthersChanges() {
    QTemporaryDir dir;
    KeyValueStore first(dir.path());
    KeyValueStore second(dir.path());
    QVERIFY(first.setValue(list, numbers({1})));
    // "second" writes without reopening, after first's set, so each store must read the other's
    // records before it writes.
    QCOMPARE(second.apply({StoreChange::insertItem(list, 0, qint64(0))}), KeyValueStore::Outcome::Written);
    QVERIFY(first.setValue(QStringLiteral("a"), true));
    QCOMPARE(first.values(), (QVariantMap{{list, numbers({0, 1})}, {QStringLiteral("a"), true}}));
    // One of them folds the journal into the file; the other reads the new file before writing.
    QVERIFY(first.compact());
    // moveItem(0 → 1, expecting 0) turns [0,1] into [1,0] after second has taken in the compacted
    // file.
    QCOMPARE(second.apply({StoreChange::moveItem(list, 0, 1, qint64(0))}), KeyValueStore::Outcome::Written);
    const QVariantMap expected{{list, numbers({1, 0})}, {QStringLiteral("a"), true}};
    QCOMPARE(second.values(), expected);
    // Removing an absent key is still reported as success.
    QVERIFY(first.remove(QStringLiteral("absent")));
    QVERIFY(first.setValue(QStringLiteral("b"), false));
    QVariantMap withB = expected;
    withB.insert(QStringLiteral("b"), false);
    QCOMPARE(first.values(), withB);
    QCOMPARE(KeyValueStore(dir.path()).values(), withB);
}

void StoreJournalTest::listChangeOnAStaleViewIsRefused() {
    QTemporaryDir dir;
    KeyValueStore first(dir.path());
    KeyValueStore second(dir.path());
    QVERIFY(first.setValue(list, numbers({10, 11, 12})));
    // "second" removes 10, leaving [11,12], which first has not yet seen.
    QCOMPARE(second.apply({StoreChange::removeItem(list, 0, qint64(10))}), KeyValueStore::Outcome::Written);
    // `first` still sees 10 at position 0; removing or moving "the item at 0" would hit 11. The
    // removal is done already; the move has no item left to move.
    QCOMPARE(first.apply({StoreChange::removeItem(list, 0, qint64(10))}), KeyValueStore::Outcome::Written);
    // The item at 0 is now 11, not the expected 10, so the move is refused.
    QCOMPARE(first.apply({StoreChange::moveItem(list, 0, 1, qint64(10))}), KeyValueStore::Outcome::Refused);
    // Position 5 is beyond the end of the two-item list.
    QCOMPARE(first.apply({StoreChange::insertItem(list, 5, qint64(1))}), KeyValueStore::Outcome::Refused);
    QCOMPARE(first.apply({StoreChange::insertItem(QStringLiteral("no list"), 0, qint64(1))}),
             KeyValueStore::Outcome::Refused);
    // A refused write is all or nothing.
    QCOMPARE(first.apply({StoreChange::set(QStringLiteral("a"), true), StoreChange::removeItem(list, 7)}),
             KeyValueStore::Outcome::Refused);
    // No "a" in the result: the set in the refused write did not land.
    QCOMPARE(KeyValueStore(dir.path()).values(), (QVariantMap{{list, numbers({11, 12})}}));
}

void StoreJournalTest::existingPropertyListOpensUnchanged() {
    // Written by hand, indented, with a comment: opening and closing the store rewrites nothing.
    const QByteArray document = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
  <!-- an earlier version's file -->
  <dict>
    <key>Calculations</key>
    <array>
      <dict><key>_latexString</key><string>x</string></dict>
    </array>
    <key>isOnboardingFinished</key>
    <true/>
  </dict>
</plist>
)";
    QTemporaryDir dir;
    store(QDir(dir.path()).filePath(fileName), document);
    {
        KeyValueStore opened(dir.path());
        QCOMPARE(opened.boolValue(QStringLiteral("isOnboardingFinished")), true);
        QCOMPARE(opened.value(QStringLiteral("Calculations")).toList().size(), 1);
    }
    // Byte equality shows that opening and closing neither rewrote nor reformatted the file.
    QCOMPARE(contents(QDir(dir.path()).filePath(fileName)), document);
    // Hidden files are listed too, so the check shows that no journal or other file was left
    // beside the property list.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{fileName});
}

QTEST_GUILESS_MAIN(StoreJournalTest)
#include "StoreJournalTest.moc"
