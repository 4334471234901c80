#include "AppResources.h"

#include "AppTextCatalogue.h"
#include "Palette.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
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

void AppResources::installTextRendering() {
    QFont font = QGuiApplication::font();
    font.setFamilies({fontFamily()});
    font.setHintingPreference(QFont::PreferNoHinting);
    QGuiApplication::setFont(font);
}

bool AppResources::installTranslations(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    const bool loaded =
        translator->load(QLocale(), QStringLiteral("egd"), QStringLiteral("_"), QStringLiteral(":/i18n")) ||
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
