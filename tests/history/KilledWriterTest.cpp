#include "CalculationHistory.h"
#include "KeyValueStore.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using egd::CalculationHistory;
using egd::KeyValueStore;

// A writer process killed with SIGKILL in the middle of a stream of history writes: the store
// must still load, holding every write the writer had acknowledged.
class KilledWriterTest : public QObject {
    Q_OBJECT
private slots:
    void acknowledgedWritesSurviveSigkill_data();
    void acknowledgedWritesSurviveSigkill();
};

void KilledWriterTest::acknowledgedWritesSurviveSigkill_data() {
    QTest::addColumn<QList<int>>("killAfter"); // acknowledgements seen before each kill
    QTest::newRow("three kills in a row") << QList<int>{3, 17, 40};
}

void KilledWriterTest::acknowledgedWritesSurviveSigkill() {
    QFETCH(QList<int>, killAfter);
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
        writer.start(QStringLiteral(HISTORY_WRITER), {dir.path(), prefix});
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
