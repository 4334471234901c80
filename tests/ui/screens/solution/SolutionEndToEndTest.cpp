// The whole app, headless: a solution on page 1 is shared through the real window, so the
// loading overlay, the quality alert above it and the save dialog meet as the user sees them.
// With EGD_SCREENSHOT_DIR set, it leaves screenshots of the page and of the alert there.
#include "AppResources.h"
#include "AppStartup.h"
#include "AppTestSupport.h"
#include "AppWindow.h"
#include "KeyValueStore.h"
#include "Navigator.h"
#include "OverlayController.h"
#include "PageContainer.h"
#include "ScreenStack.h"
#include "SolutionController.h"
#include "UiModule.h"
#include "solver/Solve.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace egd;

class SolutionEndToEndTest : public QObject {
    Q_OBJECT

    QQuickWindow* m_window = nullptr;

    QQuickItem* item(const QString& name) const {
        return egd::testing::findItem(m_window->contentItem(), name);
    }

    // Does nothing unless EGD_SCREENSHOT_DIR is set and non-empty; the file name is joined to that
    // folder with a '/', so the folder must already exist for the save to land anywhere.
    void screenshot(const char* name) const {
        if (const QByteArray folder = qgetenv("EGD_SCREENSHOT_DIR"); !folder.isEmpty())
            m_window->grabWindow().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') +
                                        QLatin1String(name));
    }

private slots:
    void shareFromTheSolutionPage() {
        // Both flags are written to the shared store before AppWindow is constructed, so whatever
        // the start-up reads from the store already sees them.
        KeyValueStore::shared().setValue(QStringLiteral("isOnboardingFinished"), true);
        KeyValueStore::shared().setValue(QStringLiteral("isDsgvoAccepted"), true);
        AppWindow appWindow;
        // Any QML warning from the real window's engine fails the test, so binding or layout
        // errors in the full app surface here and not only in the screen test.
        egd::testing::failOnQmlWarnings(appWindow.engine());
        // open() may hand back null; the QVERIFY below stops the test before item() or
        // screenshot() dereference m_window.
        m_window = appWindow.open();
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));

        QVERIFY(appWindow.navigator().screenStack());
        PageContainer* tabs = appWindow.navigator().screenStack()->pageContainer();
        QVERIFY(tabs);
        SolutionController* solution = tabs->solutionController();
        // Percentage mode with p = 5, N0 = 1000 and t = 4, and N(t) left as nullopt, so the solver
        // is asked for the missing N(t).
        const CalculationOutcome outcome = solve(CalculationRequest{GrowthMode::percentage,
                                                                    {{{"5", "arpTextField"},
                                                                      {"1000", "n0TextField"},
                                                                      {std::nullopt, "nTTextField"},
                                                                      {"4", "tTextField"}}},
                                                                    nullptr});
        // The two dereferences below rely on a successful outcome carrying both solution and chart
        // steps.
        QVERIFY(outcome.succeeded());
        solution->setSolutionSteps(*outcome.solutionSteps);
        solution->setChartSteps(*outcome.chartSteps);
        solution->setManualImageName(QStringLiteral("egd_info"));
        tabs->select(1);
        QTRY_VERIFY(item(QStringLiteral("solutionPage")));
        QTRY_VERIFY(item(QStringLiteral("solutionPage"))->isVisible());
        // More than one row means the steps reached the page's list, not just an empty or single
        // row.
        QTRY_VERIFY(item(QStringLiteral("solutionList"))->property("count").toInt() > 1);
        QTest::qWait(600); // past the chart's display step
        screenshot("app-solution.png");

        QQuickItem* share = item(QStringLiteral("shareButton"));
        QVERIFY(share && share->isVisible());
        // Both spies are attached before the click, so the overlay's appearance and its
        // disappearance are each counted.
        QSignalSpy overlay(&OverlayController::shared(), &OverlayController::loadingOverlayVisibleChanged);
        QSignalSpy sheet(solution, &SolutionController::shareSheetRequested);
        // Waiting for a laid-out width keeps the centre computed next inside the button; at width
        // 0 the click would land on its edge.
        QTRY_VERIFY(share->width() > 0);
        // mapToScene gives window coordinates, which mouseClick on the window expects.
        const QPointF centre = share->mapToScene(QPointF(share->width() / 2, share->height() / 2));
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());

        // The overlay comes and goes while the alert stays; the image waits for OK.
        QQuickItem* page = item(QStringLiteral("solutionPage"));
        // The alert is looked up among the page's QObject children, not through the visual-item
        // search that item() uses.
        QObject* alert = page->findChild<QObject*>(QStringLiteral("sharingImageQualityAlert"));
        QVERIFY(alert);
        QTRY_VERIFY(alert->property("opened").toBool());
        // Two change signals mean the overlay was shown once and hidden again.
        QTRY_COMPARE(overlay.count(), 2);
        QVERIFY(!OverlayController::shared().loadingOverlayVisible());
        // The share image is already built while the alert is open, yet no share sheet is
        // requested until the alert is answered.
        QVERIFY(!solution->shareImage().isNull());
        QCOMPARE(sheet.count(), 0);
        screenshot("app-share-alert.png");
        // Enter answers it as OK does (the click is the solution screen test's).
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_COMPARE(sheet.count(), 1);
        QObject* save = page->findChild<QObject*>(QStringLiteral("shareSaveDialog"));
        QVERIFY(save);
        QTRY_VERIFY(save->property("visible").toBool());
        // The save dialog is closed through its visible property, not its buttons.
        save->setProperty("visible", false);
    }
};

int main(int argc, char* argv[]) {
    // Hands the class to the shared screen-test runner, with the two strings passed as they stand.
    return egd::testing::runScreenTest<SolutionEndToEndTest>(argc, argv, "egd", "egd-app-test");
}

#include "SolutionEndToEndTest.moc"
