#pragma once
// One entry of the remote catalogue's "apps" document, for the screen tests: `name` gives its link
// schemes and store pages (on store.example.org), `appName` its names by language. Listed
// (shouldShow) and single; a test changes what its case needs.
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace egd::testing {

inline QJsonObject catalogueApp(const QString& identifier, const QString& name, const QJsonObject& appName) {
    return QJsonObject{
        {QStringLiteral("appIdentifiers"), QJsonArray{identifier}},
        {QStringLiteral("appName"), appName},
        {QStringLiteral("appURL"), name.toLower() + QStringLiteral("lite://open")},
        {QStringLiteral("appURLPro"), name.toLower() + QStringLiteral("pro://open")},
        {QStringLiteral("ratingURL"), QStringLiteral("https://store.example.org/rate/") + name},
        {QStringLiteral("ratingURLPro"), QStringLiteral("https://store.example.org/rate-pro/") + name},
        {QStringLiteral("storeURL"), QStringLiteral("https://store.example.org/app/") + name},
        {QStringLiteral("storeURLPro"), QStringLiteral("https://store.example.org/app-pro/") + name},
        {QStringLiteral("shouldShow"), true},
        {QStringLiteral("calculationsUntilInterstitial"), 3},
    };
}

} // namespace egd::testing
