// What the solution page puts on the clipboard: the result as plain text and the steps as LaTeX,
// from real calculations.
#include "SolutionClipboard.h"
#include "solver/Solve.h"

#include <QRegularExpression>
#include <QTest>

using namespace egd;

namespace {

CalculationOutcome solved(GrowthMode mode, const char* growth, const char* n0, const char* nT,
                          const char* t) {
    return solve(CalculationRequest{
        mode, {{{growth, "arpTextField"}, {n0, "n0TextField"}, {nT, "nTTextField"}, {t, "tTextField"}}}, {}});
}

} // namespace

class SolutionClipboardTest : public QObject {
    Q_OBJECT

private slots:
    void plainText_data() {
        QTest::addColumn<QString>("latex");
        QTest::addColumn<QString>("plain");

        QTest::newRow("number") << "4.583411356"
                                << "4.583411356";
        QTest::newRow("negative") << "-0.25"
                                  << "-0.25";
        QTest::newRow("fraction") << "\\frac{3}{4}"
                                  << "3/4";
        QTest::newRow("signed fraction") << "-\\frac{3}{4}"
                                         << "-3/4";
        QTest::newRow("compound parts bracketed") << "\\frac{2\\pi}{1 + e}"
                                                  << "2π/(1 + e)";
        QTest::newRow("product and brackets") << "100 \\cdot \\left(1.5\\right)^{2}"
                                              << "100 · (1.5)^2";
    }

    void plainText() {
        QFETCH(QString, latex);
        QFETCH(QString, plain);
        QCOMPARE(SolutionClipboard::plainText(latex), plain);
    }

    // "t = 4.58…": the solved quantity by the name the user asked for, then its value.
    void resultText() {
        const CalculationOutcome time = solved(GrowthMode::factor, "1.27", "100", "300", "");
        QVERIFY(time.solved);
        const QString text = SolutionClipboard::resultText(*time.solved);
        QVERIFY2(text.startsWith(QStringLiteral("t = 4.59")), qPrintable(text));
        QVERIFY2(!text.contains(QLatin1Char('\\')) && !text.contains(QLatin1Char('{')), qPrintable(text));

        const CalculationOutcome rate = solved(GrowthMode::rate, "", "100", "121", "2");
        QVERIFY(rate.solved);
        QVERIFY2(SolutionClipboard::resultText(*rate.solved).startsWith(QStringLiteral("r = 0.1")),
                 qPrintable(SolutionClipboard::resultText(*rate.solved)));
    }

    // One align* block a LaTeX document takes as it is: balanced braces, one line per formula
    // line, aligned at the equals sign, numbered and titled as on the page, no characters that
    // plain LaTeX cannot read in math mode, and no empty last line.
    void alignBlock() {
        const CalculationOutcome outcome = solved(GrowthMode::factor, "2π", "3/4", "", "2");
        QVERIFY(outcome.solutionSteps);
        const std::vector<SolutionStep>& steps = *outcome.solutionSteps;
        const QString block = SolutionClipboard::alignBlock(steps);

        QVERIFY(block.startsWith(QStringLiteral("\\begin{align*}\n")));
        QVERIFY(block.endsWith(QStringLiteral("\n\\end{align*}\n")));
        QCOMPARE(block.count(QLatin1Char('{')), block.count(QLatin1Char('}')));
        QVERIFY(!block.contains(QStringLiteral("π")));
        QVERIFY(!block.contains(QStringLiteral("\\\\\n\\end")));
        QVERIFY(block.contains(QStringLiteral("\\text{1. ")));

        const QStringList lines = block.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1);
        int formulaLines = 0;
        for (const SolutionStep& step : steps)
            formulaLines += int(
                SolutionClipboard::stepLatex(step).split(QStringLiteral("\\\\"), Qt::SkipEmptyParts).size());
        QCOMPARE(lines.size() - 1, formulaLines); // less the \end line
        for (const QString& line : lines.mid(0, lines.size() - 1)) {
            QVERIFY2(line.contains(QStringLiteral("&=")) || line.startsWith(QLatin1Char('&')),
                     qPrintable(line));
        }
    }

    // Titles are text: characters that are commands in LaTeX are escaped.
    void titlesEscaped() {
        const std::vector<SolutionStep> steps = {{"Rate & 5% #bold", "x = 1"}, {"", "y = 2 \\\\ z = 3"}};
        const QString block = SolutionClipboard::alignBlock(steps);
        QCOMPARE(block, QStringLiteral("\\begin{align*}\n"
                                       "x &= 1 && \\text{1. Rate \\& 5\\%} \\\\\n"
                                       "y &= 2 && \\text{2.} \\\\\n"
                                       "z &= 3\n"
                                       "\\end{align*}\n"));
    }
};

QTEST_GUILESS_MAIN(SolutionClipboardTest)
#include "SolutionClipboardTest.moc"
