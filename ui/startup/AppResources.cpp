#include "AppResources.h"

#include "AppLanguage.h"
#include "AppTextCatalogue.h"
#include "KeyValueStore.h"
#include "Palette.h"
#include "PictureProvider.h"
#include "ScriptFaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLocale>
#include <QTranslator>

namespace egd {

QString AppResources::fontFamily() {
    return QStringLiteral("Lato");
}

bool AppResources::installFonts() {
    // Where the system already offers the face (the same files), registering our copies would
    // only cost start-up time; they are there for systems without it. (A plain look-up in the
    // family list: hasFamily() would first run the font configuration's alias rules.)
    if (QFontDatabase::families().contains(fontFamily(), Qt::CaseInsensitive))
        return true;
    bool any = false;
    const QStringList faces = QDir(QStringLiteral(":/fonts")).entryList({QStringLiteral("*.ttf")});
    for (const QString& face : faces)
        any = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + face) >= 0 || any;
    return any;
}

void AppResources::prepareFallbackFaces() {
    // Qt looks the fallbacks up only for a face with stand-ins, as the app's face has once its
    // language is installed; any second family makes the same request. They are kept by script
    // (Latin counts as common): the keypad's π asks for the Greek ones.
    QFont font;
    font.setFamilies({fontFamily(), QStringLiteral("sans-serif")});
    QFontMetricsF(font).horizontalAdvance(QStringLiteral(u"π"));
    for (const QFont::Style style : {QFont::StyleNormal, QFont::StyleItalic}) {
        font.setStyle(style);
        QFontMetricsF(font).height();
    }
}

void AppResources::installTextRendering() {
    QFont font = QGuiApplication::font();
    font.setFamilies({fontFamily()});
    font.setHintingPreference(QFont::PreferNoHinting);
    QGuiApplication::setFont(font);
}

QStringList AppResources::scriptFaces(const QString& languageCode) {
    return egd::scriptFaces(languageCode);
}

void AppResources::installLanguage(const QString& languageCode) {
    // Every text asks for the app's face by name; the characters it lacks come from the faces
    // that stand in for it, before the font configuration's general fallback.
    const QStringList faces = scriptFaces(languageCode);
    const bool changed =
        !QFont::substitutes(fontFamily()).isEmpty() && QFont::substitutes(fontFamily()) != faces;
    QFont::removeSubstitutions(fontFamily());
    QFont::insertSubstitutions(fontFamily(), faces);
    if (changed) {
        // Faces already resolved keep their old stand-ins in Qt's font cache; adding and removing
        // a face is the public way to empty it. Only a second language in one process gets here.
        const QStringList bundled = QDir(QStringLiteral(":/fonts")).entryList({QStringLiteral("*.ttf")});
        if (!bundled.isEmpty())
            QFontDatabase::removeApplicationFont(
                QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + bundled.first()));
    }
    // Numbers on screen (the chart's axes) take the language's own marks. A desktop locale of the
    // same language keeps its region; the C locale keeps its plain numbers for English.
    const QLocale system = QLocale::system();
    const bool sameLanguage = QLocale::languageToCode(system.language()) == languageCode;
    const bool plainEnglish = languageCode == QLatin1String("en") && system.language() == QLocale::C;
    QLocale::setDefault(sameLanguage || plainEnglish ? system : QLocale(languageCode));
    PictureProvider::setLanguage(languageCode);
}

bool AppResources::installTranslations(QCoreApplication& app) {
    return installTranslations(app, AppLanguage::resolve(KeyValueStore::shared()));
}

bool AppResources::installTranslations(QCoreApplication& app, const QString& languageCode) {
    installLanguage(languageCode);
    const QString previousName = QStringLiteral("egdTranslator");
    for (QTranslator* previous : app.findChildren<QTranslator*>(previousName, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(previous);
        delete previous;
    }
    auto* translator = new QTranslator(&app);
    translator->setObjectName(previousName);
    const bool loaded = translator->load(QStringLiteral(":/i18n/egd_%1.qm").arg(languageCode)) ||
                        translator->load(QStringLiteral(":/i18n/egd_en.qm"));
    if (loaded)
        QCoreApplication::installTranslator(translator);
    else
        delete translator;

    // qtTrId answers the key itself when the table has no entry, as the catalogue expects.
    AppTextCatalogue::setTextLookup(
        [](const std::string& key, const std::string&) { return qtTrId(key.c_str()).toStdString(); });
    return loaded;
}

bool AppResources::install(QCoreApplication& app) {
    const bool fonts = installFonts();
    installTextRendering();
    installControlsStyle();
    return installTranslations(app) && fonts;
}

void AppResources::installControlsStyle() {
    const Palette& colors = Palette::shared();
    const auto hand = [](const char* name, const QByteArray& value) {
        if (qEnvironmentVariableIsEmpty(name))
            qputenv(name, value);
    };
    hand("QT_QUICK_CONTROLS_MATERIAL_THEME", colors.isDark() ? "Dark" : "Light");
    hand("QT_QUICK_CONTROLS_MATERIAL_ACCENT", colors.pink().name(QColor::HexArgb).toLatin1());
    hand("QT_QUICK_CONTROLS_MATERIAL_PRIMARY", colors.accentLight().name(QColor::HexArgb).toLatin1());
    hand("QT_QUICK_CONTROLS_MATERIAL_BACKGROUND", colors.background().name(QColor::HexArgb).toLatin1());
    hand("QT_QUICK_CONTROLS_MATERIAL_FOREGROUND", colors.label().name(QColor::HexArgb).toLatin1());
}

} // namespace egd
