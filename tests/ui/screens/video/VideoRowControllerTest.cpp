// The video row's consent: which answers lock and unlock the row, what is stored, when the
// video manual is asked for, that the alert waits for the next turn; and which tiles get a
// player and which links may open in the browser.
#include "VideoRowController.h"
#include "AlertPresenter.h"
#include "AppTestSupport.h"
#include "KeyValueStore.h"
#include "LinkOpener.h"
#include "VideoConsentAlert.h"
#include "VideoManual.h"

#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace egd;

namespace {
// The stored consent flag's key. The tests write it directly to set the row's starting state and
// read it back to see what an answer stored.
const QString consentKey = QString::fromLatin1(youtubeConsentKey);
// The default service host. Links built on it count as playable while no other host is set (see
// the "default host" row).
const QString origin = QStringLiteral("https://www.youtube.com");
} // namespace

class VideoRowControllerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<KeyValueStore> m_store;
    std::unique_ptr<AlertPresenter> m_alerts;
    std::unique_ptr<VideoManual> m_manual;
    QStringList m_opened;
    std::unique_ptr<LinkOpener> m_links;
    QList<QPointer<AlertController>> m_presented;

    // A new controller over the current fixtures. Its lock state follows the flag as stored when
    // it is made, so any flag must be written before this call.
    std::unique_ptr<VideoRowController> makeRow() {
        return std::make_unique<VideoRowController>(*m_store, *m_alerts, *m_links, *m_manual);
    }

    // The alert the last request put up, once the event loop has turned.
    AlertController* nextAlert() {
        // Counts alerts before waiting, so an alert from an earlier request is not taken for this
        // one. After 2000 ms without a new alert it gives null, and the caller's QVERIFY fails.
        const int before = int(m_presented.size());
        if (!QTest::qWaitFor([&] { return m_presented.size() > before; }, 2000))
            return nullptr;
        return m_presented.last();
    }

private slots:
    // Every test function and data row gets a new folder and store. No flag carries over, and an
    // unwritten key stands for a fresh install.
    void init() {
        m_folder = std::make_unique<QTemporaryDir>();
        m_store = std::make_unique<KeyValueStore>(m_folder->path());
        m_alerts = std::make_unique<AlertPresenter>();
        m_manual = std::make_unique<VideoManual>();
        m_opened.clear();
        // The opener only records each URL it is asked to open and reports success, so tests can
        // compare m_opened instead of launching a browser.
        m_links = std::make_unique<LinkOpener>(
            QStringList{QStringLiteral("egdpro")}, [](const QString&) { return true; },
            [this](const QUrl& url) {
                m_opened << url.toString();
                return true;
            });
        m_presented.clear();
        // Every presented alert is kept in order. nextAlert and the count checks rely on this
        // list.
        connect(m_alerts.get(), &AlertPresenter::alertPresented, this,
                [this](AlertController* alert) { m_presented << alert; });
    }

    // The store is released before the folder it was made in.
    void cleanup() {
        m_links.reset();
        m_alerts.reset();
        m_manual.reset();
        m_store.reset();
        m_folder.reset();
    }

    // Worked row "locked, privacy, accept": the stored false becomes true, but the row stays
    // locked until reload(). So players stay off and the manual is not asked for.
    void consentAnswers_data() {
        QTest::addColumn<QVariant>("storedFlag"); // invalid: never written (fresh install)
        QTest::addColumn<bool>("privacyButton");  // false: the overlay button
        QTest::addColumn<int>("answer");          // 0 Accept, 1 Decline
        QTest::addColumn<bool>("flagAfter");
        QTest::addColumn<bool>("lockedAfter");
        QTest::addColumn<int>("manualShown");
        QTest::addColumn<bool>("lockedAfterReload");

        // Only Accept through the overlay's unlock button asks for the manual. The privacy-button
        // Accept rows expect 0.
        QTest::newRow("fresh install, unlock, accept")
            << QVariant() << false << 0 << true << false << 1 << false;
        QTest::newRow("fresh install, unlock, decline")
            << QVariant() << false << 1 << false << true << 0 << true;
        QTest::newRow("unlocked, privacy, decline")
            << QVariant(true) << true << 1 << false << true << 0 << true;
        QTest::newRow("unlocked, privacy, accept")
            << QVariant(true) << true << 0 << true << false << 0 << false;
        QTest::newRow("locked, privacy, accept: overlay until reloaded")
            << QVariant(false) << true << 0 << true << true << 0 << false;
        QTest::newRow("locked, privacy, decline")
            << QVariant(false) << true << 1 << false << true << 0 << true;
    }

    void consentAnswers() {
        QFETCH(QVariant, storedFlag);
        QFETCH(bool, privacyButton);
        QFETCH(int, answer);
        QFETCH(bool, flagAfter);
        QFETCH(bool, lockedAfter);
        QFETCH(int, manualShown);
        QFETCH(bool, lockedAfterReload);

        // An invalid flag is left unwritten. Its toBool() is false, so a fresh install must start
        // locked with players off.
        if (storedFlag.isValid())
            QVERIFY(m_store->setValue(consentKey, storedFlag));
        auto row = makeRow();
        QCOMPARE(row->isLocked(), !storedFlag.toBool());
        QCOMPARE(row->playersActive(), storedFlag.toBool());
        QSignalSpy manual(m_manual.get(), &VideoManual::videoManualRequested);

        // The column picks the entry point: requestUnlock is the overlay button, reviewConsent the
        // privacy button.
        privacyButton ? row->reviewConsent() : row->requestUnlock();
        // Both entry points defer the alert, so nothing may be presented before the event loop
        // turns.
        QVERIFY2(m_presented.isEmpty(), "the consent alert waits for the next turn of the event loop");
        AlertController* alert = nextAlert();
        QVERIFY(alert);
        QCOMPARE(alert->title(), QStringLiteral("dsgvoYoutubeTitle"));
        QCOMPARE(alert->message(), QStringLiteral("dsgvoYoutubeText"));
        QCOMPARE(alert->actions().size(), 2);
        QCOMPARE(alert->actions().at(0).title, QStringLiteral("dsgvoAccept"));
        // Action 0 is Accept and 1 Decline, matching the answer column's numbers.
        QCOMPARE(alert->actions().at(1).title, QStringLiteral("dsgvoDecline"));
        alert->choose(answer);

        QCOMPARE(m_store->value(consentKey), QVariant(flagAfter));
        QCOMPARE(row->isLocked(), lockedAfter);
        // Players run only when unlocked and consenting. For example, after a locked-row Accept
        // the flag is true but the row is locked, so false.
        QCOMPARE(row->playersActive(), !lockedAfter && flagAfter);
        QCOMPARE(manual.count(), manualShown);

        // After reload the lock is just the negated flag: in every row lockedAfterReload equals
        // !flagAfter.
        row->reload();
        QCOMPARE(row->isLocked(), lockedAfterReload);
        QCOMPARE(row->playersActive(), !lockedAfterReload);
    }

    // An answer that comes after the row is gone (a new solution, a new screen stack) only
    // stores the flag.
    void answerAfterTheRowIsGone() {
        auto row = makeRow();
        row->requestUnlock();
        AlertController* alert = nextAlert();
        QVERIFY(alert);
        QSignalSpy manual(m_manual.get(), &VideoManual::videoManualRequested);
        // The alert outlives the row. Answering it after the row is destroyed still stores true
        // but must not ask for the manual.
        row.reset();
        alert->choose(0);
        QCOMPARE(m_store->value(consentKey), QVariant(true));
        QCOMPARE(manual.count(), 0);

        // Asked for and gone before the next turn: nothing is shown.
        row = makeRow();
        // The deferred alert is dropped when its row dies before the next turn. The 50 ms wait
        // lets that turn pass, and the count stays at the one alert from before.
        row->reviewConsent();
        row.reset();
        QTest::qWait(50);
        QCOMPARE(m_presented.size(), 1);
    }

    void tilesAndWatchPages() {
        auto row = makeRow();
        // Four links cover a watch link with a start time, a shorts link, an id too short to play,
        // and a link on a host other than the service.
        row->setVideoUrls({origin + "/watch?v=abcdefghijk&t=90s", origin + "/shorts/ABCDEFGHIJK",
                           origin + "/watch?v=short",
                           QStringLiteral("https://example.com/watch?v=abcdefghijk")});
        const QVariantList tiles = row->tiles();
        QCOMPARE(tiles.size(), 4);
        QList<bool> playable;
        for (const QVariant& tile : tiles)
            playable << tile.toMap().value(QStringLiteral("playable")).toBool();
        QCOMPARE(playable, (QList<bool>{true, true, false, false}));
        // The first tile's host page embeds the player. The t=90s becomes start=90, the query's
        // ampersands are HTML-escaped as &amp;, and the origin parameter is percent-encoded.
        const QString page = tiles.at(0).toMap().value(QStringLiteral("hostPage")).toString();
        QVERIFY2(page.contains(QStringLiteral("src=\"https://www.youtube.com/embed/"
                                              "abcdefghijk?enablejsapi=1&amp;iv_load_policy=1&amp;start=90"
                                              "&amp;origin=https%3A%2F%2Fegd.invalid\"")),
                 qPrintable(page));
        // A tile that cannot play has no host page.
        QVERIFY(tiles.at(2).toMap().value(QStringLiteral("hostPage")).toString().isEmpty());

        // Locked: nothing opens. Unlocked: the watch page of a playable tile, nothing else.
        QVERIFY(!row->openWatchPage(0));
        QVERIFY(m_store->setValue(consentKey, true));
        // Writing the flag alone does not unlock. The row picks it up only on reload().
        row->reload();
        QVERIFY(row->openWatchPage(0));
        QVERIFY(!row->openWatchPage(2));
        QVERIFY(!row->openWatchPage(3));
        // An index past the four tiles gives false rather than failing.
        QVERIFY(!row->openWatchPage(9));
        QVERIFY(!row->openLink(QUrl(QStringLiteral("file:///etc/passwd"))));
        QVERIFY(!row->openLink(QUrl(QStringLiteral("egdpro://open"))));
        // Exactly one URL was opened: the first tile's link as given, start time included.
        QCOMPARE(m_opened, QStringList{origin + "/watch?v=abcdefghijk&t=90s"});
    }

    void serviceHostSetting_data() {
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("playable");

        QTest::newRow("default host") << QVariant() << origin + "/watch?v=abcdefghijk" << true;
        // A bare host name in the setting accepts https links on that host.
        QTest::newRow("other host") << QVariant("video.example") << "https://video.example/shorts/abcdefghijk"
                                    << true;
        // Once another host is set, links on the default host no longer play.
        QTest::newRow("other host, default links")
            << QVariant("video.example") << origin + "/watch?v=abcdefghijk" << false;
        // Plain http is accepted for the loopback test page.
        QTest::newRow("local test page")
            << QVariant("http://127.0.0.1:9") << "http://127.0.0.1:9/watch?v=abcdefghijk" << true;
        // Plain http on any other host is rejected.
        QTest::newRow("plain http elsewhere")
            << QVariant("http://video.example") << "http://video.example/watch?v=abcdefghijk" << false;
    }

    void serviceHostSetting() {
        QFETCH(QVariant, setting);
        QFETCH(QString, link);
        QFETCH(bool, playable);
        if (setting.isValid())
            QVERIFY(m_store->setValue(QString::fromLatin1(VideoRowController::serviceHostKey), setting));
        // A rejected http setting must log a warning starting with "videoServiceHost".
        // ignoreMessage also fails the row if that warning never comes.
        if (!playable && setting.isValid() && setting.toString().startsWith(QLatin1String("http://")))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^videoServiceHost")));
        auto row = makeRow();
        row->setVideoUrls({link});
        // With no tile, value(0) is an invalid QVariant whose map is empty, so this reads false.
        QCOMPARE(row->tiles().value(0).toMap().value(QStringLiteral("playable")).toBool(), playable);
    }
};

int main(int argc, char* argv[]) {
    // No app resources are installed. Folders, offscreen platform and the alert guard still come
    // from runScreenTest.
    return egd::testing::runScreenTest<VideoRowControllerTest>(argc, argv, nullptr, nullptr,
                                                               egd::testing::Resources::None);
}

#include "VideoRowControllerTest.moc"
