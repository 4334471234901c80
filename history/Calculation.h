#pragma once
#include <QList>
#include <QMap>
#include <QString>
#include <QVariantMap>

namespace egd {

// One history record: what the user typed, the growth mode and the summary line. It carries
// no computed values; reopening it puts the texts back and the user calculates again.
struct Calculation {
    // The cleaned one-line LaTeX summary; equal summaries mean the same calculation.
    QString _latexString;
    // Field texts by identifier: "n0TextField", "nTTextField", "tTextField", "arpTextField".
    QMap<QString, QString> inputParameters;
    // Room for solution steps ("title", "latexString"); records made by the app leave it empty.
    QList<QVariantMap> solutionSteps;
    // "inputCalculationSelection" (0 factor, 1 rate, 2 percentage) and "appKey" ("EGD").
    QVariantMap setupParameter;

    // The stored form: a dictionary with exactly the four field names as keys.
    QVariantMap dictionaryRepresentation() const;
    // The stored form's key of the summary.
    static constexpr const char* latexStringKey = "_latexString";

    // Reads a stored dictionary. Missing or mistyped entries take their defaults (with one
    // diagnostic line); a record is never rejected. The summary is passed through cleanLatex.
    // `exact` tells whether dictionaryRepresentation() of the result equals `dictionary`, so a
    // caller may keep the stored form instead of building it again.
    static Calculation calculationFromDictionary(const QVariantMap& dictionary, bool* exact = nullptr);

    friend bool operator==(const Calculation&, const Calculation&) = default;
};

} // namespace egd
