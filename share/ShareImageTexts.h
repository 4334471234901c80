#pragma once
#include "TextById.h"

#include <QString>

namespace egd {

class TextCatalogue;

// The words of the share image around the solution.
struct ShareImageTexts {
    QString header;
    QString footer;

    // The app's translations where they are loaded, else English.
    static ShareImageTexts standard();
    // The texts of a string table (the command line's --lang), English where it has none.
    static ShareImageTexts from(const TextCatalogue& texts);
    // The texts `lookup` gives, English where it has none.
    static ShareImageTexts from(const TextById& lookup);
};

} // namespace egd
