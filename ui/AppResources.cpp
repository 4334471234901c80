#include "AppResources.h"

#include "text/LocalizedString.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QLocale>
#include <QTranslator>

namespace egd {

QString AppResources::fontFamily()
{
    return QStringLiteral("Lato");
}

bool AppResources::installFonts()
{
    // Where the system already offers the face (the same files), registering our copies would
    // only cost start-up time; they are there for systems without it.
    if (QFontDatabase::hasFamily(fontFamily()))
        return true;
    bool any = false;
    const QStringList faces = QDir(QStringLiteral(":/fonts")).entryList({QStringLiteral("*.ttf")});
    for (const QString& face : faces)
        any = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + face) >= 0 || any;
    return any;
}

bool AppResources::installTranslations(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    const bool loaded = translator->load(QLocale(), QStringLiteral("egd"), QStringLiteral("_"), QStringLiteral(":/i18n"))
                        || translator->load(QStringLiteral(":/i18n/egd_en.qm"));
    if (loaded)
        QCoreApplication::installTranslator(translator);
    else
        delete translator;

    // qtTrId answers the key itself when the table has no entry, as the catalogue expects.
    LocalizedString::setTextLookup([](const std::string& key, const std::string&) {
        return qtTrId(key.c_str()).toStdString();
    });
    return loaded;
}

} // namespace egd
