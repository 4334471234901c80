#include "ShareImageTexts.h"

#include <QCoreApplication>

namespace egd {

namespace {

// The command line loads no translations, and qtTrId then answers with the id itself.
QString translatedOr(const char* id, const char* english) {
    const QString text = qtTrId(id);
    return text.isEmpty() || text == QLatin1String(id) ? QString::fromUtf8(english) : text;
}

} // namespace

ShareImageTexts ShareImageTexts::standard() {
    //: Toolbar title for calculate view
    const QString header = translatedOr("Calculate Title", "Growth & Decay");
    //: The app's display name
    const QString footer = translatedOr("AppName", "Growth & Decay");
    return {header, footer};
}

} // namespace egd
