#pragma once
#include "SolutionDocument.h"

#include <QUrl>

namespace egd {

// The printed forms of a solution on the solution page: a PDF file, or the system's printer.
// Both tell the user how it went with a toast.
namespace SolutionPrinting {

// Where the save dialog starts and the name it offers.
QUrl suggestedPdfFile();
// Writes the document as PDF (".pdf" is added when missing); a toast says where, or why not.
bool savePdf(const SolutionDocument& document, const QUrl& file);
// Asks for a printer with the system's print dialog and prints on it; false when cancelled or
// the printer could not be used (with a toast).
bool printWithDialog(const SolutionDocument& document);

} // namespace SolutionPrinting

} // namespace egd
