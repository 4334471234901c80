// The whole app on a first start, headless and driven from the keyboard: the introduction with
// the privacy notice over it, then the rating prompt when it is due; the next start goes
// straight to the calculator. With EGD_SCREENSHOT_DIR set, each screen is also saved there.
#include "AppStartup.h"
#include "AppTestSupport.h"
#include "AppWindow.h"
#include "KeyValueStore.h"
#include "Navigator.h"
#include "OnboardingPresenter.h"
#include "RatingPrompt.h"
#include "UiModule.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace egd;

class FirstStartEndToEndTest : public QObject {
    Q_OBJECT

private:
    QQuickWindow* window = nullptr;

    QQuickItem* visibleItem(const QString& name) const {
        return egd::testing::findItem(window->contentItem(), name, true);
    }
    void screenshot(const QString& name) {
        const QString folder = qEnvironmentVariable("EGD_SCREENSHOT_DIR");
        if (folder.isEmpty())
            return;
        QTest::qWait(400); // let the sheets and alerts finish their transitions
        QDir().mkpath(folder);
        const QString appearance = qEnvironmentVariable("EGD_APPEARANCE", QStringLiteral("light"));
        window->grabWindow().save(QDir(folder).filePath(name + QLatin1Char('-') + appearance +
                                                        QLatin1Char('-') + QString::number(window->width()) +
                                                        QStringLiteral(".png")));
    }
    void key(Qt::Key key) { QTest::keyClick(window, key); }

private slots:
    void firstStartThenNextStart() {
        KeyValueStore& store = KeyValueStore::shared();
        for (const char* flag : {"isOnboardingFinished", "isDsgvoAccepted", "isRatingAlreadyDone"})
            store.remove(QString::fromLatin1(flag));
        // The calculate page's first appearance brings the rating prompt.
        store.setValue(QStringLiteral("counterForRating"), 1);
        const QSize size = qEnvironmentVariableIsSet("EGD_WIDE") ? QSize(1200, 800) : QSize(390, 844);

        {
            AppWindow appWindow;
            egd::testing::failOnQmlWarnings(appWindow.engine());
            egd::testing::expectAlerts(2); // the notice, then the thanks
            window = appWindow.open();
            QVERIFY(window);
            window->resize(size);
            QVERIFY(QTest::qWaitForWindowExposed(window));

            // The introduction, not animated, and the notice over it with the keyboard on it.
            QTRY_VERIFY(appWindow.startup().isSettled());
            QTRY_VERIFY(visibleItem(QStringLiteral("onboardingPages")));
            QTRY_VERIFY(visibleItem(QStringLiteral("alertAction0")));
            QTRY_VERIFY(visibleItem(QStringLiteral("alertAction0"))->hasActiveFocus());
            // The rating prompt, due as well, waits for the introduction.
            QVERIFY(!RatingPrompt::shared().isVisible());
            screenshot(QStringLiteral("first-start"));
            // Escape does not refuse the notice; Enter accepts it.
            key(Qt::Key_Escape);
            QVERIFY(visibleItem(QStringLiteral("alertAction0")));
            key(Qt::Key_Return);
            QTRY_VERIFY(store.boolValue(QStringLiteral("isDsgvoAccepted")));
            QTRY_VERIFY(!visibleItem(QStringLiteral("alertAction0")));

            // Through the pages: arrows, then Enter to the end.
            QQuickItem* pages = visibleItem(QStringLiteral("onboardingPages"));
            QVERIFY(pages);
            QTRY_VERIFY(visibleItem(QStringLiteral("onboardingAdvance"))->hasActiveFocus());
            key(Qt::Key_Right);
            QTRY_COMPARE(pages->property("currentIndex").toInt(), 1);
            key(Qt::Key_Left);
            QTRY_COMPARE(pages->property("currentIndex").toInt(), 0);
            for (int page = 1; page < 5; ++page) {
                key(Qt::Key_Return);
                QTRY_COMPARE(pages->property("currentIndex").toInt(), page);
            }
            screenshot(QStringLiteral("onboarding-last"));
            QVERIFY(!RatingPrompt::shared().isVisible());
            QVERIFY(!store.boolValue(QStringLiteral("isOnboardingFinished")));
            key(Qt::Key_Return);
            QTRY_VERIFY(store.boolValue(QStringLiteral("isOnboardingFinished")));
            QTRY_VERIFY(!visibleItem(QStringLiteral("onboardingPages")));

            // The rating prompt was due at the first appearance, and waited for the introduction
            // to end. Half stars from the keyboard.
            QTRY_VERIFY(visibleItem(QStringLiteral("ratingStars")));
            QQuickItem* stars = visibleItem(QStringLiteral("ratingStars"));
            QTRY_VERIFY(stars->hasActiveFocus());
            key(Qt::Key_End);
            key(Qt::Key_Left);
            QCOMPARE(stars->property("value").toDouble(), 4.5);
            key(Qt::Key_Home);
            key(Qt::Key_Right);
            key(Qt::Key_Right);
            key(Qt::Key_Right);
            QCOMPARE(stars->property("value").toDouble(), 1.5);
            screenshot(QStringLiteral("rating"));
            // Enter sends: 1.5 stars are thanked for, and the prompt is done with.
            key(Qt::Key_Return);
            QTRY_VERIFY(!RatingPrompt::shared().isVisible());
            QVERIFY(store.boolValue(QStringLiteral("isRatingAlreadyDone")));
            QTRY_VERIFY(visibleItem(QStringLiteral("alertAction0")));
            screenshot(QStringLiteral("thanks"));
            key(Qt::Key_Return);
            QTRY_VERIFY(!visibleItem(QStringLiteral("alertAction0")));
            window = nullptr;
        }

        // The next start: straight to the calculator.
        {
            QSignalSpy pages(&OnboardingPresenter::shared(), &OnboardingPresenter::onboardingPresented);
            AppWindow appWindow;
            egd::testing::failOnQmlWarnings(appWindow.engine());
            QVERIFY(appWindow.open());
            QTRY_VERIFY(appWindow.startup().isSettled());
            QTest::qWait(50);
            QCOMPARE(pages.count(), 0);
        }

        // Other readers of property lists take the settings file as the app leaves it when it
        // quits (compacted), dates included.
        QVERIFY(store.compact());
        QFile written(store.filePath());
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().contains("<date>"));
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        QProcess reader;
        reader.start(python, {QStringLiteral("-c"),
                              QStringLiteral("import plistlib, sys; plistlib.load(open(sys.argv[1], 'rb'))"),
                              store.filePath()});
        QVERIFY(reader.waitForFinished());
        QVERIFY2(reader.exitCode() == 0, reader.readAllStandardError().constData());
    }
};

int main(int argc, char* argv[]) {
    return egd::testing::runScreenTest<FirstStartEndToEndTest>(argc, argv, "egd-test", "first-start");
}

#include "FirstStartEndToEndTest.moc"
