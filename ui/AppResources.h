#pragma once
#include <QString>

class QCoreApplication;

namespace egd {

// Fonts and string tables compiled into the app, installed once at start.
class AppResources {
public:
    // Family of the bundled face that stands in for the design's faces.
    static QString fontFamily();
    // Registers the bundled faces; false when none could be loaded.
    static bool installFonts();
    // Loads the string table of the system language (English when there is none) and routes
    // the core's text catalogue through it. False when no table was found.
    static bool installTranslations(QCoreApplication& app);
};

} // namespace egd
