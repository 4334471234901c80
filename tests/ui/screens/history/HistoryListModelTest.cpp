/*
 * Checks the history list model against the calculation history it shows and the key-value store
 * behind that history. makeScreen builds, in a new temporary folder, a store, a history filled
 * with numbered records, and the model with callbacks that record logged events, calculator
 * openings and forget calls, while QAbstractItemModelTester fails the test on any inconsistent
 * model signal. Each test drives one model action, such as delete, move, clear through its alert,
 * selection, undo or the toolbar, then compares the model's rows, the history in memory and a
 * fresh reading of the store. Records are told apart by the number in their summary string.
 */
#include "HistoryListModel.h"
#include "AlertPresenter.h"
#include "AppTestSupport.h"
#include "CalculateController.h"
#include "CalculationHistory.h"
#include "InputField.h"
#include "KeyValueStore.h"
#include "ScreenStack.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace egd;

namespace {

// One logEvent call, kept whole so tests can check both the name and its parameters.
struct Event {
    QString name;
    QVariantMap parameters;
};

// A record whose summary is "N_0 = number", whose N_0 field holds the number and whose mode is
// number % 3, e.g. record(7) has mode 1; the other fields are the same for all, with the nT field
// empty.
Calculation record(int number) {
    Calculation calculation;
    calculation._latexString = QStringLiteral("N_0 = %1").arg(number);
    calculation.inputParameters = {{QStringLiteral("n0TextField"), QString::number(number)},
                                   {QStringLiteral("nTTextField"), QString()},
                                   {QStringLiteral("tTextField"), QStringLiteral("3")},
                                   {QStringLiteral("arpTextField"), QStringLiteral("1.5")}};
    calculation.setupParameter = {{QStringLiteral("inputCalculationSelection"), number % 3},
                                  {QStringLiteral("appKey"), QStringLiteral("EGD")}};
    return calculation;
}

// Record i (counted from the top) has the summary "N_0 = i".
QList<int> numbers(const QList<Calculation>& calculations) {
    // mid(6) drops the six characters of "N_0 = ", so "N_0 = 12" gives 12.
    QList<int> result;
    for (const Calculation& calculation : calculations)
        result.append(calculation._latexString.mid(6).toInt());
    return result;
}

// The same numbers read through the model's LatexStringRole in column 0, row by row, so they show
// what a view would see.
QList<int> modelNumbers(const QAbstractItemModel& model) {
    QList<int> result;
    for (int row = 0; row < model.rowCount(); ++row)
        result.append(model.index(row, 0).data(HistoryListModel::LatexStringRole).toString().mid(6).toInt());
    return result;
}

} // namespace

class HistoryListModelTest : public QObject {
    Q_OBJECT

private:
    // A store in a fresh folder holding `count` records, top first numbered 0..count-1, and a
    // screen over it whose model is watched for consistency.
    void makeScreen(int count) {
        // Torn down in reverse order of building, tester first and store last, so nothing is left
        // watching or pointing at an object already gone.
        tester.reset();
        screen.reset();
        calculationHistory.reset();
        store.reset();
        // A new folder on each call, so the store starts empty whatever an earlier call stored.
        folder = std::make_unique<QTemporaryDir>();
        store = std::make_unique<KeyValueStore>(folder->path());
        calculationHistory = std::make_unique<CalculationHistory>(*store);
        // Added from count-1 down to 0 because each addition goes on top; for count 3 the adds 2,
        // 1, 0 leave the rows 0, 1, 2.
        for (int number = count - 1; number >= 0; --number)
            calculationHistory->addCalculation(record(number), true);
        events.clear();
        openCalculatorCalls = 0;
        HistoryListModel::Collaborators with;
        with.calculationHistory = calculationHistory.get();
        with.logEvent = [this](const QString& name, const QVariantMap& parameters) {
            events.append({name, parameters});
        };
        with.openCalculator = [this] { ++openCalculatorCalls; };
        with.forgetCalculationEvents = [this] { ++forgottenCalculationEvents; };
        forgottenCalculationEvents = 0;
        screen = std::make_unique<HistoryListModel>(with);
        // With QtTest reporting, an inconsistent row count or change signal from the model fails
        // the running test.
        tester = std::make_unique<QAbstractItemModelTester>(
            screen.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }
    QList<int> storedNumbers() const {
        // What the next start will read.
        CalculationHistory reread(*store);
        return numbers(reread.calculations());
    }

    // Held by pointer so makeScreen can replace the folder and with it the whole store.
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<KeyValueStore> store;
    std::unique_ptr<CalculationHistory> calculationHistory;
    std::unique_ptr<HistoryListModel> screen;
    std::unique_ptr<QAbstractItemModelTester> tester;
    QList<Event> events;
    int openCalculatorCalls = 0;
    int forgottenCalculationEvents = 0;

private slots:
    void rowsAreTheStoreNewestFirst();
    void deleteRow_data();
    void deleteRow();
    void moveRow_data();
    void moveRow();
    void clearAll_data();
    void clearAll();
    void selectionHandsTheRecordToANewCalculateScreen();
    void toolbarButtonsAndEditMode();
    void undoDelete_data();
    void undoDelete();
    void undeclaredAlertFailsTheTest();
    void followsChangesMadeElsewhere();
};

void HistoryListModelTest::rowsAreTheStoreNewestFirst() {
    makeScreen(3);
    // Added to the history directly, not through the model: the model must pick it up, and it
    // comes first.
    calculationHistory->addCalculation(record(7), true);
    QCOMPARE(modelNumbers(*screen), (QList<int>{7, 0, 1, 2}));
    // The summary role is exposed under the name latexString.
    QCOMPARE(screen->roleNames().value(HistoryListModel::LatexStringRole), QByteArray("latexString"));
}

void HistoryListModelTest::deleteRow_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QList<int>>("remaining");

    QTest::newRow("first") << 3 << 0 << true << QList<int>{1, 2};
    QTest::newRow("middle") << 3 << 1 << true << QList<int>{0, 2};
    QTest::newRow("last") << 3 << 2 << true << QList<int>{0, 1};
    QTest::newRow("the only row") << 1 << 0 << true << QList<int>{};
    // Row indexes run from 0 to count-1; 3 of 3, -1 and 0 in an empty history are refused and
    // change nothing.
    QTest::newRow("past the end") << 3 << 3 << false << QList<int>{0, 1, 2};
    QTest::newRow("negative") << 3 << -1 << false << QList<int>{0, 1, 2};
    QTest::newRow("empty history") << 0 << 0 << false << QList<int>{};
}

void HistoryListModelTest::deleteRow() {
    QFETCH(int, count);
    QFETCH(int, row);
    QFETCH(bool, deleted);
    QFETCH(QList<int>, remaining);

    makeScreen(count);
    // Exactly one rowsRemoved per accepted deletion, and none for a refused one.
    QSignalSpy removed(screen.get(), &QAbstractItemModel::rowsRemoved);
    QCOMPARE(screen->deleteRow(row), deleted);

    QCOMPARE(modelNumbers(*screen), remaining);
    QCOMPARE(storedNumbers(), remaining);
    QCOMPARE(removed.size(), deleted ? 1 : 0);
    // A deletion logs one event without parameters; a refused one logs nothing.
    QCOMPARE(events.size(), deleted ? 1 : 0);
    if (deleted) {
        QCOMPARE(events.first().name, QStringLiteral("tapped_history_delete_single_calc"));
        QVERIFY(events.first().parameters.isEmpty());
    }
    // An emptied history is still stored, as the empty array.
    QVERIFY(store->contains(QStringLiteral("Calculations")));
    QCOMPARE(store->value(QStringLiteral("Calculations")).toList().size(), remaining.size());
}

// to is the moved row's index after the move: from 0 to 3 in five rows gives 1, 2, 3, 0, 4 with 4
// untouched. Both indexes must lie in 0..count-1; moving a row onto itself is accepted and changes
// nothing.
void HistoryListModelTest::moveRow_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QList<int>>("order");

    QTest::newRow("top of four to the bottom") << 4 << 0 << 3 << true << QList<int>{1, 2, 3, 0};
    QTest::newRow("top of five to position 3") << 5 << 0 << 3 << true << QList<int>{1, 2, 3, 0, 4};
    QTest::newRow("bottom to the top") << 4 << 3 << 0 << true << QList<int>{3, 0, 1, 2};
    QTest::newRow("one place down") << 4 << 1 << 2 << true << QList<int>{0, 2, 1, 3};
    QTest::newRow("one place up") << 4 << 2 << 1 << true << QList<int>{0, 2, 1, 3};
    QTest::newRow("onto itself") << 4 << 2 << 2 << true << QList<int>{0, 1, 2, 3};
    QTest::newRow("target past the end") << 4 << 0 << 4 << false << QList<int>{0, 1, 2, 3};
    QTest::newRow("source past the end") << 4 << 4 << 0 << false << QList<int>{0, 1, 2, 3};
    QTest::newRow("negative source") << 4 << -1 << 2 << false << QList<int>{0, 1, 2, 3};
}

void HistoryListModelTest::moveRow() {
    QFETCH(int, count);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, accepted);
    QFETCH(QList<int>, order);

    makeScreen(count);
    QSignalSpy reset(screen.get(), &QAbstractItemModel::modelReset);
    QCOMPARE(screen->moveRow(from, to), accepted);

    QCOMPARE(modelNumbers(*screen), order);
    // Model, history in memory and stored copy must all agree on the new order.
    QCOMPARE(numbers(calculationHistory->calculations()), order);
    QCOMPARE(storedNumbers(), order);
    // The list keeps its own animation: a move is never a reload.
    QCOMPARE(reset.size(), 0);
    QVERIFY(events.isEmpty());
}

void HistoryListModelTest::clearAll_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("deletedBefore"); // a row deleted just before, or -1

    QTest::newRow("confirmed") << 3 << true << -1;
    QTest::newRow("cancelled") << 3 << false << -1;
    QTest::newRow("confirmed on an empty history") << 0 << true << -1;
    QTest::newRow("confirmed after a deletion") << 3 << true << 1;
    QTest::newRow("cancelled after a deletion") << 3 << false << 1;
}

void HistoryListModelTest::clearAll() {
    QFETCH(int, count);
    QFETCH(bool, confirm);
    QFETCH(int, deletedBefore);

    makeScreen(count);
    // The optional deletion is done first, its event dropped and count lowered, so later counts
    // compare against what is left.
    if (deletedBefore >= 0) {
        QVERIFY(screen->deleteRow(deletedBefore));
        events.clear();
        --count;
    }
    egd::testing::expectAlerts();
    QSignalSpy presented(&AlertPresenter::shared(), &AlertPresenter::alertPresented);
    screen->confirmClearAll();
    QCOMPARE(presented.size(), 1);
    auto* alert = presented.first().first().value<AlertController*>();
    QCOMPARE(alert->title(), QStringLiteral("Clear History"));
    QCOMPARE(alert->message(), QStringLiteral("Are you sure to delete your whole history?"));
    QCOMPARE(alert->actions().size(), 2);
    QCOMPARE(alert->actions().at(0).title, QStringLiteral("Clear"));
    QCOMPARE(alert->actions().at(0).style, AlertActionStyle::normal);
    QCOMPARE(alert->actions().at(1).title, QStringLiteral("Cancel"));
    QCOMPARE(alert->actions().at(1).style, AlertActionStyle::cancel);
    // Enter does not wipe the history: it chooses Cancel.
    QCOMPARE(alert->defaultIndex(), 1);
    QCOMPARE(alert->presenter(), screen.get());
    // Nothing changes before the answer.
    QCOMPARE(screen->rowCount(), count);
    QVERIFY(events.isEmpty());

    // Index 0 is Clear and 1 is Cancel, as checked above.
    alert->choose(confirm ? 0 : 1);

    if (confirm) {
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.first().name, QStringLiteral("tapped_history_clear"));
        // calc_count is the row count at the time of clearing, e.g. 2 after one of three rows was
        // deleted.
        QCOMPARE(events.first().parameters.value(QStringLiteral("calc_count")), QVariant(count));
        QCOMPARE(screen->rowCount(), 0);
        QCOMPARE(storedNumbers(), QList<int>{});
        QCOMPARE(store->value(QStringLiteral("Calculations")).toList().size(), 0);
        QCOMPARE(forgottenCalculationEvents, 1);
        // The undo offer ends with the clear: nothing comes back.
        QVERIFY(!screen->canUndoDelete());
        QVERIFY(!screen->undoDelete());
        QCOMPARE(screen->rowCount(), 0);
    } else {
        QVERIFY(events.isEmpty());
        QCOMPARE(screen->rowCount(), count);
        QCOMPARE(storedNumbers().size(), count);
        QCOMPARE(forgottenCalculationEvents, 0);
        // A cancelled clear keeps the pending undo of the earlier deletion.
        QCOMPARE(screen->canUndoDelete(), deletedBefore >= 0);
    }
    // Answered once: a second tap on the closing dialog changes nothing.
    alert->choose(0);
    QCOMPARE(events.size(), confirm ? 1 : 0);
}

void HistoryListModelTest::selectionHandsTheRecordToANewCalculateScreen() {
    makeScreen(4);
    // An unfinished input already stored, which the selection must replace.
    calculationHistory->setCurrentCalculation(record(9));
    std::unique_ptr<CalculateController> calculateScreen;
    HistoryListModel::Collaborators with;
    with.calculationHistory = calculationHistory.get();
    with.logEvent = [this](const QString& name, const QVariantMap& parameters) {
        events.append({name, parameters});
    };
    // Builds a real calculate screen, so the hand-over can be checked on its text fields and mode.
    with.openCalculator = [&] {
        CalculateController::Collaborators calculateWith;
        calculateWith.calculationHistory = calculationHistory.get();
        calculateScreen = std::make_unique<CalculateController>(calculateWith);
    };
    // A second model next to screen, over the same history, with this openCalculator.
    HistoryListModel history(with);

    // Row 4 of four is out of range: refused, with no screen built and no event.
    QVERIFY(!history.selectRow(4));
    QVERIFY(!calculateScreen);
    QVERIFY(events.isEmpty());

    // Equal to row 2, since the rows are numbered 0 to 3 from the top.
    const Calculation picked = record(2);
    QVERIFY(history.selectRow(2));

    QVERIFY(calculateScreen);
    QCOMPARE(calculateScreen->n0TextField()->text(), QStringLiteral("2"));
    QCOMPARE(calculateScreen->nTTextField()->text(), QString());
    QCOMPARE(calculateScreen->tTextField()->text(), QStringLiteral("3"));
    QCOMPARE(calculateScreen->arpTextField()->text(), QStringLiteral("1.5"));
    // record(2) has mode 2 % 3, which is 2.
    QCOMPARE(calculateScreen->selectedMode(),
             picked.setupParameter.value(QStringLiteral("inputCalculationSelection")).toInt());
    // Taken over: nothing is left to hand on, and the unfinished input is the picked one now.
    QVERIFY(!calculationHistory->currentSelectedCalculation());
    QVERIFY(!store->contains(QStringLiteral("CurrentSelectedCalculation")));
    QVERIFY(calculationHistory->currentCalculation());
    QMap<QString, QString> typed; // the unfinished input keeps the fields that hold text
    for (auto it = picked.inputParameters.cbegin(); it != picked.inputParameters.cend(); ++it)
        if (!it.value().isEmpty())
            typed.insert(it.key(), it.value());
    // For record(2) that is n0 2, t 3 and arp 1.5, without the empty nT field.
    QCOMPARE(calculationHistory->currentCalculation()->inputParameters, typed);
    // The tap does not move the record.
    QCOMPARE(numbers(calculationHistory->calculations()), (QList<int>{0, 1, 2, 3}));

    QCOMPARE(events.size(), 1);
    QCOMPARE(events.first().name, QStringLiteral("tapped_history_item"));
    QCOMPARE(events.first().parameters.value(QStringLiteral("latex_string")).toString(), picked._latexString);
    const QVariantMap parameters = events.first().parameters.value(QStringLiteral("calc_parameters")).toMap();
    // calc_parameters keeps all four fields, the empty one included.
    QCOMPARE(parameters.size(), picked.inputParameters.size());
    QCOMPARE(parameters.value(QStringLiteral("n0TextField")).toString(), QStringLiteral("2"));
}

void HistoryListModelTest::toolbarButtonsAndEditMode() {
    makeScreen(2);
    // A trailing button is set beforehand so the check below shows that prepareToolbar removes it.
    ScreenStack toolbar;
    toolbar.setTrailingButton(QStringLiteral("Clear"), QStringLiteral("toolbarRemoveButton"));
    screen->setToolbarController(&toolbar);
    screen->prepareToolbar();

    QCOMPARE(toolbar.title(), QStringLiteral("History"));
    QVERIFY(toolbar.trailingButtonTitle().isEmpty());
    const QVariantList items = toolbar.trailingItems();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0).toMap().value(QStringLiteral("identifier")).toString(),
             QString::fromLatin1(HistoryListModel::clearAllButtonIdentifier));
    QCOMPARE(items.at(1).toMap().value(QStringLiteral("identifier")).toString(),
             QString::fromLatin1(HistoryListModel::editButtonIdentifier));
    // Colours are compared as rgba values, so any colour string the item stores passes if it names
    // the same colour.
    QCOMPARE(QColor(items.at(0).toMap().value(QStringLiteral("tint")).toString()).rgba(),
             QColor::fromRgbF(0.1f, 0.1f, 0.1f).rgba());

    QVERIFY(!screen->isEditing());
    // Emitting the toolbar's signal with the edit identifier acts as a tap on that item; a second
    // tap turns edit mode off again.
    emit toolbar.trailingItemTriggered(QString::fromLatin1(HistoryListModel::editButtonIdentifier));
    QVERIFY(screen->isEditing());
    // The edit button shows that edit mode is on.
    QVERIFY(toolbar.trailingItems().at(1).toMap().value(QStringLiteral("checked")).toBool());
    emit toolbar.trailingItemTriggered(QString::fromLatin1(HistoryListModel::editButtonIdentifier));
    QVERIFY(!screen->isEditing());
    QVERIFY(!toolbar.trailingItems().at(1).toMap().value(QStringLiteral("checked")).toBool());

    egd::testing::expectAlerts();
    QSignalSpy presented(&AlertPresenter::shared(), &AlertPresenter::alertPresented);
    // The clear button only asks: the alert is dismissed unanswered and both rows stay.
    emit toolbar.trailingItemTriggered(QString::fromLatin1(HistoryListModel::clearAllButtonIdentifier));
    QCOMPARE(presented.size(), 1);
    presented.first().first().value<AlertController*>()->dismiss();
    QCOMPARE(screen->rowCount(), 2);
}

void HistoryListModelTest::followsChangesMadeElsewhere() {
    makeScreen(3);
    // From 0, 1, 2: deleting index 0 leaves 1, 2, and moving 0 to 1 gives 2, 1; the model follows
    // both changes made on the history.
    calculationHistory->deleteCalculation(0);
    calculationHistory->moveCalculation(0, 1);
    QCOMPARE(modelNumbers(*screen), (QList<int>{2, 1}));
    QVERIFY(screen->deleteRow(1));
    // A clear made on the history empties the model too, with the tester checking each signal.
    calculationHistory->clearCalculations();
    QCOMPARE(screen->rowCount(), 0);
}

// The screen tests' fixture: an alert the test did not declare fails it, since in the app it
// would wait for an answer nobody gives.
void HistoryListModelTest::undeclaredAlertFailsTheTest() {
    makeScreen(1);
    QSignalSpy presented(&AlertPresenter::shared(), &AlertPresenter::alertPresented);
    // The failure the fixture raises is marked as expected, and Continue lets the test go on so
    // the shown alert is still counted and dismissed.
    QEXPECT_FAIL("", "the clear confirmation is not declared", Continue);
    screen->confirmClearAll();
    QCOMPARE(presented.size(), 1);
    presented.first().first().value<AlertController*>()->dismiss();
}

void HistoryListModelTest::undoDelete_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("row");

    QTest::newRow("top row") << 4 << 0;
    QTest::newRow("middle row") << 4 << 2;
    QTest::newRow("last row") << 4 << 3;
    QTest::newRow("only row") << 1 << 0;
}

// A deleted row comes back at its place, in the model and in the store, once.
void HistoryListModelTest::undoDelete() {
    QFETCH(int, count);
    QFETCH(int, row);

    makeScreen(count);
    const QList<int> before = modelNumbers(*screen);
    QSignalSpy deleted(screen.get(), &HistoryListModel::rowDeleted);
    // Nothing has been deleted yet, so there is nothing to undo.
    QVERIFY(!screen->undoDelete());
    QVERIFY(screen->deleteRow(row));
    QCOMPARE(deleted.size(), 1);
    QVERIFY(screen->canUndoDelete());

    QVERIFY(screen->undoDelete());
    QCOMPARE(modelNumbers(*screen), before);
    QCOMPARE(storedNumbers(), before);
    // The returned record equals the original in every field, not only its summary.
    QCOMPARE(calculationHistory->calculations().at(row), record(before.at(row)));
    QVERIFY(!screen->canUndoDelete());
    QVERIFY(!screen->undoDelete());

    // Once the offer has gone, nothing comes back.
    QVERIFY(screen->deleteRow(row));
    // Dropping the kept row ends the offer, so the second deletion stays.
    screen->forgetDeleted();
    QVERIFY(!screen->undoDelete());
    QCOMPARE(screen->rowCount(), count - 1);
}

int main(int argc, char* argv[]) {
    return egd::testing::runScreenTest<HistoryListModelTest>(argc, argv, nullptr, nullptr,
                                                             egd::testing::Resources::None);
}

#include "HistoryListModelTest.moc"
