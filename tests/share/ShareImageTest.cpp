// The share image: its height is the sum of its rows, every row carries ink, a formula taller
// or wider than the estimate is never cut, a huge solution still fits into one image, and
// `egd solve --image` draws the very same image.
#include "AppTestSupport.h"
#include "ShareImageRenderer.h"
#include "SolvedProblem.h"
#include "StepRowMetrics.h"
#include "qt/MathRenderer.h"
#include "solver/Solve.h"
#include "text/StringTables.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace egd;
using egd::testing::solvedProblem;

namespace {

// Pixels of a band of rows (in points) that differ clearly from the background.
int inkPixels(const QImage& image, qreal top, qreal height, QColor background) {
    // Rows are given in points and converted with the image's device pixel ratio. For example, at
    // ratio 2 with top 10 and height 5, pixel rows 20 through 29 are scanned.
    const qreal scale = image.devicePixelRatio();
    int count = 0;
    const int from = int(std::floor(top * scale));
    // Clamped to the image, so a band running past the bottom, as in formulaIsNeverCut, does not
    // read beyond the last line.
    const int to = std::min(image.height(), int(std::ceil((top + height) * scale)));
    for (int y = from; y < to; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = QColor::fromRgba(line[x]);
            // QColor lightness runs from 0 to 255. Only pixels more than 60 away from the
            // background count, so faint antialiasing fringes are ignored.
            if (std::abs(pixel.lightness() - background.lightness()) > 60)
                ++count;
        }
    }
    return count;
}

} // namespace

// Renders real solutions and single steps, compares the image's pixel size with the renderer's own
// row heights, and runs the command-line tool to compare its file with an in-process render.
class ShareImageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Skipping in initTestCase skips every case, since measuring and drawing formulas both
        // need the font.
        if (!MathRenderer::shared().isValid())
            QSKIP("the math font could not be loaded");
    }

    void rowsOfAKnownCalculation_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("light") << false << 1.0;
        QTest::newRow("dark, twice the pixels") << true << 2.0;
    }

    void rowsOfAKnownCalculation() {
        QFETCH(bool, dark);
        QFETCH(qreal, scale);
        const CalculationOutcome outcome = solvedProblem("1.2", "1000", nullptr, "5", 0);
        QVERIFY(outcome.succeeded());
        const std::vector<SolutionStep>& steps = *outcome.solutionSteps;
        const std::vector<ChartStep>& charts = *outcome.chartSteps;
        QVERIFY(steps.size() >= 3);
        QCOMPARE(charts.size(), std::size_t(1));

        const ShareImageStyle style = ShareImageStyle::standard(dark);
        // 390 points wide. At scale 2 each point is two pixels, and every expected pixel size
        // below is multiplied by `scale`.
        const ShareImageRenderer renderer(style, 390, scale);
        const QImage image = renderer.render(steps, charts);
        QVERIFY(!image.isNull());

        qreal expected = ShareImageRenderer::headerHeight + ShareImageRenderer::footerHeight;
        std::vector<qreal> rows;
        for (const SolutionStep& step : steps) {
            const qreal row = renderer.stepRowHeight(step);
            // A row may be taller than StepRowMetrics estimates, when the measured formula is
            // taller, but never shorter.
            QVERIFY2(row >= StepRowMetrics::stepRowHeight(step), step.latexString.c_str());
            rows.push_back(row);
        }
        rows.push_back(renderer.chartRowHeight(charts.front()));
        // The chart row is as tall as the 390-point width.
        QCOMPARE(rows.back(), 390.0); // the growth curve's square chart
        for (qreal row : rows)
            expected += row;
        // The pixel height is the point total rounded up after scaling; for example, 1000.3 points
        // at scale 2 give 2001 pixels.
        QCOMPARE(image.height(), int(std::ceil(expected * scale)));
        // At least the requested width; a wide formula may make the image wider.
        QVERIFY(image.width() >= int(390 * scale));
        QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1).rgb(), style.background.rgb());

        // Every row, the chart included, has something drawn in it.
        qreal top = ShareImageRenderer::headerHeight;
        // Walks the rows from just below the header, and each one needs more than 20 ink pixels.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            QVERIFY2(inkPixels(image, top, rows[i], style.background) > 20, qPrintable(QString::number(i)));
            top += rows[i];
        }
    }

    void formulaIsNeverCut_data() {
        QTest::addColumn<QString>("latex");
        QTest::newRow("tall: nested fractions")
            << "\\frac{\\frac{\\frac{\\frac{1}{2}}{3}}{4}}{\\frac{5}{\\frac{6}{\\frac{7}{8}}}}";
        QTest::newRow("wide: long sum")
            << "x = 1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 + 11 + 12 + 13 + 14 + 15 + 16 + 17 + 18 + 19 + 20";
    }

    void formulaIsNeverCut() {
        QFETCH(QString, latex);
        const SolutionStep step{"Result#bold", latex.toStdString()};
        const ShareImageRenderer renderer(ShareImageStyle::standard(false), 390, 1.0);
        // Measured at the size and with the display LaTeX the renderer uses, so the checks below
        // compare like with like.
        const QSizeF formula = MathRenderer::shared().measure(StepRowMetrics::displayLatex(step),
                                                              StepRowMetrics::formulaFontSize);
        // The row must hold the title offset, the whole formula height and the bottom inset.
        QVERIFY(renderer.stepRowHeight(step) >=
                StepRowMetrics::titleTopWithTitle + formula.height() + StepRowMetrics::formulaBottomInset);
        QVERIFY(renderer.contentWidth({step}) >= StepRowMetrics::formulaLeftInset + formula.width());

        const QImage image = renderer.render({step}, {});
        // At scale 1 the pixel width equals the content width, truncated to whole pixels.
        QCOMPARE(image.width(), int(renderer.contentWidth({step})));
        // Below the header nothing touches the right edge: the formula ends inside the image.
        const QImage rightEdge = image.copy(image.width() - 2, 0, 2, image.height());
        QCOMPARE(inkPixels(rightEdge, ShareImageRenderer::headerHeight, image.height(), Qt::white), 0);
    }

    void nothingToShare() {
        const ShareImageRenderer renderer;
        // No steps and no charts give a null image.
        QVERIFY(renderer.render({}, {}).isNull());
    }

    // A solution too tall for the pixel limit is drawn at a lower scale instead of failing.
    void hugeSolutionFitsTheLimit() {
        // 160 identical two-line steps with nested fractions, far taller than the pixel limit at
        // scale 2.
        const std::vector<SolutionStep> steps(
            160, SolutionStep{"Step", "\\frac{\\frac{1}{2}}{\\frac{3}{4}} \\\\ x"});
        const ShareImageRenderer renderer(ShareImageStyle::standard(false), 390, 2.0);
        const QImage image = renderer.render(steps, {});
        QVERIFY(!image.isNull());
        QVERIFY(image.height() <= ShareImageRenderer::maxImageSide);
        // Uses more than half of the limit, so the scale is lowered only partway rather than far
        // below what would fit.
        QVERIFY(image.height() > ShareImageRenderer::maxImageSide / 2);
    }

    // The header and footer in the language of a string table; English where a table has none.
    void imageTextsFollowTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("en") << "en"
                            << "Growth & Decay";
        QTest::newRow("de") << "de"
                            << "Wachstum & Zerfall";
        QTest::newRow("ja") << "ja"
                            << "増加と減少";
        QTest::newRow("hi") << "hi"
                            << "वृद्धि और क्षय";
        QTest::newRow("no table") << ""
                                  << "Growth & Decay";
    }

    void imageTextsFollowTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, title);
        // An empty language builds an empty TextCatalogue, which must yield the English texts.
        const ShareImageTexts texts =
            language.isEmpty() ? ShareImageTexts::from(TextCatalogue())
                               : ShareImageTexts::from(*StringTables::catalogue(language.toStdString()));
        QCOMPARE(texts.header, title);
        // The header and the footer carry the same title text.
        QCOMPARE(texts.footer, title);
    }

    // `egd solve --image` picks its texts by --lang, else by the environment's language; the
    // header is also the picture's title.
    void commandLineLanguage_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("environmentLanguage");
        QTest::addColumn<QString>("title");
        QTest::newRow("--lang de") << QStringList{"--lang", "de"} << ""
                                   << "Wachstum & Zerfall";
        QTest::newRow("--lang hi") << QStringList{"--lang", "hi"} << ""
                                   << "वृद्धि और क्षय";
        QTest::newRow("LANGUAGE=ja") << QStringList{} << "ja"
                                     << "増加と減少";
        QTest::newRow("--lang en over LANGUAGE=ru") << QStringList{"--lang", "en"} << "ru"
                                                    << "Growth & Decay";
    }

    void commandLineLanguage() {
        QFETCH(QStringList, options);
        QFETCH(QString, environmentLanguage);
        QFETCH(QString, title);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("solution.png"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Language variables from the machine running the tests are removed, so only the row's
        // LANGUAGE value, if any, can choose the language.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            environment.remove(QString::fromLatin1(name));
        if (!environmentLanguage.isEmpty())
            environment.insert(QStringLiteral("LANGUAGE"), environmentLanguage);
        QProcess egd;
        egd.setProcessEnvironment(environment);
        // The tool's error output appears in the test log.
        egd.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        egd.start(QStringLiteral(EGD_CLI_PATH), QStringList{"solve", "--mode", "factor", "--growth", "2",
                                                            "--n0", "1", "--t", "3", "--image", path} +
                                                    options);
        QVERIFY(egd.waitForFinished(60000));
        QCOMPARE(egd.exitCode(), 0);
        // The title is read from the PNG's "Title" text entry.
        QCOMPARE(QImage(path).text(QStringLiteral("Title")), title);
    }

    void commandLine_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("file"); // relative to a fresh folder
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("dark");
        const QStringList solve{"solve", "--mode", "factor", "--growth", "1.2", "--n0", "1000", "--t", "5"};
        QTest::newRow("light") << solve << "solution.png" << 0 << false;
        QTest::newRow("dark") << (solve + QStringList{"--appearance", "dark"}) << "dark.png" << 0 << true;
        // Exit code 2 covers an unwritable path and an input error, and 64 covers option
        // combinations the tool refuses; either way no file may be written.
        QTest::newRow("folder missing") << solve << "missing/solution.png" << 2 << false;
        QTest::newRow("input error draws nothing")
            << QStringList{"solve", "--mode", "factor", "--growth", "1.2"} << "none.png" << 2 << false;
        QTest::newRow("not with a batch")
            << QStringList{"solve", "--batch", "-"} << "batch.png" << 64 << false;
        // An empty file name means --image is not passed, so --appearance has nothing to apply to.
        QTest::newRow("appearance needs an image")
            << (solve + QStringList{"--appearance", "dark"}) << "" << 64 << false;
        QTest::newRow("unknown appearance")
            << (solve + QStringList{"--appearance", "sepia"}) << "x.png" << 64 << false;
    }

    void commandLine() {
        QFETCH(QStringList, options);
        QFETCH(QString, file);
        QFETCH(int, exitCode);
        QFETCH(bool, dark);
        QTemporaryDir folder;
        const QString path = folder.filePath(file);
        QStringList arguments = options;
        if (!file.isEmpty())
            arguments << QStringLiteral("--image") << path;
        QProcess egd;
        egd.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        egd.start(QStringLiteral(EGD_CLI_PATH), arguments);
        // Closes the tool's standard input, so "--batch -" reaches end of input instead of
        // waiting.
        egd.closeWriteChannel();
        QVERIFY(egd.waitForFinished(60000));
        QCOMPARE(egd.exitCode(), exitCode);
        if (exitCode != 0) {
            // A failing run must not leave a file behind.
            QVERIFY(file.isEmpty() || !QFile::exists(path));
            return;
        }
        // The same problem rendered in-process with the renderer's default width and scale, so the
        // written file must have the same size.
        const CalculationOutcome outcome = solvedProblem("1.2", "1000", nullptr, "5", 0);
        const QImage expected = ShareImageRenderer(ShareImageStyle::standard(dark))
                                    .render(*outcome.solutionSteps, *outcome.chartSteps);
        const QImage written(path);
        QCOMPARE(written.size(), expected.size());
        // A pixel near the left edge, below twice the header height, has the style's background,
        // which tells the light and dark images apart.
        QCOMPARE(written.pixelColor(1, int(ShareImageRenderer::headerHeight * 2) + 1).rgb(),
                 ShareImageStyle::standard(dark).background.rgb());
    }
};

int main(int argc, char* argv[]) {
    return egd::testing::runScreenTest<ShareImageTest>(argc, argv, nullptr, nullptr,
                                                       egd::testing::Resources::None);
}

#include "ShareImageTest.moc"
