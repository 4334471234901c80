#include "CalculationHistory.h"
#include "KeyValueStore.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using egd::CalculationHistory;
using egd::KeyValueStore;

// A writer process killed with SIGKILL in the middle of a stream of history writes (appends to
// the store's journal, and whole writes of the file): the store must still load, holding every
// write the writer had acknowledged, each once.
class KilledWriterTest : public QObject {
    Q_OBJECT
private slots:
    void acknowledgedWritesSurviveSigkill_data();
    void acknowledgedWritesSurviveSigkill();
};

void KilledWriterTest::acknowledgedWritesSurviveSigkill_data() {
    QTest::addColumn<QList<int>>("killAfter"); // acknowledgements seen before each kill
    QTest::addColumn<QString>("journalLimit"); // empty: the store's own
    QTest::newRow("three kills in a row") << QList<int>{3, 17, 40} << QString();
    // The journal folded into the file every few writes: kills land in those whole writes too.
    QTest::newRow("kills while the journal is folded in")
        << QList<int>{5, 23, 61, 90} << QStringLiteral("3000");
}

void KilledWriterTest::acknowledgedWritesSurviveSigkill() {
    QFETCH(QList<int>, killAfter);
    QFETCH(QString, journalLimit);
    QTemporaryDir dir;
    {
        // A few hundred records make each write long enough to be caught in the middle.
        KeyValueStore store(dir.path());
        CalculationHistory history(store);
        for (int i = 0; i < 400; ++i) {
            egd::Calculation c;
            c._latexString = QStringLiteral("old %1").arg(i);
            history.addCalculation(c, true);
        }
    }

    QStringList expected; // acknowledged summaries, newest first
    for (qsizetype round = 0; round < killAfter.size(); ++round) {
        const QString prefix = QStringLiteral("round%1").arg(round);
        QProcess writer;
        QStringList arguments{dir.path(), prefix};
        if (!journalLimit.isEmpty())
            arguments << journalLimit;
        writer.start(QStringLiteral(HISTORY_WRITER), arguments);
        QVERIFY2(writer.waitForStarted(10000), qPrintable(writer.errorString()));
        QByteArray output;
        while (output.count('\n') < killAfter.at(round)) {
            QVERIFY2(writer.waitForReadyRead(20000), "the writer stopped acknowledging");
            output += writer.readAllStandardOutput();
        }
        writer.kill(); // SIGKILL
        QVERIFY(writer.waitForFinished(10000));
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        output += writer.readAllStandardOutput();

        const QList<QByteArray> lines = output.split('\n');
        int acknowledged = -1;
        for (const QByteArray& line : lines)
            if (!line.isEmpty())
                acknowledged = line.toInt();
        for (int i = 0; i <= acknowledged; ++i)
            expected.prepend(QStringLiteral("%1 %2").arg(prefix).arg(i));

        KeyValueStore store(dir.path());
        CalculationHistory history(store);
        QStringList loaded;
        for (const egd::Calculation& c : history.calculations())
            loaded << c._latexString;
        // The write in flight at the kill may or may not have landed; nothing else may differ.
        const QString inFlight = QStringLiteral("%1 %2").arg(prefix).arg(acknowledged + 1);
        if (!loaded.isEmpty() && loaded.first() == inFlight) {
            loaded.removeFirst();
            expected.prepend(inFlight);
            loaded.prepend(inFlight);
        }
        QCOMPARE(loaded.mid(0, expected.size()), expected);
        QCOMPARE(loaded.size(), expected.size() + 400);
        QCOMPARE(loaded.last(), QStringLiteral("old 0"));
    }
}

QTEST_GUILESS_MAIN(KilledWriterTest)
#include "KilledWriterTest.moc"
