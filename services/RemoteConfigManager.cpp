/*
 * Decodes the client's activated remote-configuration values into the app catalogue, ads, offers
 * and tutorial video links, keeps the latest good copy of each, and posts a notification per
 * successful load. fetchRemoteConfig asks the client to fetch, then activates and runs loadAll,
 * which runs the four loaders one after another; each loader replaces its field only when the
 * decoder accepts the document, so one bad document does not stop the others. The catalogue alone
 * falls back to a property-list defaults file, which is turned into JSON and checked by the same
 * strict decoder. The query methods filter the held catalogue by the running app's bundle
 * identifier and pick video links by the device language.
 */
#include "RemoteConfigManager.h"

#include "AppIdentity.h"
#include "NotificationCenter.h"
#include "NotificationNames.h"
#include "PropertyListReader.h"
#include "RemoteConfigClient.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QLocale>
#include <QPointer>
#include <QUrl>

namespace egd {

RemoteConfigManager& RemoteConfigManager::shared() {
    // Built once, on the first call (a function-local static initialised once even under
    // concurrent calls), and never destroyed, so the returned reference stays valid until the
    // program exits.
    static RemoteConfigManager* manager =
        new RemoteConfigManager(RemoteConfigClient::shared(), NotificationCenter::shared(),
                                QString::fromLatin1(AppIdentity::bundleIdentifier));
    return *manager;
}

RemoteConfigManager::RemoteConfigManager(RemoteConfigClient& client, NotificationCenter& notifications,
                                         const QString& bundleIdentifier, const QString& defaultsPath,
                                         QObject* parent)
    : QObject(parent), m_client(client), m_notifications(notifications), m_bundleIdentifier(bundleIdentifier),
      m_defaultsPath(defaultsPath) {
    m_client.setMinimumFetchInterval(0);
}

// Names are passed as Latin-1 C strings, so they must hold only Latin-1 characters.
void RemoteConfigManager::post(const char* name) {
    m_notifications.post(QString::fromLatin1(name));
}

void RemoteConfigManager::loadAll() {
    loadApps();
    loadAds();
    loadOffers();
    loadVideoTutorials();
}

void RemoteConfigManager::loadApps() {
    // No error text is asked for here: a rejected remote catalogue is not logged, it just falls
    // through to the built-in defaults below. Only the `apps` list of the decoded document is
    // kept.
    if (auto all = RemoteConfigDecoder::decodeApps(m_client.value(QStringLiteral("apps")))) {
        m_apps = all->apps;
        post(NotificationName::didLoadMenu);
        return;
    }
    // Listeners hear didLoadMenu for defaults as well as for a remote catalogue. When both fail,
    // m_apps keeps its previous value and nothing is posted.
    if (loadDefaultApps())
        post(NotificationName::didLoadMenu);
}

// Static so builtInAppSchemes can read a catalogue without an instance. A missing file gives
// nullopt silently, while open and parse failures are logged. Only a dictionary root is accepted,
// so a property list whose root is an array yields nullopt with no warning.
std::optional<QList<AppMetaData>> RemoteConfigManager::readDefaultApps(const QString& defaultsPath) {
    QFile file(defaultsPath);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "RemoteConfigDefaults:" << file.errorString();
        return std::nullopt;
    }
    QString error;
    const std::optional<QVariant> root = PropertyListReader::read(file.readAll(), &error);
    if (!root) {
        qWarning().noquote() << "RemoteConfigDefaults:" << error;
        return std::nullopt;
    }
    if (root->metaType().id() != QMetaType::QVariantMap)
        return std::nullopt;
    // The property list is passed to decodeApps as JSON text, so the defaults must meet the same
    // required keys and types as a remote catalogue.
    const QByteArray json = QJsonDocument::fromVariant(*root).toJson(QJsonDocument::Indented);
    auto all = RemoteConfigDecoder::decodeApps(json);
    if (!all)
        return std::nullopt;
    return all->apps;
}

bool RemoteConfigManager::loadDefaultApps() {
    auto apps = readDefaultApps(m_defaultsPath);
    if (!apps)
        return false;
    m_apps = *apps;
    return true;
}

QStringList RemoteConfigManager::builtInAppSchemes(const QString& defaultsPath) {
    QStringList schemes;
    // A missing or rejected defaults file iterates an empty list, so the result is empty rather
    // than an error.
    for (const AppMetaData& app : readDefaultApps(defaultsPath).value_or(QList<AppMetaData>())) {
        for (const QString& link : {app.appURL, app.appURLPro}) {
            const QString scheme = QUrl(link.trimmed()).scheme().toLower();
            if (!scheme.isEmpty() && !schemes.contains(scheme))
                schemes.append(scheme);
        }
    }
    return schemes;
}

void RemoteConfigManager::loadAds() {
    QString error;
    if (auto ads = RemoteConfigDecoder::decodeAds(m_client.value(QStringLiteral("ads")), &error)) {
        m_ads = *ads;
        post(NotificationName::didLoadAds);
    } else {
        // On rejection m_ads keeps its previous contents and no notification is posted; the
        // decoder's error names the failing path.
        qWarning().noquote() << "Remote configuration \"ads\":" << error;
    }
}

void RemoteConfigManager::loadOffers() {
    QString error;
    if (auto offers = RemoteConfigDecoder::decodeOffers(m_client.value(QStringLiteral("offers")), &error)) {
        m_offers = *offers;
        post(NotificationName::didLoadOffers);
    } else {
        qWarning().noquote() << "Remote configuration \"offers\":" << error;
    }
}

void RemoteConfigManager::loadVideoTutorials() {
    QString error;
    if (auto videos = RemoteConfigDecoder::decodeVideoTutorials(
            m_client.value(QStringLiteral("videoTutorials")), &error)) {
        m_videoTutorials = *videos;
        post(NotificationName::didLoadVideoTutorialsData);
    } else {
        qWarning().noquote() << "Remote configuration \"videoTutorials\":" << error;
    }
}

void RemoteConfigManager::fetchRemoteConfig() {
    // The client may call back after this object is gone; the QPointer turns into null then, and
    // each callback returns without touching freed memory.
    QPointer<RemoteConfigManager> self(this);
    m_client.fetch(fetchExpirationSeconds,
                   [self](RemoteConfigClient::FetchStatus status, const QString& error) {
                       if (!self)
                           return;
                       if (!error.isEmpty()) {
                           qWarning().noquote() << "Remote configuration not fetched:" << error;
                           // A fetch error still reloads, from the values the client already
                           // holds, so listeners get notifications even offline.
                           self->loadAll();
                       } else if (status == RemoteConfigClient::FetchStatus::Success) {
                           // loadAll runs whatever activate reports; its bool result is ignored.
                           self->m_client.activate([self](bool) {
                               if (self)
                                   self->loadAll();
                           });
                       } else {
                           // A non-success status with an empty error only logs; nothing is
                           // reloaded.
                           qWarning().noquote() << "Config not fetched";
                           qWarning().noquote() << "Error: No error available.";
                       }
                   });
}

QList<AppMetaData> RemoteConfigManager::listedApps(bool multi) const {
    QList<AppMetaData> result;
    // With an unknown running app, nothing is listed at all.
    if (m_bundleIdentifier.isEmpty())
        return result;
    for (const AppMetaData& app : m_apps) {
        // An entry with no isMultiApp value counts as a single app.
        if (!app.shouldShow || app.isMultiApp.value_or(false) != multi)
            continue;
        if (app.appIdentifiers.contains(m_bundleIdentifier))
            continue;
        result.append(app);
    }
    return result;
}

QList<AppMetaData> RemoteConfigManager::singleApps() const {
    return listedApps(false);
}

QList<AppMetaData> RemoteConfigManager::multiApps() const {
    return listedApps(true);
}

// The first match is cached and returned from then on, even after m_apps is replaced. A miss is
// not cached, so the search runs again on the next call.
std::optional<AppMetaData> RemoteConfigManager::findCurrentApp() {
    if (m_currentApp)
        return m_currentApp;
    if (m_bundleIdentifier.isEmpty())
        return std::nullopt;
    for (const AppMetaData& app : m_apps) {
        if (app.appIdentifiers.contains(m_bundleIdentifier)) {
            m_currentApp = app;
            break;
        }
    }
    return m_currentApp;
}

QStringList RemoteConfigManager::videoUrls(const QString& topicCode) const {
    if (!m_videoTutorials)
        return {};
    const auto topic = m_videoTutorials->constFind(topicCode);
    if (topic == m_videoTutorials->constEnd())
        return {};
    const QString language = preferredLanguageCode();
    // value() yields an empty list for a language the topic lacks. Example: device language "de"
    // gives the German links followed by the English ones; for "en" the English links come once,
    // not twice.
    QStringList links = topic->value(language);
    if (language != QLatin1String("en"))
        links += topic->value(QStringLiteral("en"));
    return links;
}

const QStringList& RemoteConfigManager::supportedLanguageCodes() {
    static const QStringList codes = {QStringLiteral("de"), QStringLiteral("zh"), QStringLiteral("ja"),
                                      QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("ko"),
                                      QStringLiteral("pt"), QStringLiteral("ru"), QStringLiteral("fr"),
                                      QStringLiteral("id"), QStringLiteral("hi")};
    return codes;
}

QString RemoteConfigManager::preferredLanguageCode() {
    // A default-constructed QLocale is the application's default locale.
    const QLocale locale;
    // The C locale and AnyLanguage have no usable language code, so they map straight to English.
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return QStringLiteral("en");
    return preferredLanguageCode(QLocale::languageToCode(locale.language()));
}

QString RemoteConfigManager::preferredLanguageCode(const QString& deviceLanguageCode) {
    // Exact, case-sensitive match against the list: "it" is not listed and gives "en".
    return supportedLanguageCodes().contains(deviceLanguageCode) ? deviceLanguageCode : QStringLiteral("en");
}

} // namespace egd
