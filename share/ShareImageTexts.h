#pragma once
#include <QString>

namespace egd {

// The words of the share image around the solution.
struct ShareImageTexts {
    QString header;
    QString footer;

    // The app's translations where they are loaded, else English.
    static ShareImageTexts standard();
};

} // namespace egd
