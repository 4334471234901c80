// The whole app, headless: type a calculation on the keypad, press Calculate, and see the
// solution page with its steps.
#include "AppDelegate.h"
#include "AppResources.h"
#include "AppTestSupport.h"
#include "KeyValueStore.h"
#include "registerUiTypes.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

class CalculateEndToEndTest : public QObject {
    Q_OBJECT

private:
    QQuickWindow* m_window = nullptr;

    QQuickItem* item(const QString& name) { return egd::testing::findItem(m_window->contentItem(), name); }

    bool tap(const QString& name)
    {
        QQuickItem* target = item(name);
        if (!target || !target->isVisible())
            return false;
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        return true;
    }

    bool typeInto(const QString& field, const QString& keys)
    {
        if (!tap(field))
            return false;
        for (const QChar key : keys) {
            if (!tap(QStringLiteral("key_") + key))
                return false;
        }
        return true;
    }

private slots:
    void keypadCalculationShowsTheSolution()
    {
        // Past the first-start screens, straight to the calculator.
        egd::KeyValueStore::shared().setValue(QStringLiteral("isOnboardingFinished"), true);
        egd::KeyValueStore::shared().setValue(QStringLiteral("isDsgvoAccepted"), true);
        egd::AppDelegate delegate; // outlives the engine, whose bindings read it
        QQmlApplicationEngine engine;
        egd::registerUiTypes(engine);
        QVERIFY(delegate.didFinishLaunching(engine));
        QVERIFY(!engine.rootObjects().isEmpty());
        m_window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QTRY_VERIFY(item(QStringLiteral("calculateScreen")));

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
};

int main(int argc, char* argv[])
{
    // The app's stores and logs go to a folder of this run only.
    QTemporaryDir home;
    egd::testing::useAppFolders(home);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("egd"));
    QApplication::setApplicationName(QStringLiteral("egd-app-test"));
    egd::AppResources::install(app);
    CalculateEndToEndTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CalculateEndToEndTest.moc"
