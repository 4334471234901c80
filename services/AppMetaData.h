#pragma once
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace egd {

// One app of the maker's catalogue, as the "apps" document describes it.
struct AppMetaData {
    QStringList appIdentifiers;     // bundle identifiers of all editions
    QMap<QString, QString> appName; // display name by language code; "en" is the fallback
    QString appURL;                 // opens the Lite edition when installed
    QString appURLPro;              // opens the Pro edition when installed
    QString ratingURL;
    QString ratingURLPro;
    QString storeURL;
    QString storeURLPro;
    std::optional<bool> isMultiApp; // absent counts as a single app
    bool shouldShow = false;        // whether the menu lists it at all
    qint64 calculationsUntilInterstitial = 0;

    friend bool operator==(const AppMetaData&, const AppMetaData&) = default;
};

// The "apps" document.
struct AllAppMetaData {
    QList<AppMetaData> apps;
};

} // namespace egd
