/*
 * Tests the side menu model against a real remote-config chain and recording fakes. makeMenu
 * rebuilds everything for each case: a temporary key-value store feeds a remote-config client and
 * manager, whose "apps" document comes from a short text description, plus a connectivity probe
 * that reports offline and a FakeDesktop that records link checks and opens. Every logged event
 * and navigation callback is appended to a member list, so each test builds the menu, taps rows
 * and compares those lists. A QAbstractItemModelTester stays attached to the model the whole time,
 * and any break in model consistency fails the running test.
 */
#include "AlertPresenter.h"
#include "Analytics.h"
#include "AnalyticsSetting.h"
#include "AppTestSupport.h"
#include "AppTextCatalogue.h"
#include "CatalogueApp.h"
#include "ConnectivityProbe.h"
#include "KeyValueStore.h"
#include "LinkOpener.h"
#include "LocalHttpServer.h"
#include "NotificationCenter.h"
#include "RemoteConfigClient.h"
#include "RemoteConfigManager.h"
#include "SideMenuModel.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <map>
#include <memory>

using namespace egd;

namespace {

// Bundle id passed to the manager as the running app; "self" catalogue entries reuse it, so the
// menu has to recognise them and keep them out of the app lists.
const QString runningApp = QStringLiteral("org.egd.test.running");

// One recorded logEvent call, kept in call order in SideMenuTest::events.
struct Event {
    QString name;
    QVariantMap parameters;
};

// One catalogue entry: `kind` is "multi", "single", "hidden" (not listed) or "self" (the running app).
QJsonObject app(const QString& name, const QString& kind) {
    // Listed apps get "org.maker." plus the lowercased name, so "Beta" becomes "org.maker.beta".
    // The German name is the name plus " DE", which lets a test see which language the menu
    // picked.
    QJsonObject entry = egd::testing::catalogueApp(
        kind == QLatin1String("self") ? runningApp : QStringLiteral("org.maker.") + name.toLower(), name,
        QJsonObject{{QStringLiteral("en"), name}, {QStringLiteral("de"), name + QStringLiteral(" DE")}});
    // Only "hidden" entries get shouldShow false; "self" stays true, so it has to be left out by
    // its id rather than by this flag.
    entry.insert(QStringLiteral("shouldShow"), kind != QLatin1String("hidden"));
    // Only "multi" sets isMultiApp; the other kinds leave the key unset.
    if (kind == QLatin1String("multi"))
        entry.insert(QStringLiteral("isMultiApp"), true);
    return entry;
}

// "multi:Alpha,single:Beta" -> the "apps" document.
QString catalogue(const QString& description) {
    QJsonArray apps;
    // SkipEmptyParts turns "" into no items, so an empty description yields {"apps": []} rather
    // than a failed split.
    for (const QString& item : description.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(QLatin1Char(':'));
        // The kind comes before the colon and the name after it: "single:Beta" calls app("Beta",
        // "single").
        apps.append(app(parts.at(1), parts.at(0)));
    }
    // The store holds the catalogue as JSON text inside a string value, the same shape
    // setCatalogue writes under the activated key.
    return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("apps"), apps}}).toJson());
}

// Links: which schemes the desktop takes, and what was asked and opened, in order. The opener's
// built-in catalogue declares the schemes of the apps these tests list.
struct FakeDesktop {
    // Schemes the fake reports as installed. Tests set this after makeMenu, before the tap.
    QStringList installedSchemes;
    // Every scheme the opener asked about, in order, so a test can check Pro is tried before Lite.
    QStringList asked;
    // Every URL handed over to open, as a string. A link that was refused never appears here.
    QStringList opened;
    // The opener gets the scheme list plus two callbacks: one answers from installedSchemes and
    // logs the question, the other records the URL and always reports success.
    LinkOpener opener{{QStringLiteral("alphalite"), QStringLiteral("alphapro"), QStringLiteral("betalite"),
                       QStringLiteral("betapro"), QStringLiteral("gammalite"), QStringLiteral("gammapro"),
                       QStringLiteral("selflite"), QStringLiteral("selfpro")},
                      [this](const QString& scheme) {
                          asked.append(scheme);
                          return installedSchemes.contains(scheme);
                      },
                      [this](const QUrl& url) {
                          opened.append(url.toString());
                          return true;
                      }};
};

} // namespace

class SideMenuTest : public QObject {
    Q_OBJECT

private:
    // Tears down in dependency order: the tester watches the menu, the menu uses the manager, the
    // manager the client, the client the store. Removing dependents first means nothing is
    // destroyed while something still refers to it. The folder is replaced only after the store is
    // gone.
    void makeMenu(const QString& apps) {
        tester.reset();
        menu.reset();
        manager.reset();
        client.reset();
        store.reset();
        folder = std::make_unique<QTemporaryDir>();
        store = std::make_unique<KeyValueStore>(folder->path());
        client = std::make_unique<RemoteConfigClient>(*store);
        // The plist path points into the fresh folder, and no test creates a file there.
        manager = std::make_unique<RemoteConfigManager>(*client, notifications, runningApp,
                                                        folder->filePath(QStringLiteral("none.plist")));
        // The catalogue is stored before the menu exists, so the menu's first build already sees
        // it.
        setCatalogue(apps);
        // No probe address, and the system's network state says offline.
        probe = std::make_unique<ConnectivityProbe>([] { return QString(); },
                                                    [] { return std::optional<bool>(false); });
        // A new desktop for every menu starts with empty asked and opened lists and nothing
        // installed.
        desktop = std::make_unique<FakeDesktop>();
        events.clear();
        navigation.clear();
        // Default invite link on an ordinary host. Tests that need another link change it and call
        // reload.
        chatLink = QStringLiteral("https://chat.example.org/invite/abc");

        // Each callback only appends to a member list. That makes the order of logging and acting
        // visible to the tests.
        SideMenuModel::Collaborators with;
        with.remoteConfig = manager.get();
        with.notifications = &notifications;
        with.links = &desktop->opener;
        with.probe = probe.get();
        with.logEvent = [this](const QString& name, const QVariantMap& parameters) {
            events.append({name, parameters});
        };
        with.communityChatInviteLink = [this] { return chatLink; };
        with.openCalculator = [this] { navigation.append(QStringLiteral("calculator")); };
        with.showHistory = [this] { navigation.append(QStringLiteral("history")); };
        with.showIntroduction = [this] { navigation.append(QStringLiteral("introduction")); };
        with.showPrivacyNotice = [this] { navigation.append(QStringLiteral("privacy")); };
        with.showLicences = [this] { navigation.append(QStringLiteral("licences")); };
        menu = std::make_unique<SideMenuModel>(with);
        // In QtTest mode the tester turns any model-consistency failure into a failure of the
        // running test function.
        tester = std::make_unique<QAbstractItemModelTester>(
            menu.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }
    // Replaces the stored "apps" document and reloads it. Called before a menu exists it only
    // seeds data; called after, the manager's reload can reach an active menu, as
    // newCatalogueWhileOnScreen relies on.
    void setCatalogue(const QString& apps) {
        store->setValue(QString::fromLatin1(RemoteConfigClient::activatedKey),
                        QVariantMap{{QStringLiteral("apps"), catalogue(apps)}});
        manager->loadApps();
    }
    // Titles of one section through the section/row API, which is separate from the flat
    // list-model API.
    QStringList rowTitles(int section) const {
        QStringList titles;
        for (int row = 0; row < menu->numberOfRows(section); ++row)
            titles.append(menu->rowTitle(section, row));
        return titles;
    }
    // Returns the next presented alert, or nullptr if none comes within five seconds.
    AlertController* nextAlert() {
        QSignalSpy presented(&AlertPresenter::shared(), &AlertPresenter::alertPresented);
        if (!presented.wait(5000))
            return nullptr;
        return presented.first().first().value<AlertController*>();
    }

    // One notification center shared by the manager and the menu, so catalogue reloads reach the
    // menu.
    NotificationCenter notifications;
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<KeyValueStore> store;
    std::unique_ptr<RemoteConfigClient> client;
    std::unique_ptr<RemoteConfigManager> manager;
    std::unique_ptr<ConnectivityProbe> probe;
    std::unique_ptr<FakeDesktop> desktop;
    std::unique_ptr<SideMenuModel> menu;
    std::unique_ptr<QAbstractItemModelTester> tester;
    QList<Event> events;
    QStringList navigation;
    QString chatLink;

private slots:
    // Resets the default locale before every test, because appLanguageDoesNotNameTheApps switches
    // it to German.
    void init() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    // Removes any installed text lookup so translations from one test do not reach the next.
    void cleanup() { AppTextCatalogue::setTextLookup({}); }

    void sectionsFollowTheCatalogue_data();
    void sectionsFollowTheCatalogue();
    void rowTitlesByLanguage_data();
    void rowTitlesByLanguage();
    void appTitleByDeviceLanguage_data();
    void appTitleByDeviceLanguage();
    void appLanguageDoesNotNameTheApps();
    void appRowTriesTheAppThenTheStore_data();
    void appRowTriesTheAppThenTheStore();
    void navigationRowsLogThenAct_data();
    void navigationRowsLogThenAct();
    void contactRowsOffline_data();
    void contactRowsOffline();
    void contactRowsOnline_data();
    void contactRowsOnline();
    void rowsWithoutAPlaceToGoAreNotOffered_data();
    void rowsWithoutAPlaceToGoAreNotOffered();
    void newCatalogueWhileOnScreen();
    void analyticsSwitch_data();
    void analyticsSwitch();
};

void SideMenuTest::sectionsFollowTheCatalogue_data() {
    QTest::addColumn<QString>("apps");
    QTest::addColumn<int>("sections");
    QTest::addColumn<QStringList>("multiRows");
    QTest::addColumn<QStringList>("singleRows");

    // Two sections means main and contact only. Two single apps with no all-in-one still give 2,
    // so the app sections appear only together.
    QTest::newRow("two single apps, no all-in-one")
        << "single:Beta,single:Gamma" << 2 << QStringList{} << QStringList{};
    // An all-in-one app alone also stays at two sections.
    QTest::newRow("all-in-one only") << "multi:Alpha" << 2 << QStringList{} << QStringList{};
    QTest::newRow("empty catalogue") << "" << 2 << QStringList{} << QStringList{};
    // Four sections add the all-in-one and single-app sections. Single apps keep catalogue order:
    // Gamma before Beta.
    QTest::newRow("both kinds, in catalogue order") << "single:Gamma,multi:Alpha,single:Beta" << 4
                                                    << QStringList{"Alpha"} << QStringList{"Gamma", "Beta"};
    QTest::newRow("the running app is never listed")
        << "multi:Alpha,self:Self,single:Beta" << 4 << QStringList{"Alpha"} << QStringList{"Beta"};
    // With "self" left out, Alpha has no single app beside it, so the app sections drop out.
    QTest::newRow("the running app does not count as a single app")
        << "multi:Alpha,self:Self" << 2 << QStringList{} << QStringList{};
    QTest::newRow("hidden apps are left out")
        << "multi:Alpha,hidden:Delta,single:Beta" << 4 << QStringList{"Alpha"} << QStringList{"Beta"};
}

void SideMenuTest::sectionsFollowTheCatalogue() {
    QFETCH(QString, apps);
    QFETCH(int, sections);
    QFETCH(QStringList, multiRows);
    QFETCH(QStringList, singleRows);

    makeMenu(apps);
    QCOMPARE(menu->numberOfSections(), sections);
    // The main section has five rows whatever the catalogue holds.
    QCOMPARE(rowTitles(SideMenuModel::mainSection).size(), 5);
    // The chat row, and the rating row when the running app is in the catalogue.
    const int contactRows = apps.contains(QLatin1String("self:")) ? 2 : 1;
    // Example: "multi:Alpha,self:Self,single:Beta" gives 2 contact rows, chat plus rating.
    QCOMPARE(rowTitles(SideMenuModel::contactSection).size(), contactRows);
    QCOMPARE(rowTitles(SideMenuModel::multiAppsSection), multiRows);
    QCOMPARE(rowTitles(SideMenuModel::singleAppsSection), singleRows);
    // The flat row count is the sum over all sections: for the example above, 5 + 2 + 1 + 1 = 9.
    QCOMPARE(menu->rowCount(), 5 + contactRows + multiRows.size() + singleRows.size());

    // The list model carries the same rows with their sections and headers.
    const QModelIndex last = menu->index(menu->rowCount() - 1, 0);
    // SectionRole holds the section index as a string, so the last row reports "sections - 1".
    QCOMPARE(last.data(SideMenuModel::SectionRole).toString(), QString::number(sections - 1));
    // The main section has no header. Flat row 5 is the first contact row, and the header text
    // keeps its leading space.
    QCOMPARE(menu->index(0, 0).data(SideMenuModel::SectionHeaderRole).toString(), QString());
    QCOMPARE(menu->index(5, 0).data(SideMenuModel::SectionHeaderRole).toString(),
             QStringLiteral(" Visit us:"));
    if (sections == 4) {
        // The all-in-one header sits on the first row after the contact rows, and the single-app
        // header reaches the last row.
        QCOMPARE(menu->index(5 + contactRows, 0).data(SideMenuModel::SectionHeaderRole).toString(),
                 QStringLiteral(" All in one:"));
        QCOMPARE(last.data(SideMenuModel::SectionHeaderRole).toString(), QStringLiteral(" Other apps:"));
    }
}

void SideMenuTest::rowTitlesByLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("mainRows");
    QTest::addColumn<QStringList>("contactRows");
    QTest::addColumn<QString>("contactHeader");

    // English titles come from the compiled string table; German ones come from the in-test map
    // below.
    QTest::newRow("English string table")
        << "en" << QStringList{"Growth & Decay", "History", "Introduction", "Privacy Policy", "Licences"}
        << QStringList{"Community chat", "Rate this App"} << " Visit us:";
    QTest::newRow("German lookup") << "de"
                                   << QStringList{"Wachstum & Zerfall", "Verlauf", "Einführung",
                                                  "Datenschutz", "Lizenzen"}
                                   << QStringList{"Community-Chat", "App bewerten"} << " Besuche uns:";
}

void SideMenuTest::rowTitlesByLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, mainRows);
    QFETCH(QStringList, contactRows);
    QFETCH(QString, contactHeader);

    QTranslator translator;
    // The English path loads the table built into the resources, installs it, and routes lookups
    // through qtTrId by key.
    if (language == QLatin1String("en")) {
        QVERIFY2(translator.load(QStringLiteral(":/i18n/egd_en.qm")),
                 "the English string table is built into egd_ui");
        QCoreApplication::installTranslator(&translator);
        AppTextCatalogue::setTextLookup(
            [](const std::string& key, const std::string&) { return qtTrId(key.c_str()).toStdString(); });
    } else {
        // The keys are the exact lookup keys, mixed case included. Any key missing from the map is
        // returned unchanged.
        static const std::map<std::string, std::string> german = {{"Calculate Title", "Wachstum & Zerfall"},
                                                                  {"History", "Verlauf"},
                                                                  {"introduction", "Einführung"},
                                                                  {"privacyPolicy", "Datenschutz"},
                                                                  {"licences", "Lizenzen"},
                                                                  {"Discord", "Community-Chat"},
                                                                  {"Rate this App", "App bewerten"},
                                                                  {"Visit us:", "Besuche uns:"}};
        AppTextCatalogue::setTextLookup([](const std::string& key, const std::string&) {
            const auto it = german.find(key);
            return it == german.end() ? key : it->second;
        });
    }
    // The menu is built while the lookup is in place; the lookup is removed right after, before
    // any title is read.
    makeMenu(QStringLiteral("self:Self"));
    QCoreApplication::removeTranslator(&translator);
    AppTextCatalogue::setTextLookup({});

    QCOMPARE(rowTitles(SideMenuModel::mainSection), mainRows);
    QCOMPARE(rowTitles(SideMenuModel::contactSection), contactRows);
    // The header is localized too, with the model adding the leading space.
    QCOMPARE(menu->headerTitle(SideMenuModel::contactSection), contactHeader);
    // Localized once, at creation: the rows keep their language.
    QCOMPARE(menu->index(1, 0).data(SideMenuModel::TitleRole).toString(), mainRows.at(1));
}

void SideMenuTest::appTitleByDeviceLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QVariantMap>("names");
    QTest::addColumn<QString>("title");

    // A device language with no name of its own falls back to English. With no English name
    // either, the title is empty.
    const QVariantMap deEn{{"de", "Wachstum"}, {"en", "Growth"}};
    QTest::newRow("Japanese device, German and English names") << "ja_JP" << deEn << "Growth";
    QTest::newRow("Japanese device, German name only") << "ja_JP" << QVariantMap{{"de", "Wachstum"}} << "";
    QTest::newRow("German device") << "de_DE" << deEn << "Wachstum";
    // Italian is not among the tested app languages, yet an "it" name is still chosen over "en".
    QTest::newRow("unsupported language still picks its own name")
        << "it_IT" << QVariantMap{{"it", "Crescita"}, {"en", "Growth"}} << "Crescita";
}

void SideMenuTest::appTitleByDeviceLanguage() {
    QFETCH(QString, locale);
    QFETCH(QVariantMap, names);
    QFETCH(QString, title);

    // A bare AppMetaData with only names set is enough for the static appTitle.
    AppMetaData app;
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        app.appName.insert(it.key(), it.value().toString());
    // Reduces the locale to its language code, so "ja_JP" passes "ja".
    QCOMPARE(SideMenuModel::appTitle(app, QLocale::languageToCode(QLocale(locale).language())), title);
}

// The menu names the apps in the desktop's language even when the app is shown in another.
void SideMenuTest::appLanguageDoesNotNameTheApps() {
    // The device language comes from the system's first UI language, not from QLocale's default,
    // which the test changes below.
    const QString device =
        QLocale::languageToCode(QLocale(QLocale::system().uiLanguages().value(0)).language());
    if (device == QLatin1String("de"))
        QSKIP("the desktop's language is German, the language this test shows the app in");
    // Only the app's default locale changes to German. deviceLanguageCode must still report the
    // system language.
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    QCOMPARE(SideMenuModel::deviceLanguageCode(), device);
    makeMenu(QStringLiteral("multi:Alpha,single:Beta"));
    // "Beta" rather than "Beta DE" shows the app name followed the device and not the app's
    // German.
    QCOMPARE(rowTitles(SideMenuModel::singleAppsSection), QStringList{"Beta"});
}

void SideMenuTest::appRowTriesTheAppThenTheStore_data() {
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("storeURLPro");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<bool>("hasApp");

    // Pro is asked first; once it answers yes, Lite is never asked and the Pro scheme's open link
    // is used.
    QTest::newRow("Pro installed") << QStringList{"betapro", "betalite"} << QString()
                                   << QStringList{"betapro"} << QStringList{"betapro://open"} << true;
    QTest::newRow("Lite installed") << QStringList{"betalite"} << QString()
                                    << QStringList{"betapro", "betalite"} << QStringList{"betalite://open"}
                                    << true;
    // With neither scheme installed, the menu falls back to the Pro store page from the catalogue
    // entry, and has_app is false.
    QTest::newRow("not installed: the Pro store page")
        << QStringList{} << QString() << QStringList{"betapro", "betalite"}
        << QStringList{"https://store.example.org/app-pro/Beta"} << false;
    // In the next three rows the store link's scheme is reported installed, yet nothing opens: a
    // file link, a catalogue app's scheme and an unrelated scheme are all refused as store pages.
    QTest::newRow("a store link to a local file is not opened")
        << QStringList{"file"} << "file:///etc/passwd" << QStringList{"betapro", "betalite"} << QStringList{}
        << false;
    QTest::newRow("a store link to a catalogue app's scheme is not opened")
        << QStringList{"alphapro"} << "alphapro://open" << QStringList{"betapro", "betalite"} << QStringList{}
        << false;
    QTest::newRow("a store link to another app's scheme is not opened")
        << QStringList{"steam"} << "steam://run/1" << QStringList{"betapro", "betalite"} << QStringList{}
        << false;
}

void SideMenuTest::appRowTriesTheAppThenTheStore() {
    QFETCH(QStringList, installed);
    QFETCH(QString, storeURLPro);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, opened);
    QFETCH(bool, hasApp);

    // Beta is the only single app here, so it is row 0 of the single-app section.
    makeMenu(QStringLiteral("multi:Alpha,single:Beta"));
    desktop->installedSchemes = installed;
    if (!storeURLPro.isEmpty()) {
        // Uses a copy of Beta with an overridden Pro store link and calls the open path directly,
        // since the catalogue cannot carry these links.
        AppMetaData beta = menu->singleApps().first();
        beta.storeURLPro = storeURLPro;
        menu->openAppOrStorePage(beta);
    } else {
        menu->selectRow(SideMenuModel::singleAppsSection, 0);
    }

    QCOMPARE(desktop->asked, asked);
    QCOMPARE(desktop->opened, opened);
    // Exactly one "Tapped App Link" event per tap, whether an app opened, the store opened or
    // nothing did.
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.first().name, QStringLiteral("Tapped App Link"));
    QCOMPARE(events.first().parameters.value(QStringLiteral("has_app")), QVariant(hasApp));
    QCOMPARE(events.first().parameters.value(QStringLiteral("tarnApp")), QVariant(QStringLiteral("Beta")));
}

void SideMenuTest::navigationRowsLogThenAct_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("action");

    // Each main row maps, by position, to its event name and the navigation callback it must call.
    QTest::newRow("calculator") << 0 << "tapped_menu_calculate"
                                << "calculator";
    QTest::newRow("history") << 1 << "tapped_menu_history"
                             << "history";
    QTest::newRow("introduction") << 2 << "tapped_onboarding"
                                  << "introduction";
    QTest::newRow("privacy notice") << 3 << "tapped_privacy_policy"
                                    << "privacy";
    // What the app carries is read on the device: nothing is logged.
    QTest::newRow("licences") << 4 << ""
                              << "licences";
}

void SideMenuTest::navigationRowsLogThenAct() {
    QFETCH(int, row);
    QFETCH(QString, event);
    QFETCH(QString, action);

    // An empty catalogue leaves the main section first, so flat index and main-section row are the
    // same.
    makeMenu(QString());
    QStringList order;
    // selectIndex takes a flat list row, as the list view passes it.
    menu->selectIndex(row);

    // The licences row logs nothing; every other main row logs one event with no parameters.
    QCOMPARE(events.size(), event.isEmpty() ? 0 : 1);
    if (!event.isEmpty()) {
        QCOMPARE(events.first().name, event);
        QVERIFY(events.first().parameters.isEmpty());
    }
    QCOMPARE(navigation, QStringList{action});
}

void SideMenuTest::contactRowsOffline_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("event");

    // The two contact rows and the event each logs before checking connectivity.
    QTest::newRow("community chat") << 0 << "tapped_discord";
    QTest::newRow("rate this app") << 1 << "tapped_rate_app";
}

void SideMenuTest::contactRowsOffline() {
    QFETCH(int, row);
    QFETCH(QString, event);

    // No probe address and the system offline.
    makeMenu(QStringLiteral("self:Self"));
    // The link is set again and reload is called, so the chat row is built from it.
    chatLink = QStringLiteral("https://chat.example.org/invite/abc");
    menu->reload();
    egd::testing::expectAlerts();
    // The spy is in place before the tap so an alert shown early is not missed.
    QSignalSpy presented(&AlertPresenter::shared(), &AlertPresenter::alertPresented);
    menu->selectRow(SideMenuModel::contactSection, row);
    // The event is logged right away, before the connectivity answer arrives.
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.first().name, event);

    // The alert arrives later, once the offline probe has answered.
    QVERIFY(presented.wait(5000));
    auto* alert = presented.first().first().value<AlertController*>();
    QCOMPARE(alert->title(), QStringLiteral("noInternet"));
    QCOMPARE(alert->actions().size(), 1);
    QCOMPARE(alert->actions().first().title, QStringLiteral("OK"));
    // Dismissing the only action opens no link and logs no second event.
    alert->choose(0);
    QVERIFY(desktop->opened.isEmpty());
    QCOMPARE(events.size(), 1);
}

void SideMenuTest::contactRowsOnline_data() {
    QTest::addColumn<QString>("apps");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("chatLink");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("alert");

    // The empty catalogue hides the rating row, so row 0 is the chat.
    QTest::newRow("chat opens the invite link")
        << "" << 0 << "https://chat.example.org/invite/abc"
        << QStringList{"https://chat.example.org/invite/abc"} << QStringList{"tapped_discord"} << false;
    // The empty chat link hides the chat row, so row 0 is rating. Rating logs two events and opens
    // the running app's Pro review page.
    QTest::newRow("rating opens the running app's Pro review page")
        << "self:Self,single:Beta" << 0 << "" << QStringList{"https://store.example.org/rate-pro/Self"}
        << QStringList{"tapped_rate_app", "Tapped Rating in Menu"} << false;
}

// A contact or app row is offered only where it can lead somewhere: no silent dead ends.
void SideMenuTest::rowsWithoutAPlaceToGoAreNotOffered_data() {
    QTest::addColumn<QString>("apps");
    QTest::addColumn<QString>("chatLink");
    QTest::addColumn<QString>("linkHost"); // the host of every catalogue link
    QTest::addColumn<QStringList>("contactRows");
    QTest::addColumn<int>("sections");

    // Contact titles are raw keys because no text lookup is installed.
    const QStringList both{"Discord", "Rate this App"};
    QTest::newRow("every link leads somewhere") << "self:Self,multi:Alpha,single:Beta"
                                                << "https://chat.example.org/invite/abc"
                                                << "store.example.org" << both << 4;
    // A chat link that is empty, a local file, an app scheme or on the placeholder chat host
    // removes the chat row. Rating alone remains.
    QTest::newRow("no chat link") << "self:Self"
                                  << ""
                                  << "store.example.org" << QStringList{"Rate this App"} << 2;
    QTest::newRow("chat link to a local file") << "self:Self"
                                               << "file:///etc/passwd"
                                               << "store.example.org" << QStringList{"Rate this App"} << 2;
    QTest::newRow("chat link to an app scheme") << "self:Self"
                                                << "betapro://open"
                                                << "store.example.org" << QStringList{"Rate this App"} << 2;
    QTest::newRow("chat link to a placeholder page")
        << "self:Self"
        << "https://chat.egd.example/x"
        << "store.example.org" << QStringList{"Rate this App"} << 2;
    // Without the running app in the catalogue there is nothing to rate.
    QTest::newRow("running app not in the catalogue") << "single:Beta"
                                                      << "https://chat.example.org/invite/abc"
                                                      << "store.example.org" << QStringList{"Discord"} << 2;
    // All catalogue links moved to the placeholder host: the rating row and both app sections go.
    // The chat row remains.
    QTest::newRow("placeholder pages, as in the built-in catalogue")
        << "self:Self,multi:Alpha,single:Beta"
        << "https://chat.example.org/invite/abc"
        << "apps.egd.example" << QStringList{"Discord"} << 2;
    // A .test host with no chat link leaves the contact section empty.
    QTest::newRow("pages on a test name") << "self:Self,multi:Alpha,single:Beta"
                                          << ""
                                          << "store.test" << QStringList{} << 2;
}

void SideMenuTest::rowsWithoutAPlaceToGoAreNotOffered() {
    QFETCH(QString, apps);
    QFETCH(QString, chatLink);
    QFETCH(QString, linkHost);
    QFETCH(QStringList, contactRows);
    QFETCH(int, sections);

    // The menu starts from an empty catalogue; the real document is written below with its hosts
    // rewritten.
    makeMenu(QString());
    QString document = catalogue(apps);
    // Replaces every occurrence, so the rating and store links of all entries move to linkHost
    // together.
    document.replace(QStringLiteral("store.example.org"), linkHost);
    store->setValue(QString::fromLatin1(RemoteConfigClient::activatedKey),
                    QVariantMap{{QStringLiteral("apps"), document}});
    manager->loadApps();
    // Sets the member the invite callback reads; the fetched local shadows it.
    this->chatLink = chatLink;
    // reload picks up both the new catalogue and the new chat link.
    menu->reload();

    QCOMPARE(rowTitles(SideMenuModel::contactSection), contactRows);
    QCOMPARE(menu->numberOfSections(), sections);
    // What is offered acts: each contact row logs its own event and, offline, says so.
    egd::testing::expectAlerts(int(contactRows.size()));
    // The probe still says offline, so every offered row should show an alert.
    QSignalSpy presented(&AlertPresenter::shared(), &AlertPresenter::alertPresented);
    // Cleared so that only events from the taps below are counted.
    events.clear();
    QStringList logged;
    for (int row = 0; row < contactRows.size(); ++row) {
        menu->selectRow(SideMenuModel::contactSection, row);
        // value(row) returns an empty Event when a tap logged nothing, so the comparison fails
        // instead of indexing past the end.
        logged.append(events.value(row).name);
    }
    QStringList expected;
    for (const QString& title : contactRows)
        expected.append(title == QLatin1String("Discord") ? QStringLiteral("tapped_discord")
                                                          : QStringLiteral("tapped_rate_app"));
    QCOMPARE(logged, expected);
    // Alerts are presented later, so this polls until one per tapped row has arrived.
    QTRY_COMPARE(presented.size(), contactRows.size());
    // Dismisses each alert.
    for (const QList<QVariant>& alert : std::as_const(presented))
        alert.first().value<AlertController*>()->choose(0);
}

void SideMenuTest::contactRowsOnline() {
    QFETCH(QString, apps);
    QFETCH(int, row);
    QFETCH(QString, chatLink);
    QFETCH(QStringList, opened);
    QFETCH(QStringList, events);
    QFETCH(bool, alert);

    LocalHttpServer server;
    // The local server answers 204 to "/", acting as the probe's reachable address.
    server.route("/", LocalHttpServer::Response{204, {}});
    QVERIFY(server.start());
    makeMenu(apps);
    // "file" is reported installed so a file link would open if allowed.
    desktop->installedSchemes = {QStringLiteral("betapro"), QStringLiteral("file")};
    const QString address = server.url().toString();
    // A probe with a real address; the menu from makeMenu keeps its own probe pointer and is not
    // used below.
    probe = std::make_unique<ConnectivityProbe>([address] { return address; });
    // A second model wired to the online probe; no navigation callbacks are needed for contact
    // rows.
    SideMenuModel::Collaborators with;
    with.remoteConfig = manager.get();
    with.notifications = &notifications;
    with.links = &desktop->opener;
    with.probe = probe.get();
    with.logEvent = [this](const QString& name, const QVariantMap& parameters) {
        this->events.append({name, parameters});
    };
    // Captures the fetched chatLink by value, which shadows the member of the same name.
    with.communityChatInviteLink = [chatLink] { return chatLink; };
    SideMenuModel online(with);

    egd::testing::expectAlerts(alert ? 1 : 0);
    QSignalSpy presented(&AlertPresenter::shared(), &AlertPresenter::alertPresented);
    online.selectRow(SideMenuModel::contactSection, row);
    // The probe contacts the server exactly once per tap.
    QTRY_COMPARE_WITH_TIMEOUT(server.count("/"), 1, 8000);
    // Events, opens and alerts each arrive after the probe answers, so each is polled with the
    // same long timeout.
    QTRY_COMPARE_WITH_TIMEOUT(this->events.size(), events.size(), 8000);
    QTRY_COMPARE_WITH_TIMEOUT(desktop->opened.size(), opened.size(), 8000);
    QTRY_COMPARE_WITH_TIMEOUT(presented.size(), alert ? 1 : 0, 8000);
    // Whatever should stay closed has had its chance to open by now.
    QTest::qWait(300);

    QStringList names;
    for (const Event& event : std::as_const(this->events))
        names.append(event.name);
    // Event names in exact order: for rating, "tapped_rate_app" comes before "Tapped Rating in
    // Menu".
    QCOMPARE(names, events);
    QCOMPARE(desktop->opened, opened);
    QCOMPARE(presented.size(), alert ? 1 : 0);
    if (alert)
        QCOMPARE(presented.first().first().value<AlertController*>()->title(), QStringLiteral("noInternet"));
    // The second rating event names the running app under "tarnApp".
    if (events.size() == 2)
        QCOMPARE(this->events.last().parameters.value(QStringLiteral("tarnApp")),
                 QVariant(QStringLiteral("Self")));
}

void SideMenuTest::newCatalogueWhileOnScreen() {
    makeMenu(QStringLiteral("single:Beta"));
    QCOMPARE(menu->numberOfSections(), 2);

    // While active the menu follows catalogue reloads.
    menu->setActive(true);
    QSignalSpy reset(menu.get(), &QAbstractItemModel::modelReset);
    setCatalogue(QStringLiteral("multi:Alpha,single:Beta,single:Gamma")); // posts "didLoadMenu"
    // One reload gives exactly one model reset, not one per changed section.
    QCOMPARE(reset.size(), 1);
    QCOMPARE(menu->numberOfSections(), 4);
    QCOMPARE(rowTitles(SideMenuModel::singleAppsSection), (QStringList{"Beta", "Gamma"}));

    // While inactive a reload neither resets nor changes the model: it still shows 4 sections.
    menu->setActive(false);
    setCatalogue(QStringLiteral("single:Beta"));
    QCOMPARE(reset.size(), 1);
    QCOMPARE(menu->numberOfSections(), 4);
    // Opened again, it shows the catalogue of now.
    menu->setActive(true);
    // Becoming active again rebuilds from the current catalogue, so only 2 sections remain.
    QCOMPARE(menu->numberOfSections(), 2);
    menu->setActive(false);
}

void SideMenuTest::analyticsSwitch_data() {
    QTest::addColumn<QVariant>("stored"); // the setting before, invalid when never set
    QTest::addColumn<bool>("on");

    // An unset setting counts as on; a stored false counts as off.
    QTest::newRow("never set: on") << QVariant() << true;
    QTest::newRow("switched off before") << QVariant(false) << false;
}

// The row shows the state, a tap switches it, and while off nothing reaches the log.
void SideMenuTest::analyticsSwitch() {
    QFETCH(QVariant, stored);
    QFETCH(bool, on);
    QTemporaryDir dir;
    // Settings and log live in a temporary folder, so the test never touches real analytics data.
    KeyValueStore settings(dir.filePath(QStringLiteral("config")));
    if (stored.isValid())
        settings.setValue(QString::fromLatin1(Analytics::enabledKey), stored);
    Analytics analytics(settings, dir.filePath(QStringLiteral("data")));
    AnalyticsSetting row(analytics);
    QSignalSpy changed(&row, &AnalyticsSetting::enabledChanged);
    // Counts logged lines by newlines. A log that cannot be opened counts as 0.
    const auto logged = [&] {
        QFile log(analytics.log().filePath());
        return log.open(QIODevice::ReadOnly) ? log.readAll().count('\n') : 0;
    };

    QCOMPARE(row.isEnabled(), on);
    // Without string tables the texts are their keys.
    QCOMPARE(row.title(), QStringLiteral("analyticsSetting  ·  ") + (on ? "analyticsOn" : "analyticsOff"));
    // Each toggle emits enabledChanged once, flips the state and writes it to the store.
    row.toggle();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(row.isEnabled(), !on);
    // The default true matches the never-set case, so this line holds for both rows.
    QCOMPARE(settings.boolValue(QString::fromLatin1(Analytics::enabledKey), true), !on);
    QCOMPARE(row.title(), QStringLiteral("analyticsSetting  ·  ") + (on ? "analyticsOff" : "analyticsOn"));
    analytics.logEvent(QStringLiteral("tapped_menu_button"));
    // Starting on, the toggle turns logging off, so 0 lines are written; starting off, 1.
    QCOMPARE(logged(), on ? 0 : 1);
}

int main(int argc, char* argv[]) {
    return egd::testing::runScreenTest<SideMenuTest>(argc, argv, nullptr, nullptr,
                                                     egd::testing::Resources::None);
}

#include "SideMenuTest.moc"
