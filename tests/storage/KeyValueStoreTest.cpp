#include "KeyValueStore.h"
#include "HeldStoreLock.h"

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

using egd::KeyValueStore;

namespace {

// What a new process would find on disk: the file and its journal read from scratch.
QVariantMap onDisk(const QString& folder) {
    return KeyValueStore(folder).values();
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
    void unreadableFileIsKeptAsideAndStoreStartsEmpty();
    void lockLeftByAKilledWriterDoesNotBlockWrites_data();
    void lockLeftByAKilledWriterDoesNotBlockWrites();
    void lockHeldByALiveProcessFailsWithinTheWait();
    void readsDoNotWaitForAWriterWaitingForTheLock();
    void writesOfAnotherProcessAreKept();
    void unreadableFileTellsWhereItWasKept();
};

void KeyValueStoreTest::everyWriteIsOnDiskWithItsType_data() {
    QTest::addColumn<QVariant>("value");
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
    QCOMPARE(reopened.value(QStringLiteral("key")).metaType(), value.metaType());
    QCOMPARE(reopened.value(QStringLiteral("key")), value);
}

void KeyValueStoreTest::removeIsOnDisk() {
    QTemporaryDir dir;
    KeyValueStore store(dir.path());
    QVERIFY(store.setValue(QStringLiteral("a"), true));
    QVERIFY(store.setValue(QStringLiteral("b"), true));
    QVERIFY(store.remove(QStringLiteral("a")));
    QVERIFY(store.remove(QStringLiteral("never there")));
    QCOMPARE(onDisk(dir.path()), (QVariantMap{{QStringLiteral("b"), true}}));
}

void KeyValueStoreTest::typedReadsFallBackOnOtherTypes() {
    QTemporaryDir dir;
    KeyValueStore store(dir.path());
    QVERIFY(store.setValue(QStringLiteral("text"), QStringLiteral("1")));
    QVERIFY(store.setValue(QStringLiteral("number"), qint64(5)));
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
    QVERIFY(!store.setValue(QStringLiteral("key"), qint64(2)));
    QCOMPARE(store.value(QStringLiteral("key")), QVariant(qint64(1)));

    // Writable again: the next write succeeds and the refused value never appears.
    QVERIFY(QFile::remove(folder));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(store.setValue(QStringLiteral("other"), true));
    QCOMPARE(onDisk(folder).value(QStringLiteral("key")), QVariant(qint64(1)));
}

void KeyValueStoreTest::unreadableFileIsKeptAsideAndStoreStartsEmpty() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(KeyValueStore::defaultFileName));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<plist><dict><key>Calculations</key><array><dict>");
    file.close();

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unreadable")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("started empty")));
    KeyValueStore store(dir.path());
    QVERIFY(!store.contains(QStringLiteral("Calculations")));
    QVERIFY(store.setValue(QStringLiteral("key"), true));
    const QStringList aside =
        QDir(dir.path()).entryList({QStringLiteral("settings.plist.unreadable-*")}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QFile kept(dir.filePath(aside.first()));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QVERIFY(kept.readAll().startsWith("<plist><dict><key>Calculations"));
}

void KeyValueStoreTest::lockLeftByAKilledWriterDoesNotBlockWrites_data() {
    QProcess gone;
    gone.start(QStringLiteral("true"), {});
    QVERIFY(gone.waitForFinished(10000));
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    QTest::addColumn<QByteArray>("lockText");
    QTest::newRow("owner gone") << QByteArray::number(gone.processId()) + "\ntrue\n" + host + "\n";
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
    QVERIFY(!QFile::exists(lockPath));
}

void KeyValueStoreTest::lockHeldByALiveProcessFailsWithinTheWait() {
    QTemporaryDir dir;
    KeyValueStore store(dir.path());
    QVERIFY(store.setValue(QStringLiteral("key"), qint64(1)));
    HeldStoreLock held;
    QVERIFY(held.take(store.filePath()));
    store.setLockWait(300);

    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("could not write key.*another process")));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!store.setValue(QStringLiteral("key"), qint64(2)));
    QVERIFY2(clock.elapsed() < 5000, "the write waited for the held lock beyond its bound");
    QCOMPARE(store.value(QStringLiteral("key")), QVariant(qint64(1)));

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
    store.setLockWait(3000);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not write other")));
    std::unique_ptr<QThread> writer(
        QThread::create([&store] { store.setValue(QStringLiteral("other"), true); }));
    writer->start();
    QTest::qWait(200); // the writer is waiting for the lock now
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(store.value(QStringLiteral("key")), QVariant(true));
    QVERIFY2(clock.elapsed() < 1000, "a read waited for the writer's lock");
    QVERIFY(writer->wait(10000));
}

void KeyValueStoreTest::writesOfAnotherProcessAreKept() {
    QTemporaryDir dir;
    KeyValueStore first(dir.path());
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

QTEST_GUILESS_MAIN(KeyValueStoreTest)
#include "KeyValueStoreTest.moc"
