#pragma once
#include "SolutionDocument.h"

#include <QStandardPaths>
#include <QString>
#include <QUrl>

namespace egd {

// The printed forms of a solution on the solution page: a PDF file, or the system's printer.
// Both tell the user how it went with a toast.
namespace SolutionPrinting {

// Where a save dialog starts and the name it offers: the folder of the last file saved in this
// run (the PDF or the share image) while it exists, else the standard folder of `location`, else
// the home folder.
QUrl suggestedSaveFile(QStandardPaths::StandardLocation location, const QString& fileName);
QUrl suggestedPdfFile();
// Remembers the folder of a file just saved, for the next save dialog.
void rememberSaveFolder(const QString& filePath);
// `title` as a file or print job name: the characters that file systems or their dialogs refuse
// (":", "/", "\", "*", "?", "\"", "<", ">", "|") become " - ", runs of them and spaces collapsed.
QString fileNameFromTitle(const QString& title);
// Writes the document as PDF (".pdf" is added when missing); a toast says where, or why not.
bool savePdf(const SolutionDocument& document, const QUrl& file);
// Asks for a printer with the system's print dialog and prints on it; false when cancelled or
// the printer could not be used (with a toast).
bool printWithDialog(const SolutionDocument& document);

} // namespace SolutionPrinting

} // namespace egd
