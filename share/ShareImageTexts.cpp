/*
 * Produces the share image's header and footer from a function that maps a text id to its text,
 * each with an English fallback; the other two factories just wrap loaded translations or a string
 * table as that function.
 */
#include "ShareImageTexts.h"

#include "text/TextCatalogue.h"

#include <QCoreApplication>

namespace egd {

ShareImageTexts ShareImageTexts::from(const TextById& lookup) {
    //: Toolbar title for calculate view
    const QString header = textOr(lookup, QT_TRID_NOOP("Calculate Title"), "Growth & Decay");
    //: The app's display name
    const QString footer = textOr(lookup, QT_TRID_NOOP("AppName"), "Growth & Decay");
    return {header, footer};
}

ShareImageTexts ShareImageTexts::standard() {
    return from([](const char* id) { return qtTrId(id); });
}

ShareImageTexts ShareImageTexts::from(const TextCatalogue& texts) {
    return from([&texts](const char* id) { return QString::fromStdString(texts.localized(id, {})); });
}

} // namespace egd
