#pragma once
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace egd {

// Fonts and string tables compiled into the app, installed once at start.
class AppResources {
public:
    // Family of the app's face, Lato (bundled, or the system's copy when installed).
    static QString fontFamily();
    // Makes the face available: the system's own when it has it, else the bundled copies;
    // false when neither is there.
    static bool installFonts();
    // Looks up the faces that stand in for the app's face (upright and italic) where it lacks a
    // character. Qt keeps the answer for every thread, and finding it sorts every installed
    // face: a reader thread calls this so that the first screen does not.
    static void prepareFallbackFaces();
    // The app's face becomes the default face, and text is drawn without hinting: the faces
    // keep their designed shapes at every size (as on high-density screens, where hinting is
    // off anyway), and laying text out needs no hinting pass over each glyph, which was a good
    // part of building the first screen. Call on the UI thread before the first text is laid
    // out.
    static void installTextRendering();
    // Loads the string table of the app's language (AppLanguage: the side menu's choice, else
    // the desktop's, else English), makes it the default locale and its script's faces the
    // app face's stand-ins, and routes the core's text catalogue through it. False when no
    // table was found.
    static bool installTranslations(QCoreApplication& app);
    // The same for a given language code; a table loaded before is replaced (tests walk the
    // languages in one process).
    static bool installTranslations(QCoreApplication& app, const QString& languageCode);
    // The faces that stand in for the app's face in a language: the language's own CJK glyph
    // forms first, then Devanagari.
    static QStringList scriptFaces(const QString& languageCode);
    // The script faces and the default locale of a language, without the string table.
    static void installLanguage(const QString& languageCode);
    // Hands the appearance's colours to the controls' Material style, which reads them once,
    // when the first screen that uses the controls is built; call before that. Colours the
    // user set in the environment are kept.
    static void installControlsStyle();
    // All of the above in one go, for runs that build the app's screens without its start-up
    // (tests, benchmarks). False when fonts or string tables were missing.
    static bool install(QCoreApplication& app);
};

} // namespace egd
