#pragma once
#include "TextById.h"

#include <QDate>
#include <QLocale>
#include <QString>

namespace egd {

// The words of the printed solution around its steps.
struct SolutionDocumentTexts {
    QString title;       // heading of the first page and the PDF's title
    QString resultLabel; // before the result line
    QString footer;      // app name and date, at the foot of every page
    QString appName;     // the PDF's creator

    using Lookup = TextById;
    // The texts from `lookup`, English where it has none; the date in the locale's short form.
    static SolutionDocumentTexts from(const Lookup& lookup, const QLocale& locale,
                                      QDate date = QDate::currentDate());
    // The app's loaded translations and the default locale.
    static SolutionDocumentTexts standard();
};

} // namespace egd
