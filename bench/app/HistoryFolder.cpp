/*
 * Fills a settings folder with a set number of history records, each a copy of the example
 * calculation with its formula and N0 field changed, then marks onboarding and consent as done.
 */
#include "HistoryFolder.h"

#include "Calculation.h"
#include "CalculationHistory.h"
#include "KeyValueStore.h"

namespace egd::bench {

bool writeHistory(const QString& configHome, int count) {
    KeyValueStore store(configHome + QStringLiteral("/egd/egd-app"));
    CalculationHistory history(store);
    history.clearCalculations();
    Calculation record = CalculationHistory::exampleCalculation();
    for (int i = 0; i < count; ++i) {
        // Each record gets its own formula: for i = 45 this gives N(t)=145\cdot 1.05^{5}.
        record._latexString = QStringLiteral("N(t)=%1\\cdot 1.05^{%2}").arg(100 + i).arg(i % 40);
        record.inputParameters[QStringLiteral("n0TextField")] = QString::number(100 + i);
        history.addCalculation(record, false);
    }
    store.setValue(QStringLiteral("isOnboardingFinished"), true);
    store.setValue(QStringLiteral("isDsgvoAccepted"), true);
    return history.count() == count;
}

} // namespace egd::bench
