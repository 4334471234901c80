/*
 * Converts a history record to its stored dictionary and back. Each of the four keys is read on
 * its own: a missing or mistyped entry takes its default, and the others are kept. The summary is
 * cleaned on the way in. `exact` tells whether writing the record out again would reproduce its
 * input.
 */
#include "Calculation.h"

#include "output/LatexWriter.h"

#include <QDebug>
#include <QStringList>

namespace egd {
namespace {

const QString kLatexString = QString::fromLatin1(Calculation::latexStringKey);
const QString kInputParameters = QStringLiteral("inputParameters");
const QString kSolutionSteps = QStringLiteral("solutionSteps");
const QString kSetupParameter = QStringLiteral("setupParameter");

// The type id must match exactly, so a number stored where a string belongs is rejected rather
// than converted.
bool isType(const QVariant& value, QMetaType::Type type) {
    return value.metaType().id() == type;
}

} // namespace

QVariantMap Calculation::dictionaryRepresentation() const {
    QVariantMap inputs;
    // The stored form needs variants, so the string map is copied entry by entry.
    for (auto it = inputParameters.cbegin(); it != inputParameters.cend(); ++it)
        inputs.insert(it.key(), it.value());
    QVariantList steps;
    steps.reserve(solutionSteps.size());
    for (const QVariantMap& step : solutionSteps)
        steps.append(step);
    return {
        {kLatexString, _latexString},
        {kInputParameters, inputs},
        {kSolutionSteps, steps},
        {kSetupParameter, setupParameter},
    };
}

Calculation Calculation::calculationFromDictionary(const QVariantMap& dictionary, bool* exact) {
    bool cleaned = false;
    Calculation record;
    QStringList defaulted;

    const QVariant inputs = dictionary.value(kInputParameters);
    bool inputsRead = isType(inputs, QMetaType::QVariantMap);
    if (inputsRead) {
        const QVariantMap map = inputs.toMap();
        for (auto it = map.cbegin(); it != map.cend() && inputsRead; ++it) {
            if (isType(it.value(), QMetaType::QString))
                record.inputParameters.insert(it.key(), it.value().toString());
            else
                inputsRead = false;
        }
    }
    // One non-string value discards the whole map, including entries already inserted.
    if (!inputsRead) {
        record.inputParameters.clear();
        defaulted << kInputParameters;
    }

    const QVariant latex = dictionary.value(kLatexString);
    if (isType(latex, QMetaType::QString)) {
        const QByteArray utf8 = latex.toString().toUtf8();
        record._latexString =
            QString::fromStdString(LatexWriter::cleanLatex(std::string_view(utf8.constData(), utf8.size())));
        // A summary that cleaning changes makes the record inexact, so the stored form would be
        // rebuilt.
        cleaned = record._latexString != latex.toString();
    } else {
        defaulted << kLatexString;
    }

    const QVariant steps = dictionary.value(kSolutionSteps);
    bool stepsRead = isType(steps, QMetaType::QVariantList);
    if (stepsRead) {
        const QVariantList list = steps.toList();
        record.solutionSteps.reserve(list.size());
        for (const QVariant& step : list) {
            // A single non-dictionary step discards every step.
            if (!isType(step, QMetaType::QVariantMap)) {
                stepsRead = false;
                break;
            }
            record.solutionSteps.append(step.toMap());
        }
    }
    if (!stepsRead) {
        record.solutionSteps.clear();
        defaulted << kSolutionSteps;
    }

    const QVariant setup = dictionary.value(kSetupParameter);
    if (isType(setup, QMetaType::QVariantMap))
        record.setupParameter = setup.toMap();
    else
        defaulted << kSetupParameter;

    // With all four keys read, a size above 4 means extra keys. A dictionary holding a fifth key
    // "x" is inexact, because dictionaryRepresentation would drop "x".
    if (exact)
        *exact = defaulted.isEmpty() && !cleaned && dictionary.size() == 4;
    if (!defaulted.isEmpty())
        qWarning().noquote() << "Stored calculation: missing or unreadable"
                             << defaulted.join(QStringLiteral(", ")) << "- using defaults";
    return record;
}

} // namespace egd
