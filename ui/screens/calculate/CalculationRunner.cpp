/*
 * Turns the calculate fields into a solver request, and the solver's outcome into what the page
 * shows. run() sorts the identifiers into the solver's order, collects each visible field's text
 * under them and calls solve(), the only function here that calls the solver. An error marks the
 * fields it names and returns none. A success is added to the history and logged with its steps.
 */
#include "CalculationRunner.h"

#include "Analytics.h"
#include "AnalyticsEvents.h"
#include "AnalyticsSteps.h"
#include "AppTextCatalogue.h"
#include "CalculationHistory.h"
#include "FieldErrorMarker.h"
#include "InputField.h"
#include "output/LatexWriter.h"
#include "solver/Solve.h"

#include <QVariantMap>

#include <algorithm>

namespace egd {

namespace {

QString toQString(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

CalculationRunner::CalculationRunner(CalculationHistory& history, FieldErrorMarker& errors)
    : m_history(history), m_errors(errors) {}

// Expects four entries in each list at matching indices, as run() guarantees before calling.
CalculationRunner::Answer CalculationRunner::solve(const QStringList& texts, const QStringList& identifiers,
                                                   int mode) {
    CalculationRequest request;
    request.mode = static_cast<GrowthMode>(mode);
    for (int i = 0; i < 4; ++i)
        request.fields[i] = {texts[i].toStdString(), identifiers[i].toStdString()};
    request.texts = AppTextCatalogue::current();
    const CalculationOutcome outcome = egd::solve(request);

    Answer answer;
    // On error only the code and the ids are filled, and the LaTeX and steps stay empty; absent
    // ids give an empty list.
    if (outcome.errorCode) {
        answer.errorCode = toQString(*outcome.errorCode);
        for (const std::string& id : outcome.errorIds.value_or(std::vector<std::string>{}))
            answer.errorIds.append(toQString(id));
        return answer;
    }
    // Missing optional parts of a successful outcome become empty values rather than failures.
    answer.latexString = toQString(LatexWriter::cleanLatex(outcome.latexString.value_or(std::string())));
    answer.steps = outcome.solutionSteps.value_or(std::vector<SolutionStep>{});
    answer.chartSteps = outcome.chartSteps.value_or(std::vector<ChartStep>{});
    answer.solved = outcome.solved;
    return answer;
}

QStringList CalculationRunner::identifiersInRequestOrder(const QList<InputField*>& fields) {
    QStringList identifiers;
    for (InputField* field : fields)
        identifiers.append(field->identifier());
    // Sorted by QString comparison, which is the order the solver indexes its four fields in.
    std::sort(identifiers.begin(), identifiers.end());
    return identifiers;
}

std::optional<CalculationRunner::Solution> CalculationRunner::run(const QList<InputField*>& fields,
                                                                  int mode) {
    FieldErrorMarker::clearMarks(fields);

    const QStringList identifiers = identifiersInRequestOrder(fields);
    QStringList texts;
    // The texts follow the sorted identifiers. A hidden field, or an identifier with no visible
    // field, contributes an empty string.
    for (const QString& identifier : identifiers) {
        QString text;
        for (InputField* field : fields) {
            if (field->identifier() == identifier && !field->isHidden()) {
                text = field->text();
                break;
            }
        }
        texts.append(text);
    }
    // Any count other than four returns none without marking anything, since solve() indexes
    // exactly four entries.
    if (texts.size() != 4)
        return std::nullopt;

    Answer answer = solve(texts, identifiers, mode);
    if (answer.errorCode) {
        // Only fields whose identifier the solver named are marked, but the error is shown even
        // when none of them match.
        QList<InputField*> marked;
        for (InputField* field : fields) {
            if (answer.errorIds.contains(field->identifier()))
                marked.append(field);
        }
        m_errors.showError(*answer.errorCode, marked);
        return std::nullopt;
    }

    // The inputs are stored under the field identifiers and the mode under the same key
    // CalculateController restores from, so a picked record reloads into the page.
    Calculation record;
    record._latexString = answer.latexString;
    for (int i = 0; i < 4; ++i)
        record.inputParameters.insert(identifiers[i], texts[i]);
    record.setupParameter = {{QStringLiteral("inputCalculationSelection"), mode},
                             {QStringLiteral("appKey"), QStringLiteral("EGD")}};
    m_history.addCalculation(record, true);

    const QVariantList steps = analyticsStepList(answer.steps);
    logEvent(QString::fromLatin1(AnalyticsEvent::calculate),
             {{QString::fromLatin1(AnalyticsParameter::solutionSteps), steps},
              {QString::fromLatin1(AnalyticsParameter::solutionStepsCount), int(steps.size())}});
    // The steps are moved out of the answer, which is not used after this.
    return Solution{std::move(answer.steps), std::move(answer.chartSteps), std::move(answer.solved)};
}

} // namespace egd
