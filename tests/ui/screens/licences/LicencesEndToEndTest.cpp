// The whole app, headless: the licences screen from the side menu, in place of the history, and
// back to the calculator.
#include "AppTestSupport.h"
#include "AppWindow.h"
#include "KeyValueStore.h"
#include "Navigator.h"
#include "ScreenStack.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTest>

using namespace egd;

class LicencesEndToEndTest : public QObject {
    Q_OBJECT

private:
    // Set by AppWindow::open in the test and used by the helpers below; it belongs to the app, not
    // to this object.
    QQuickWindow* window = nullptr;

    QQuickItem* item(const QString& name) const {
        return egd::testing::findItem(window->contentItem(), name);
    }
    // Differs from item only by passing true as findItem's third argument; the test uses it for
    // the drawer's menu rows.
    QQuickItem* anywhere(const QString& name) const {
        return egd::testing::findItem(window->contentItem(), name, true);
    }
    bool tap(QQuickItem* target) { return egd::testing::click(window, target); }

private slots:
    void licencesFromTheMenu() {
        // Written before AppWindow is built, so startup reads them.
        KeyValueStore::shared().setValue(QStringLiteral("isOnboardingFinished"), true);
        KeyValueStore::shared().setValue(QStringLiteral("isDsgvoAccepted"), true);
        // Set before the window exists; the licences screen later shows it as "Version 9.8.7".
        QCoreApplication::setApplicationVersion(QStringLiteral("9.8.7"));

        AppWindow app;
        Navigator& navigator = app.navigator();
        egd::testing::failOnQmlWarnings(app.engine());
        window = app.open();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));

        // The history first, so that the licences replace one content screen by another.
        navigator.showHistory();
        QTRY_VERIFY(item(QStringLiteral("historyScreen")));

        navigator.setDrawerOpen(true);
        QTRY_VERIFY(anywhere(QStringLiteral("menuRow4")));
        // The row is tapped through the window rather than by calling the navigator, so the menu's
        // own handler is the one under test.
        QVERIFY(tap(anywhere(QStringLiteral("menuRow4"))));
        QTRY_VERIFY(item(QStringLiteral("licencesScreen")));
        // The licences take the history's place, and the drawer closes by itself.
        QTRY_VERIFY(!item(QStringLiteral("historyScreen")));
        QTRY_VERIFY(!navigator.drawerOpen());
        QCOMPARE(navigator.screenStack()->title(), QStringLiteral("Licences"));
        QVERIFY(navigator.screenStack()->trailingItems().isEmpty());

        QCOMPARE(item(QStringLiteral("licencesVersion"))->property("text").toString(),
                 QStringLiteral("Version 9.8.7"));
        QVERIFY(item(QStringLiteral("licencesAppLicence"))
                    ->property("text")
                    .toString()
                    .contains(QStringLiteral("GNU General Public License")));
        // Retried because the list may fill after the screen first shows.
        QTRY_VERIFY(item(QStringLiteral("licencesList"))->property("count").toInt() >= 3);

        // The app's licence text opens under its button, as plain text.
        QQuickItem* text = item(QStringLiteral("licencesAppLicenceText"));
        // The text stays hidden until its button is tapped.
        QVERIFY(!text->isVisible());
        QVERIFY(tap(item(QStringLiteral("licencesAppLicenceButton"))));
        QTRY_VERIFY(text->isVisible());
        // Plain text, so nothing in the licence is read as markup.
        QCOMPARE(text->property("textFormat").toInt(), int(Qt::PlainText));
        QVERIFY(text->property("text").toString().contains(QStringLiteral("GNU GENERAL PUBLIC LICENSE")));

        // Back leads to the calculator.
        QVERIFY(navigator.goBack());
        QTRY_VERIFY(!item(QStringLiteral("licencesScreen")));
        QTRY_VERIFY(item(QStringLiteral("calculateScreen")) &&
                    item(QStringLiteral("calculateScreen"))->isVisible());
    }
};

int main(int argc, char* argv[]) {
    // Runs the test class inside the shared screen-test setup, under the app name "egd-test" and
    // the label "licences".
    return egd::testing::runScreenTest<LicencesEndToEndTest>(argc, argv, "egd-test", "licences");
}

#include "LicencesEndToEndTest.moc"
