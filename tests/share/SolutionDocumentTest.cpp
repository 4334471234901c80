// The printed solution: the PDF carries every step title and the result as text and the chart
// as vectors, a long solution breaks into pages between rows, the paper follows the region, and
// `egd solve --pdf` writes the same document in the chosen language.
#include "SolutionDocument.h"
#include "AppTestSupport.h"
#include "SolutionClipboard.h"
#include "SolvedProblem.h"
#include "StepRowMetrics.h"
#include "StepRowPainter.h"
#include "qt/MathRenderer.h"
#include "text/StringTables.h"

#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace egd;

namespace {

// Solves through the shared test helper with the string catalogue of the given language, so step
// titles and the result come out in that language. The calls below pass nullptr for whichever of
// nt and t is not given.
CalculationOutcome solved(const char* growth, const char* n0, const char* nt, const char* t, int mode,
                          const std::string& language = "en") {
    return testing::solvedProblem(growth, n0, nt, t, mode, StringTables::catalogue(language));
}

// The result line is built by SolutionClipboard::resultText, the same function the checks use, so
// the PDF's result can be compared with that exact string.
SolutionDocument documentOf(const CalculationOutcome& outcome) {
    return SolutionDocument(*outcome.solutionSteps, *outcome.chartSteps,
                            SolutionClipboard::resultText(*outcome.solved));
}

// A poppler tool's standard output; fails the test when the tool is missing or fails.
QString runTool(const QString& tool, const QStringList& arguments) {
    // findExecutable gives an empty string when the tool is not on the path. The process is still
    // started with it, but the check below then returns the failure marker.
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        qWarning("%s is missing (poppler-utils)", qPrintable(tool));
    QProcess process;
    process.start(program, arguments);
    // Any failure gives a text such as "<pdftotext failed>". It holds no step title or result, so
    // the checks that follow fail and show that text in their message. The wait is bounded at 60
    // seconds.
    if (program.isEmpty() || !process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed>").arg(tool);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Words separated by single spaces, so that a title wrapped onto two lines still matches.
QString words(const QString& text) {
    // simplified() trims both ends and turns each run of whitespace, newlines included, into one
    // space: "Growth\n   factor" becomes "Growth factor".
    return text.simplified();
}

QString pdfText(const QString& path) {
    // The "-" output argument makes pdftotext write to standard output, which runTool captures.
    // UTF-8 keeps the German run's umlauts intact for comparison.
    return words(runTool(QStringLiteral("pdftotext"),
                         {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")}));
}

// Each title is passed through showTitle and normalised first, so it is compared against what a
// row prints. Titles that show as empty are skipped, since there is nothing to find.
void verifyStepTitlesAndResultIn(const QString& text, const CalculationOutcome& outcome) {
    for (const SolutionStep& step : *outcome.solutionSteps) {
        const QString title = words(StepRowMetrics::showTitle(QString::fromStdString(step.title)).text);
        if (!title.isEmpty())
            QVERIFY2(text.contains(title), qPrintable(QStringLiteral("no step title \"%1\"").arg(title)));
    }
    // The result string is compared without normalising, so it must come out of extraction on one
    // line.
    const QString result = SolutionClipboard::resultText(*outcome.solved);
    QVERIFY2(text.contains(result), qPrintable(QStringLiteral("no result \"%1\" in: %2").arg(result, text)));
}

} // namespace

class SolutionDocumentTest : public QObject {
    Q_OBJECT

private slots:
    // Every test draws formulas, so without the math font the whole case is skipped rather than
    // failing on missing glyphs.
    void initTestCase() {
        if (!MathRenderer::shared().isValid())
            QSKIP("the math font could not be loaded");
    }

    void pdfCarriesTheSolutionAsTextAndTheChartAsVectors() {
        const CalculationOutcome outcome = solved("1.2", "1000", nullptr, "5", 0);
        QVERIFY(outcome.succeeded());
        const SolutionDocument document = documentOf(outcome);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("solution.pdf"));
        QString error;
        // The German locale maps to A4 in the paper table below, which is why pdfinfo must report
        // "(A4)" further down.
        QVERIFY2(document.writePdf(path, QLocale(QLocale::German, QLocale::Germany), &error),
                 qPrintable(error));

        const QString text = pdfText(path);
        verifyStepTitlesAndResultIn(text, outcome);
        QVERIFY(text.contains(document.texts().title));
        // The formulas' numbers too: N0 appears nowhere else (the chart writes 1,000).
        QVERIFY(text.contains(QStringLiteral(" 1000 ")));

        // The title must also be the document's Title metadata. escape() makes punctuation in the
        // title match literally, and " +" allows the padding pdfinfo puts after the label.
        const QString info = runTool(QStringLiteral("pdfinfo"), {path});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title: +") +
                                                  QRegularExpression::escape(document.texts().title))),
                 qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
        // The chart is paths and text: the file holds no picture at all.
        const QStringList images = runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path})
                                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(images.size(), 2); // the two header lines of the list
    }

    void longSolutionBreaksBetweenRows() {
        // The rows of this solution are repeated four times, so they cannot fit on one page and
        // the layout must break.
        const CalculationOutcome outcome = solved("3/4", "5000", "120", nullptr, 0);
        QVERIFY(outcome.succeeded());
        std::vector<SolutionStep> steps;
        for (int copy = 0; copy < 4; ++copy)
            steps.insert(steps.end(), outcome.solutionSteps->begin(), outcome.solutionSteps->end());
        // Wider than any page: drawn smaller, never past the edge.
        std::string wide = "x = ";
        // Sixty fractions on one line make a formula wider than any page. The check further down
        // proves the painter scales it to fit.
        for (int i = 0; i < 60; ++i)
            wide += "\\frac{12345}{678} \\cdot ";
        steps.push_back({"A very wide formula", wide + "1"});
        const SolutionDocument document(steps, *outcome.chartSteps,
                                        SolutionClipboard::resultText(*outcome.solved));

        // Rebuilds the printable area of an A4 portrait page with the document's margin on every
        // side, in points, so the layout can be checked without a printer.
        const QSizeF printable =
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                        QMarginsF(1, 1, 1, 1) * SolutionDocument::marginPoints, QPageLayout::Point)
                .paintRect(QPageLayout::Point)
                .size();
        const auto blocks = document.layout(printable);
        // There is one block per step row and one per chart step, plus the heading and the result.
        // A lost or doubled block changes this count.
        QCOMPARE(blocks.size(), steps.size() + outcome.chartSteps->size() + 2); // heading and result
        // Pages count from zero, so a last block on page 1 or later proves at least one break
        // happened.
        QVERIFY(blocks.back().page >= 1);
        const QRectF page(QPointF(0, 0), printable);
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            // Each block must lie inside the page, with 0.01 points of slack for rounding. Blocks
            // on the same page must not overlap: each top is at or below the previous bottom.
            QVERIFY2(page.adjusted(-0.01, -0.01, 0.01, 0.01).contains(blocks[i].rect),
                     qPrintable(QStringLiteral("block %1 crosses its page").arg(i)));
            if (i > 0 && blocks[i].page == blocks[i - 1].page)
                QVERIFY(blocks[i].rect.top() >= blocks[i - 1].rect.bottom() - 0.01);
        }
        // Converts the printable width from points to the painter's units. The wide formula must
        // then fit within that width less the inset where formulas start.
        const qreal unitWidth = printable.width() / SolutionDocument::pointsPerUnit;
        QVERIFY(StepRowPainter(ShareImageStyle::standard(false), unitWidth, StepRowPainter::Target::page)
                    .formulaSize(steps.back())
                    .width() < unitWidth - StepRowMetrics::formulaLeftInset);

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("long.pdf"));
        QVERIFY(document.writePdf(path, QLocale(QLocale::English, QLocale::UnitedKingdom)));
        const QString info = runTool(QStringLiteral("pdfinfo"), {path});
        QVERIFY2(
            info.contains(QRegularExpression(QStringLiteral("Pages: +%1\\b").arg(blocks.back().page + 1))),
            qPrintable(info));
        QVERIFY(pdfText(path).contains(QStringLiteral("A very wide formula")));
    }

    // The printer takes the document in its own page layout (here Letter, as a user may pick it).
    void printerGetsTheWholeDocument() {
        // The printer is set to Letter. Finding "(letter)" in pdfinfo shows print() keeps the
        // printer's page size.
        const CalculationOutcome outcome = solved("1.05", "200", nullptr, "10", 0);
        const SolutionDocument document = documentOf(outcome);
        QTemporaryDir folder;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("printed.pdf")));
        printer.setPageSize(QPageSize(QPageSize::Letter));
        QVERIFY(document.print(printer));
        verifyStepTitlesAndResultIn(pdfText(printer.outputFileName()), outcome);
        QVERIFY(runTool(QStringLiteral("pdfinfo"), {printer.outputFileName()})
                    .contains(QStringLiteral("(letter)")));
    }

    void paperByRegion_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("size");
        // Letter is expected for the regions in these rows. A4 is expected for the others and for
        // the C locale, which has no country.
        QTest::newRow("United States") << "en_US" << int(QPageSize::Letter);
        QTest::newRow("Canada, French") << "fr_CA" << int(QPageSize::Letter);
        QTest::newRow("Mexico") << "es_MX" << int(QPageSize::Letter);
        QTest::newRow("Philippines") << "fil_PH" << int(QPageSize::Letter);
        QTest::newRow("United Kingdom") << "en_GB" << int(QPageSize::A4);
        QTest::newRow("Germany") << "de_DE" << int(QPageSize::A4);
        QTest::newRow("Spain") << "es_ES" << int(QPageSize::A4);
        QTest::newRow("Japan") << "ja_JP" << int(QPageSize::A4);
        QTest::newRow("no region") << "C" << int(QPageSize::A4);
    }

    void paperByRegion() {
        QFETCH(QString, locale);
        QFETCH(int, size);
        QCOMPARE(int(SolutionDocument::pageSizeFor(QLocale(locale))), size);
    }

    void nothingToPrintWritesNoFile() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("empty.pdf"));
        QString error;
        // A document with no steps, no chart and no result must refuse to write and give a reason.
        // It must also leave no file behind, not even an empty one.
        QVERIFY(!SolutionDocument({}, {}, {}).writePdf(path, QLocale::c(), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(path));
    }

    void commandLine_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("exitCode");
        // Success exits with 0, a missing folder with 2 and an empty --pdf argument with 64. The
        // German row's file name contains a non-ASCII letter.
        QTest::newRow("English") << "en"
                                 << "solution.pdf" << 0;
        QTest::newRow("German") << "de"
                                << "lösung.pdf" << 0;
        QTest::newRow("folder that does not exist") << "en"
                                                    << "missing/solution.pdf" << 2;
        QTest::newRow("no file name") << "en"
                                      << "" << 64;
    }

    void commandLine() {
        QFETCH(QString, language);
        QFETCH(QString, file);
        QFETCH(int, exitCode);
        QTemporaryDir folder;
        // An empty file name still passes an empty argument after --pdf rather than leaving the
        // option out.
        const QString path = file.isEmpty() ? QString() : folder.filePath(file);
        QProcess egd;
        egd.start(QStringLiteral(EGD_CLI_PATH),
                  {QStringLiteral("solve"), QStringLiteral("--mode"), QStringLiteral("factor"),
                   QStringLiteral("--growth"), QStringLiteral("1.2"), QStringLiteral("--n0"),
                   QStringLiteral("1000"), QStringLiteral("--t"), QStringLiteral("5"),
                   QStringLiteral("--lang"), language, QStringLiteral("--pdf"), path});
        // Closing standard input means the child sees end-of-file at once if it reads from it.
        egd.closeWriteChannel();
        QVERIFY(egd.waitForFinished(60000));
        QCOMPARE(egd.exitCode(), exitCode);
        if (exitCode != 0) {
            // Every failing run must write a message starting with the command's "egd solve:"
            // prefix to standard error.
            QVERIFY(QString::fromUtf8(egd.readAllStandardError()).contains(QStringLiteral("egd solve:")));
            return;
        }
        // The expected titles come from solving the same numbers in-process with the same
        // language's catalogue. This makes the command line's PDF match the app's own steps in
        // that language.
        const CalculationOutcome outcome = solved("1.2", "1000", nullptr, "5", 0, language.toStdString());
        verifyStepTitlesAndResultIn(pdfText(path), outcome);
    }
};

int main(int argc, char* argv[]) {
    return egd::testing::runScreenTest<SolutionDocumentTest>(argc, argv, nullptr, nullptr,
                                                             egd::testing::Resources::None);
}

#include "SolutionDocumentTest.moc"
