/*
 * Converts solution steps into the list of maps the analytics events carry. Step order is kept,
 * and each title and LaTeX string is copied as a QString.
 */
#include "AnalyticsSteps.h"

#include <QString>
#include <QVariantMap>

namespace egd {

QVariantList analyticsStepList(const std::vector<SolutionStep>& steps) {
    QVariantList list;
    list.reserve(static_cast<qsizetype>(steps.size()));
    for (const SolutionStep& step : steps) {
        list.append(QVariantMap{{QStringLiteral("title"), QString::fromStdString(step.title)},
                                {QStringLiteral("latexString"), QString::fromStdString(step.latexString)}});
    }
    return list;
}

} // namespace egd
