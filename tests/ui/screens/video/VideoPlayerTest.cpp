// The video row on screen against a local page standing in for the video service: no request
// leaves before consent; after Accept the embedded player (Qt WebEngine) loads the embed page,
// which signals ready and hides the cover; Decline unloads the players again. A stand-in player
// shows the same without the web engine, and a player that cannot load keeps the cover and
// opens the watch page in the browser instead. Nothing is contacted beyond 127.0.0.1: the web
// engine resolves no other host.
#include "AlertPresenter.h"
#include "AppTestSupport.h"
#include "KeyValueStore.h"
#include "LinkOpener.h"
#include "LocalHttpServer.h"
#include "UiModule.h"
#include "VideoConsentAlert.h"
#include "VideoManual.h"
#include "VideoRowController.h"

#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <memory>

using namespace egd;
using egd::testing::findItem;

namespace {

// The service's embed page as far as the host page sees it: it answers the page's "listening"
// with "onReady", as the real player does once it has loaded.
const QByteArray embedPage =
    R"(<!DOCTYPE html><html><head><meta charset="utf-8"><link rel="icon" href="data:,">
</head><body style="background:#202020">
<script>
window.addEventListener('message', function (event) {
  var data = JSON.parse(event.data);
  if (data.event === 'listening')
    event.source.postMessage(JSON.stringify({event: 'onReady', info: null}), '*');
});
</script></body></html>)";

QList<QQuickItem*> itemsNamed(QQuickItem* root, const QString& name) {
    QList<QQuickItem*> found;
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name)
            found << child;
        found << itemsNamed(child, name);
    }
    return found;
}

bool webEngineInstalled() {
    QQmlEngine engine;
    for (const QString& path : engine.importPathList())
        if (QFile::exists(path + QStringLiteral("/QtWebEngine/qmldir")))
            return true;
    return false;
}

} // namespace

class VideoPlayerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QQmlEngine> m_engine;
    QTemporaryDir m_folder;
    std::unique_ptr<KeyValueStore> m_store;
    AlertPresenter m_alerts;
    VideoManual m_manual;
    QStringList m_opened;
    LinkOpener m_links{QStringList{QStringLiteral("egdpro")}, [](const QString&) { return true; },
                       [this](const QUrl& url) {
                           m_opened << url.toString();
                           return true;
                       }};
    QList<AlertController*> m_presented;
    LocalHttpServer m_server;
    QString m_origin;
    std::unique_ptr<VideoRowController> m_controller;
    std::unique_ptr<QQuickView> m_view;

    // The video row for these links, with its player from `playerSource` (the web player when empty).
    bool showRow(const QStringList& links, const QUrl& playerSource = {}) {
        m_view.reset();
        m_controller = std::make_unique<VideoRowController>(*m_store, m_alerts, m_links, m_manual);
        if (!playerSource.isEmpty())
            m_controller->setPlayerSource(playerSource);
        m_view = std::make_unique<QQuickView>(m_engine.get(), nullptr);
        m_view->setInitialProperties({{QStringLiteral("controller"), QVariant::fromValue(m_controller.get())},
                                      {QStringLiteral("videoUrls"), links}});
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->resize(390, 390);
        m_view->setSource(uiQmlUrl(QStringLiteral("VideoRow.qml")));
        if (m_view->status() != QQuickView::Ready) {
            qWarning() << m_view->errors();
            return false;
        }
        m_view->show();
        return QTest::qWaitForWindowExposed(m_view.get());
    }

    QQuickItem* root() const { return m_view->rootObject(); }
    QList<QQuickItem*> tiles() const { return itemsNamed(root(), QStringLiteral("videoTile")); }
    QList<QQuickItem*> visibleCovers() const {
        QList<QQuickItem*> covers;
        for (QQuickItem* cover : itemsNamed(root(), QStringLiteral("videoCover")))
            if (cover->isVisible())
                covers << cover;
        return covers;
    }
    int loadedPlayers() const {
        int count = 0;
        for (QQuickItem* loader : itemsNamed(root(), QStringLiteral("videoPlayerLoader")))
            count += !loader->property("source").toUrl().isEmpty();
        return count;
    }

    void wheel(QQuickItem* target, QPoint angleDelta, Qt::KeyboardModifiers modifiers) {
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QWheelEvent event(centre, m_view->mapToGlobal(centre), QPoint(), angleDelta, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_view.get(), &event);
    }

    // Clicks `button` and answers the consent alert it puts up.
    bool answerConsent(const char* button, int answer) {
        const int before = int(m_presented.size());
        if (!egd::testing::click(m_view.get(), findItem(root(), QString::fromLatin1(button), true)))
            return false;
        if (!QTest::qWaitFor([&] { return m_presented.size() > before; }, 2000))
            return false;
        m_presented.last()->choose(answer);
        return true;
    }

private slots:
    void initTestCase() {
        QVERIFY(m_folder.isValid());
        m_store = std::make_unique<KeyValueStore>(m_folder.path());
        QVERIFY(m_server.start());
        m_origin = m_server.url(QString()).toString();
        QVERIFY(m_store->setValue(QString::fromLatin1(VideoRowController::serviceHostKey), m_origin));
        connect(&m_alerts, &AlertPresenter::alertPresented, this,
                [this](AlertController* alert) { m_presented << alert; });
        m_engine = std::make_unique<QQmlEngine>();
        registerUiTypes(*m_engine);
    }

    void cleanup() {
        m_view.reset();
        m_controller.reset();
        m_opened.clear();
        QVERIFY(m_store->setValue(QString::fromLatin1(youtubeConsentKey), false));
    }

    void cleanupTestCase() { m_engine.reset(); }

    void webPlayerOnlyAfterConsent() {
        if (!webEngineInstalled())
            QSKIP("Qt WebEngine's QML module is not installed");
        const QByteArray embedPath =
            "/embed/abcdefghijk?enablejsapi=1&iv_load_policy=1&start=90&origin=http%3A%2F%2Fegd.invalid";
        m_server.route(embedPath,
                       LocalHttpServer::Response{200, embedPage, 0, true, "text/html; charset=utf-8"});
        QVERIFY(showRow({m_origin + "/watch?v=abcdefghijk&t=90s", m_origin + "/watch?v=tooShort"}));
        QCOMPARE(tiles().size(), 2);
        QVERIFY(findItem(root(), QStringLiteral("videoOverlay"), true));

        // Covered and quiet: no player, no connection, also after the row has had time to act.
        QTest::qWait(400);
        QCOMPARE(loadedPlayers(), 0);
        QCOMPARE(visibleCovers().size(), 2);
        QCOMPARE(m_server.connectionCount(), 0);

        QSignalSpy manual(&m_manual, &VideoManual::videoManualRequested);
        QVERIFY(answerConsent("videoUnlockButton", 0));
        QVERIFY(!findItem(root(), QStringLiteral("videoOverlay"), true));
        QCOMPARE(manual.count(), 1);
        QCOMPARE(loadedPlayers(), 1);
        // The page answers "ready": the playable tile shows its player, the other keeps its cover.
        QTRY_COMPARE_WITH_TIMEOUT(visibleCovers().size(), 1, 30000);
        QCOMPARE(m_server.count(embedPath), 1);
        for (const LocalHttpServer::Request& request : m_server.requests())
            QVERIFY2(request.path == embedPath, request.path.constData());

        // Decline under the privacy button: the player goes, the overlay and the cover come back.
        QVERIFY(answerConsent("videoPrivacyButton", 1));
        QCOMPARE(loadedPlayers(), 0);
        QCOMPARE(visibleCovers().size(), 2);
        QVERIFY(findItem(root(), QStringLiteral("videoOverlay"), true));
        QVERIFY(m_opened.isEmpty());
    }

    // The row without the web engine: a stand-in player, made only once unlocked and gone after
    // Decline; and a player that cannot load, whose tile opens the watch page instead.
    void standInPlayers() {
        QTemporaryDir players;
        QVERIFY(players.isValid());
        QFile standIn(players.filePath(QStringLiteral("StandInPlayer.qml")));
        QVERIFY(standIn.open(QIODevice::WriteOnly));
        standIn.write("import QtQuick\nItem { objectName: \"standInPlayer\"; property string hostPage; "
                      "property url hostPageBase; signal playerReady(); "
                      "Component.onCompleted: if (hostPage.indexOf('/embed/ABCDEFGHIJK?') > 0) "
                      "Qt.callLater(playerReady) }\n");
        standIn.close();
        QFile missing(players.filePath(QStringLiteral("MissingPlayer.qml")));
        QVERIFY(missing.open(QIODevice::WriteOnly));
        missing.write("import EgdNoSuchEngine 1.0\nNoSuchView {}\n");
        missing.close();

        const int connectionsBefore = m_server.connectionCount();
        const QStringList links{m_origin + "/shorts/ABCDEFGHIJK", "https://example.com/watch?v=abcdefghijk"};
        QVERIFY(showRow(links, QUrl::fromLocalFile(standIn.fileName())));
        QCOMPARE(itemsNamed(root(), QStringLiteral("standInPlayer")).size(), 0);
        QVERIFY(answerConsent("videoUnlockButton", 0));
        QTRY_COMPARE(itemsNamed(root(), QStringLiteral("standInPlayer")).size(), 1);
        QTRY_COMPARE(visibleCovers().size(), 1);
        QVERIFY(answerConsent("videoPrivacyButton", 1));
        QTRY_COMPARE(itemsNamed(root(), QStringLiteral("standInPlayer")).size(), 0);
        QCOMPARE(visibleCovers().size(), 2);

        QVERIFY(m_store->setValue(QString::fromLatin1(youtubeConsentKey), true));
        QVERIFY(showRow(links, QUrl::fromLocalFile(missing.fileName())));
        QVERIFY(!findItem(root(), QStringLiteral("videoOverlay"), true));
        QTRY_VERIFY(tiles().value(0) && tiles().value(0)->property("playerMissing").toBool());
        QCOMPARE(visibleCovers().size(), 2);
        QVERIFY(egd::testing::click(m_view.get(), visibleCovers().value(0)));
        // The wheel turned either way, with Shift or not, scrolls the tiles sideways to the second.
        QQuickItem* list = findItem(root(), QStringLiteral("videoTiles"));
        QVERIFY(list);
        const qreal start = list->property("contentX").toReal();
        wheel(list, QPoint(0, -120), Qt::NoModifier);
        const qreal afterVertical = list->property("contentX").toReal();
        QVERIFY(afterVertical > start);
        wheel(list, QPoint(0, -120), Qt::ShiftModifier);
        wheel(list, QPoint(-240, 0), Qt::NoModifier);
        QVERIFY(list->property("contentX").toReal() > afterVertical);
        QVERIFY(egd::testing::click(m_view.get(), visibleCovers().value(1)));
        QCOMPARE(m_opened, QStringList{m_origin + "/shorts/ABCDEFGHIJK"});
        QCOMPARE(m_server.connectionCount(), connectionsBefore);
    }
};

int main(int argc, char* argv[]) {
    // What Qt WebEngine needs headless, as root, without a GPU: no sandbox, software drawing,
    // the OpenGL context shared from the start; and no host but 127.0.0.1 resolves.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu --disable-features=DnsOverHttps "
                                          "--host-resolver-rules=\"MAP * ~NOTFOUND, EXCLUDE 127.0.0.1\"");
    qputenv("QT_QUICK_BACKEND", "software");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return egd::testing::runScreenTest<VideoPlayerTest>(argc, argv, nullptr, nullptr,
                                                        egd::testing::Resources::ControlsStyle);
}

#include "VideoPlayerTest.moc"
