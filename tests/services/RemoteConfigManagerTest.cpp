/*
 * Tests RemoteConfigManager against a real KeyValueStore in a fresh temporary folder, read through
 * a RemoteConfigClient. Each test writes JSON documents as the client's activated values (or
 * serves them from a LocalHttpServer), builds a manager, calls a load method or fetchRemoteConfig,
 * and then checks the decoded apps, ads, offers and video tutorials. It also checks which
 * notifications were posted, in order, as recorded by observers that init installs on the shared
 * NotificationCenter and cleanup removes. The default locale is reset to English before each test
 * so that language-dependent results start from the same place.
 */
#include "RemoteConfigManager.h"
#include "AppIdentity.h"
#include "KeyValueStore.h"
#include "LocalHttpServer.h"
#include "NotificationCenter.h"
#include "RemoteConfigClient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace egd;

namespace {

// Bundle identifier of the running app, used as the manager's default bundle and as a catalogue
// entry that must be recognised as the current app and kept out of both listings.
const QString self = QString::fromLatin1(AppIdentity::bundleIdentifier);

// The entry's first identifier is always `id`, which the tests use to recognise entries in the
// results. A `multi` of nullopt leaves `isMultiApp` out entirely, and `show` false marks the entry
// as hidden.
QJsonObject app(const QString& id, std::optional<bool> multi, bool show = true) {
    QJsonObject o{{"appIdentifiers", QJsonArray{id, id + ".pro"}},
                  {"appName", QJsonObject{{"en", id}}},
                  {"appURL", "a://"},
                  {"appURLPro", "b://"},
                  {"ratingURL", "r"},
                  {"ratingURLPro", "rp"},
                  {"storeURL", "s"},
                  {"storeURLPro", "sp"},
                  {"shouldShow", show},
                  {"calculationsUntilInterstitial", 5}};
    // With nullopt the key is absent rather than false, so decoding has to accept an entry without
    // it (see the "one" entry in remoteCatalogueIsListedWithoutTheRunningApp).
    if (multi)
        o.insert("isMultiApp", *multi);
    return o;
}

// Activated values hold each document as JSON text, not as an object, so the catalogue is
// serialized here under its "apps" key.
QString appsDocument(const QJsonArray& apps) {
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"apps", apps}}).toJson());
}

} // namespace

// Each private slot is one QtTest case, and a slot ending in _data supplies the rows for the case
// of the same name.
class RemoteConfigManagerTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstLaunchUsesBuiltInCatalogue();
    void remoteCatalogueIsListedWithoutTheRunningApp();
    void invalidRemoteCatalogueFallsBackToBuiltIn_data();
    void invalidRemoteCatalogueFallsBackToBuiltIn();
    void missingDefaultsChangeNothing();
    void unknownBundleIdentifierListsNothing();
    void videoUrlsFollowTheLanguage_data();
    void videoUrlsFollowTheLanguage();
    void preferredLanguageCode_data();
    void preferredLanguageCode();
    void fetchReplacesOnlyDocumentsThatDecode();
    void documentsRejectWrongTypes_data();
    void documentsRejectWrongTypes();

private:
    // The client's activated values, as a fetch and activation would leave them.
    void activate(const QVariantMap& values) {
        // Writes directly into the store the client reads, so no network is involved; the map's
        // keys ("apps", "ads", ...) name the documents.
        QVERIFY(m_store->setValue(QString::fromLatin1(RemoteConfigClient::activatedKey), values));
    }
    std::unique_ptr<RemoteConfigManager>
    manager(const QString& bundle = self,
            const QString& defaults = QString::fromLatin1(RemoteConfigManager::defaultsResource)) {
        // A new manager for each call, so a test sees only what is in the store and not anything
        // another manager loaded.
        return std::make_unique<RemoteConfigManager>(*m_client, m_center, bundle, defaults);
    }

    // Members are destroyed in reverse order: the client first, then the store it was built from,
    // then the folder holding the store's files.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<KeyValueStore> m_store;
    std::unique_ptr<RemoteConfigClient> m_client;
    // Not recreated in init, unlike the pointers above, so observers must be removed in cleanup;
    // otherwise every test would add a second set and each notification would be recorded twice.
    NotificationCenter m_center;
    // Names of posted notifications in posting order; tests compare the whole list, so both order
    // and duplicates matter.
    QStringList m_posted;
    QList<NotificationCenter::ObserverId> m_observers;
};

void RemoteConfigManagerTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_store = std::make_unique<KeyValueStore>(m_dir->path());
    m_client = std::make_unique<RemoteConfigClient>(*m_store);
    m_posted.clear();
    // `name` points at a string literal, which outlives the lambda. Every payload must be empty,
    // and the name is recorded only after that check passes.
    for (const char* name : {"didLoadMenu", "didLoadTarnAds", "didLoadOffers", "didLoadVideoTutorialsData"})
        m_observers << m_center.observe(QString::fromLatin1(name), this,
                                        [this, name](const QVariantMap& payload) {
                                            QVERIFY(payload.isEmpty());
                                            m_posted << QString::fromLatin1(name);
                                        });
    // videoUrlsFollowTheLanguage changes the default locale, so it is set back here before each
    // test.
    QLocale::setDefault(QLocale(QLocale::English));
}

void RemoteConfigManagerTest::cleanup() {
    // std::exchange hands the old list to the loop and leaves m_observers empty for the next init.
    for (NotificationCenter::ObserverId id : std::exchange(m_observers, {}))
        m_center.removeObserver(id);
}

void RemoteConfigManagerTest::firstLaunchUsesBuiltInCatalogue() {
    auto config = manager();
    // QTest must be told about a warning before it is emitted, and an expected warning that never
    // appears fails the test. Here ads, offers and video tutorials have nothing to load and each
    // one warns.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("\"ads\": empty document"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("\"offers\": empty document"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("\"videoTutorials\": empty document"));
    config->loadAll();
    // Only the catalogue falls back to a built-in document, so only the menu notification is
    // posted.
    QCOMPARE(m_posted, QStringList{"didLoadMenu"});
    // The built-in catalogue has five entries, and the listings below take 1 + 3 = 4 of them, so
    // one entry appears in neither list.
    QCOMPARE(config->apps().size(), 5);
    QVERIFY(config->ads().isEmpty());
    QVERIFY(config->offers().isEmpty());
    QVERIFY(!config->videoTutorials());
    QVERIFY(config->videoUrls("EGD").isEmpty());
    // The built-in catalogue knows this app.
    QVERIFY(config->findCurrentApp());
    QVERIFY(config->findCurrentApp()->appIdentifiers.contains(self));
    QCOMPARE(config->multiApps().size(), 1);
    QCOMPARE(config->singleApps().size(), 3);
    // Every app is named in every language of the app, not in English for some.
    for (const AppMetaData& app : config->apps()) {
        for (const QString& code : RemoteConfigManager::supportedLanguageCodes()) {
            const QString name = app.appName.value(code);
            QVERIFY2(!name.trimmed().isEmpty(), qPrintable(app.appName.value("en") + " in " + code));
            if (code != "en")
                QVERIFY2(name != app.appName.value("en"),
                         qPrintable(app.appName.value("en") + " in " + code));
        }
    }
}

void RemoteConfigManagerTest::remoteCatalogueIsListedWithoutTheRunningApp() {
    // Five entries: one without isMultiApp, the running app, a multi app, a hidden one, and
    // another single app.
    activate({{"apps", appsDocument({app("one", std::nullopt), app(self, false), app("all", true),
                                     app("hidden", false, false), app("two", false)})}});
    auto config = manager();
    // Construction does not look anything up; the current app is found only after a load.
    QVERIFY(!config->findCurrentApp()); // nothing loaded yet: not remembered
    config->loadApps();
    QCOMPARE(m_posted, QStringList{"didLoadMenu"});
    QStringList single;
    for (const AppMetaData& a : config->singleApps())
        single << a.appIdentifiers.first();
    // Only visible, non-multi entries other than the running app, in catalogue order. "one", which
    // has no isMultiApp, counts as single.
    QCOMPARE(single, (QStringList{"one", "two"}));
    QCOMPARE(config->multiApps().size(), 1);
    QCOMPARE(config->multiApps().first().appIdentifiers.first(), QStringLiteral("all"));
    QCOMPARE(config->findCurrentApp()->appIdentifiers.first(), self);
    // apps() keeps entries as decoded, so the absent flag stays an empty optional rather than
    // becoming false.
    QVERIFY(!config->apps().first().isMultiApp.has_value());
}

// Each row has one defect that rejects the whole document. In the first row the valid "ok" entry
// is dropped too, because its neighbour lacks shouldShow.
void RemoteConfigManagerTest::invalidRemoteCatalogueFallsBackToBuiltIn_data() {
    QTest::addColumn<QString>("apps");
    QJsonObject noShow = app("x", false);
    noShow.remove("shouldShow");
    QJsonObject textCount = app("x", false);
    textCount.insert("calculationsUntilInterstitial", "5");
    QTest::newRow("entry without shouldShow") << appsDocument({app("ok", false), noShow});
    QTest::newRow("count as text") << appsDocument({textCount});
    QTest::newRow("not JSON") << "{apps: nope";
    QTest::newRow("empty") << "";
}

void RemoteConfigManagerTest::invalidRemoteCatalogueFallsBackToBuiltIn() {
    QFETCH(QString, apps);
    activate({{"apps", apps}});
    auto config = manager();
    config->loadApps();
    // Five is the built-in catalogue's size, so the remote document was discarded completely
    // rather than partly kept.
    QCOMPARE(config->apps().size(), 5);
    QCOMPARE(m_posted, QStringList{"didLoadMenu"});
}

void RemoteConfigManagerTest::missingDefaultsChangeNothing() {
    // A defaults file that does not exist, with nothing activated: there is no catalogue to fall
    // back on.
    auto config = manager(self, m_dir->filePath("absent.plist"));
    config->loadApps();
    QVERIFY(config->apps().isEmpty());
    // With nothing loaded, no notification is posted.
    QVERIFY(m_posted.isEmpty());
}

void RemoteConfigManagerTest::unknownBundleIdentifierListsNothing() {
    // With an empty bundle, the catalogue loads but no entry matches, and both listings stay
    // empty.
    auto config = manager(QString());
    config->loadApps();
    QVERIFY(!config->apps().isEmpty());
    QVERIFY(config->singleApps().isEmpty());
    QVERIFY(config->multiApps().isEmpty());
    QVERIFY(!config->findCurrentApp());
}

void RemoteConfigManagerTest::videoUrlsFollowTheLanguage_data() {
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QStringList>("urls");
    // "fr" gives the French list followed by the English one. "it" has a list but is not a
    // supported language, so only English is used. English alone is not doubled, and German
    // without a list falls back to English.
    QTest::newRow("French, then English") << QLocale::French << QStringList{"f1", "f2", "e1"};
    QTest::newRow("unsupported Italian") << QLocale::Italian << QStringList{"e1"};
    QTest::newRow("English once") << QLocale::English << QStringList{"e1"};
    QTest::newRow("German without list") << QLocale::German << QStringList{"e1"};
}

void RemoteConfigManagerTest::videoUrlsFollowTheLanguage() {
    QFETCH(QLocale::Language, language);
    QFETCH(QStringList, urls);
    activate(
        {{"videoTutorials", R"({"EGD":{"fr":["f1","f2"],"en":["e1"],"it":["i1"]},"OTHER":{"en":["o"]}})"}});
    auto config = manager();
    config->loadVideoTutorials();
    // The locale is set after loading, so videoUrls reads the language when it is called, not when
    // loading.
    QLocale::setDefault(QLocale(language));
    QCOMPARE(config->videoUrls("EGD"), urls);
    QVERIFY(config->videoUrls("NONE").isEmpty());
}

void RemoteConfigManagerTest::preferredLanguageCode_data() {
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("preferred");
    // Matching is case-sensitive against the supported codes: "DE" does not match, and an empty
    // code falls back to "en", as an unsupported one does.
    QTest::newRow("supported") << "zh"
                               << "zh";
    QTest::newRow("unsupported") << "it"
                                 << "en";
    QTest::newRow("case differs") << "DE"
                                  << "en";
    QTest::newRow("none") << ""
                          << "en";
}

void RemoteConfigManagerTest::preferredLanguageCode() {
    QFETCH(QString, device);
    QFETCH(QString, preferred);
    QCOMPARE(RemoteConfigManager::preferredLanguageCode(device), preferred);
}

void RemoteConfigManagerTest::fetchReplacesOnlyDocumentsThatDecode() {
    LocalHttpServer server;
    QVERIFY(server.start());
    // The response uses the same shape as the activated values, one JSON text per document key.
    // Each call registers a new body for "/config", while apps and video tutorials stay valid
    // throughout.
    auto serve = [&](const QString& ads, const QString& offers) {
        server.route("/config",
                     {200, QJsonDocument(QJsonObject{{"apps", appsDocument({app("remote", false)})},
                                                     {"ads", ads},
                                                     {"offers", offers},
                                                     {"videoTutorials", R"({"EGD":{"en":["v"]}})"}})
                               .toJson()});
    };
    // Points the client at the local server.
    QVERIFY(
        m_store->setValue(QString::fromLatin1(RemoteConfigClient::urlKey), server.url("/config").toString()));
    auto config = manager();
    // First fetch: valid ads and an empty offers object.
    serve(R"({"k":[{"imageName":"i","linkingString":"l","discountNumber":"10"}]})", R"({})");
    config->fetchRemoteConfig();
    // All four notifications, so the empty offers object decodes and posts too. The fetch is
    // asynchronous, so QTRY keeps the event loop running for up to ten seconds.
    QTRY_COMPARE_WITH_TIMEOUT(m_posted.size(), 4, 10000);
    QCOMPARE(config->ads().value("k").size(), 1);

    // Fetched again after the expiration, with broken ads: the old ads stay, the rest updates.
    QVERIFY(m_store->remove(QString::fromLatin1(RemoteConfigClient::lastFetchKey)));
    serve(R"({"k":[{"imageName":"i"}]})", R"({"o":[{"buttonTexts":{"en":"Buy"},"offerId":"1"}]})");
    m_posted.clear();
    // The warning names the failing path: entry 0 of list "k" lacks linkingString.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("\"ads\": k\\[0\\]\\.linkingString: key not found"));
    config->fetchRemoteConfig();
    QTRY_COMPARE_WITH_TIMEOUT(m_posted.size(), 3, 10000);
    // didLoadTarnAds is missing because the ads were rejected. The other three documents decoded
    // and were posted in this order.
    QCOMPARE(m_posted, (QStringList{"didLoadMenu", "didLoadOffers", "didLoadVideoTutorialsData"}));
    // "10" comes from the first fetch, so the rejected ads did not replace it.
    QCOMPARE(config->ads().value("k").first().discountNumber, QStringLiteral("10"));
    QCOMPARE(config->offers().value("o").first().buttonTexts.value("en"), QStringLiteral("Buy"));
    QCOMPARE(config->apps().first().appIdentifiers.first(), QStringLiteral("remote"));

    // The server gone: the documents held are loaded again, nothing is lost.
    server.stop();
    // Again forces a fetch, which now fails because the server is stopped.
    QVERIFY(m_store->remove(QString::fromLatin1(RemoteConfigClient::lastFetchKey)));
    m_posted.clear();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Remote configuration not fetched"));
    // Reloading the held documents decodes the broken ads again and warns again, so only three
    // notifications are expected.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("\"ads\""));
    config->fetchRemoteConfig();
    QTRY_COMPARE_WITH_TIMEOUT(m_posted.size(), 3, 10000);
    QCOMPARE(config->offers().value("o").size(), 1);
}

// Each row breaks one type rule in one document: an object where a list is expected, a number
// where text is expected, a missing id, or a root that is a list.
void RemoteConfigManagerTest::documentsRejectWrongTypes_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("json");
    QTest::newRow("ads: list expected") << "ads"
                                        << R"({"k":{"imageName":"i"}})";
    QTest::newRow("ads: number as text")
        << "ads"
        << R"({"k":[{"imageName":"i","linkingString":"l","discountNumber":10}]})";
    QTest::newRow("offers: texts not strings") << "offers"
                                               << R"({"o":[{"buttonTexts":{"en":1},"offerId":"1"}]})";
    QTest::newRow("offers: no id") << "offers"
                                   << R"({"o":[{"buttonTexts":{}}]})";
    QTest::newRow("videos: link not text") << "videoTutorials"
                                           << R"({"EGD":{"en":[1]}})";
    QTest::newRow("videos: root is a list") << "videoTutorials"
                                            << R"([])";
}

void RemoteConfigManagerTest::documentsRejectWrongTypes() {
    QFETCH(QString, key);
    QFETCH(QString, json);
    activate({{key, json}});
    auto config = manager();
    // The manager's warnings start with the quoted document key.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("\"%1\": ").arg(key)));
    if (key == "ads")
        config->loadAds();
    else if (key == "offers")
        config->loadOffers();
    else
        config->loadVideoTutorials();
    // A rejected document posts nothing and leaves all three collections empty, so no partial
    // result is kept.
    QVERIFY(m_posted.isEmpty());
    QVERIFY(config->ads().isEmpty() && config->offers().isEmpty() && !config->videoTutorials());
}

// Runs with a QCoreApplication, whose event loop the asynchronous fetch and
// QTRY_COMPARE_WITH_TIMEOUT need.
QTEST_GUILESS_MAIN(RemoteConfigManagerTest)
#include "RemoteConfigManagerTest.moc"
