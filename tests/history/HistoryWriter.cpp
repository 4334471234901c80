// Test helper: adds calculations "<prefix> 0", "<prefix> 1", ... to the history in a folder
// and prints each index once addCalculation has returned, until it is killed. A third argument
// sets the store's journal limit in bytes, so that the journal is folded into the file often.
#include "CalculationHistory.h"
#include "KeyValueStore.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: history_writer <folder> <prefix> [journal-limit]\n");
        return 2;
    }
    egd::KeyValueStore store(QString::fromLocal8Bit(argv[1]));
    if (argc == 4)
        store.setJournalLimit(QByteArray(argv[3]).toLongLong());
    egd::CalculationHistory history(store);
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    for (int i = 0; i < 100000; ++i) {
        egd::Calculation c;
        c._latexString = QStringLiteral("%1 %2").arg(prefix).arg(i);
        c.inputParameters = {{QStringLiteral("n0TextField"), QString::number(i)}};
        history.addCalculation(c, true);
        std::printf("%d\n", i);
        std::fflush(stdout);
    }
    return 0;
}
