#include "ShareImageTexts.h"

#include "text/TextCatalogue.h"

#include <QCoreApplication>

namespace egd {

namespace {

constexpr const char* headerId = "Calculate Title";
constexpr const char* footerId = "AppName";
constexpr const char* englishTitle = "Growth & Decay";

// A table without the text answers with the id itself.
QString textOr(const QString& text, const char* id) {
    return text.isEmpty() || text == QLatin1String(id) ? QString::fromUtf8(englishTitle) : text;
}

} // namespace

ShareImageTexts ShareImageTexts::standard() {
    //: Toolbar title for calculate view
    const QString header = qtTrId("Calculate Title");
    //: The app's display name
    const QString footer = qtTrId("AppName");
    return {textOr(header, headerId), textOr(footer, footerId)};
}

ShareImageTexts ShareImageTexts::from(const TextCatalogue& texts) {
    const auto lookup = [&texts](const char* id, const char* comment) {
        return textOr(QString::fromStdString(texts.localized(id, comment)), id);
    };
    return {lookup(headerId, "Toolbar title for calculate view"), lookup(footerId, "The app's display name")};
}

} // namespace egd
