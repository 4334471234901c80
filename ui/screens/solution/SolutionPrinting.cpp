/*
 * Saves a solution document as a PDF file or prints it on a printer picked in the system's print
 * dialog, and reports each outcome as a toast through the shared overlay controller. The folder a
 * save dialog starts in is held in a function-local static for the whole run. A PDF save updates
 * that folder only after the file was written, and suggestedSaveFile reads it back with fallbacks.
 * The print path names the job with fileNameFromTitle and lays out the page with the document's
 * margins and a paper size taken from the system locale, as savePdf does.
 */
#include "SolutionPrinting.h"

#include "OverlayController.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcSolutionPrinting, "egd.solution.printing")

namespace egd::SolutionPrinting {

namespace {

// Empty until the first successful save in this run; it is not stored between runs.
QString& lastSaveFolder() {
    static QString folder;
    return folder;
}

void reportFailure(const QString& reason) {
    //: Toast when the solution could not be saved as PDF; %1 the reason
    OverlayController::shared().showToast(qtTrId("pdfNotSaved").arg(reason));
}

} // namespace

QUrl suggestedSaveFile(QStandardPaths::StandardLocation location, const QString& fileName) {
    // A remembered folder that was deleted since is skipped, and writableLocation may return an
    // empty string, so each candidate is checked before the home folder is used.
    QString folder = lastSaveFolder();
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(location);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QUrl::fromLocalFile(QDir(folder).filePath(fileName));
}

QUrl suggestedPdfFile() {
    return suggestedSaveFile(QStandardPaths::DocumentsLocation, QStringLiteral("solution.pdf"));
}

void rememberSaveFolder(const QString& filePath) {
    lastSaveFolder() = QFileInfo(filePath).absolutePath();
}

QString fileNameFromTitle(const QString& title) {
    // Example: "Step 1: solve?" has ": " and then "?" replaced, which gives "Step 1 - solve - ".
    // After simplified() and the loop below, that becomes "Step 1 - solve". The leading \s* also
    // swallows spaces before a refused run.
    static const QRegularExpression refused(QStringLiteral(R"(\s*[:/\\*?"<>|][\s:/\\*?"<>|]*)"));
    QString name = title;
    name.replace(refused, QStringLiteral(" - "));
    name = name.simplified();
    // Strips dashes from both ends one at a time, trimming after each, including dashes that were
    // already in the title. A title of only refused characters ends up empty.
    while (name.startsWith(QLatin1Char('-')) || name.endsWith(QLatin1Char('-'))) {
        name = name.startsWith(QLatin1Char('-')) ? name.mid(1) : name.chopped(1);
        name = name.trimmed();
    }
    return name;
}

bool savePdf(const SolutionDocument& document, const QUrl& file) {
    // A non-local URL yields an empty path, and that is reported as a failure with the URL's
    // display form as the reason.
    QString path = file.isLocalFile() ? file.toLocalFile() : QString();
    if (path.isEmpty() || document.isEmpty()) {
        reportFailure(QDir::toNativeSeparators(file.toDisplayString()));
        return false;
    }
    // Checked without regard to case, so "a.PDF" is kept and "a" becomes "a.pdf".
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QLatin1String(".pdf");
    QString error;
    // Paper follows the user's region, not the app's language.
    if (!document.writePdf(path, QLocale::system(), &error)) {
        qCWarning(lcSolutionPrinting) << "cannot write" << QDir::toNativeSeparators(path) << error;
        reportFailure(error);
        return false;
    }
    // The folder is remembered only after the write succeeded.
    rememberSaveFolder(path);
    //: Toast after the solution was saved as PDF; %1 the file
    OverlayController::shared().showToast(qtTrId("pdfSaved").arg(QDir::toNativeSeparators(path)));
    return true;
}

bool printWithDialog(const SolutionDocument& document) {
    if (document.isEmpty())
        return false;
    QPrinter printer(QPrinter::HighResolution);
    // Also the name the dialog offers for printing to a file.
    printer.setDocName(fileNameFromTitle(document.texts().title));
    printer.setCreator(document.texts().appName);
    // The same margin on all four sides, in points; the paper size follows the system locale, as
    // for the PDF.
    const qreal margin = SolutionDocument::marginPoints;
    printer.setPageLayout(QPageLayout(QPageSize(SolutionDocument::pageSizeFor(QLocale::system())),
                                      QPageLayout::Portrait, QMarginsF(margin, margin, margin, margin),
                                      QPageLayout::Point));
    QPrintDialog dialog(&printer);
    //: Solution page: button that prints the whole solution; also the print dialog's title
    dialog.setWindowTitle(qtTrId("printSolution"));
    // A cancelled dialog returns false without a toast.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (!document.print(printer)) {
        qCWarning(lcSolutionPrinting) << "the printer could not be used";
        //: Toast when the printer could not be used
        OverlayController::shared().showToast(qtTrId("printFailed"));
        return false;
    }
    return true;
}

} // namespace egd::SolutionPrinting
