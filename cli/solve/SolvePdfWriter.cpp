// The writer behind `egd solve --pdf`: the app's printed solution, without a window.
#include "Command.h"
#include "HeadlessApp.h"
#include "SolveImage.h"

#include "SolutionClipboard.h"
#include "SolutionDocument.h"
#include "text/StringTables.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <cstdio>

namespace egd::cli {
namespace {

// The paper follows the user's region: LC_ALL, LC_PAPER, then LANG (as the C library reads
// them); no region gives A4.
QLocale paperLocale() {
    for (const char* name : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const QByteArray value = qgetenv(name);
        if (!value.isEmpty())
            return QLocale(QString::fromLocal8Bit(value).section(QLatin1Char('.'), 0, 0));
    }
    return QLocale::c();
}

int drawSolvePdf(const CalculationOutcome& outcome, const std::string& path, const std::string& language) {
    const TextLookup lookup = StringTables::lookup(language);
    const SolutionDocumentTexts texts = SolutionDocumentTexts::from(
        [&lookup](const char* id) { return QString::fromStdString(lookup(id, {})); },
        QLocale(QString::fromStdString(language)));
    const SolutionDocument document(
        *outcome.solutionSteps, outcome.chartSteps.value_or(std::vector<ChartStep>{}),
        outcome.solved ? SolutionClipboard::resultText(*outcome.solved) : QString(), texts);
    QString error;
    if (!document.writePdf(QString::fromStdString(path), paperLocale(), &error)) {
        std::fprintf(stderr, "egd solve: cannot write the PDF to '%s': %s\n", path.c_str(),
                     error.toUtf8().constData());
        return kExitInputError;
    }
    return kExitOk;
}

int writeSolvePdf(const CalculationOutcome& outcome, const std::string& path, const std::string& language) {
    if (!outcome.succeeded() || !outcome.solutionSteps || outcome.solutionSteps->empty())
        return kExitInputError;
    return runWithQtApplication([&] { return drawSolvePdf(outcome, path, language); });
}

struct WriterRegistration {
    WriterRegistration() { solvePdfWriter() = &writeSolvePdf; }
};
const WriterRegistration registration;

} // namespace
} // namespace egd::cli
