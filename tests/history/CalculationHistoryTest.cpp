/*
 * Tests CalculationHistory against a real KeyValueStore in a temporary folder. A second App opened
 * on the same folder stands for a restart or for another process writing at the same time. The
 * record and summaries helpers build test records and read back the order of summaries, top first.
 * App::start() runs the version check before adding the example. Tests that skip start() see
 * neither the version check nor the example. The tests pin down ordering, persistence, repair of
 * malformed stored data, writes that fail under a held lock, and merging with changes made by
 * another process.
 */
#include "CalculationHistory.h"
#include "HeldStoreLock.h"
#include "KeyValueStore.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using egd::Calculation;
using egd::CalculationHistory;
using egd::KeyValueStore;

namespace {

// Uses the summary both as _latexString and as the n0 input, so two records built from the same
// text have the same summary; addCalculation treats a later one as a repeat of the earlier (see
// repeatedCalculationMovesToTop).
Calculation record(const QString& summary) {
    Calculation c;
    c._latexString = summary;
    c.inputParameters = {{QStringLiteral("n0TextField"), summary},
                         {QStringLiteral("nTTextField"), QString()}};
    c.setupParameter = {{QStringLiteral("inputCalculationSelection"), qint64(1)},
                        {QStringLiteral("appKey"), QStringLiteral("EGD")}};
    return c;
}

// Copies each summary in the history's display order, position 0 first. The tests compare whole
// orders with one QStringList.
QStringList summaries(const CalculationHistory& manager) {
    QStringList list;
    for (const Calculation& c : manager.calculations())
        list << c._latexString;
    return list;
}

// One process lifetime: the store and the history over a folder.
struct App {
    // The store must be declared before the history, because members are built in declaration
    // order and the history is built from the store. Reversing them would hand the history a store
    // that is not yet built.
    explicit App(const QString& folder) : store(folder), history(store) {}
    // What start-up does after creating the store.
    App& start() {
        // The version check runs first, so a discarded old history leaves exactly the example
        // behind rather than losing it too.
        history.checkHistoryDataBaseVersion();
        history.addExampleCalculation();
        return *this;
    }
    KeyValueStore store;
    CalculationHistory history;
};

// Computed once from the static example. The first test pins its exact text, so the other tests
// can compare against this value.
const QString example = CalculationHistory::exampleCalculation()._latexString;

} // namespace

class CalculationHistoryTest : public QObject {
    Q_OBJECT
private slots:
    void firstStartHoldsOnlyTheExample();
    void exampleReturnsAfterDeletionAtTheTop();
    void exampleIsNotMovedWhenPresent();
    void exampleStoredUncleanedIsNotAddedTwice();
    void repeatedCalculationMovesToTop();
    void olderHistoryVersionIsDiscarded();
    void moveCalculation_data();
    void moveCalculation();
    void positionsOutsideTheListAreIgnored_data();
    void positionsOutsideTheListAreIgnored();
    void emptyOrMalformedListIsRewrittenEmpty_data();
    void emptyOrMalformedListIsRewrittenEmpty();
    void malformedRecordsTakeDefaults_data();
    void malformedRecordsTakeDefaults();
    void strayEntriesDoNotCostTheHistory();
    void handOverRecordsPersistAndClear();
    void historySurvivesRestartInOrder();
    void unsavedChangesAreKeptReportedAndWrittenLater_data();
    void unsavedChangesAreKeptReportedAndWrittenLater();
    void changesOnAListAnotherProcessChangedHitTheRightRecords();
    void recordsOfAnotherProcessSurviveThisHistorysWrites_data();
    void recordsOfAnotherProcessSurviveThisHistorysWrites();
};

void CalculationHistoryTest::firstStartHoldsOnlyTheExample() {
    QTemporaryDir dir;
    App app(dir.path());
    app.start();
    QCOMPARE(example, QStringLiteral(R"(N\left(t\right) = 1000 \cdot a^{5} \quad  a = 1 + \frac{20}{100})"));
    QCOMPARE(summaries(app.history), QStringList{example});

    // Reads the raw stored value rather than the history, to check what actually lands on disk.
    const QVariantList stored = app.store.value(QStringLiteral("Calculations")).toList();
    QCOMPARE(stored.size(), 1);
    const QVariantMap dictionary = stored.first().toMap();
    // QVariantMap keys come back sorted, so this checks both the set of four keys and that no
    // other key is stored.
    QCOMPARE(dictionary.keys(),
             (QStringList{QStringLiteral("_latexString"), QStringLiteral("inputParameters"),
                          QStringLiteral("setupParameter"), QStringLiteral("solutionSteps")}));
    QCOMPARE(dictionary.value(QStringLiteral("inputParameters")).toMap(),
             (QVariantMap{{QStringLiteral("arpTextField"), QStringLiteral("20")},
                          {QStringLiteral("n0TextField"), QStringLiteral("1000")},
                          {QStringLiteral("tTextField"), QStringLiteral("5")}}));
    const QVariant mode = dictionary.value(QStringLiteral("setupParameter"))
                              .toMap()
                              .value(QStringLiteral("inputCalculationSelection"));
    // The mode must be read back as a 64-bit integer with value 2, not an int or a double.
    QCOMPARE(mode.metaType().id(), QMetaType::LongLong);
    QCOMPARE(mode.toLongLong(), 2);
    // The version key is written only when an old history is discarded.
    QVERIFY(!app.store.contains(QStringLiteral("lastHistoryDataBaseVersion")));
}

void CalculationHistoryTest::exampleReturnsAfterDeletionAtTheTop() {
    QTemporaryDir dir;
    {
        App app(dir.path());
        app.start();
        // After "b" and then "a" the order is a, b, example, so position 2 holds the example.
        app.history.addCalculation(record(QStringLiteral("b")), true);
        app.history.addCalculation(record(QStringLiteral("a")), true);
        app.history.deleteCalculation(2); // the example
        QCOMPARE(summaries(app.history), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    }
    App again(dir.path());
    again.start();
    // start() adds the example back at the top when it is absent, ahead of the older records.
    QCOMPARE(summaries(again.history), (QStringList{example, QStringLiteral("a"), QStringLiteral("b")}));
}

void CalculationHistoryTest::exampleIsNotMovedWhenPresent() {
    QTemporaryDir dir;
    {
        App app(dir.path());
        app.start();
        app.history.addCalculation(record(QStringLiteral("a")), true);
    }
    App again(dir.path());
    again.start();
    // The example was already stored below "a", so start() leaves it where it is.
    QCOMPARE(summaries(again.history), (QStringList{QStringLiteral("a"), example}));
}

void CalculationHistoryTest::exampleStoredUncleanedIsNotAddedTwice() {
    // An older writer stored the example's summary before cleaning; read back it is the example.
    QTemporaryDir dir;
    Calculation raw = CalculationHistory::exampleCalculation();
    // Loading rewrites this stored summary into the example's form. start() then finds the example
    // already present and adds nothing.
    raw._latexString = QStringLiteral(R"(N(t) = 1000 \cdot a^{5} \quad  a = 1 + \frac{20}{100})");
    // A throwaway store writes the raw list before any App opens the folder.
    QVERIFY(KeyValueStore(dir.path())
                .setValue(QStringLiteral("Calculations"), QVariantList{raw.dictionaryRepresentation()}));
    App app(dir.path());
    app.start();
    QCOMPARE(summaries(app.history), QStringList{example});
}

void CalculationHistoryTest::repeatedCalculationMovesToTop() {
    QTemporaryDir dir;
    App app(dir.path());
    // Counts every calculationsChanged emission from here on.
    QSignalSpy changed(&app.history, &CalculationHistory::calculationsChanged);
    app.history.addCalculation(record(QStringLiteral("a")), true);
    app.history.addCalculation(record(QStringLiteral("b")), true);
    Calculation newer = record(QStringLiteral("a"));
    newer.inputParameters[QStringLiteral("tTextField")] = QStringLiteral("5");
    app.history.addCalculation(newer, true);
    QCOMPARE(summaries(app.history), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    QCOMPARE(app.history.calculationAt(0), newer);
    // Three adds give three signals, including the repeat of "a" that replaced the older record
    // and moved to the top.
    QCOMPARE(changed.count(), 3);

    // With false, re-adding the already present "b" leaves the order as it is and emits no signal.
    app.history.addCalculation(record(QStringLiteral("b")), false);
    QCOMPARE(summaries(app.history), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    QCOMPARE(changed.count(), 3);
    // A fresh store on the folder still holds exactly two records, so the repeat never became a
    // third entry.
    QCOMPARE(KeyValueStore(dir.path()).value(QStringLiteral("Calculations")).toList().size(), 2);
}

void CalculationHistoryTest::olderHistoryVersionIsDiscarded() {
    QTemporaryDir dir;
    {
        App app(dir.path());
        app.history.addCalculation(record(QStringLiteral("a")), true);
        // Without start(), this process writes a version key of -1 directly into the store.
        QVERIFY(app.store.setValue(QStringLiteral("lastHistoryDataBaseVersion"), qint64(-1)));
    }
    App again(dir.path());
    again.start();
    QCOMPARE(summaries(again.history), QStringList{example});
    // Discarding the old history writes the version key as a 64-bit 0.
    QCOMPARE(again.store.value(QStringLiteral("lastHistoryDataBaseVersion")), QVariant(qint64(0)));
}

// Five records start as "01234", top first. For example "down" removes "0" to leave "1234", then
// inserts it at 3, giving "12304".
void CalculationHistoryTest::moveCalculation_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("order");
    QTest::newRow("down") << 0 << 3 << "12304";
    QTest::newRow("up") << 4 << 0 << "40123";
    QTest::newRow("neighbour") << 1 << 2 << "02134";
    QTest::newRow("in place") << 2 << 2 << "01234";
}

void CalculationHistoryTest::moveCalculation() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, order);
    QTemporaryDir dir;
    {
        App app(dir.path());
        // Adding 4 down to 0 leaves "0" on top, so the list starts as "01234".
        for (int i = 4; i >= 0; --i)
            app.history.addCalculation(record(QString::number(i)), true);
        app.history.moveCalculation(from, to);
        QCOMPARE(summaries(app.history).join(QString()), order);
    }
    // The reopened history skips start(), so no example is added, and the moved order must have
    // been persisted.
    App again(dir.path());
    QCOMPARE(summaries(again.history).join(QString()), order);
}

void CalculationHistoryTest::positionsOutsideTheListAreIgnored_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to"); // -2: a delete of `from`
    // With three records the valid positions are 0 to 2. A target of 3 counts as outside, so a
    // move cannot point just past the end.
    QTest::newRow("delete negative") << -1 << -2;
    QTest::newRow("delete past end") << 3 << -2;
    QTest::newRow("move from past end") << 3 << 0;
    QTest::newRow("move to past end") << 0 << 3;
    QTest::newRow("move to negative") << 1 << -1;
}

void CalculationHistoryTest::positionsOutsideTheListAreIgnored() {
    QFETCH(int, from);
    QFETCH(int, to);
    QTemporaryDir dir;
    App app(dir.path());
    for (const char* s : {"c", "b", "a"})
        app.history.addCalculation(record(QString::fromLatin1(s)), true);
    // QTest fails if an expected message never arrives, so each rejected call must also log a
    // warning.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("outside|inside")));
    if (to == -2)
        app.history.deleteCalculation(from);
    else
        app.history.moveCalculation(from, to);
    QCOMPARE(summaries(app.history),
             (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

void CalculationHistoryTest::emptyOrMalformedListIsRewrittenEmpty_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::newRow("empty array") << QVariant(QVariantList());
    QTest::newRow("a string") << QVariant(QStringLiteral("corrupt"));
    QTest::newRow("a dictionary") << QVariant(QVariantMap{{QStringLiteral("a"), true}});
}

void CalculationHistoryTest::emptyOrMalformedListIsRewrittenEmpty() {
    QFETCH(QVariant, stored);
    QTemporaryDir dir;
    QVERIFY(KeyValueStore(dir.path()).setValue(QStringLiteral("Calculations"), stored));
    // An empty list loads without a warning; only values that are not a list must warn.
    if (stored.metaType().id() != QMetaType::QVariantList)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not an array")));
    // Construction alone reads the store and rewrites a bad value as an empty list, without any
    // call to start().
    App app(dir.path());
    QCOMPARE(app.history.count(), 0);
    const QVariant rewritten = KeyValueStore(dir.path()).value(QStringLiteral("Calculations"));
    QCOMPARE(rewritten.metaType().id(), QMetaType::QVariantList);
    QVERIFY(rewritten.toList().isEmpty());
}

void CalculationHistoryTest::malformedRecordsTakeDefaults_data() {
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QString>("latex");
    QTest::addColumn<int>("inputs");
    QTest::addColumn<int>("setupEntries");
    // Columns give the summary, the number of inputs and the number of setup entries expected
    // after loading with defaults.
    QTest::newRow("empty dictionary") << QVariantMap() << QString() << 0 << 0;
    // A summary that is not text becomes an empty string, while the valid text input is kept.
    QTest::newRow("summary is a number")
        << QVariantMap{{QStringLiteral("_latexString"), qint64(5)},
                       {QStringLiteral("inputParameters"),
                        QVariantMap{{QStringLiteral("tTextField"), QStringLiteral("5")}}}}
        << QString() << 1 << 0;
    // One non-text input empties the whole input map, including the valid n0 entry, while the
    // valid setup map is kept.
    QTest::newRow("an input is not text")
        << QVariantMap{{QStringLiteral("_latexString"), QStringLiteral("x")},
                       {QStringLiteral("inputParameters"),
                        QVariantMap{{QStringLiteral("tTextField"), qint64(5)},
                                    {QStringLiteral("n0TextField"), QStringLiteral("1")}}},
                       {QStringLiteral("setupParameter"),
                        QVariantMap{{QStringLiteral("appKey"), QStringLiteral("EGD")}}}}
        << QStringLiteral("x") << 0 << 1;
    // Steps that are not dictionaries become an empty list, and a setup value that is not a map
    // becomes empty. The summary is still converted on load.
    QTest::newRow("steps are not dictionaries")
        << QVariantMap{{QStringLiteral("_latexString"), QStringLiteral("3*x")},
                       {QStringLiteral("solutionSteps"), QVariantList{QStringLiteral("step")}},
                       {QStringLiteral("setupParameter"), QStringLiteral("not a map")}}
        << QStringLiteral(R"(3\cdot x)") << 0 << 0;
}

void CalculationHistoryTest::malformedRecordsTakeDefaults() {
    QFETCH(QVariantMap, stored);
    QFETCH(QString, latex);
    QFETCH(int, inputs);
    QFETCH(int, setupEntries);
    QTemporaryDir dir;
    QVERIFY(KeyValueStore(dir.path()).setValue(QStringLiteral("Calculations"), QVariantList{stored}));
    // Every row must log a "using defaults" warning.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("using defaults")));
    App app(dir.path());
    QCOMPARE(app.history.count(), 1);
    const Calculation read = *app.history.calculationAt(0);
    QCOMPARE(read._latexString, latex);
    QCOMPARE(read.inputParameters.size(), inputs);
    QCOMPARE(read.setupParameter.size(), setupEntries);
    QVERIFY(read.solutionSteps.isEmpty());
}

// A non-dictionary entry between two valid records is skipped with a warning, and the valid ones
// keep their order.
void CalculationHistoryTest::strayEntriesDoNotCostTheHistory() {
    QTemporaryDir dir;
    const QVariantList stored{record(QStringLiteral("a")).dictionaryRepresentation(), QStringLiteral("junk"),
                              record(QStringLiteral("b")).dictionaryRepresentation()};
    QVERIFY(KeyValueStore(dir.path()).setValue(QStringLiteral("Calculations"), stored));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not dictionaries")));
    App app(dir.path());
    QCOMPARE(summaries(app.history), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    // Unlike a stored value that is not a list, a list with a stray entry is not rewritten on
    // load.
    QCOMPARE(app.store.value(QStringLiteral("Calculations")).toList().size(), 3); // nothing rewritten yet
}

// The current and the selected calculation persist separately across processes. Setting the
// selection to nullopt removes only its own key.
void CalculationHistoryTest::handOverRecordsPersistAndClear() {
    QTemporaryDir dir;
    Calculation typed;
    typed.inputParameters = {{QStringLiteral("n0TextField"), QStringLiteral("7")}};
    {
        App app(dir.path());
        app.history.setCurrentCalculation(typed);
        app.history.setCurrentSelectedCalculation(record(QStringLiteral("a")));
    }
    {
        App app(dir.path());
        QCOMPARE(app.history.currentCalculation(), typed);
        QCOMPARE(app.history.currentSelectedCalculation(), record(QStringLiteral("a")));
        // Clearing the selection deletes the stored key rather than writing an empty value.
        app.history.setCurrentSelectedCalculation(std::nullopt);
        QVERIFY(!app.store.contains(QStringLiteral("CurrentSelectedCalculation")));
        QVERIFY(app.store.contains(QStringLiteral("CurrentCalculation")));
    }
    App app(dir.path());
    QVERIFY(!app.history.currentSelectedCalculation());
    QCOMPARE(app.history.currentCalculation(), typed);
}

void CalculationHistoryTest::historySurvivesRestartInOrder() {
    QTemporaryDir dir;
    QList<Calculation> before;
    {
        App app(dir.path());
        app.start();
        for (const char* s : {"c", "b", "a"})
            app.history.addCalculation(record(QString::fromLatin1(s)), true);
        // After the clear, the list holds only the records added later.
        app.history.clearCalculations();
        QCOMPARE(app.history.count(), 0);
        for (const char* s : {"z", "y"})
            app.history.addCalculation(record(QString::fromLatin1(s)), true);
        before = app.history.calculations();
    }
    App again(dir.path());
    // Compares whole Calculation values, not just summaries, after the restart.
    QCOMPARE(again.history.calculations(), before);
}

void CalculationHistoryTest::unsavedChangesAreKeptReportedAndWrittenLater_data() {
    QTest::addColumn<bool>("byNextChange"); // else by flush(), as at quit
    QTest::newRow("next change") << true;
    QTest::newRow("quit") << false;
}

void CalculationHistoryTest::unsavedChangesAreKeptReportedAndWrittenLater() {
    QFETCH(bool, byNextChange);
    QTemporaryDir dir;
    App app(dir.path());
    app.start();
    // A short lock wait makes each write give up quickly while the lock below is held.
    app.store.setLockWait(200);
    QSignalSpy failed(&app.history, &CalculationHistory::saveFailed);
    // Holding the store file's lock from outside makes every write in this stretch fail.
    HeldStoreLock held;
    QVERIFY(held.take(app.store.filePath()));

    // One warning is expected per failing call. The next one covers setCurrentCalculation.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not write")));
    app.history.addCalculation(record(QStringLiteral("a")), true);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not write")));
    Calculation typed;
    typed.inputParameters = {{QStringLiteral("n0TextField"), QStringLiteral("7")}};
    app.history.setCurrentCalculation(typed);
    // Kept in memory, reported once for the run of failures.
    QCOMPARE(summaries(app.history), (QStringList{QStringLiteral("a"), example}));
    QCOMPARE(app.history.currentCalculation(), typed);
    // Two failed writes raise saveFailed only once.
    QCOMPARE(failed.size(), 1);
    QVERIFY(app.history.hasUnsavedChanges());

    // Once the lock is free, either the next change or flush() must write the pending list and the
    // current calculation as well.
    held.release();
    if (byNextChange)
        app.history.addCalculation(record(QStringLiteral("b")), true);
    else
        QVERIFY(app.history.flush());
    QVERIFY(!app.history.hasUnsavedChanges());
    // A successful write after failures does not emit saveFailed again.
    QCOMPARE(failed.size(), 1);

    // A fresh process must see the once-failed changes on disk.
    App again(dir.path());
    QCOMPARE(again.history.calculations(), app.history.calculations());
    QCOMPARE(again.history.currentCalculation(), typed);
}

void CalculationHistoryTest::changesOnAListAnotherProcessChangedHitTheRightRecords() {
    QTemporaryDir dir;
    App first(dir.path());
    first.start();
    // On disk the order becomes x, y, z, example, so this history holds "x" at position 0.
    for (const char* s : {"z", "y", "x"})
        first.history.addCalculation(record(QString::fromLatin1(s)), true);
    // A second process puts a record first; this history still counts "x" as position 0.
    App second(dir.path());
    // The second process loaded the list before adding "w", so the disk now reads w, x, y, z,
    // example.
    second.history.addCalculation(record(QStringLiteral("w")), true);

    // The stale history deletes "x": the other process's "w" stays, and this history shows it.
    QSignalSpy changed(&first.history, &CalculationHistory::calculationsChanged);
    // Position 0 is resolved to this history's record "x", not to "w" now at the top of the store,
    // and the store's change is taken in.
    first.history.deleteCalculation(0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(summaries(first.history),
             (QStringList{QStringLiteral("w"), QStringLiteral("y"), QStringLiteral("z"), example}));
    // On w, y, z, example, moving 1 to 2 swaps "y" and "z".
    first.history.moveCalculation(1, 2);
    const QStringList expected{QStringLiteral("w"), QStringLiteral("z"), QStringLiteral("y"), example};
    QCOMPARE(summaries(first.history), expected);
    QVERIFY(!first.history.hasUnsavedChanges());
    // A fresh process confirms that the merged order was written, not only held in memory.
    App reopened(dir.path());
    QCOMPARE(summaries(reopened.history), expected);

    // The other process, stale in turn, deletes "x" too (gone already) and moves "y" first.
    second.history.deleteCalculation(1);
    // Its position 1 was "x", which the first process already deleted. The call removes nothing
    // more and takes in the first process's move.
    QCOMPARE(summaries(second.history), expected);
    // After that merge, position 2 is "y", which goes to the top.
    second.history.moveCalculation(2, 0);
    const QStringList moved{QStringLiteral("y"), QStringLiteral("w"), QStringLiteral("z"), example};
    QCOMPARE(summaries(second.history), moved);
    QCOMPARE(summaries(App(dir.path()).history), moved);
}

void CalculationHistoryTest::recordsOfAnotherProcessSurviveThisHistorysWrites_data() {
    QTest::addColumn<bool>("failedFirst"); // this history's change failed and is written later
    QTest::newRow("first look at a history opened empty") << false;
    QTest::newRow("change written after a failed write") << true;
}

void CalculationHistoryTest::recordsOfAnotherProcessSurviveThisHistorysWrites() {
    QFETCH(bool, failedFirst);
    QTemporaryDir dir;
    // This history loaded an empty list before the other process wrote anything.
    App stale(dir.path()); // opened while the store is empty
    App other(dir.path());
    other.history.addCalculation(record(QStringLiteral("other 1")), true);
    if (failedFirst) {
        // Written while the lock is free, so only the next add fails.
        stale.history.addCalculation(record(QStringLiteral("mine")), true);
        stale.store.setLockWait(200);
        HeldStoreLock held;
        QVERIFY(held.take(stale.store.filePath()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not write")));
        // Fails under the held lock and stays pending in memory.
        stale.history.addCalculation(record(QStringLiteral("mine later")), true);
        QVERIFY(stale.history.hasUnsavedChanges());
        held.release();
        // The other process writes after the lock is released but before this history's flush.
        other.history.addCalculation(record(QStringLiteral("other 2")), true);
        // The flush must merge with what is on disk now instead of overwriting the other process's
        // records.
        QVERIFY(stale.history.flush());
    } else {
        // Its first look finds the other process's records instead of writing back an empty list.
        QCOMPARE(summaries(stale.history), QStringList{QStringLiteral("other 1")});
        other.history.addCalculation(record(QStringLiteral("other 2")), true);
    }
    const QStringList onDisk = summaries(App(dir.path()).history);
    // On failure, the on-disk list is printed as the message.
    QVERIFY2(onDisk.contains(QStringLiteral("other 1")) && onDisk.contains(QStringLiteral("other 2")),
             qPrintable(onDisk.join(QStringLiteral(", "))));
    // "mine later" lands ahead of "other 2", although the other process wrote "other 2" first.
    if (failedFirst)
        QCOMPARE(onDisk.mid(0, 2), (QStringList{QStringLiteral("mine later"), QStringLiteral("other 2")}));
}

// Runs the slots under a QCoreApplication without a GUI. The moc include supplies the Q_OBJECT
// code for the class defined in this file.
QTEST_GUILESS_MAIN(CalculationHistoryTest)
#include "CalculationHistoryTest.moc"
