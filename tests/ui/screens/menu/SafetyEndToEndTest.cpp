// The whole app, headless: text from outside stays text, and Enter alone never destroys data or
// gives consent.
#include "AppStartup.h"
#include "AppTestSupport.h"
#include "AppWindow.h"
#include "CalculationHistory.h"
#include "CatalogueApp.h"
#include "HistoryListModel.h"
#include "KeyValueStore.h"
#include "LocalHttpServer.h"
#include "Navigator.h"
#include "RatingPrompt.h"
#include "RemoteConfigClient.h"
#include "VideoConsentAlert.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

using namespace egd;

namespace {

// One catalogue app whose every text carries markup that would load `image` if it were read as
// styled text.
QJsonObject markedUpApp(const QString& name, const QString& image, bool multi) {
    // Holds an image pointing at `image`, the bold name and a link. Shown as plain text, the name
    // appears literally as "<b>Name</b>".
    const QString markup =
        QStringLiteral("<img src='%1'><b>%2</b><a href='https://x.example.org'>x</a>").arg(image, name);
    // The same markup goes under "en" and "de", so it shows whichever language the app picks.
    QJsonObject entry = egd::testing::catalogueApp(
        QStringLiteral("org.maker.") + name.toLower(), name,
        QJsonObject{{QStringLiteral("en"), markup}, {QStringLiteral("de"), markup}});
    // Alpha is marked as a multi-app and Beta is not, so both kinds of menu entry carry the
    // markup.
    entry.insert(QStringLiteral("isMultiApp"), multi);
    return entry;
}

} // namespace

class SafetyEndToEndTest : public QObject {
    Q_OBJECT

private:
    // Owned here so that stop can destroy the whole app between tests.
    std::unique_ptr<AppWindow> app;
    QQuickWindow* window = nullptr;

    QQuickItem* visibleItem(const QString& name) const {
        return egd::testing::findItem(window->contentItem(), name, true);
    }
    void start() {
        app = std::make_unique<AppWindow>();
        egd::testing::failOnQmlWarnings(app->engine());
        window = app->open();
        QVERIFY(window);
        // A phone-sized window, so the menu lays out as it would on a device.
        window->resize(390, 844);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Waits until startup has settled, so the remote catalogue request has been made.
        QTRY_VERIFY(app->startup().isSettled());
    }
    void stop() {
        // The window belongs to the app, so the pointer is cleared before the app is destroyed.
        window = nullptr;
        app.reset();
    }
    // Every visible item under `root` whose text property holds `needle`.
    static QList<QQuickItem*> itemsShowing(QQuickItem* root, const QString& needle) {
        // Hidden items and everything under them are skipped. An item without a text property
        // yields an empty string and matches no non-empty needle.
        QList<QQuickItem*> found;
        if (!root || !root->isVisible())
            return found;
        if (root->property("text").toString().contains(needle))
            found.append(root);
        for (QQuickItem* child : root->childItems())
            found += itemsShowing(child, needle);
        return found;
    }

private slots:
    void init() {
        KeyValueStore& store = KeyValueStore::shared();
        store.setValue(QStringLiteral("isOnboardingFinished"), true);
        store.setValue(QStringLiteral("isDsgvoAccepted"), true);
        // Marked as done so that the rating card appears only in the row that asks for it.
        store.setValue(QStringLiteral("isRatingAlreadyDone"), true);
        // Each test starts with the video consent unanswered.
        store.remove(QString::fromLatin1(youtubeConsentKey));
    }
    void cleanup() { stop(); }

    // App names of a remote catalogue holding markup: shown as typed, and the image address in
    // them is never asked for. A styled text in the same window does ask for its image, so by
    // the time it has, the menu would have too.
    void catalogueMarkupStaysText() {
        LocalHttpServer server;
        QVERIFY(server.start());
        const QString menuImage = server.url(QStringLiteral("/menu.png")).toString();
        // The config's "apps" value is a string holding the catalogue as compact JSON, not a
        // nested object.
        const QJsonObject document{
            {QStringLiteral("apps"),
             QString::fromUtf8(
                 QJsonDocument(
                     QJsonObject{{QStringLiteral("apps"),
                                  QJsonArray{markedUpApp(QStringLiteral("Alpha"), menuImage, true),
                                             markedUpApp(QStringLiteral("Beta"), menuImage, false)}}})
                     .toJson(QJsonDocument::Compact))}};
        server.route("/config", LocalHttpServer::Response{200, QJsonDocument(document).toJson()});
        // Both images answer 404; only whether they are requested matters.
        server.route("/menu.png", LocalHttpServer::Response{404, {}});
        server.route("/control.png", LocalHttpServer::Response{404, {}});
        // Points the app's remote config at the local server before start, so the catalogue is
        // fetched during startup.
        KeyValueStore::shared().setValue(QString::fromLatin1(RemoteConfigClient::urlKey),
                                         server.url(QStringLiteral("/config")).toString());
        start();

        app->navigator().setDrawerOpen(true);
        // Waits up to 15 s for exactly one visible item showing "<b>Beta</b>" as typed.
        QTRY_COMPARE_WITH_TIMEOUT(itemsShowing(window->contentItem(), QStringLiteral("<b>Beta</b>")).size(),
                                  1, 15000);
        for (QQuickItem* label : itemsShowing(window->contentItem(), QStringLiteral("<img"))) {
            QCOMPARE(label->property("textFormat").toInt(), 0); // Text.PlainText
            QVERIFY(label->property("text").toString().startsWith(QStringLiteral("<img src=")));
        }
        // Rendering the window is what would make a styled text load its image.
        QVERIFY(!window->grabWindow().isNull());

        QQmlComponent control(&app->engine());
        // The control is a Text in its default format with its own image address, so it does read
        // the markup and asks for /control.png once rendered.
        control.setData(QStringLiteral("import QtQuick\nText { text: \"<img src='%1'>x\" }")
                            .arg(server.url(QStringLiteral("/control.png")).toString())
                            .toUtf8(),
                        QUrl());
        std::unique_ptr<QObject> styled(control.create());
        QVERIFY2(styled, qPrintable(control.errorString()));
        qobject_cast<QQuickItem*>(styled.get())->setParentItem(window->contentItem());
        QVERIFY(!window->grabWindow().isNull());
        // Once the control's image has been requested, a menu label read as styled text would have
        // asked for /menu.png too, so a count of zero there means no label did.
        QTRY_VERIFY_WITH_TIMEOUT(server.count("/control.png") > 0, 15000);
        QCOMPARE(server.count("/menu.png"), 0);
        // Removed so later tests do not fetch from a server that no longer exists.
        KeyValueStore::shared().remove(QString::fromLatin1(RemoteConfigClient::urlKey));
    }

    void enterNeverDestroysOrConsents_data() {
        QTest::addColumn<QString>("alert"); // what is put up
        QTest::newRow("Clear History: Enter cancels") << "clearHistory";
        QTest::newRow("video consent: Enter does nothing") << "videoConsent";
        QTest::newRow("untouched rating card: Enter sends nothing") << "rating";
    }

    void enterNeverDestroysOrConsents() {
        QFETCH(QString, alert);
        CalculationHistory& history = CalculationHistory::shared();
        history.clearCalculations();
        // One calculation is stored, so a wrongly confirmed Clear History would change the count.
        Calculation kept;
        kept._latexString = QStringLiteral("N_0 = 5");
        kept.inputParameters = {{QStringLiteral("n0TextField"), QStringLiteral("5")}};
        kept.setupParameter = {{QStringLiteral("inputCalculationSelection"), 0}};
        history.addCalculation(kept, true);
        if (alert == QLatin1String("rating")) {
            // Due at the calculate page's first appearance.
            KeyValueStore::shared().setValue(QStringLiteral("isRatingAlreadyDone"), false);
            // Combined with isRatingAlreadyDone set to false, this makes the rating card due.
            KeyValueStore::shared().setValue(QStringLiteral("counterForRating"), 1);
        }
        start();
        // Counted after start, so anything startup does to the history is already included.
        const int records = history.count();
        HistoryListModel historyScreen;

        if (alert == QLatin1String("clearHistory")) {
            egd::testing::expectAlerts();
            // Puts up the Clear History alert; its first action must hold focus before Return is
            // pressed.
            historyScreen.confirmClearAll();
            QTRY_VERIFY(visibleItem(QStringLiteral("alertAction1")));
            QTRY_VERIFY(visibleItem(QStringLiteral("alertAction1"))->hasActiveFocus());
            QTest::keyClick(window, Qt::Key_Return);
            QTRY_VERIFY(!visibleItem(QStringLiteral("alertAction1")));
            // The alert closed and the count is unchanged, so Return chose cancel.
            QCOMPARE(history.count(), records);
        } else if (alert == QLatin1String("videoConsent")) {
            egd::testing::expectAlerts();
            showYoutubeDsgvoAlert(&historyScreen);
            QTRY_VERIFY(visibleItem(QStringLiteral("alertAction1")));
            // Both Return and Enter are tried; the alert must stay up with no answer stored.
            QTest::keyClick(window, Qt::Key_Return);
            QTest::keyClick(window, Qt::Key_Enter);
            QVERIFY(visibleItem(QStringLiteral("alertAction1")));
            QVERIFY(!KeyValueStore::shared().contains(QString::fromLatin1(youtubeConsentKey)));
            // Chosen on purpose, it answers.
            QVERIFY(egd::testing::click(window, visibleItem(QStringLiteral("alertAction1"))));
            QTRY_VERIFY(!visibleItem(QStringLiteral("alertAction1")));
            // A click on the first action stores false for the consent.
            QCOMPARE(KeyValueStore::shared().value(QString::fromLatin1(youtubeConsentKey)), QVariant(false));
        } else {
            QTRY_VERIFY(visibleItem(QStringLiteral("ratingStars")));
            QTRY_VERIFY(visibleItem(QStringLiteral("ratingStars"))->hasActiveFocus());
            // Send is disabled while no star is chosen.
            QVERIFY(!visibleItem(QStringLiteral("ratingSend"))->isEnabled());
            QTest::keyClick(window, Qt::Key_Return);
            // Return on the untouched card neither closes it nor marks the rating as done.
            QVERIFY(RatingPrompt::shared().isVisible());
            QVERIFY(!KeyValueStore::shared().boolValue(QStringLiteral("isRatingAlreadyDone")));
            // A star chosen, Send is there.
            QTest::keyClick(window, Qt::Key_Right);
            QTRY_VERIFY(visibleItem(QStringLiteral("ratingSend"))->isEnabled());
            // Escape still cancels.
            QTest::keyClick(window, Qt::Key_Escape);
            QTRY_VERIFY(!RatingPrompt::shared().isVisible());
            QVERIFY(!KeyValueStore::shared().boolValue(QStringLiteral("isRatingAlreadyDone")));
            // Restored so later starts in this run do not show the card.
            KeyValueStore::shared().setValue(QStringLiteral("isRatingAlreadyDone"), true);
        }
        // The shared history is emptied so no record leaks into the next row or test.
        history.clearCalculations();
    }
};

int main(int argc, char* argv[]) {
    // Runs the test class inside the shared screen-test setup, under the app name "egd-test" and
    // the label "safety".
    return egd::testing::runScreenTest<SafetyEndToEndTest>(argc, argv, "egd-test", "safety");
}

#include "SafetyEndToEndTest.moc"
