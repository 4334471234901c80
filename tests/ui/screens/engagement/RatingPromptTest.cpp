// The rating prompt: how appearances count down to it, and what each answer leads to.
#include "RatingPrompt.h"
#include "AlertController.h"
#include "AlertPresenter.h"
#include "AppTestSupport.h"
#include "ConnectivityProbe.h"
#include "KeyValueStore.h"
#include "LocalHttpServer.h"
#include "OnboardingController.h"
#include "OnboardingPresenter.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace egd;

namespace {
// The prompt's own key names as QString, so the tests touch exactly the store entries the prompt
// uses.
const QString counterKey = QString::fromLatin1(RatingPrompt::counterKey);
const QString doneKey = QString::fromLatin1(RatingPrompt::ratingDoneKey);
} // namespace

class RatingPromptTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder;
    // Replaced in init by a new file per test function and data row, so no counter or done flag
    // carries over between them.
    std::unique_ptr<KeyValueStore> store;
    std::unique_ptr<ConnectivityProbe> probe;
    std::unique_ptr<RatingPrompt> prompt;
    LocalHttpServer server;
    // Read by the probe's lambda on each use, so answers() can pick online or offline after init
    // has built the probe.
    QString probeAddress;
    QStringList events;
    QVariantMap lastParameters;
    int reviewPagesOpened = 0;
    int storeCount = 0;

    // A new prompt over the same store and probe stands for a new process start: the stored
    // counter and done flag survive, while the event list and review count start afresh.
    void makePrompt() {
        events.clear();
        reviewPagesOpened = 0;
        RatingPrompt::Collaborators with;
        with.store = store.get();
        with.probe = probe.get();
        with.logEvent = [this](const QString& name, const QVariantMap& parameters) {
            events.append(name);
            lastParameters = parameters;
        };
        with.openReviewPage = [this] { ++reviewPagesOpened; };
        prompt = std::make_unique<RatingPrompt>(with);
    }
    // Appearances of the calculate page until the prompt is up.
    void bringUpPrompt() {
        // A stored 1 makes this appearance count down to 0; the prompt then comes up on a later
        // turn of the event loop, hence the wait.
        store->setValue(counterKey, 1);
        prompt->countDownAndPresent(nullptr);
        QTRY_VERIFY(prompt->isVisible());
    }

private slots:
    // Before each test function and data row: a fresh store file, a probe aimed at probeAddress,
    // the local server started and a new prompt.
    void init() {
        store = std::make_unique<KeyValueStore>(folder.path(),
                                                QStringLiteral("rating-%1.plist").arg(++storeCount));
        probe = std::make_unique<ConnectivityProbe>([this] { return probeAddress; });
        probe->setTimeout(3000);
        QVERIFY(server.start());
        server.route("/", LocalHttpServer::Response{204, {}});
        makePrompt();
    }
    void cleanup() {
        prompt.reset();
        server.stop();
    }

    void fifthAppearanceBringsThePrompt() {
        // With no stored counter, the first appearance leaves 4, so appearances 1 to 4 leave 4, 3,
        // 2 and 1.
        for (int appearance = 1; appearance <= 4; ++appearance) {
            prompt->countDownAndPresent(nullptr);
            QCOMPARE(store->integerValue(counterKey), 5 - appearance);
        }
        QTest::qWait(20);
        QVERIFY(!prompt->isVisible());
        prompt->countDownAndPresent(nullptr);
        QCOMPARE(store->integerValue(counterKey), 0);
        QVERIFY(!prompt->isVisible()); // put up on the next turn
        QTRY_VERIFY(prompt->isVisible());
        // Once per process: later appearances neither count nor show it.
        prompt->cancel();
        // After this process has shown its prompt, an appearance puts the stored counter back to 5
        // instead of counting down.
        prompt->countDownAndPresent(nullptr);
        QCOMPARE(store->integerValue(counterKey), 5);
        QTest::qWait(20);
        QVERIFY(!prompt->isVisible());
        // A new process counts again from 5; a prompt left open last time comes at once.
        makePrompt();
        prompt->countDownAndPresent(nullptr);
        QCOMPARE(store->integerValue(counterKey), 4);
        // A stored 0 counts down to -1, and the prompt still appears.
        store->setValue(counterKey, 0);
        makePrompt();
        prompt->countDownAndPresent(nullptr);
        QCOMPARE(store->integerValue(counterKey), -1);
        QTRY_VERIFY(prompt->isVisible());
    }

    // Only this prompt gets the onboarding presenter. A due appearance stays hidden while the
    // onboarding pages are open and comes up once they close.
    void waitsForTheOnboardingSheet() {
        OnboardingPresenter onboarding(*store);
        RatingPrompt::Collaborators with;
        with.store = store.get();
        with.probe = probe.get();
        with.onboarding = &onboarding;
        with.logEvent = [](const QString&, const QVariantMap&) {};
        RatingPrompt waiting(with);
        OnboardingController* pages = onboarding.present(mainOnboardingPages(), nullptr, false);
        store->setValue(counterKey, 1);
        waiting.countDownAndPresent(nullptr);
        QTest::qWait(50);
        QVERIFY(!waiting.isVisible());
        pages->close();
        QTRY_VERIFY(waiting.isVisible());
    }

    // With the done flag set, the stored 1 is not counted down and nothing shows.
    void doneMeansNeverAgain() {
        store->setValue(doneKey, true);
        store->setValue(counterKey, 1);
        prompt->countDownAndPresent(nullptr);
        QCOMPARE(store->integerValue(counterKey), 1);
        QTest::qWait(20);
        QVERIFY(!prompt->isVisible());
    }

    // Cancel and offline put the counter back to 5; a rating sent online leaves it at 0 and sets
    // done; of those, only 4 stars or more open the review page.
    void answers_data() {
        QTest::addColumn<double>("stars"); // negative: Cancel; 0: no star chosen
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("alert");
        QTest::addColumn<bool>("done");
        QTest::addColumn<int>("counter");
        QTest::addColumn<int>("reviewPages");

        QTest::newRow("cancel") << -1.0 << true << "" << false << 5 << 0;
        QTest::newRow("3.5 stars") << 3.5 << true << "Thank you!" << true << 0 << 0;
        QTest::newRow("no star chosen sends nothing") << 0.0 << true << "" << false << 0 << 0;
        QTest::newRow("4 stars online") << 4.0 << true << "Thank you!" << true << 0 << 1;
        QTest::newRow("5 stars online") << 5.0 << true << "Thank you!" << true << 0 << 1;
        QTest::newRow("4.5 stars offline") << 4.5 << false << "No internet connection" << false << 5 << 0;
    }

    void answers() {
        QFETCH(double, stars);
        QFETCH(bool, online);
        QFETCH(QString, alert);
        QFETCH(bool, done);
        QFETCH(int, counter);
        QFETCH(int, reviewPages);

        // Offline: the probe address refuses every connection.
        probeAddress = online ? server.url().toString() : QStringLiteral("http://127.0.0.1:1/");
        bringUpPrompt();
        // Alerts are declared only where one is expected, so any other alert fails the test.
        if (!alert.isEmpty())
            egd::testing::expectAlerts();
        QSignalSpy alerts(&AlertPresenter::shared(), &AlertPresenter::alertPresented);
        if (stars < 0)
            prompt->cancel();
        else
            prompt->send(stars);
        // Every answer closes the prompt except 0 stars, which leaves it up.
        QCOMPARE(prompt->isVisible(), stars == 0);
        if (!alert.isEmpty()) {
            // QTRY since the alert may follow on a later turn, as when the offline probe's
            // connection must fail first.
            QTRY_COMPARE(alerts.count(), 1);
            auto* shown = alerts.first().first().value<AlertController*>();
            QCOMPARE(shown->title(), alert);
            QCOMPARE(shown->actions().size(), 1);
            shown->choose(shown->defaultIndex()); // "Close", or the offline "OK" that re-arms
        } else {
            QTest::qWait(50);
            QCOMPARE(alerts.count(), 0);
        }
        // Checked after the alert is answered, so the values include whatever its action stored.
        QCOMPARE(store->boolValue(doneKey), done);
        QCOMPARE(store->integerValue(counterKey), counter);
        QCOMPARE(reviewPagesOpened, reviewPages);
        // The 0-star prompt is still up, so it is cancelled here to close it.
        if (stars == 0) {
            QCOMPARE(events, QStringList{});
            prompt->cancel();
        } else if (stars < 0) {
            QCOMPARE(events, QStringList{"tapped_rated_app_cancel"});
        } else {
            QCOMPARE(events, QStringList{"tapped_rated_app"});
            QCOMPARE(lastParameters.value(QStringLiteral("app")), QVariant(QStringLiteral("py")));
            QCOMPARE(lastParameters.value(QStringLiteral("rating")).metaType(),
                     QMetaType::fromType<double>());
            QCOMPARE(lastParameters.value(QStringLiteral("rating")).toDouble(), stars);
        }
    }
};

int main(int argc, char* argv[]) {
    return egd::testing::runScreenTest<RatingPromptTest>(argc, argv, "egd-test", "rating");
}

#include "RatingPromptTest.moc"
