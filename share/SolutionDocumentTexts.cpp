#include "SolutionDocumentTexts.h"

#include <QCoreApplication>

namespace egd {

SolutionDocumentTexts SolutionDocumentTexts::from(const Lookup& lookup, const QLocale& locale, QDate date) {
    SolutionDocumentTexts texts;
    //: The app's display name
    texts.appName = textOr(lookup, QT_TRID_NOOP("AppName"), "Growth & Decay");
    //: Heading of the printed solution and the title of its PDF
    texts.title =
        textOr(lookup, QT_TRID_NOOP("solutionDocumentTitle"), "Exponential growth and decay: solution");
    //: The final result in solution view
    texts.resultLabel = textOr(lookup, QT_TRID_NOOP("Result"), "Result");
    //: Foot of every page of the printed solution: %1 the app's name, %2 the date
    texts.footer = textOr(lookup, QT_TRID_NOOP("solutionDocumentFooter"), "%1 · %2")
                       .arg(texts.appName, locale.toString(date, QLocale::ShortFormat));
    return texts;
}

SolutionDocumentTexts SolutionDocumentTexts::standard() {
    return from([](const char* id) { return qtTrId(id); }, QLocale());
}

} // namespace egd
