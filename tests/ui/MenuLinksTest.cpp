/*
 * Tests link opening, the desktop's scheme-handler query and the connectivity check without a real
 * desktop or network. LinkOpener gets two callables: one stands for the desktop's answer about a
 * scheme handler and one records launches, so each data row decides the handler answer.
 * ConnectivityProbe gets its address through a callable pointing at a LocalHttpServer route, a
 * closed loopback port or nothing. checkInternetConnection is then driven through the same kind of
 * probe and watched through AlertPresenter's alertPresented signal.
 */
#include "AlertPresenter.h"
#include "AppTestSupport.h"
#include "ConnectivityProbe.h"
#include "LinkOpener.h"
#include "LocalHttpServer.h"
#include "checkInternetConnection.h"

#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace egd;

class MenuLinksTest : public QObject {
    Q_OBJECT
private slots:
    void whichLinksMayOpen_data();
    void whichLinksMayOpen();
    void schemeHandlerQueryAsksTheDesktop();
    void probe_data();
    void probe();
    void checkInternetConnectionOnlineAndOffline_data();
    void checkInternetConnectionOnlineAndOffline();
    void probeAnswerAfterThePresenterIsGone();
};

void MenuLinksTest::whichLinksMayOpen_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("desktopHasHandler");
    QTest::addColumn<bool>("opens");

    QTest::newRow("https") << "https://store.example/app/1" << false << true;
    QTest::newRow("http") << "http://example.org" << false << true;
    QTest::newRow("upper-case scheme") << "HTTPS://EXAMPLE.ORG/x" << false << true;
    QTest::newRow("surrounding blanks") << "  https://example.org  " << false << true;
    // A handler on the desktop does not rescue a web link that has no host.
    QTest::newRow("web link without a host") << "https:///path" << true << false;
    QTest::newRow("app scheme with a handler") << "egdpro://open" << true << true;
    // Same link as the row above; only the handler answer differs.
    QTest::newRow("app scheme without a handler") << "egdpro://open" << false << false;
    QTest::newRow("local file") << "file:///etc/passwd" << true << false;
    QTest::newRow("script") << "javascript:alert(1)" << true << false;
    QTest::newRow("data") << "data:text/html,<b>x</b>" << true << false;
    QTest::newRow("file share") << "smb://server/share" << true << false;
    QTest::newRow("no scheme") << "store.example/app" << true << false;
    QTest::newRow("empty") << "" << true << false;
    QTest::newRow("not a URL") << "https://exa mple.org/%zz" << true << false;
}

void MenuLinksTest::whichLinksMayOpen() {
    QFETCH(QString, link);
    QFETCH(bool, desktopHasHandler);
    QFETCH(bool, opens);

    QStringList launched;
    // The first callable answers every handler query with the row's flag. The second records each
    // launched URL and reports success.
    LinkOpener opener([&](const QString&) { return desktopHasHandler; },
                      [&](const QUrl& url) {
                          launched.append(url.toString());
                          return true;
                      });
    QCOMPARE(opener.canOpenUrl(LinkOpener::parse(link)), opens);
    QCOMPARE(opener.openUrlIfPossible(link), opens);
    opener.openUrl(link);
    // canOpenUrl never launches, while openUrlIfPossible and openUrl each launch once when the
    // link is allowed. So an allowed link gives 2 launches and a refused one gives 0.
    QCOMPARE(launched.size(), opens ? 2 : 0);
}

void MenuLinksTest::schemeHandlerQueryAsksTheDesktop() {
    // A stand-in xdg-mime that knows one handler, first on PATH.
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    if (QStandardPaths::findExecutable(QStringLiteral("sh")).isEmpty())
        QSKIP("no POSIX shell to run the stand-in xdg-mime");
    QFile script(bin.filePath(QStringLiteral("xdg-mime")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // Prints a desktop file only for exactly "query default x-scheme-handler/egdtest". For
    // anything else it prints nothing and still exits 0, so an empty answer must count as no
    // handler.
    script.write("#!/bin/sh\n"
                 "[ \"$#\" = 3 ] && [ \"$1\" = query ] && [ \"$2\" = default ] && "
                 "[ \"$3\" = x-scheme-handler/egdtest ] && echo egdtest.desktop\n"
                 "exit 0\n");
    script.close();
    script.setPermissions(script.permissions() | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // The folder is prepended, so this xdg-mime is found before any installed one.
    qputenv("PATH", bin.path().toLocal8Bit() + ':' + path);

    const bool known = LinkOpener::desktopHasSchemeHandler(QStringLiteral("egdtest"));
    const bool unknown = LinkOpener::desktopHasSchemeHandler(QStringLiteral("egdother"));
    // A scheme that contains a blank and the known MIME type must still be answered false.
    const bool hostile =
        LinkOpener::desktopHasSchemeHandler(QStringLiteral("egdtest x-scheme-handler/egdtest"));
    qputenv("PATH", path);

    QVERIFY(known);
    QVERIFY(!unknown);
    QVERIFY(!hostile);
}

void MenuLinksTest::probe_data() {
    QTest::addColumn<QString>("setting"); // "server" and "closed port" stand for local addresses
    QTest::addColumn<LocalHttpServer::Response>("response");
    QTest::addColumn<bool>("online");

    QTest::newRow("answer 200") << "server" << LocalHttpServer::Response{200, "ok"} << true;
    // Any HTTP answer, even an error status, means the network is reachable.
    QTest::newRow("answer 503 is still an answer") << "server" << LocalHttpServer::Response{503, {}} << true;
    QTest::newRow("closed port") << "closed port" << LocalHttpServer::Response{} << false;
    // An empty address and a file: address both give offline here.
    QTest::newRow("no setting") << "" << LocalHttpServer::Response{} << false;
    QTest::newRow("not a web address") << "file:///etc/hostname" << LocalHttpServer::Response{} << false;
}

void MenuLinksTest::probe() {
    QFETCH(QString, setting);
    QFETCH(LocalHttpServer::Response, response);
    QFETCH(bool, online);

    LocalHttpServer server;
    server.route("/generate_204", response);
    QString address = setting;
    if (setting == QLatin1String("server")) {
        QVERIFY(server.start());
        address = server.url(QStringLiteral("/generate_204")).toString();
    } else if (setting == QLatin1String("closed port")) {
        address = QStringLiteral("http://127.0.0.1:%1/").arg(LocalHttpServer::closedPort());
    }
    ConnectivityProbe probe([address] { return address; });
    probe.setTimeout(5000);

    QList<bool> answers;
    probe.check(nullptr, [&](bool answer) { answers.append(answer); });
    QVERIFY(answers.isEmpty()); // never before check() returns
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, 8000);
    QCOMPARE(answers.first(), online);
    // Only the server rows reach the route, and they reach it exactly once.
    QCOMPARE(server.count("/generate_204"), setting == QLatin1String("server") ? 1 : 0);
    // The short wait shows that no second answer arrives late.
    QTest::qWait(50);
    QCOMPARE(answers.size(), 1);
}

void MenuLinksTest::checkInternetConnectionOnlineAndOffline_data() {
    QTest::addColumn<bool>("serverUp");
    QTest::addColumn<bool>("withOfflineAction");

    QTest::newRow("online") << true << false;
    QTest::newRow("offline without an offline action") << false << false;
    QTest::newRow("offline, OK runs the offline action") << false << true;
}

void MenuLinksTest::checkInternetConnectionOnlineAndOffline() {
    QFETCH(bool, serverUp);
    QFETCH(bool, withOfflineAction);

    LocalHttpServer server;
    server.route("/", LocalHttpServer::Response{200, {}});
    QVERIFY(server.start());
    // The server runs in every row, but the offline rows point the probe at a closed port instead.
    const QString address = serverUp
                                ? server.url().toString()
                                : QStringLiteral("http://127.0.0.1:%1/").arg(LocalHttpServer::closedPort());
    ConnectivityProbe probe([address] { return address; });
    QObject presenter;
    QSignalSpy presented(&AlertPresenter::shared(), &AlertPresenter::alertPresented);

    int onlineRuns = 0;
    int offlineRuns = 0;
    std::function<void()> offline;
    if (withOfflineAction)
        offline = [&] { ++offlineRuns; };
    // One alert is expected only when the probe fails.
    egd::testing::expectAlerts(serverUp ? 0 : 1);
    checkInternetConnection([&] { ++onlineRuns; }, offline, &presenter, probe);

    if (serverUp) {
        QTRY_COMPARE_WITH_TIMEOUT(onlineRuns, 1, 8000);
        QCOMPARE(presented.size(), 0);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(presented.size(), 1, 8000);
    // The first emission's first argument is the presented AlertController.
    auto* alert = presented.first().first().value<AlertController*>();
    QCOMPARE(alert->title(), QStringLiteral("noInternet"));
    QVERIFY(alert->message().isEmpty());
    QCOMPARE(alert->presenter(), &presenter);
    QCOMPARE(alert->actions().size(), 1);
    // The offline action waits for the user's choice, not for the alert to appear.
    QCOMPARE(offlineRuns, 0);
    // Picks the single action, which stands for OK.
    alert->choose(0);
    QCOMPARE(offlineRuns, withOfflineAction ? 1 : 0);
    QCOMPARE(onlineRuns, 0);
}

void MenuLinksTest::probeAnswerAfterThePresenterIsGone() {
    LocalHttpServer server;
    server.route("/", LocalHttpServer::Response{200, {}});
    QVERIFY(server.start());
    const QString address = server.url().toString();
    ConnectivityProbe probe([address] { return address; });
    auto* presenter = new QObject;
    int runs = 0;
    checkInternetConnection([&] { ++runs; }, {}, presenter, probe);
    delete presenter;
    // The request reaching the server shows the probe did run. The extra 100 ms give its answer
    // time to arrive, and the online action must still not run because the presenter is already
    // deleted.
    QTRY_COMPARE_WITH_TIMEOUT(server.count("/"), 1, 8000);
    QTest::qWait(100);
    QCOMPARE(runs, 0);
}

int main(int argc, char* argv[]) {
    return egd::testing::runScreenTest<MenuLinksTest>(argc, argv, nullptr, nullptr,
                                                      egd::testing::Resources::None);
}

#include "MenuLinksTest.moc"
