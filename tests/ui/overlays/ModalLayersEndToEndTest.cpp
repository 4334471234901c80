// The whole app, headless: while a card, sheet, alert or picker is open over the window no key
// reaches the calculator behind it, Escape closes the topmost layer, and once the last layer
// has closed the keyboard is back in the field being edited, so typing works at once.
#include "AlertController.h"
#include "AlertPresenter.h"
#include "AppTestSupport.h"
#include "AppWindow.h"
#include "CalculateController.h"
#include "InputField.h"
#include "KeyValueStore.h"
#include "Navigator.h"
#include "OverlayController.h"
#include "PageContainer.h"
#include "RatingPrompt.h"
#include "ScreenStack.h"

#include <QApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QWheelEvent>

#include <memory>

using namespace egd;

// One AppWindow is opened for the whole class and shared by every row, so each test ends by
// closing its layer and waiting for isModalOpen to become false; otherwise the next row would
// start under a leftover layer.
class ModalLayersEndToEndTest : public QObject {
    Q_OBJECT

private:
    QQuickWindow* m_window = nullptr;
    std::unique_ptr<AppWindow> m_app;
    // A plain object passed as the presenter to the rating prompt and the alerts.
    QObject m_presenter;

    QQuickItem* visibleItem(const QString& name) const {
        return egd::testing::findItem(m_window->contentItem(), name, true);
    }
    CalculateController* page() const {
        return qobject_cast<CalculateController*>(
            m_app->navigator().screenStack()->pageContainer()->calculateController());
    }
    // Linear search of the current calculate page's fields by identifier; returns null when none
    // matches.
    InputField* field(const QString& identifier) const {
        for (InputField* f : page()->allFields()) {
            if (f->identifier() == identifier)
                return f;
        }
        return nullptr;
    }
    // True for the calculator screen itself or any item below it; false when the item is null or
    // no calculator screen is visible.
    bool insideCalculator(QQuickItem* item) const {
        QQuickItem* calculator = visibleItem(QStringLiteral("calculateScreen"));
        return calculator && item && (item == calculator || calculator->isAncestorOf(item));
    }

    // Puts up one kind of layer over the calculator.
    void open(const QString& layer) {
        if (layer == "rating card") {
            // The counter is set to 1 before counting down, and the test then waits for the card's
            // stars to appear.
            KeyValueStore::shared().setValue(QString::fromLatin1(RatingPrompt::counterKey), 1);
            RatingPrompt::shared().countDownAndPresent(&m_presenter);
            QTRY_VERIFY(visibleItem(QStringLiteral("ratingStars")));
        } else if (layer == "manual sheet") {
            OverlayController::shared().showManual(QStringLiteral("egd_info"));
            QTRY_VERIFY(visibleItem(QStringLiteral("closeManualButton")));
        } else if (layer.startsWith("alert")) {
            egd::testing::expectAlerts();
            QList<AlertAction> actions{{QStringLiteral("OK"), AlertActionStyle::normal, {}}};
            // Cancel is added only for the "with Cancel" layer, so Escape has a cancel action to
            // choose.
            if (layer.contains("Cancel"))
                actions.append({QStringLiteral("Cancel"), AlertActionStyle::cancel, {}});
            presentAlert(QStringLiteral("Title"), QStringLiteral("Message"), actions, AlertStyle::alert,
                         &m_presenter);
            QTRY_VERIFY(visibleItem(QStringLiteral("alertAction0")));
        } else if (layer == "language picker") {
            // The picker opens from the drawer's language row, so the drawer is opened first and
            // must have settled before the row is invoked.
            m_app->navigator().setDrawerOpen(true);
            QTRY_VERIFY(visibleItem(QStringLiteral("menuLanguageRow")));
            // The row is the list's footer, below the fold of a short window: tapped as a click would.
            QTRY_VERIFY(!OverlayController::shared().isModalOpen() && m_app->navigator().drawerOpen());
            QVERIFY(QMetaObject::invokeMethod(visibleItem(QStringLiteral("menuLanguageRow")), "clicked"));
            QTRY_VERIFY(visibleItem(QStringLiteral("languageList")));
        }
        // Every branch ends here; a layer name with no branch fails this wait.
        QTRY_VERIFY(OverlayController::shared().isModalOpen());
    }

private slots:
    void initTestCase() {
        // Set before the window opens, so no onboarding pages or notice cover the calculator.
        KeyValueStore::shared().setValue(QStringLiteral("isOnboardingFinished"), true);
        KeyValueStore::shared().setValue(QStringLiteral("isDsgvoAccepted"), true);
        m_app = std::make_unique<AppWindow>();
        egd::testing::failOnQmlWarnings(m_app->engine());
        m_window = m_app->open();
        QVERIFY(m_window);
        // The window must be active for the key clicks below to reach it.
        m_window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        QTRY_VERIFY(visibleItem(QStringLiteral("calculateScreen")));
    }

    void cleanupTestCase() { m_app.reset(); }

    void keysStayInTheTopLayer_data() {
        QTest::addColumn<QString>("layer");
        QTest::addColumn<QString>("closeWith"); // a key, or the object name of a button to click

        QTest::newRow("rating card, Escape") << "rating card"
                                             << "Escape";
        QTest::newRow("manual sheet, close button") << "manual sheet"
                                                    << "closeManualButton";
        QTest::newRow("manual sheet, Escape") << "manual sheet"
                                              << "Escape";
        QTest::newRow("alert, Escape chooses Cancel") << "alert with Cancel"
                                                      << "Escape";
        QTest::newRow("alert, Enter chooses OK") << "alert"
                                                 << "Return";
        QTest::newRow("alert, clicked") << "alert"
                                        << "alertAction0";
        QTest::newRow("language picker over the menu, Escape") << "language picker"
                                                               << "Escape";
    }

    void keysStayInTheTopLayer() {
        QFETCH(QString, layer);
        QFETCH(QString, closeWith);

        // The calculator with "12" in the field being edited.
        m_app->navigator().screenStack()->pageContainer()->select(0);
        page()->clear();
        InputField* n0 = field(QStringLiteral("n0TextField"));
        n0->setText(QStringLiteral("12"));
        QVERIFY(page()->focusField(n0));
        // Focus must be inside the calculator before the layer opens, so the final check shows it
        // came back.
        QTRY_VERIFY(insideCalculator(m_window->activeFocusItem()));

        open(layer);

        // Digits, clearing, the history, Tab and Delete: none reaches what is behind.
        QTest::keyClick(m_window, Qt::Key_7);
        QTest::keyClick(m_window, Qt::Key_N, Qt::ControlModifier);
        QTest::keyClick(m_window, Qt::Key_H, Qt::ControlModifier);
        QTest::keyClick(m_window, Qt::Key_Tab);
        QTest::keyClick(m_window, Qt::Key_Backspace);
        // The text is still "12": the 7 and Backspace never reached the field.
        QCOMPARE(n0->text(), QStringLiteral("12"));
        QVERIFY(!m_app->navigator().screenStack()->content()); // no history over the calculator
        QCOMPARE(m_app->navigator().screenStack()->pageContainer()->selectedIndex(), 0);
        QVERIFY(OverlayController::shared().isModalOpen());
        // Focus has moved off the calculator into the layer.
        QVERIFY(!insideCalculator(m_window->activeFocusItem()));

        if (closeWith == "Escape")
            QTest::keyClick(m_window, Qt::Key_Escape);
        else if (closeWith == "Return")
            QTest::keyClick(m_window, Qt::Key_Return);
        else
            QVERIFY(egd::testing::click(m_window, visibleItem(closeWith)));
        QTRY_VERIFY(!OverlayController::shared().isModalOpen());
        // Escape closed the layer only: the page behind stays.
        QCOMPARE(m_app->navigator().screenStack()->pageContainer()->selectedIndex(), 0);
        // The picker sits over the drawer; closing it leaves the drawer open, and a second Escape
        // closes the drawer.
        if (layer == "language picker") {
            QVERIFY(m_app->navigator().drawerOpen());
            QTest::keyClick(m_window, Qt::Key_Escape);
            QTRY_VERIFY(!m_app->navigator().drawerOpen());
        }

        // Typing works at once, without a click into the field.
        QTRY_VERIFY(insideCalculator(m_window->activeFocusItem()));
        QTest::keyClick(m_window, Qt::Key_5);
        // "12" plus the typed 5 gives "125", which shows that focus and the cursor are back at the
        // end of the field.
        QCOMPARE(n0->text(), QStringLiteral("125"));
    }

    // The manual sheet scrolls with the keyboard, not only by dragging.
    void manualSheetScrolls_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Page Down") << int(Qt::Key_PageDown);
        QTest::newRow("End") << int(Qt::Key_End);
        QTest::newRow("arrow down") << int(Qt::Key_Down);
    }

    void manualSheetScrolls() {
        QFETCH(int, key);
        // The size is fixed so the manual is more than 100 pixels taller than its viewport and has
        // room to scroll.
        m_window->resize(390, 700);
        open(QStringLiteral("manual sheet"));
        QQuickItem* scroller = visibleItem(QStringLiteral("manualScroll"));
        QVERIFY(scroller);
        QTRY_VERIFY(scroller->property("contentHeight").toReal() > scroller->height() + 100);
        QTRY_VERIFY(m_window->activeFocusItem() && scroller->parentItem()->isAncestorOf(scroller) &&
                    scroller->parentItem()->hasActiveFocus());
        QCOMPARE(scroller->property("contentY").toReal(), 0.0);

        QTest::keyClick(m_window, Qt::Key(key));
        QTRY_VERIFY(scroller->property("contentY").toReal() > 0);
        // Scrolling never goes past the last full view: contentY stays at or below contentHeight
        // minus the height.
        QVERIFY(scroller->property("contentY").toReal() <=
                scroller->property("contentHeight").toReal() - scroller->height());

        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!OverlayController::shared().isModalOpen());
    }

    // The mouse wheel scrolls the manual sheet; with Ctrl held it zooms the picture instead.
    void manualSheetWheel_data() {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("notches"); // positive: away from the user
        QTest::addColumn<bool>("scrolls");
        QTest::addColumn<bool>("zooms");
        QTest::newRow("wheel down scrolls") << int(Qt::NoModifier) << -1 << true << false;
        QTest::newRow("three notches down scroll") << int(Qt::NoModifier) << -3 << true << false;
        QTest::newRow("Ctrl+wheel up zooms") << int(Qt::ControlModifier) << 1 << false << true;
    }

    void manualSheetWheel() {
        QFETCH(int, modifiers);
        QFETCH(int, notches);
        QFETCH(bool, scrolls);
        QFETCH(bool, zooms);
        m_window->resize(390, 700);
        open(QStringLiteral("manual sheet"));
        QQuickItem* scroller = visibleItem(QStringLiteral("manualScroll"));
        QQuickItem* picture = visibleItem(QStringLiteral("manualImage"));
        QVERIFY(scroller && picture);
        QTRY_VERIFY(scroller->property("contentHeight").toReal() > scroller->height() + 100);
        QTRY_VERIFY(scroller->isVisible() && scroller->height() > 0);
        QCOMPARE(scroller->property("contentY").toReal(), 0.0);
        const qreal widthBefore = picture->width();

        // Over the middle of the picture, where a pointer would be.
        const QPointF local(scroller->width() / 2, scroller->height() / 3);
        const QPointF scene = scroller->mapToScene(local);
        // Each notch is 120 units of vertical angle delta: -1 gives -120 and -3 gives -360
        // (towards the user, scrolling down), while +1 with Ctrl gives +120.
        QWheelEvent wheel(scene, m_window->mapToGlobal(scene), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, Qt::KeyboardModifiers(modifiers), Qt::NoScrollPhase, false);
        // Sent to the window so that it is delivered to the item under the scene point.
        QGuiApplication::sendEvent(m_window, &wheel);

        if (scrolls)
            QTRY_VERIFY(scroller->property("contentY").toReal() > 0);
        if (zooms)
            QTRY_VERIFY(picture->width() > widthBefore);
        // Scrolling leaves the zoom alone.
        if (!zooms)
            QCOMPARE(picture->width(), widthBefore);
        QVERIFY(scroller->property("contentY").toReal() <=
                scroller->property("contentHeight").toReal() - scroller->height());

        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!OverlayController::shared().isModalOpen());
    }
};

int main(int argc, char* argv[]) {
    return egd::testing::runScreenTest<ModalLayersEndToEndTest>(argc, argv, "egd-tests", "modal-layers");
}

#include "ModalLayersEndToEndTest.moc"
