// The writer behind `egd solve --pdf`: the app's printed solution, without a window.
#include "Command.h"
#include "HeadlessApp.h"
#include "OutputFile.h"
#include "SolveImage.h"

#include "SolutionClipboard.h"
#include "SolutionDocument.h"
#include "text/StringTables.h"

#include <QBuffer>
#include <QByteArray>
#include <QLocale>
#include <QString>

#include <cstdio>

namespace egd::cli {
namespace {

// The paper follows the user's region: LC_ALL, LC_PAPER, then LANG (as the C library reads
// them); no region gives A4.
QLocale paperLocale() {
    // The first non-empty variable decides, even when a later one would name another region; the
    // text before the first '.' names the locale, so "de_DE.UTF-8" reads as "de_DE".
    for (const char* name : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const QByteArray value = qgetenv(name);
        if (!value.isEmpty())
            return QLocale(QString::fromLocal8Bit(value).section(QLatin1Char('.'), 0, 0));
    }
    return QLocale::c();
}

// Texts come from the string tables of the requested language, a missing chart list becomes an
// empty one and an unsolved outcome gives an empty result text. solutionSteps must be set, which
// writeSolvePdf checks before it calls this.
int drawSolvePdf(const CalculationOutcome& outcome, const std::string& path, const std::string& language) {
    const TextLookup lookup = StringTables::lookup(language);
    const SolutionDocumentTexts texts = SolutionDocumentTexts::from(
        [&lookup](const char* id) { return QString::fromStdString(lookup(id, {})); },
        QLocale(QString::fromStdString(language)));
    const SolutionDocument document(
        *outcome.solutionSteps, outcome.chartSteps.value_or(std::vector<ChartStep>{}),
        outcome.solved ? SolutionClipboard::resultText(*outcome.solved) : QString(), texts);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QString drawError;
    std::string error;
    // The PDF is rendered fully into memory first, so the file is only written after drawing
    // succeeded; both failures print one message and give kExitInputError.
    if (!document.writePdf(buffer, paperLocale(), &drawError))
        error = "cannot write " + path + ": " + drawError.toStdString();
    else if (writeOutputFile(path, std::string_view(bytes.constData(), std::size_t(bytes.size())), error))
        return kExitOk;
    std::fprintf(stderr, "egd solve: %s\n", error.c_str());
    return kExitInputError;
}

// An outcome without steps is refused without a message; only a usable outcome starts the Qt
// application that drawing needs.
int writeSolvePdf(const CalculationOutcome& outcome, const std::string& path, const std::string& language) {
    if (!outcome.succeeded() || !outcome.solutionSteps || outcome.solutionSteps->empty())
        return kExitInputError;
    return runWithQtApplication([&] { return drawSolvePdf(outcome, path, language); });
}

// Building this namespace-scope object during static initialisation stores writeSolvePdf in the
// slot that solvePdfWriter() returns.
struct WriterRegistration {
    WriterRegistration() { solvePdfWriter() = &writeSolvePdf; }
};
const WriterRegistration registration;

} // namespace
} // namespace egd::cli
