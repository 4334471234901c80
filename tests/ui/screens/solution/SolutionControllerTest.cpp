// The solution screen's rules through its controller and table model: the section layout, the
// step row heights, the title marker, clearing, the tab state and the share flow.
#include "SolutionController.h"
#include "AppTestSupport.h"
#include "NotificationCenter.h"
#include "OverlayController.h"
#include "PageContainer.h"
#include "Palette.h"
#include "SolutionListModel.h"
#include "SolutionPrinting.h"
#include "StepRowMetrics.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace egd;

namespace {

// Step i gets the title "Step i" and the formula "x = \frac{i}{2}", so count 2 gives "x =
// \frac{1}{2}" and "x = \frac{2}{2}". The clipboard tests rely on these exact strings.
std::vector<SolutionStep> someSteps(int count) {
    std::vector<SolutionStep> steps;
    for (int i = 0; i < count; ++i)
        steps.push_back({"Step " + std::to_string(i + 1), "x = \\frac{" + std::to_string(i + 1) + "}{2}"});
    return steps;
}

// Each chart gets its own curve with the same three points, so charts never share data.
std::vector<ChartStep> someCharts(int count) {
    std::vector<ChartStep> charts;
    for (int i = 0; i < count; ++i) {
        auto curve = std::make_shared<CommonSplineChartData>();
        curve->chartTitle = "Growth";
        curve->dataSet = {{0, 1}, {1, 2}, {2, 4}};
        charts.push_back({curve});
    }
    return charts;
}

// The kinds of the model's rows, joined: "step,step,chart". A kind is a RowKind, which reads as
// its name.
QString rowKinds(const SolutionListModel& model) {
    QStringList kinds;
    for (int i = 0; i < model.rowCount(); ++i)
        kinds << model.data(model.index(i), SolutionListModel::KindRole).toString().toLower();
    return kinds.join(QLatin1Char(','));
}

} // namespace

class SolutionControllerTest : public QObject {
    Q_OBJECT

private slots:
    // Test mode moves the standard writable locations, so save-dialog defaults stay off the user's
    // own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void sectionLayout_data() {
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("charts");
        QTest::addColumn<bool>("videos");
        QTest::addColumn<int>("sections");
        QTest::addColumn<QString>("rows"); // the flat list the screen shows

        // An empty screen still has one section; videos without any steps or charts add no row.
        QTest::newRow("empty") << 0 << 0 << false << 1 << "";
        QTest::newRow("videos alone stay hidden") << 0 << 0 << true << 1 << "";
        // A chart alone fills a second section.
        QTest::newRow("chart without steps") << 0 << 1 << false << 2 << "chart";
        // The last section is the video section whenever videos are known, even without steps;
        // the chart then has no section of its own.
        QTest::newRow("chart and videos without steps") << 0 << 1 << true << 2 << "video";
        QTest::newRow("steps only") << 2 << 0 << false << 1 << "step,step";
        QTest::newRow("steps and chart") << 2 << 1 << false << 2 << "step,step,chart";
        // Videos take the chart's place as section 1 when there are no charts.
        QTest::newRow("steps and videos take section 1") << 2 << 0 << true << 2 << "step,step,video";
        QTest::newRow("steps, chart, videos") << 2 << 1 << true << 3 << "step,step,chart,video";
        // Chart rows share one section: one step, two charts and videos still make 3 sections.
        QTest::newRow("two chart rows") << 1 << 2 << true << 3 << "step,chart,chart,video";
    }

    void sectionLayout() {
        QFETCH(int, steps);
        QFETCH(int, charts);
        QFETCH(bool, videos);
        QFETCH(int, sections);
        QFETCH(QString, rows);

        // The static count must agree with a model filled with the same kinds of content.
        QCOMPARE(SolutionListModel::numberOfSections(steps, charts, videos), sections);
        SolutionListModel model;
        model.setContents(someSteps(steps), someCharts(charts),
                          videos ? QStringList{QStringLiteral("https://example.invalid/v")} : QStringList{});
        QCOMPARE(model.sectionCount(), sections);
        QCOMPARE(rowKinds(model), rows);
        // Steps are numbered from 1 in their section.
        if (steps > 1)
            QCOMPARE(model.data(model.index(1), SolutionListModel::StepNumberRole).toInt(), 2);
    }

    void stepRowHeight_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("latex");
        QTest::addColumn<int>("height");

        // The bare row is 54. A title adds 42 (96) and a fraction adds 30 (126 against 96).
        QTest::newRow("one line under a title") << "Result"
                                                << "x = 2" << 96;
        QTest::newRow("one fraction under a title") << "Result"
                                                    << "x = \\frac{1}{2}" << 126;
        QTest::newRow("no formula, no title") << ""
                                              << "" << 54;
        QTest::newRow("no formula, title") << "Result"
                                           << "" << 96;
        QTest::newRow("one line, no title") << ""
                                            << "x = 2" << 54;
        // A line break adds 44 to the bare 54 (98); a second break adds only 20 more (118).
        QTest::newRow("line break") << ""
                                    << "a \\\\ b" << 98;
        QTest::newRow("two line breaks") << ""
                                         << "a \\\\ b \\\\ c" << 118;
        QTest::newRow("power without fraction") << "T"
                                                << "2^{3}" << 106;
        QTest::newRow("power with fraction") << "T"
                                             << "\\frac{2^{3}}{5}" << 141;
        QTest::newRow("braced fraction") << "T"
                                         << "2{\\frac{1}{2}}" << 136;
        QTest::newRow("root and index") << "T"
                                        << "\\sqrt{2} = a_{1}" << 111;
        // The sum is 156.
        QTest::newRow("bracket to a power over a fraction")
            << "T"
            << "\\left(\\frac{1}{2}\\right)^{3}" << 20 + 20 + 56 + 30 + 15 + 10 + 5;
        QTest::newRow("bracket without fraction") << "T"
                                                  << "\\left(2\\right)" << 101;
        QTest::newRow("sum") << "T"
                             << "\\sum x" << 116;
        QTest::newRow("product without fraction") << "T"
                                                  << "\\prod x" << 116;
        // With \prod the fraction adds nothing: 126 against 116 is smaller than \frac's own
        // addition.
        QTest::newRow("product with fraction") << "T"
                                               << "\\prod \\frac{1}{x}" << 126;
        QTest::newRow("binomial without fraction") << "T"
                                                   << "\\binom{4}{2}" << 126;
        // A binomial followed by a fraction gives the same 126 as the binomial alone.
        QTest::newRow("binomial with fraction") << "T"
                                                << "\\binom{4}{2}\\frac{1}{2}" << 126;
    }

    void stepRowHeight() {
        QFETCH(QString, title);
        QFETCH(QString, latex);
        QFETCH(int, height);
        // The static metric, the controller and the model's height role must all give the same
        // height for one row.
        QCOMPARE(StepRowMetrics::stepRowHeight({title.toStdString(), latex.toStdString()}), height);

        SolutionController screen;
        screen.setSolutionSteps({{title.toStdString(), latex.toStdString()}});
        QCOMPARE(screen.stepRowHeight(0), height);
        QCOMPARE(screen.tableModel()
                     ->data(screen.tableModel()->index(0), SolutionListModel::RowHeightRole)
                     .toInt(),
                 height);
    }

    void showTitle_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("bold");

        // Only a title ending in "#bold" is bold, and then every marker is removed. "a#bold
        // b#bold" becomes "a b"; a marker only in the middle is kept and the title stays plain.
        QTest::newRow("bold marker") << "Result#bold"
                                     << "Result" << true;
        QTest::newRow("plain") << "Your Input"
                               << "Your Input" << false;
        QTest::newRow("marker inside only") << "a#bold b"
                                            << "a#bold b" << false;
        QTest::newRow("every marker removed") << "a#bold b#bold"
                                              << "a b" << true;
        QTest::newRow("marker alone") << "#bold"
                                      << "" << true;
        QTest::newRow("empty") << ""
                               << "" << false;
    }

    void showTitle() {
        QFETCH(QString, title);
        QFETCH(QString, shown);
        QFETCH(bool, bold);
        const StepRowMetrics::Title result = StepRowMetrics::showTitle(title);
        QCOMPARE(result.text, shown);
        QCOMPARE(result.bold, bold);
    }

    // The clipboard: the result as plain text, one step's LaTeX by its position, every step as
    // one align* block; nothing without a solution, and nothing after Clear.
    void copiesToTheClipboard() {
        PageContainer tabs;
        // The container owns the controller; the screen is used through a reference.
        SolutionController& screen = *tabs.solutionController();
        QClipboard* clipboard = QGuiApplication::clipboard();
        // The clipboard is seeded so failed copies can be shown to leave it unchanged.
        clipboard->setText(QStringLiteral("before"));
        QVERIFY(!screen.copyResult());
        QVERIFY(!screen.copyAllSteps());
        QVERIFY(!screen.copyStep(0));
        QCOMPARE(clipboard->text(), QStringLiteral("before"));

        screen.setSolutionSteps(someSteps(3));
        // The result line is built from the name and the stored text, not from the double.
        screen.setSolvedQuantity(SolvedQuantity{"t", 4.583411356, "4.583411356"});
        QCOMPARE(screen.resultText(), QStringLiteral("t = 4.583411356"));
        QVERIFY(screen.copyResult());
        QCOMPARE(clipboard->text(), QStringLiteral("t = 4.583411356"));
        QVERIFY(screen.copyStep(1));
        QCOMPARE(clipboard->text(), QStringLiteral("x = \\frac{2}{2}"));
        // Only indices 0 to 2 exist for three steps, so index 3 fails without touching the
        // clipboard.
        QVERIFY(!screen.copyStep(3));
        QVERIFY(screen.copyAllSteps());
        // Every step becomes one align* line: the first "=" turns into "&=", followed by "&&
        // \text{n. title}".
        QVERIFY(clipboard->text().startsWith(
            QStringLiteral("\\begin{align*}\nx &= \\frac{1}{2} && \\text{1. Step 1}")));

        screen.clearSolution();
        QVERIFY(screen.resultText().isEmpty());
        QVERIFY(!screen.copyResult());
    }

    void tabFollowsTheSolution() {
        PageContainer tabs;
        SolutionController& screen = *tabs.solutionController();
        // Tab 1 is the result tab; before any solution it is disabled and drawn in the disabled
        // colour.
        QCOMPARE(tabs.tabTitles().at(1), QStringLiteral("Result"));
        QCOMPARE(tabs.tabEnabled().at(1).toBool(), false);
        QCOMPARE(tabs.tabTitleColor(1), Palette::shared().onBrandTextDisabled());

        screen.setSolutionSteps(someSteps(3));
        screen.setChartSteps(someCharts(1));
        screen.setManualImageName(QStringLiteral("egd_info"));
        QCOMPARE(tabs.tabEnabled().at(1).toBool(), true);
        QCOMPARE(tabs.tabTitleColor(1), Palette::shared().onBrandText());
        QVERIFY(screen.manualButtonVisible());
        // Steps and a chart with no videos make two sections.
        QCOMPARE(screen.tableModel()->sectionCount(), 2);
    }

    void clear_data() {
        QTest::addColumn<bool>("byNotification");
        QTest::newRow("clear operation") << false;
        QTest::newRow("notification") << true;
    }

    void clear() {
        QFETCH(bool, byNotification);
        PageContainer tabs;
        SolutionController& screen = *tabs.solutionController();
        screen.setSolutionSteps(someSteps(4));
        screen.setChartSteps(someCharts(1));
        screen.setManualImageName(QStringLiteral("egd_info"));

        // A posted clear notification must leave the same state as a direct clearSolution call.
        if (byNotification)
            NotificationCenter::shared().post(QStringLiteral("ClearCurrentCalculationNotification"));
        else
            screen.clearSolution();

        QVERIFY(!screen.hasSolution());
        QVERIFY(screen.chartSteps().empty());
        QVERIFY(!screen.manualButtonVisible());
        // After clearing, the model matches the empty layout: one section, no rows.
        QCOMPARE(screen.tableModel()->sectionCount(), 1);
        QCOMPARE(screen.tableModel()->rowCount(), 0);
        QCOMPARE(tabs.tabEnabled().at(1).toBool(), false);
        QCOMPARE(tabs.tabTitleColor(1), Palette::shared().onBrandTextDisabled());
    }

    void shareWithoutStepsDoesNothing() {
        SolutionController screen;
        QSignalSpy alerts(&screen, &SolutionController::shareAlertRequested);
        QSignalSpy overlay(&OverlayController::shared(), &OverlayController::loadingOverlayVisibleChanged);
        screen.shareSolution();
        // Lets queued overlay changes arrive before the counts are checked.
        QCoreApplication::processEvents();
        QCOMPARE(alerts.count(), 0);
        QCOMPARE(overlay.count(), 0);
        QVERIFY(!screen.isSharing());
    }

    // The image is offered when both the image is drawn and the alert is closed, in either order.
    void shareWaitsForImageAndAlert_data() {
        QTest::addColumn<bool>("alertClosedFirst");
        QTest::newRow("alert closed while drawing") << true;
        QTest::newRow("alert stays open past the drawing") << false;
    }

    void shareWaitsForImageAndAlert() {
        QFETCH(bool, alertClosedFirst);
        SolutionController screen;
        screen.setSolutionSteps(someSteps(3));
        screen.setChartSteps(someCharts(1));
        QSignalSpy alerts(&screen, &SolutionController::shareAlertRequested);
        QSignalSpy sheets(&screen, &SolutionController::shareSheetRequested);

        screen.shareSolution();
        // The first tap asks for the quality alert at once; its first argument is the title key.
        QCOMPARE(alerts.count(), 1);
        QCOMPARE(alerts.at(0).at(0).toString(), QStringLiteral("sharingImageQualityTitle"));
        // While a share runs, another tap emits no second alert.
        screen.shareSolution(); // a second tap while it runs starts nothing new
        QCOMPARE(alerts.count(), 1);

        if (alertClosedFirst)
            screen.shareAlertDismissed();
        // The drawing finishes on its own time, so the image is polled.
        QTRY_VERIFY(!screen.shareImage().isNull());
        QTRY_VERIFY(!OverlayController::shared().loadingOverlayVisible());
        // The sheet is offered only after the alert closes, even if the image is already drawn.
        if (!alertClosedFirst) {
            QCOMPARE(sheets.count(), 0);
            screen.shareAlertDismissed();
        }
        QCOMPARE(sheets.count(), 1);
        QVERIFY(!screen.isSharing());
        // The drawn image is also copied to the clipboard.
        QCOMPARE(QGuiApplication::clipboard()->image().size(), screen.shareImage().size());
    }

    void saveShareImage() {
        SolutionController screen;
        QTemporaryDir folder;
        // Saving fails when no image has been drawn yet.
        QVERIFY(!screen.saveShareImage(QUrl::fromLocalFile(folder.filePath(QStringLiteral("none.png")))));

        screen.setSolutionSteps(someSteps(2));
        screen.shareSolution();
        screen.shareAlertDismissed();
        QTRY_VERIFY(!screen.shareImage().isNull());

        // The ending is added when the name has none.
        QVERIFY(screen.saveShareImage(QUrl::fromLocalFile(folder.filePath(QStringLiteral("solution")))));
        // The saved file decodes to an image of the drawn size.
        const QImage saved(folder.filePath(QStringLiteral("solution.png")));
        QCOMPARE(saved.size(), screen.shareImage().size());
        // A missing folder makes the save fail; no folders are created.
        QVERIFY(!screen.saveShareImage(
            QUrl::fromLocalFile(folder.filePath(QStringLiteral("missing/dir/x.png")))));
    }

    // The save dialog is offered a PDF name; the file is written whole or not at all.
    void savePdf() {
        SolutionController screen;
        QSignalSpy dialogs(&screen, &SolutionController::pdfSaveRequested);
        QTemporaryDir folder;
        screen.exportPdf();
        // With no steps, export offers no dialog.
        QCOMPARE(dialogs.count(), 0);
        // A save without steps fails and leaves no file behind.
        QVERIFY(!screen.savePdf(QUrl::fromLocalFile(folder.filePath(QStringLiteral("none.pdf")))));
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("none.pdf"))));

        screen.setSolutionSteps(someSteps(2));
        screen.exportPdf();
        QCOMPARE(dialogs.count(), 1);
        // The second signal argument is the suggested target, which always ends in ".pdf".
        QVERIFY(dialogs.at(0).at(1).toUrl().toLocalFile().endsWith(QLatin1String(".pdf")));

        // The ending is added when the name has none.
        QVERIFY(screen.savePdf(QUrl::fromLocalFile(folder.filePath(QStringLiteral("solution")))));
        QFile saved(folder.filePath(QStringLiteral("solution.pdf")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // A PDF file starts with "%PDF-", so the first five bytes are enough to check the format.
        QCOMPARE(saved.read(5), QByteArray("%PDF-"));

        const QString missing = folder.filePath(QStringLiteral("missing/dir/x.pdf"));
        QVERIFY(!screen.savePdf(QUrl::fromLocalFile(missing)));
        QVERIFY(!QFile::exists(missing));
    }

    // The next save dialog, PDF or picture, starts in the folder of the file saved last while
    // that folder exists, and offers a plain name.
    void saveDialogsRememberTheFolder() {
        SolutionController screen;
        screen.setSolutionSteps(someSteps(2));
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("papers")));
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("pictures")));
        QSignalSpy pdfDialogs(&screen, &SolutionController::pdfSaveRequested);
        QSignalSpy sheets(&screen, &SolutionController::shareSheetRequested);
        // Reads the suggested path from the second argument of the latest emission.
        const auto offered = [](const QSignalSpy& spy) { return spy.last().at(1).toUrl().toLocalFile(); };

        QVERIFY(screen.savePdf(QUrl::fromLocalFile(folder.filePath(QStringLiteral("papers/a.pdf")))));
        screen.exportPdf();
        // After a PDF is saved to papers, the next PDF dialog suggests papers/solution.pdf.
        QCOMPARE(offered(pdfDialogs), folder.filePath(QStringLiteral("papers/solution.pdf")));
        screen.shareSolution();
        screen.shareAlertDismissed();
        QTRY_COMPARE(sheets.count(), 1);
        // The picture share sheet uses the same remembered folder.
        QCOMPARE(offered(sheets), folder.filePath(QStringLiteral("papers/solution.png")));

        QVERIFY(
            screen.saveShareImage(QUrl::fromLocalFile(folder.filePath(QStringLiteral("pictures/b.png")))));
        screen.exportPdf();
        QCOMPARE(offered(pdfDialogs), folder.filePath(QStringLiteral("pictures/solution.pdf")));

        // Once the remembered folder is deleted, the suggestion falls back to a folder outside the
        // temporary one that does exist.
        QVERIFY(QDir(folder.filePath(QStringLiteral("pictures"))).removeRecursively());
        screen.exportPdf();
        QVERIFY(!offered(pdfDialogs).startsWith(folder.path()));
        QVERIFY(QFileInfo(offered(pdfDialogs)).dir().exists());
    }

    // The print job's name, which the print dialog also offers for printing to a file.
    void fileNameFromTitle_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        // A refused character becomes " - ", and a run of them counts as one.
        QTest::newRow("colon") << "Exponential growth and decay: solution"
                               << "Exponential growth and decay - solution";
        QTest::newRow("slashes") << "a/b\\c"
                                 << "a - b - c";
        QTest::newRow("run of refused characters") << "Growth :?* decay"
                                                   << "Growth - decay";
        // Separators that would land at either end are dropped rather than replaced.
        QTest::newRow("at the ends") << ": solution?"
                                     << "solution";
        // An en dash and umlauts are allowed and pass through unchanged.
        QTest::newRow("nothing to change") << QString::fromUtf8("Exponentielles Wachstum – Lösung")
                                           << QString::fromUtf8("Exponentielles Wachstum – Lösung");
    }

    void fileNameFromTitle() {
        QFETCH(QString, title);
        QFETCH(QString, name);
        QCOMPARE(SolutionPrinting::fileNameFromTitle(title), name);
    }

    // A screen stack replaced while the image is drawn must not leave the overlay up.
    void destroyedWhileSharingHidesOverlay() {
        auto screen = std::make_unique<SolutionController>();
        screen->setSolutionSteps(someSteps(1));
        screen->shareSolution();
        // Only the overlay's queued call runs; the drawing is still pending when the screen goes.
        QCoreApplication::sendPostedEvents(&OverlayController::shared(), QEvent::MetaCall);
        QVERIFY(OverlayController::shared().loadingOverlayVisible());
        // Destroying the screen while the drawing is still pending must still hide the overlay.
        screen.reset();
        QTRY_VERIFY(!OverlayController::shared().loadingOverlayVisible());
    }
};

int main(int argc, char* argv[]) {
    return egd::testing::runScreenTest<SolutionControllerTest>(argc, argv, nullptr, nullptr,
                                                               egd::testing::Resources::None);
}

#include "SolutionControllerTest.moc"
