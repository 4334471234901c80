// The whole app, headless: open the side menu, go to the history, delete and reopen entries.
// With EGD_SCREENSHOT_DIR set, the menu and the history are also saved as pictures there.
#include "AppResources.h"
#include "AppStartup.h"
#include "AppTestSupport.h"
#include "AppWindow.h"
#include "CalculationHistory.h"
#include "KeyValueStore.h"
#include "Navigator.h"
#include "ScreenStack.h"
#include "UiModule.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>

using namespace egd;

namespace {

// A record with the given summary, N_0 text and mode; t is 4, arp 3 and nT empty for all three.
Calculation record(const QString& latex, const QString& n0, int mode) {
    Calculation calculation;
    calculation._latexString = latex;
    calculation.inputParameters = {{QStringLiteral("n0TextField"), n0},
                                   {QStringLiteral("nTTextField"), QString()},
                                   {QStringLiteral("tTextField"), QStringLiteral("4")},
                                   {QStringLiteral("arpTextField"), QStringLiteral("3")}};
    calculation.setupParameter = {{QStringLiteral("inputCalculationSelection"), mode},
                                  {QStringLiteral("appKey"), QStringLiteral("EGD")}};
    return calculation;
}

} // namespace

// A single test walks the whole flow in order; each step relies on the counts left by the one
// before.
class HistoryMenuEndToEndTest : public QObject {
    Q_OBJECT

private:
    // Set from appWindow.open() in the test; every lookup and tap goes through it.
    QQuickWindow* window = nullptr;

    // List rows have no object parent, so the search walks the item tree.
    QQuickItem* item(const QString& name) const {
        return egd::testing::findItem(window->contentItem(), name);
    }
    // Visible items only, popups (drawer, dialogs) included.
    QQuickItem* anywhere(const QString& name) const {
        return egd::testing::findItem(window->contentItem(), name, true);
    }
    // The alert box is a popup: an object of the window, destroyed once closed.
    bool alertOpen() const {
        // Searched under the window and under its content item, so either parent counts.
        return !window->findChildren<QObject*>(QStringLiteral("alertDialog")).isEmpty() ||
               !window->contentItem()->findChildren<QObject*>(QStringLiteral("alertDialog")).isEmpty();
    }
    // Refuses a missing or hidden item, so QVERIFY(tap(...)) fails instead of clicking; otherwise
    // clicks the item's centre, mapped into window coordinates.
    bool tap(QQuickItem* target) {
        if (!target || !target->isVisible())
            return false;
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        return true;
    }
    void screenshot(const QString& name) {
        // Without EGD_SCREENSHOT_DIR it returns at once, so normal runs skip the wait.
        const QString folder = qEnvironmentVariable("EGD_SCREENSHOT_DIR");
        if (folder.isEmpty())
            return;
        QTest::qWait(400); // let the drawer and dialogs finish their transitions
        QDir().mkpath(folder);
        const QString appearance = qEnvironmentVariable("EGD_APPEARANCE", QStringLiteral("light"));
        // Saved as name-appearance.png, e.g. history-light.png when EGD_APPEARANCE is not set.
        window->grabWindow().save(
            QDir(folder).filePath(name + QLatin1Char('-') + appearance + QStringLiteral(".png")));
    }

private slots:
    void menuHistoryDeleteAndReopen() {
        // Both flags are stored as true in the shared store before the window opens, so the start
        // sees them as done.
        KeyValueStore::shared().setValue(QStringLiteral("isOnboardingFinished"), true);
        KeyValueStore::shared().setValue(QStringLiteral("isDsgvoAccepted"), true);
        CalculationHistory& history = CalculationHistory::shared();
        // Cleared first so the list holds just these three plus the example the start adds.
        history.clearCalculations();
        history.addCalculation(
            record(QStringLiteral("N\\left(t\\right) = 250 \\cdot 1.03^{4}"), QStringLiteral("250"), 0),
            true);
        history.addCalculation(record(QStringLiteral("N_0 = \\frac{900}{1.03^{4}}"), QStringLiteral("7"), 1),
                               true);
        history.addCalculation(
            record(QStringLiteral("t = \\frac{\\ln 2}{\\ln 1.5}"), QStringLiteral("12"), 2), true);

        AppWindow appWindow;
        egd::testing::failOnQmlWarnings(appWindow.engine());
        window = appWindow.open();
        QVERIFY(window);
        // Waits until the window is shown, so taps reach real items.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const int records = history.count(); // the example joined at start
        QCOMPARE(records, 4);

        // Opened through the navigator rather than by a gesture; menuRow1 then leads to the
        // history screen.
        appWindow.navigator().setDrawerOpen(true);
        QTRY_VERIFY(anywhere(QStringLiteral("menuRow1")));
        screenshot(QStringLiteral("side-menu"));
        QVERIFY(tap(anywhere(QStringLiteral("menuRow1"))));

        QTRY_VERIFY(item(QStringLiteral("historyScreen")));
        QTRY_VERIFY(!appWindow.navigator().drawerOpen());
        QQuickItem* list = item(QStringLiteral("historyList"));
        // One list row per stored record, four here.
        QTRY_COMPARE(list->property("count").toInt(), records);
        // The calculate screen stays in the item tree, hidden under the history.
        QTRY_VERIFY(!item(QStringLiteral("calculateScreen"))->isVisible());
        QCOMPARE(appWindow.navigator().screenStack()->title(), QStringLiteral("History"));
        screenshot(QStringLiteral("history"));

        // The clear confirmation, cancelled.
        egd::testing::expectAlerts();
        QVERIFY(tap(item(QStringLiteral("historyClearAllButton"))));
        // alertAction1 is the second action, Cancel for the clear confirmation, so the history
        // keeps all four.
        QTRY_VERIFY(anywhere(QStringLiteral("alertAction1")));
        QVERIFY(alertOpen());
        screenshot(QStringLiteral("history-clear"));
        QVERIFY(tap(anywhere(QStringLiteral("alertAction1"))));
        QTRY_VERIFY(!alertOpen());
        QCOMPARE(history.count(), records);

        // Edit mode, then the first row's delete button; the edit button shows that it is on.
        QVERIFY(!item(QStringLiteral("historyEditButton"))->property("checked").toBool());
        // Edit mode brings the row delete buttons into view.
        QVERIFY(tap(item(QStringLiteral("historyEditButton"))));
        QTRY_VERIFY(anywhere(QStringLiteral("historyRowDelete")));
        QTRY_VERIFY(item(QStringLiteral("historyEditButton"))->property("checked").toBool());
        screenshot(QStringLiteral("history-edit"));

        // Dragging the top row by its handle below the last one.
        const QList<Calculation> before = history.calculations();
        // With edit mode on, the first handle found is taken; the checks below show it belongs to
        // the top row.
        QQuickItem* handle = anywhere(QStringLiteral("historyRowHandle"));
        QVERIFY(handle);
        QPoint at = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
        // 22 moves of 10 px, 220 px in all, drag the top row below the last of four.
        for (int step = 0; step < 22; ++step) {
            at.ry() += 10;
            QTest::mouseMove(window, at, 10);
        }
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at, 10);
        // QTRY until the history itself reports the move, with the former second record now first.
        QTRY_COMPARE(history.calculations().last()._latexString, before.first()._latexString);
        QCOMPARE(history.calculations().first()._latexString, before.at(1)._latexString);
        // Waits longer than a double-click interval, so the next tap is not paired with the
        // release into a double click.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        // The top row, whose delete button the next tap hits; undo must bring it back there.
        const QString deleted = history.calculations().first()._latexString;
        QVERIFY(tap(anywhere(QStringLiteral("historyRowDelete"))));
        QTRY_COMPARE(history.count(), records - 1);
        // The deletion can be taken back from the bar that follows it: the row returns in place.
        QTRY_VERIFY(item(QStringLiteral("historyUndoBar"))->isVisible());
        screenshot(QStringLiteral("history-undo"));
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        QVERIFY(tap(item(QStringLiteral("historyUndoButton"))));
        QTRY_COMPARE(history.count(), records);
        QCOMPARE(history.calculations().first()._latexString, deleted);
        QTRY_VERIFY(!item(QStringLiteral("historyUndoBar"))->isVisible());
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        // Deleted again for good before edit mode is turned off.
        QVERIFY(tap(anywhere(QStringLiteral("historyRowDelete"))));
        QTRY_COMPARE(history.count(), records - 1);
        QVERIFY(tap(item(QStringLiteral("historyEditButton"))));
        QTRY_VERIFY(!item(QStringLiteral("historyEditButton"))->property("checked").toBool());

        // The Delete key removes the current row.
        list->forceActiveFocus();
        list->setProperty("currentIndex", 0);
        QTest::keyClick(window, Qt::Key_Delete);
        // records-2 counts the two lasting deletions; the undone one is not among them.
        QTRY_COMPARE(history.count(), records - 2);

        // Swiping a row to the left uncovers its delete button.
        QTRY_COMPARE(list->property("count").toInt(), 2);
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        QQuickItem* swiped = anywhere(QStringLiteral("historyCell"));
        QVERIFY(swiped);
        // Starts 20 px inside the right edge and moves 16 × 12 = 192 px left in small steps.
        QPoint from = swiped->mapToScene(QPointF(swiped->width() - 20, swiped->height() / 2)).toPoint();
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 0; step < 16; ++step) {
            from.rx() -= 12;
            QTest::mouseMove(window, from, 10);
        }
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, from, 10);
        // The uncovered button is tapped after the double-click wait, and two rows become one.
        QTRY_VERIFY(anywhere(QStringLiteral("historySwipeDelete")));
        screenshot(QStringLiteral("history-swipe"));
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        QVERIFY(tap(anywhere(QStringLiteral("historySwipeDelete"))));
        // Only one row is left after the three deletions.
        QTRY_COMPARE(history.count(), records - 3);

        // Tapping the remaining row opens a new calculate screen with its inputs.
        QTRY_COMPARE(list->property("count").toInt(), 1);
        // Kept before the tap so its N_0 can be compared on the new screen.
        const Calculation remaining = history.calculations().first();
        // Once the removed rows have faded out, and not so soon after the last tap that the
        // two would make a double click.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        QQuickItem* cell = anywhere(QStringLiteral("historyCell"));
        QVERIFY(cell);
        // The last row has moved up to the top of the list.
        QCOMPARE(cell->parentItem()->y(), 0.0);
        QVERIFY(tap(cell));
        // The tap leaves the history: its screen is gone and a calculate screen shows the record's
        // N_0.
        QTRY_VERIFY(!item(QStringLiteral("historyScreen")));
        QTRY_VERIFY(item(QStringLiteral("calculateScreen")) &&
                    item(QStringLiteral("calculateScreen"))->isVisible());
        QTRY_COMPARE(item(QStringLiteral("n0TextField"))->property("text").toString(),
                     remaining.inputParameters.value(QStringLiteral("n0TextField")));
        // The selected record has been taken over by the new screen, and the tap removes no row.
        QVERIFY(!history.currentSelectedCalculation());
        QCOMPARE(history.count(), 1);
    }
};

int main(int argc, char* argv[]) {
    return egd::testing::runScreenTest<HistoryMenuEndToEndTest>(argc, argv, "egd-test", "history-menu");
}

#include "HistoryMenuEndToEndTest.moc"
