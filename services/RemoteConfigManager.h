#pragma once
#include "AppMetaData.h"
#include "RemoteConfigDecoder.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace egd {

class NotificationCenter;
class RemoteConfigClient;

// The maker's remote documents, decoded: the app catalogue ("apps"), ads, offers and the
// tutorial video links. Each successful load replaces its field whole and posts its notification
// (no payload); a failed load keeps the previous value. The catalogue falls back to the built-in
// defaults property list.
class RemoteConfigManager : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 fetchExpirationSeconds = 21600;
    static constexpr const char* defaultsResource = ":/RemoteConfigDefaults.plist";

    static RemoteConfigManager& shared();
    // `bundleIdentifier` is how the running app finds itself in the catalogue (empty: unknown).
    RemoteConfigManager(RemoteConfigClient& client, NotificationCenter& notifications,
                        const QString& bundleIdentifier,
                        const QString& defaultsPath = QString::fromLatin1(defaultsResource),
                        QObject* parent = nullptr);

    const QList<AppMetaData>& apps() const { return m_apps; }
    const AdsByKey& ads() const { return m_ads; }
    const OffersByKey& offers() const { return m_offers; }
    const std::optional<VideoTutorials>& videoTutorials() const { return m_videoTutorials; }
    const std::optional<AppMetaData>& currentApp() const { return m_currentApp; }

    // Loads the four documents from the client's activated values, in this order.
    void loadAll();
    void loadApps();
    void loadAds();
    void loadOffers();
    void loadVideoTutorials();

    // Fetches with the six-hour expiration; on success activates and runs loadAll, on an error
    // runs loadAll on the values already held.
    void fetchRemoteConfig();

    // Listed single (not all-in-one) apps, without the running app.
    QList<AppMetaData> singleApps() const;
    // Listed all-in-one apps, without the running app.
    QList<AppMetaData> multiApps() const;
    // The running app's catalogue entry; remembered once found.
    std::optional<AppMetaData> findCurrentApp();
    // Video links for `topicCode` in the preferred language, then the English ones.
    QStringList videoUrls(const QString& topicCode) const;

    // The link schemes of the apps in the built-in catalogue (appURL and appURLPro), lower case:
    // the only app links that may be opened, whatever a remote catalogue says.
    static QStringList builtInAppSchemes(const QString& defaultsPath = QString::fromLatin1(defaultsResource));

    static const QStringList& supportedLanguageCodes();
    // The language of the default QLocale when supported, else "en".
    static QString preferredLanguageCode();
    static QString preferredLanguageCode(const QString& deviceLanguageCode);

private:
    void post(const char* name);
    QList<AppMetaData> listedApps(bool multi) const;
    bool loadDefaultApps();
    static std::optional<QList<AppMetaData>> readDefaultApps(const QString& defaultsPath);

    RemoteConfigClient& m_client;
    NotificationCenter& m_notifications;
    QString m_bundleIdentifier;
    QString m_defaultsPath;

    std::optional<AppMetaData> m_currentApp;
    QList<AppMetaData> m_apps;
    AdsByKey m_ads;
    OffersByKey m_offers;
    std::optional<VideoTutorials> m_videoTutorials;
};

} // namespace egd
