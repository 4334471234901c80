/*
 * Checks a key-value store kept as a property-list file in a folder. Each setValue, remove or
 * apply must be on disk when it returns, as a fresh store opened on the same folder sees it.
 * Writes take a lock file beside the settings file, whose wait setLockWait can shorten, and add
 * records to a journal that compact() folds into the whole file. A file that cannot be read fully
 * has its readable entries kept, the original moved aside under an ".unreadable-" name, and that
 * path reported once by movedAsidePath. Values the format cannot hold are refused without losing
 * earlier or later writes.
 */
#include "KeyValueStore.h"
#include "HeldStoreLock.h"
#include "PropertyListWriter.h"
#include "StoreChange.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

#include <sys/stat.h>

using egd::KeyValueStore;

namespace {

// What a new process would find on disk: the file and its journal read from scratch.
QVariantMap onDisk(const QString& folder) {
    // The temporary store is destroyed at the end of the statement, and only its values map is
    // returned.
    return KeyValueStore(folder).values();
}

// QVERIFY and QCOMPARE in a void helper return from the helper only. A failed open or short write
// is recorded as a failure, while the calling test goes on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    // A missing or unreadable file gives an empty array, which then fails any comparison with
    // expected content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Wraps the integer in levels − 1 single-item lists, so nested(1) is the bare integer and
// nested(3) is [[1]]. The level count includes the leaf.
QVariant nested(int levels) {
    QVariant value = qint64(1);
    for (int i = 1; i < levels; ++i)
        value = QVariantList{value};
    return value;
}

QString settingsIn(const QTemporaryDir& dir) {
    // The settings file's path inside the test folder. The glob in the cut-short test expects
    // moved-aside copies to start with "settings.plist".
    return dir.filePath(QString::fromLatin1(KeyValueStore::defaultFileName));
}

} // namespace

class KeyValueStoreTest : public QObject {
    Q_OBJECT
private slots:
    void everyWriteIsOnDiskWithItsType_data();
    void everyWriteIsOnDiskWithItsType();
    void removeIsOnDisk();
    void typedReadsFallBackOnOtherTypes();
    void unstorableValueLeavesStoreUnchanged();
    void failedWriteReportsFailureAndKeepsPreviousValue();
    void fileCutShortKeepsWhatPrecedesTheCut();
    void lockLeftByAKilledWriterDoesNotBlockWrites_data();
    void lockLeftByAKilledWriterDoesNotBlockWrites();
    void lockHeldByALiveProcessFailsWithinTheWait();
    void readsDoNotWaitForAWriterWaitingForTheLock();
    void writesOfAnotherProcessAreKept();
    void unreadableFileTellsWhereItWasKept();
    void damagedFileKeepsWhatCanBeRead_data();
    void damagedFileKeepsWhatCanBeRead();
    void whatIsAcceptedReadsBack_data();
    void whatIsAcceptedReadsBack();
    void filesMovedAsideInOneSecondKeepTheirNames();
    void nonRegularFilesInTheStoresPlace_data();
    void nonRegularFilesInTheStoresPlace();
    void lockThatCannotBeCreatedSaysWhy();
    void removalByAStaleWriterKeepsTheOtherWritersRecord();
};

void KeyValueStoreTest::everyWriteIsOnDiskWithItsType_data() {
    QTest::addColumn<QVariant>("value");
    // Each row is a type that must read back with the same value and type. The rows cover a list
    // holding a map and an empty map, a map holding an integer, text, a negative integer, a bool
    // and a UTC date-time.
    QTest::newRow("list of maps") << QVariant(
        QVariantList{QVariantMap{{QStringLiteral("n0TextField"), QStringLiteral("1000")}}, QVariantMap()});
    QTest::newRow("map") << QVariant(
        QVariantMap{{QStringLiteral("appKey"), QStringLiteral("EGD")}, {QStringLiteral("mode"), qint64(2)}});
    QTest::newRow("string") << QVariant(QStringLiteral("https://example.org/config.json"));
    QTest::newRow("integer") << QVariant(qint64(-1));
    QTest::newRow("bool") << QVariant(true);
    QTest::newRow("date") << QVariant(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC));
}

void KeyValueStoreTest::everyWriteIsOnDiskWithItsType() {
    QFETCH(QVariant, value);
    QTemporaryDir dir;
    KeyValueStore store(dir.path());
    QVERIFY(store.setValue(QStringLiteral("key"), value));

    QCOMPARE(onDisk(dir.path()).value(QStringLiteral("key")), value);
    const KeyValueStore reopened(dir.path());
    // The type is compared on its own because a numeric value can compare equal to the expected
    // one while being held as another type.
    QCOMPARE(reopened.value(QStringLiteral("key")).metaType(), value.metaType());
    QCOMPARE(reopened.value(QStringLiteral("key")), value);
}

void KeyValueStoreTest::removeIsOnDisk() {
    QTemporaryDir dir;
    KeyValueStore store(dir.path());
    QVERIFY(store.setValue(QStringLiteral("a"), true));
    QVERIFY(store.setValue(QStringLiteral("b"), true));
    QVERIFY(store.remove(QStringLiteral("a")));
    // Removing a key that was never set still reports success.
    QVERIFY(store.remove(QStringLiteral("never there")));
    QCOMPARE(onDisk(dir.path()), (QVariantMap{{QStringLiteral("b"), true}}));
}

void KeyValueStoreTest::typedReadsFallBackOnOtherTypes() {
    QTemporaryDir dir;
    KeyValueStore store(dir.path());
    QVERIFY(store.setValue(QStringLiteral("text"), QStringLiteral("1")));
    QVERIFY(store.setValue(QStringLiteral("number"), qint64(5)));
    // Typed reads ignore values of another type and return the fallback. Text "1" does not count
    // as an integer, and the integer 5 is neither a bool nor a string. An absent key gives
    // boolValue's default, false.
    QCOMPARE(store.integerValue(QStringLiteral("text"), 7), 7);
    QCOMPARE(store.integerValue(QStringLiteral("number"), 7), 5);
    QCOMPARE(store.boolValue(QStringLiteral("number"), true), true);
    QCOMPARE(store.boolValue(QStringLiteral("absent")), false);
    QCOMPARE(store.stringValue(QStringLiteral("number"), QStringLiteral("x")), QStringLiteral("x"));
}

void KeyValueStoreTest::unstorableValueLeavesStoreUnchanged() {
    QTemporaryDir dir;
    KeyValueStore store(dir.path());
    QVERIFY(store.setValue(QStringLiteral("key"), QStringLiteral("before")));
    // ignoreMessage both silences the warning and demands it: the test fails if the warning never
    // comes. The \x01 control character is what makes this text unstorable.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not storing key")));
    QVERIFY(!store.setValue(QStringLiteral("key"), QStringLiteral("bad \x01 text")));
    QCOMPARE(store.value(QStringLiteral("key")).toString(), QStringLiteral("before"));
    // A refused value must not block the writes after it.
    QVERIFY(store.setValue(QStringLiteral("other"), true));
    QCOMPARE(onDisk(dir.path()).value(QStringLiteral("key")).toString(), QStringLiteral("before"));
    QCOMPARE(onDisk(dir.path()).value(QStringLiteral("other")), QVariant(true));
}

void KeyValueStoreTest::failedWriteReportsFailureAndKeepsPreviousValue() {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("store"));
    KeyValueStore store(folder);
    QVERIFY(store.setValue(QStringLiteral("key"), qint64(1)));
    // The file's folder vanishes and a plain file takes its name: nothing can be written.
    QVERIFY(QDir(folder).removeRecursively());
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not write key")));
    // The write fails because the store's folder path is now a regular file. The in-memory value
    // stays 1, so memory still matches disk after the refusal.
    QVERIFY(!store.setValue(QStringLiteral("key"), qint64(2)));
    QCOMPARE(store.value(QStringLiteral("key")), QVariant(qint64(1)));

    // Writable again: the next write succeeds and the refused value never appears.
    QVERIFY(QFile::remove(folder));
    // With the folder back, writing another key shows the refused 2 was not queued and written
    // later: the reopened store still reads 1.
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(store.setValue(QStringLiteral("other"), true));
    QCOMPARE(onDisk(folder).value(QStringLiteral("key")), QVariant(qint64(1)));
}

void KeyValueStoreTest::fileCutShortKeepsWhatPrecedesTheCut() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(KeyValueStore::defaultFileName));
    // The document stops inside the second dict of the array. The first record is complete, and
    // the second ends before its first key.
    const QByteArray cut = "<plist><dict><key>Calculations</key><array><dict><key>_latexString</key>"
                           "<string>first</string></dict><dict>";
    writeFile(path, cut);

    // Loading warns that the file was cut short and the rest left out. It then warns that 1 entry
    // was kept and the original moved aside under an "unreadable-" name.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("left out of.*cut short")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("left out of.*the rest")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("kept 1 entries.*unreadable-")));
    KeyValueStore store(dir.path());
    QCOMPARE(store.value(QStringLiteral("Calculations")),
             QVariant(QVariantList{QVariantMap{{QStringLiteral("_latexString"), QStringLiteral("first")}}}));
    // After one successful write there is exactly one moved-aside copy, and it holds the cut bytes
    // unchanged.
    QVERIFY(store.setValue(QStringLiteral("key"), true));
    const QStringList aside =
        QDir(dir.path()).entryList({QStringLiteral("settings.plist.unreadable-*")}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QCOMPARE(readAll(dir.filePath(aside.first())), cut);
}

void KeyValueStoreTest::lockLeftByAKilledWriterDoesNotBlockWrites_data() {
    // Running "true" to completion yields a process id whose process has exited. The lock text
    // names that id, the program and this host, one per line, so it looks like a dead writer's
    // lock.
    QProcess gone;
    gone.start(QStringLiteral("true"), {});
    QVERIFY(gone.waitForFinished(10000));
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    QTest::addColumn<QByteArray>("lockText");
    QTest::newRow("owner gone") << QByteArray::number(gone.processId()) + "\ntrue\n" + host + "\n";
    // An empty lock file, as a writer killed before writing its owner would leave.
    QTest::newRow("owner never written") << QByteArray();
}

void KeyValueStoreTest::lockLeftByAKilledWriterDoesNotBlockWrites() {
    QFETCH(QByteArray, lockText);
    QTemporaryDir dir;
    const QString lockPath =
        dir.filePath(QString::fromLatin1(KeyValueStore::defaultFileName) + QStringLiteral(".lock"));
    QFile lock(lockPath);
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(lockText);
    // The lock is backdated five seconds, as one left behind earlier would be.
    lock.setFileTime(QDateTime::currentDateTime().addSecs(-5), QFileDevice::FileModificationTime);
    lock.close();

    KeyValueStore store(dir.path());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("abandoned lock")));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(store.setValue(QStringLiteral("key"), true));
    // Qt's own lock waits up to 30 s for such a lock; a writer must not hang on it.
    QVERIFY2(clock.elapsed() < 10000, "the write waited for the abandoned lock");
    QCOMPARE(onDisk(dir.path()).value(QStringLiteral("key")), QVariant(true));
    // Once the write succeeds, no lock file is left to hold up the next writer.
    QVERIFY(!QFile::exists(lockPath));
}

void KeyValueStoreTest::lockHeldByALiveProcessFailsWithinTheWait() {
    QTemporaryDir dir;
    KeyValueStore store(dir.path());
    QVERIFY(store.setValue(QStringLiteral("key"), qint64(1)));
    HeldStoreLock held;
    // HeldStoreLock takes the store's lock as another holder would. With the wait cut to 300 ms,
    // the write must give up in well under five seconds and say another process holds the lock.
    QVERIFY(held.take(store.filePath()));
    store.setLockWait(300);

    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("could not write key.*another process")));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!store.setValue(QStringLiteral("key"), qint64(2)));
    QVERIFY2(clock.elapsed() < 5000, "the write waited for the held lock beyond its bound");
    QCOMPARE(store.value(QStringLiteral("key")), QVariant(qint64(1)));

    // After the release the same store writes again, so a failed wait leaves nothing that blocks
    // later writes.
    held.release();
    QVERIFY(store.setValue(QStringLiteral("key"), qint64(3)));
    QCOMPARE(onDisk(dir.path()).value(QStringLiteral("key")), QVariant(qint64(3)));
}

void KeyValueStoreTest::readsDoNotWaitForAWriterWaitingForTheLock() {
    QTemporaryDir dir;
    KeyValueStore store(dir.path());
    QVERIFY(store.setValue(QStringLiteral("key"), true));
    HeldStoreLock held;
    QVERIFY(held.take(store.filePath()));
    // The 3-second wait keeps the writer thread blocked while the main thread reads. Because the
    // lock is never released, that write ends with the expected warning.
    store.setLockWait(3000);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not write other")));
    std::unique_ptr<QThread> writer(
        QThread::create([&store] { store.setValue(QStringLiteral("other"), true); }));
    writer->start();
    QTest::qWait(200); // the writer is waiting for the lock now
    QElapsedTimer clock;
    clock.start();
    // The read must return within a second while the writer waits, so reads do not queue behind
    // the lock.
    QCOMPARE(store.value(QStringLiteral("key")), QVariant(true));
    QVERIFY2(clock.elapsed() < 1000, "a read waited for the writer's lock");
    // The lambda holds the store by reference, so the thread is joined before the store goes out
    // of scope.
    QVERIFY(writer->wait(10000));
}

void KeyValueStoreTest::writesOfAnotherProcessAreKept() {
    QTemporaryDir dir;
    KeyValueStore first(dir.path());
    // Two stores on one folder act as two processes. First's later write of c must keep the b that
    // second wrote in between, so no write replaces the file with a stale view.
    KeyValueStore second(dir.path());
    QVERIFY(first.setValue(QStringLiteral("a"), qint64(1)));
    QVERIFY(second.setValue(QStringLiteral("b"), qint64(2)));
    QVERIFY(first.setValue(QStringLiteral("c"), qint64(3)));
    QCOMPARE(onDisk(dir.path()), (QVariantMap{{QStringLiteral("a"), qint64(1)},
                                              {QStringLiteral("b"), qint64(2)},
                                              {QStringLiteral("c"), qint64(3)}}));
}

void KeyValueStoreTest::unreadableFileTellsWhereItWasKept() {
    QTemporaryDir dir;
    QFile file(dir.filePath(QString::fromLatin1(KeyValueStore::defaultFileName)));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Bytes that are no property list at all: the store starts empty, keeps the bytes aside and
    // reports where.
    file.write("not a property list");
    file.close();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unreadable")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("started empty")));
    const KeyValueStore damaged(dir.path());
    QVERIFY(!damaged.movedAsidePath().isEmpty());
    QFile kept(damaged.movedAsidePath());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("not a property list"));
    // Said once: the next opening finds nothing to move.
    QVERIFY(KeyValueStore(dir.path()).movedAsidePath().isEmpty());
}

void KeyValueStoreTest::damagedFileKeepsWhatCanBeRead_data() {
    QTest::addColumn<QByteArray>("badEntry");
    QTest::newRow("date written with blanks")
        << QByteArray("<key>firstAppStartAt</key><date>2024-01-01 00:00:00 +0000</date>");
    QTest::newRow("30 February") << QByteArray("<key>firstAppStartAt</key><date>2024-02-30T00:00:00Z</date>");
    QTest::newRow("year 10000") << QByteArray("<key>firstAppStartAt</key><date>10000-01-01T00:00:00Z</date>");
    QTest::newRow("empty date") << QByteArray("<key>firstAppStartAt</key><date/>");
    QTest::newRow("integer beyond 64 bits")
        << QByteArray("<key>counterForRating</key><integer>99999999999999999999</integer>");
    QTest::newRow("hexadecimal integer") << QByteArray("<key>counterForRating</key><integer>0x10</integer>");
    QTest::newRow("endless real") << QByteArray("<key>r</key><real>1e999</real>");
    QTest::newRow("uid") << QByteArray("<key>u</key><uid>1</uid>");
    QTest::newRow("invalid UTF-8") << QByteArray("<key>s</key><string>\xc3</string>");
    QTest::newRow("reference to NUL") << QByteArray("<key>s</key><string>&#0;</string>");
}

void KeyValueStoreTest::damagedFileKeepsWhatCanBeRead() {
    QFETCH(QByteArray, badEntry);
    QTemporaryDir dir;
    QVariantList records;
    // The bad entry goes just before isDsgvoAccepted, so good entries lie on both sides of it. The
    // 77 records make the first entry a long one.
    for (int i = 0; i < 77; ++i)
        records.append(QVariantMap{{QStringLiteral("_latexString"), QString::number(i)}});
    const QVariantMap good{{QStringLiteral("Calculations"), records},
                           {QStringLiteral("isOnboardingFinished"), true},
                           {QStringLiteral("isDsgvoAccepted"), true}};
    QByteArray bytes = egd::PropertyListWriter::document(good);
    bytes.insert(bytes.indexOf("<key>isDsgvoAccepted</key>"), badEntry);
    writeFile(settingsIn(dir), bytes);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("left out of")));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("kept 3 entries; the original is kept as")));
    KeyValueStore store(dir.path());
    // Only the bad entry is lost: values equal the good map, "kept 3 entries" counts its three
    // keys, and the moved-aside copy holds the damaged bytes.
    QCOMPARE(store.values(), good);
    QCOMPARE(readAll(store.movedAsidePath()), bytes);
    // The file now holds what was kept, and says nothing more.
    const KeyValueStore reopened(dir.path());
    // The rewritten file reads cleanly on reopening, so nothing is moved aside a second time.
    QVERIFY(reopened.movedAsidePath().isEmpty());
    QCOMPARE(reopened.values(), good);
}

void KeyValueStoreTest::whatIsAcceptedReadsBack_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("accepted");
    const auto utc = [](int year, int month, int day) {
        return QVariant(QDateTime(QDate(year, month, day), QTime(0, 0), Qt::UTC));
    };
    // Dates in years 1 through 9999 are accepted and years outside are refused, also when inside a
    // map. Nesting depth 126 is accepted and 127 or more refused, with depth counted as in
    // nested().
    QTest::newRow("year 9999") << utc(9999, 12, 31) << true;
    QTest::newRow("year 1") << utc(1, 1, 1) << true;
    QTest::newRow("year 10000") << utc(10000, 1, 1) << false;
    QTest::newRow("year -1") << utc(-1, 1, 1) << false;
    QTest::newRow("year 10000 in a record")
        << QVariant(QVariantMap{{QStringLiteral("when"), utc(10000, 1, 1)}}) << false;
    QTest::newRow("nested 126 levels") << nested(126) << true;
    QTest::newRow("nested 127 levels") << nested(127) << false;
    QTest::newRow("nested 200 levels") << nested(200) << false;
}

void KeyValueStoreTest::whatIsAcceptedReadsBack() {
    QFETCH(QVariant, value);
    QFETCH(bool, accepted);
    // Each way onto the disk: a journal record, a list item, the whole file at compaction.
    for (const bool compact : {false, true}) {
        QTemporaryDir dir;
        KeyValueStore store(dir.path());
        // The empty list gives insertItem a valid target at index 0.
        QVERIFY(store.setValue(QStringLiteral("list"), QVariantList()));
        if (!accepted)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not storing value")));
        QCOMPARE(store.setValue(QStringLiteral("value"), value), accepted);
        if (!accepted)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not storing list")));
        // The same limits apply when a value is inserted into a list through apply. A refusal
        // there returns an outcome other than Written.
        QCOMPARE(store.apply({egd::StoreChange::insertItem(QStringLiteral("list"), 0, value)}) ==
                     KeyValueStore::Outcome::Written,
                 accepted);
        // A write acknowledged after the refused one is never lost with it.
        QVERIFY(store.setValue(QStringLiteral("after"), true));
        // compact() writes the whole file from the current values. The second pass therefore
        // checks that path too, not only journal records.
        if (compact)
            QVERIFY(store.compact());
        const KeyValueStore reopened(dir.path());
        // No moved-aside path on reopening shows that no refused value reached disk in a form the
        // reader rejects.
        QVERIFY(reopened.movedAsidePath().isEmpty());
        QCOMPARE(reopened.value(QStringLiteral("after")), QVariant(true));
        QCOMPARE(reopened.value(QStringLiteral("value")), accepted ? value : QVariant());
        QCOMPARE(reopened.value(QStringLiteral("list")),
                 QVariant(accepted ? QVariantList{value} : QVariantList()));
    }
}

void KeyValueStoreTest::filesMovedAsideInOneSecondKeepTheirNames() {
    QTemporaryDir dir;
    // Earlier files kept aside under the names of this second and the next ones.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QStringList decoys;
    for (int second = 0; second < 3; ++second) {
        decoys << settingsIn(dir) + QStringLiteral(".unreadable-") +
                      now.addSecs(second).toString(QStringLiteral("yyyyMMdd-hhmmss"));
        writeFile(decoys.last(), "earlier " + QByteArray::number(second));
    }
    writeFile(settingsIn(dir), "not a property list");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unreadable")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("started empty")));
    const KeyValueStore store(dir.path());
    QVERIFY(!store.movedAsidePath().isEmpty());
    QVERIFY(!decoys.contains(store.movedAsidePath()));
    QCOMPARE(readAll(store.movedAsidePath()), QByteArray("not a property list"));
    for (int second = 0; second < 3; ++second)
        QCOMPARE(readAll(decoys.at(second)), "earlier " + QByteArray::number(second));
}

void KeyValueStoreTest::nonRegularFilesInTheStoresPlace_data() {
    QTest::addColumn<QString>("suffix"); // after the settings file's name
    QTest::addColumn<bool>("fifo");      // else a folder
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QString>("said");
    // Each row puts a FIFO or a folder where the store expects a regular file. With the settings
    // file or journal replaced, writes still succeed. With the lock replaced they fail, and the
    // warning text differs for a FIFO and a folder.
    QTest::newRow("settings file is a FIFO")
        << QString() << true << true << QStringLiteral("not a regular file");
    QTest::newRow("settings file is a folder")
        << QString() << false << true << QStringLiteral("not a regular file");
    QTest::newRow("journal is a FIFO")
        << QStringLiteral(".journal") << true << true << QStringLiteral("not a regular file");
    QTest::newRow("lock is a FIFO") << QStringLiteral(".lock") << true << false
                                    << QStringLiteral("is not a regular file");
    QTest::newRow("lock is a folder")
        << QStringLiteral(".lock") << false << false << QStringLiteral("is a directory");
}

void KeyValueStoreTest::nonRegularFilesInTheStoresPlace() {
    QFETCH(QString, suffix);
    QFETCH(bool, fifo);
    QFETCH(bool, writable);
    QFETCH(QString, said);
    QTemporaryDir dir;
    {
        // The block destroys this store before the node is replaced, so only the store opened
        // afterwards meets it.
        KeyValueStore store(dir.path());
        QVERIFY(store.setValue(QStringLiteral("kept"), true));
    }
    const QString node = settingsIn(dir) + suffix;
    // Only the settings file exists at this point and is removed. For the other suffixes, mkfifo
    // and mkpath need nothing at that name.
    if (suffix.isEmpty())
        QVERIFY(QFile::remove(node));
    if (fifo)
        QCOMPARE(::mkfifo(QFile::encodeName(node).constData(), 0600), 0);
    else
        QVERIFY(QDir().mkpath(node));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(said));
    KeyValueStore store(dir.path());
    if (!writable)
        store.setLockWait(300);
    QCOMPARE(store.setValue(QStringLiteral("later"), qint64(2)), writable);
    QCOMPARE(store.value(QStringLiteral("later")), writable ? QVariant(qint64(2)) : QVariant());
    if (suffix != QLatin1String(".lock")) {
        QCOMPARE(onDisk(dir.path()).value(QStringLiteral("later")), QVariant(qint64(2)));
        // Replacing the settings file loses "kept", while a replaced journal leaves it readable.
        QCOMPARE(onDisk(dir.path()).value(QStringLiteral("kept")),
                 suffix.isEmpty() ? QVariant() : QVariant(true));
    }
}

void KeyValueStoreTest::lockThatCannotBeCreatedSaysWhy() {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("config"));
    KeyValueStore store(folder);
    QVERIFY(store.setValue(QStringLiteral("key"), qint64(1)));
    // The configuration folder becomes a file, as a mistaken XDG_CONFIG_HOME makes it.
    QVERIFY(QDir(folder).removeRecursively());
    writeFile(folder, "a file");
    // The message must carry the system's reason, "Not a directory", because the lock would go
    // inside a path that is now a file.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("lock .* cannot be created: Not a directory")));
    QVERIFY(!store.setValue(QStringLiteral("key"), qint64(2)));
}

void KeyValueStoreTest::removalByAStaleWriterKeepsTheOtherWritersRecord() {
    QTemporaryDir dir;
    const QString key = QStringLiteral("Calculations");
    KeyValueStore first(dir.path());
    KeyValueStore stale(dir.path());
    QVERIFY(first.setValue(key, QVariantList{QStringLiteral("two"), QStringLiteral("one")}));
    // Writing any key makes stale take in the current file, so it knows the list as [two, one].
    // First's insert then makes it [three, two, one] on disk, which stale has not seen.
    QVERIFY(stale.setValue(QStringLiteral("seen"), true)); // reads the list as [two, one]
    QCOMPARE(stale.value(key), QVariant(QVariantList{QStringLiteral("two"), QStringLiteral("one")}));
    QCOMPARE(first.apply({egd::StoreChange::insertItem(key, 0, QStringLiteral("three"))}),
             KeyValueStore::Outcome::Written);

    // The stale writer removes "one", at position 1 of the list it knows.
    QCOMPARE(stale.apply({egd::StoreChange::removeItem(key, 1, QStringLiteral("one"))}),
             KeyValueStore::Outcome::Written);
    // Removal is matched by value as well as position. "one" sits at index 2 on disk, yet stale's
    // index 1 removes it rather than "two", and stale's view is refreshed afterwards.
    QCOMPARE(onDisk(dir.path()).value(key),
             QVariant(QVariantList{QStringLiteral("three"), QStringLiteral("two")}));
    QCOMPARE(stale.value(key), QVariant(QVariantList{QStringLiteral("three"), QStringLiteral("two")}));
    // Removed already by the other: nothing more goes.
    QCOMPARE(first.apply({egd::StoreChange::removeItem(key, 2, QStringLiteral("one"))}),
             KeyValueStore::Outcome::Written);
    QCOMPARE(onDisk(dir.path()).value(key),
             QVariant(QVariantList{QStringLiteral("three"), QStringLiteral("two")}));
    // A move of an item that is gone is refused, with a message, and changes nothing.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no longer fits")));
    QCOMPARE(stale.apply({egd::StoreChange::moveItem(key, 0, 1, QStringLiteral("gone"))}),
             KeyValueStore::Outcome::Refused);
    QCOMPARE(onDisk(dir.path()).value(key),
             QVariant(QVariantList{QStringLiteral("three"), QStringLiteral("two")}));
}

QTEST_GUILESS_MAIN(KeyValueStoreTest)
#include "KeyValueStoreTest.moc"
