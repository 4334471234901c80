// The whole app, headless: type a calculation on the keypad, press Calculate, and see the
// solution page with its steps.
#include "AppResources.h"
#include "AppStartup.h"
#include "AppTestSupport.h"
#include "CalculateController.h"
#include "KeyValueStore.h"
#include "Navigator.h"
#include "OverlayController.h"
#include "PageContainer.h"
#include "UiModule.h"

#include <QApplication>
#include <QClipboard>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class CalculateEndToEndTest : public QObject {
    Q_OBJECT

private:
    QQuickWindow* m_window = nullptr;

    QQuickItem* item(const QString& name) { return egd::testing::findItem(m_window->contentItem(), name); }

    bool tap(const QString& name) {
        QQuickItem* target = item(name);
        if (!target || !target->isVisible())
            return false;
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        return true;
    }

    bool typeInto(const QString& field, const QString& keys) {
        if (!tap(field))
            return false;
        for (const QChar key : keys) {
            if (!tap(QStringLiteral("key_") + key))
                return false;
        }
        return true;
    }

    // Both outlive the engine, whose bindings read them.
    std::unique_ptr<egd::Navigator> m_navigator;
    std::unique_ptr<egd::AppStartup> m_startup;
    std::unique_ptr<QQmlApplicationEngine> m_engine;

    // An empty calculate page for each case, whatever an earlier one left.
    void clearPage() {
        auto* tabs = m_navigator->screenStack()->pageContainer();
        tabs->select(0);
        auto* page = qobject_cast<egd::CalculateController*>(tabs->calculateController());
        QVERIFY(page);
        page->clear();
    }

private slots:
    // One app for all cases (a second window in the same run would not get the test's taps),
    // past the first-start screens, straight to the calculator.
    void initTestCase() {
        egd::KeyValueStore::shared().setValue(QStringLiteral("isOnboardingFinished"), true);
        egd::KeyValueStore::shared().setValue(QStringLiteral("isDsgvoAccepted"), true);
        m_navigator = std::make_unique<egd::Navigator>();
        m_startup = std::make_unique<egd::AppStartup>(*m_navigator);
        m_engine = std::make_unique<QQmlApplicationEngine>();
        egd::registerUiTypes(*m_engine);
        egd::testing::failOnQmlWarnings(*m_engine);
        QVERIFY(m_startup->start(*m_engine));
        QVERIFY(!m_engine->rootObjects().isEmpty());
        m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().first());
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QTRY_VERIFY(item(QStringLiteral("calculateScreen")));
    }

    void cleanupTestCase() {
        m_engine.reset();
        m_startup.reset();
        m_navigator.reset();
    }

    void init() { clearPage(); }

    // A tap on the delete key deletes one character; held down, it goes on deleting.
    void deleteKeyRepeatsWhileHeld() {
        QVERIFY(typeInto(QStringLiteral("n0TextField"), QStringLiteral("1234567")));
        QQuickItem* field = item(QStringLiteral("n0TextField"));
        QVERIFY(tap(QStringLiteral("deleteButton")));
        QCOMPARE(field->property("text").toString(), QStringLiteral("123456"));

        QQuickItem* key = item(QStringLiteral("deleteButton"));
        const QPoint centre = key->mapToScene(QPointF(key->width() / 2, key->height() / 2)).toPoint();
        QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, centre);
        QTRY_VERIFY_WITH_TIMEOUT(field->property("text").toString().size() <= 3, 5000);
        QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, centre);
        const QString left = field->property("text").toString();
        QTest::qWait(300);
        QCOMPARE(field->property("text").toString(), left); // stops with the release
    }

    void keypadCalculationShowsTheSolution() {

        // 100 growing by the factor 2 for 3 time units.
        QVERIFY(typeInto(QStringLiteral("n0TextField"), QStringLiteral("100")));
        QVERIFY(typeInto(QStringLiteral("arpTextField"), QStringLiteral("2")));
        // A physical key goes through the same rules as the keypad.
        QVERIFY(tap(QStringLiteral("tTextField")));
        QTest::keyClick(m_window, Qt::Key_3, Qt::NoModifier);
        QCOMPARE(item(QStringLiteral("tTextField"))->property("text").toString(), QStringLiteral("3"));
        QCOMPARE(item(QStringLiteral("n0TextField"))->property("text").toString(), QStringLiteral("100"));
        QVERIFY(!item(QStringLiteral("nTTextField"))->isEnabled());

        QVERIFY(tap(QStringLiteral("calculateButton")));

        QTRY_VERIFY(item(QStringLiteral("solutionPage"))->isVisible());
        QVERIFY(!item(QStringLiteral("calculateScreen"))->isVisible());
        QQuickItem* steps = item(QStringLiteral("solutionList"));
        QVERIFY(steps);
        QTRY_VERIFY(steps->property("count").toInt() > 1);
    }

    // Typed on the keyboard, key by key, into whatever has the focus.
    void typeKeys(const QString& keys) {
        for (const QChar key : keys)
            QTest::keyClick(m_window, key.toLatin1());
    }

    QString textOf(const char* field) {
        return item(QString::fromLatin1(field))->property("text").toString();
    }

    // Typed on the keyboard as a desktop user types: the first empty field has the focus at
    // once; the caret keys move without selecting, Shift selects, a key replaces only a real
    // selection; Ctrl+V pastes through the keypad's rules with a toast for what no key types;
    // Ctrl+Z takes an edit back; Ctrl+N starts afresh.
    void typesWithCaretKeysAndPastes() {
        QQuickItem* n0 = item(QStringLiteral("n0TextField"));
        QTRY_VERIFY(n0->hasActiveFocus());
        typeKeys(QStringLiteral("1234"));
        QCOMPARE(textOf("n0TextField"), QStringLiteral("1234"));

        QTest::keyClick(m_window, Qt::Key_Left);
        QCOMPARE(n0->property("selectedText").toString(), QString());
        QCOMPARE(n0->property("cursorPosition").toInt(), 3);
        QTest::keyClick(m_window, Qt::Key_Home);
        QTest::keyClick(m_window, Qt::Key_9);
        QCOMPARE(textOf("n0TextField"), QStringLiteral("91234"));

        QTest::keyClick(m_window, Qt::Key_End);
        QTest::keyClick(m_window, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(m_window, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(n0->property("selectedText").toString(), QStringLiteral("34"));
        QCOMPARE(n0->property("cursorPosition").toInt(), 3);
        QTest::keyClick(m_window, Qt::Key_5);
        QCOMPARE(textOf("n0TextField"), QStringLiteral("9125"));
        QTest::keyClick(m_window, Qt::Key_Left, Qt::ControlModifier);
        QTest::keyClick(m_window, Qt::Key_Delete);
        QCOMPARE(textOf("n0TextField"), QStringLiteral("125"));

        QTest::keyClick(m_window, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(m_window, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("125"));

        QSignalSpy toasts(&egd::OverlayController::shared(), &egd::OverlayController::toastRequested);
        QGuiApplication::clipboard()->setText(QStringLiteral("2,5 kg"));
        QTest::keyClick(m_window, Qt::Key_Tab);
        QTRY_VERIFY(item(QStringLiteral("nTTextField"))->hasActiveFocus());
        QTest::keyClick(m_window, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(textOf("nTTextField"), QStringLiteral("2.5"));
        QCOMPARE(toasts.size(), 1);
        QVERIFY(toasts.first().first().toString().contains(QStringLiteral("kg")));
        QTest::keyClick(m_window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(textOf("nTTextField"), QString());
        QTest::keyClick(m_window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(textOf("nTTextField"), QStringLiteral("2.5"));

        QTest::keyClick(m_window, Qt::Key_N, Qt::ControlModifier);
        QTRY_COMPARE(textOf("n0TextField"), QString());
        QCOMPARE(textOf("nTTextField"), QString());
        QTRY_VERIFY(n0->hasActiveFocus());
    }

    // Enter calculates, Ctrl+C on the result page copies the result, Esc goes back to the input,
    // where the field being edited has the keys again.
    void keyboardCalculationAndBack() {
        QTRY_VERIFY(item(QStringLiteral("n0TextField"))->hasActiveFocus());
        typeKeys(QStringLiteral("100"));
        QTest::keyClick(m_window, Qt::Key_Tab);
        QTest::keyClick(m_window, Qt::Key_Tab);
        QTRY_VERIFY(item(QStringLiteral("tTextField"))->hasActiveFocus());
        typeKeys(QStringLiteral("3"));
        QTest::keyClick(m_window, Qt::Key_Tab);
        typeKeys(QStringLiteral("2"));
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_VERIFY(item(QStringLiteral("solutionPage"))->isVisible());
        QTRY_VERIFY(!item(QStringLiteral("calculateScreen"))->isVisible());

        QTest::keyClick(m_window, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("N(t) = 800"));

        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(item(QStringLiteral("calculateScreen"))->isVisible());
        QTRY_VERIFY(item(QStringLiteral("arpTextField"))->hasActiveFocus());
        QTest::keyClick(m_window, Qt::Key_Backspace);
        QCOMPARE(textOf("arpTextField"), QString());
    }

    // The side menu and the manual take the keyboard while open and give it back to the field
    // being edited when they close.
    void menuAndManualGiveTheKeysBack() {
        QQuickItem* n0 = item(QStringLiteral("n0TextField"));
        QTRY_VERIFY(n0->hasActiveFocus());
        typeKeys(QStringLiteral("4"));

        m_navigator->openMenu();
        QTRY_VERIFY(m_navigator->drawerOpen());
        QTRY_VERIFY(!n0->hasActiveFocus());
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!m_navigator->drawerOpen());
        QTRY_VERIFY(n0->hasActiveFocus());
        typeKeys(QStringLiteral("5"));

        QTest::keyClick(m_window, Qt::Key_F1);
        QTRY_VERIFY(!n0->hasActiveFocus());
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(n0->hasActiveFocus());
        typeKeys(QStringLiteral("6"));
        QCOMPARE(textOf("n0TextField"), QStringLiteral("456"));
    }

    // On the smallest window the page scrolls: the last row of keys can be brought into view
    // and keeps keys of a usable size.
    void smallestWindowReachesEveryKey() {
        m_window->resize(m_window->minimumSize());
        QQuickItem* scroller = item(QStringLiteral("calculateScroller"));
        QQuickItem* calculate = item(QStringLiteral("calculateButton"));
        QVERIFY(scroller && calculate);
        QTRY_VERIFY(scroller->property("interactive").toBool());
        scroller->setProperty("contentY", scroller->property("contentHeight").toReal() - scroller->height());
        QTRY_VERIFY(calculate->mapToScene(QPointF(0, calculate->height())).y() <= m_window->height());
        QVERIFY(calculate->height() >= 40);

        // A tall window shows the whole page without scrolling.
        m_window->resize(390, 844);
        QTRY_VERIFY(!scroller->property("interactive").toBool());
    }
};

int main(int argc, char* argv[]) {
    return egd::testing::runScreenTest<CalculateEndToEndTest>(argc, argv, "egd", "egd-app-test");
}

#include "CalculateEndToEndTest.moc"
