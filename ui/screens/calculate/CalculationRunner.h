#pragma once
#include "chart/ChartData.h"
#include "output/SolutionStep.h"
#include "solver/CalculationOutcome.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace egd {

class CalculationHistory;
class FieldErrorMarker;
class InputField;

// One calculation from the calculate page's fields: reads them into a request for the solver,
// runs it, marks the fields an input error names, records a result in the history and logs it.
class CalculationRunner {
public:
    // What the page shows of a result.
    struct Solution {
        std::vector<SolutionStep> steps;
        std::vector<ChartStep> chartSteps;
        std::optional<SolvedQuantity> solved;
    };

    CalculationRunner(CalculationHistory& history, FieldErrorMarker& errors);

    // `fields` in screen order; `mode` is the growth mode (0 factor, 1 rate, 2 percentage).
    // None after an input error, which is then shown.
    std::optional<Solution> run(const QList<InputField*>& fields, int mode);

    // The fields' identifiers in the order the solver takes them: by UTF-16 code ("0" before "T").
    static QStringList identifiersInRequestOrder(const QList<InputField*>& fields);

private:
    // What the solver answers for one request.
    struct Answer {
        std::optional<QString> errorCode;
        QStringList errorIds;
        QString latexString;
        std::vector<SolutionStep> steps;
        std::vector<ChartStep> chartSteps;
        std::optional<SolvedQuantity> solved;
    };
    // The one place that talks to the solver: texts and identifiers in identifier order.
    static Answer solve(const QStringList& texts, const QStringList& identifiers, int mode);

    CalculationHistory& m_history;
    FieldErrorMarker& m_errors;
};

} // namespace egd
