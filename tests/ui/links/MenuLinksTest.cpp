/*
 * Tests which links may open against a catalogue of app schemes, the cached background query for
 * the desktop's scheme handlers, and the connectivity probe with its timeout and its fallback to
 * the system's own reachability word. LinkOpener takes the catalogue plus callables for the
 * handler query and the launch, so each row fixes the desktop's answer while the test records
 * every scheme asked and every URL launched. ConnectivityProbe takes the address callable and a
 * second callable giving the system's online, offline or unknown. The last tests feed such a probe
 * to checkInternetConnection and watch AlertPresenter.
 */
#include "AlertPresenter.h"
#include "AppTestSupport.h"
#include "ConnectivityProbe.h"
#include "InternetCheck.h"
#include "LinkOpener.h"
#include "LocalHttpServer.h"
#include "RemoteConfigManager.h"
#include "SchemeHandlerCache.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace egd;

class MenuLinksTest : public QObject {
    Q_OBJECT
private slots:
    void whichLinksMayOpen_data();
    void whichLinksMayOpen();
    void builtInCatalogueDeclaresTheAppSchemes();
    void schemeHandlerQueryAsksTheDesktop();
    void probe_data();
    void probe();
    void systemReachabilityMeaning_data();
    void systemReachabilityMeaning();
    void checkInternetConnectionOnlineAndOffline_data();
    void checkInternetConnectionOnlineAndOffline();
    void probeAnswerAfterThePresenterIsGone();
};

void MenuLinksTest::whichLinksMayOpen_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("desktopHasHandler");
    QTest::addColumn<bool>("opens");

    // The catalogue of this test declares the app schemes "egdpro" and "egdlite".
    QTest::newRow("https") << "https://store.example/app/1" << false << true;
    QTest::newRow("http") << "http://example.org" << false << true;
    QTest::newRow("upper-case scheme") << "HTTPS://EXAMPLE.ORG/x" << false << true;
    QTest::newRow("surrounding blanks") << "  https://example.org  " << false << true;
    QTest::newRow("web link without a host") << "https:///path" << true << false;
    // Allowed because the scheme is in the catalogue and the desktop has a handler.
    QTest::newRow("catalogue app with a handler") << "egdpro://open" << true << true;
    // Scheme case is ignored: EGDLite matches the catalogue's EGDlite.
    QTest::newRow("catalogue app, upper case") << "EGDLite://open" << true << true;
    QTest::newRow("catalogue app without a handler") << "egdpro://open" << false << false;
    // A desktop handler alone is not enough for a scheme outside the catalogue.
    QTest::newRow("other app with a handler") << "steam://run/1" << true << false;
    QTest::newRow("editor with a handler") << "vscode://file/etc/passwd" << true << false;
    QTest::newRow("help browser with a handler") << "ghelp:/usr/share/help" << true << false;
    QTest::newRow("mail") << "mailto:someone@example.org" << true << false;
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
    QStringList asked;
    // Catalogue entries may be written in any case. The check at the end shows the desktop is
    // asked only with the lower-case scheme.
    LinkOpener opener(
        {QStringLiteral("egdpro"), QStringLiteral("EGDlite")},
        [&](const QString& scheme) {
            asked.append(scheme);
            return desktopHasHandler;
        },
        [&](const QUrl& url) {
            launched.append(url.toString());
            return true;
        });
    // Refusals of the allow-list are logged; links it allows are not.
    const QUrl url = LinkOpener::parse(link);
    // Mirrors the allow-list for this catalogue: web links and schemes starting with egd. An egd
    // link without a handler is refused yet logs nothing.
    const bool allowed =
        LinkOpener::isWebLink(url) || link.trimmed().toLower().startsWith(QLatin1String("egd"));
    // Each ignored message must actually be printed, and invalid URLs are refused without one. So
    // the warning is expected only for valid links outside the allow-list.
    if (url.isValid() && !allowed)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Link refused")));
    QCOMPARE(opener.canOpenUrl(url), opens);
    // Asking never launches.
    QCOMPARE(launched.size(), 0);
    if (url.isValid() && !allowed)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Link refused")));
    QCOMPARE(opener.openUrlIfPossible(link), opens);
    // openUrlIfPossible launches an allowed link exactly once.
    QCOMPARE(launched.size(), opens ? 1 : 0);
    // Store, rating and chat pages: web links only, even an allowed app link is refused.
    const bool webOpens = opens && LinkOpener::isWebLink(url);
    // Here an app link refused for not being a web link also logs the warning.
    if (url.isValid() && (!allowed || !LinkOpener::isWebLink(url)))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Link refused")));
    QCOMPARE(opener.openWebLinkIfPossible(link), webOpens);
    // Launches add up over the three calls: an allowed web link ends at 2, an allowed app link at
    // 1 and a refused link at 0.
    QCOMPARE(launched.size(), (opens ? 1 : 0) + (webOpens ? 1 : 0));
    // The desktop is asked only about the catalogue's own schemes.
    for (const QString& scheme : asked)
        QVERIFY2(scheme == QLatin1String("egdpro") || scheme == QLatin1String("egdlite"), qPrintable(scheme));
}

void MenuLinksTest::builtInCatalogueDeclaresTheAppSchemes() {
    // The catalogue built into RemoteConfigManager must hold at least one scheme, none of them
    // http, https or file, each in lower case.
    const QStringList schemes = RemoteConfigManager::builtInAppSchemes();
    QVERIFY(!schemes.isEmpty());
    for (const QString& scheme : schemes) {
        QVERIFY2(scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
                     scheme != QLatin1String("file"),
                 qPrintable(scheme));
        QCOMPARE(scheme, scheme.toLower());
    }
    // The opener keeps the catalogue as given. Empty callables are enough because nothing is
    // opened.
    QVERIFY(LinkOpener(schemes, {}, {}).appSchemes() == schemes);
}

void MenuLinksTest::schemeHandlerQueryAsksTheDesktop() {
    // A stand-in xdg-mime, first on PATH, that knows one handler, hangs for another scheme and
    // counts its runs.
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    if (QStandardPaths::findExecutable(QStringLiteral("sh")).isEmpty())
        QSKIP("no POSIX shell to run the stand-in xdg-mime");
    QFile script(bin.filePath(QStringLiteral("xdg-mime")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // Each run first appends a line to "runs" beside the script, so even the hanging egdslow query
    // is counted; egdslow then sleeps 30 s.
    script.write("#!/bin/sh\n"
                 "echo run >> \"$(dirname \"$0\")/runs\"\n"
                 "[ \"$3\" = x-scheme-handler/egdslow ] && exec sleep 30\n"
                 "[ \"$#\" = 3 ] && [ \"$1\" = query ] && [ \"$2\" = default ] && "
                 "[ \"$3\" = x-scheme-handler/egdtest ] && echo egdtest.desktop\n"
                 "exit 0\n");
    script.close();
    script.setPermissions(script.permissions() | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toLocal8Bit() + ':' + path);
    auto runs = [&bin] {
        QFile log(bin.filePath(QStringLiteral("runs")));
        return log.open(QIODevice::ReadOnly) ? int(log.readAll().count('\n')) : 0;
    };

    SchemeHandlerCache cache;
    // With a 500 ms limit, the 30 s sleep of egdslow must end as "no handler" well within 3 s.
    cache.setTimeout(500);
    // In the background: prefetch returns before the program has answered.
    QSignalSpy answered(&cache, &SchemeHandlerCache::answered);
    cache.prefetch(QStringLiteral("egdtest"));
    QVERIFY(!cache.isAnswered(QStringLiteral("egdtest")));
    QTRY_COMPARE_WITH_TIMEOUT(answered.size(), 1, 5000);
    // The answered signal carries the scheme and the handler answer; index 1 is true for egdtest.
    QCOMPARE(answered.first().at(1).toBool(), true);

    QElapsedTimer clock;
    clock.start();
    const bool slow = cache.hasHandler(QStringLiteral("egdslow"));
    const qint64 slowMs = clock.elapsed();
    // egdtest is answered from the prefetch, so it starts no new run.
    const bool known = cache.hasHandler(QStringLiteral("egdtest"));
    const bool unknown = cache.hasHandler(QStringLiteral("egdother"));
    // The scheme containing a blank is refused without running the program at all.
    const bool hostile = cache.hasHandler(QStringLiteral("egdtest x-scheme-handler/egdtest"));
    // Each scheme is asked once.
    QVERIFY(cache.hasHandler(QStringLiteral("egdtest")));
    QVERIFY(!cache.hasHandler(QStringLiteral("egdother")));
    // Three runs: egdtest by prefetch, egdslow and egdother. Cached schemes and the scheme with a
    // blank add none.
    const int runCount = runs();
    // PATH goes back before the checks, because a failed check returns at once.
    qputenv("PATH", path);

    QVERIFY(!slow);
    QVERIFY2(slowMs < 3000, "a hanging query held the caller beyond its timeout");
    QVERIFY(known);
    QVERIFY(!unknown);
    QVERIFY(!hostile);
    QCOMPARE(runCount, 3);
}

void MenuLinksTest::probe_data() {
    // "server", "closed port" and "trickle" stand for local addresses.
    QTest::addColumn<QString>("setting");
    QTest::addColumn<LocalHttpServer::Response>("response");
    QTest::addColumn<int>("system"); // the system's word: 1 online, 0 offline, -1 it cannot tell
    QTest::addColumn<bool>("online");

    // A server answer wins over a system word of offline.
    QTest::newRow("answer 200") << "server" << LocalHttpServer::Response{200, "ok"} << 0 << true;
    QTest::newRow("answer 503 is still an answer")
        << "server" << LocalHttpServer::Response{503, {}} << 0 << true;
    // A failed probe stays offline even though the system says online.
    QTest::newRow("closed port") << "closed port" << LocalHttpServer::Response{} << 1 << false;
    // An answer delayed by 3000 ms misses the 700 ms timeout set below.
    QTest::newRow("no answer within the timeout")
        << "server" << LocalHttpServer::Response{200, "ok", 3000} << 1 << false;
    // A connection that keeps receiving bytes still times out, because the limit covers the whole
    // check, not just silence.
    QTest::newRow("bytes trickle in, no answer within the timeout")
        << "trickle" << LocalHttpServer::Response{} << 1 << false;
    QTest::newRow("no setting, the system is online") << "" << LocalHttpServer::Response{} << 1 << true;
    QTest::newRow("no setting, the system is offline") << "" << LocalHttpServer::Response{} << 0 << false;
    // With nothing to probe, only a definite offline from the system gives false.
    QTest::newRow("no setting, the system cannot tell") << "" << LocalHttpServer::Response{} << -1 << true;
    QTest::newRow("not a web address: as no setting")
        << "file:///etc/hostname" << LocalHttpServer::Response{} << 0 << false;
    QTest::newRow("plain http to another machine: as no setting")
        << "http://192.0.2.1/generate_204" << LocalHttpServer::Response{} << 1 << true;
}

void MenuLinksTest::probe() {
    QFETCH(QString, setting);
    QFETCH(LocalHttpServer::Response, response);
    QFETCH(int, system);
    QFETCH(bool, online);

    LocalHttpServer server;
    server.route("/generate_204", response);
    // Sends one byte of a header that never ends every 50 ms: never silent, never an answer.
    QTcpServer trickle;
    QTimer drip;
    // The QPointer entries let the timer skip sockets that are already deleted.
    QList<QPointer<QTcpSocket>> dripped;
    QString address = setting;
    if (setting == QLatin1String("server")) {
        QVERIFY(server.start());
        address = server.url(QStringLiteral("/generate_204")).toString();
    } else if (setting == QLatin1String("closed port")) {
        address = QStringLiteral("http://127.0.0.1:%1/").arg(LocalHttpServer::closedPort());
    } else if (setting == QLatin1String("trickle")) {
        QVERIFY(trickle.listen(QHostAddress::LocalHost, 0));
        // Every accepted connection is kept and fed one byte per tick, and none is ever answered.
        connect(&trickle, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket* socket = trickle.nextPendingConnection())
                dripped.append(socket);
        });
        connect(&drip, &QTimer::timeout, this, [&] {
            for (QTcpSocket* socket : std::as_const(dripped))
                if (socket)
                    socket->write("H");
        });
        drip.start(50);
        address = QStringLiteral("http://127.0.0.1:%1/").arg(trickle.serverPort());
    }
    // The two refused addresses must log this warning.
    if (address.startsWith(QLatin1String("file:")) || address.contains(QLatin1String("192.0.2.1")))
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("connectivityProbeUrl is refused")));
    // The row's system number becomes the optional that the probe falls back to.
    ConnectivityProbe probe([address] { return address; },
                            [system]() -> std::optional<bool> {
                                if (system < 0)
                                    return std::nullopt;
                                return system == 1;
                            });
    // At 700 ms every timeout row ends near 0.7 s, well inside the 2500 ms bound checked below.
    probe.setTimeout(700);

    QList<bool> answers;
    QElapsedTimer clock;
    clock.start();
    probe.check(nullptr, [&](bool answer) { answers.append(answer); });
    QVERIFY(answers.isEmpty()); // never before check() returns
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, 8000);
    QVERIFY2(clock.elapsed() < 2500, "the check outlived its timeout");
    QCOMPARE(answers.first(), online);
    // The late-answer row still counts one request: the request arrived, only the answer was too
    // slow.
    QCOMPARE(server.count("/generate_204"), setting == QLatin1String("server") ? 1 : 0);
    QTest::qWait(50);
    QCOMPARE(answers.size(), 1);
}

void MenuLinksTest::systemReachabilityMeaning_data() {
    QTest::addColumn<QNetworkInformation::Reachability>("reachability");
    QTest::addColumn<int>("online"); // -1: none, the caller treats it as reachable
    // Only Online maps to true; Disconnected, Local and Site map to false, and Unknown gives no
    // value.
    QTest::newRow("online") << QNetworkInformation::Reachability::Online << 1;
    QTest::newRow("disconnected") << QNetworkInformation::Reachability::Disconnected << 0;
    QTest::newRow("local network only") << QNetworkInformation::Reachability::Local << 0;
    QTest::newRow("site only") << QNetworkInformation::Reachability::Site << 0;
    QTest::newRow("unknown") << QNetworkInformation::Reachability::Unknown << -1;
}

void MenuLinksTest::systemReachabilityMeaning() {
    QFETCH(QNetworkInformation::Reachability, reachability);
    QFETCH(int, online);
    const std::optional<bool> answer = ConnectivityProbe::fromReachability(reachability);
    QCOMPARE(answer.has_value(), online >= 0);
    if (answer)
        QCOMPARE(*answer, online == 1);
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
    // A reachable route runs the online action without an alert, and a closed port presents one
    // noInternet alert.
    egd::testing::expectAlerts(serverUp ? 0 : 1);
    checkInternetConnection([&] { ++onlineRuns; }, offline, &presenter, probe);

    if (serverUp) {
        QTRY_COMPARE_WITH_TIMEOUT(onlineRuns, 1, 8000);
        QCOMPARE(presented.size(), 0);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(presented.size(), 1, 8000);
    // The AlertController comes from the first emission's first argument.
    auto* alert = presented.first().first().value<AlertController*>();
    QCOMPARE(alert->title(), QStringLiteral("noInternet"));
    QVERIFY(alert->message().isEmpty());
    QCOMPARE(alert->presenter(), &presenter);
    QCOMPARE(alert->actions().size(), 1);
    QCOMPARE(offlineRuns, 0);
    // Choosing the alert's one action is the only thing that runs the offline action.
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
    // The presenter is deleted before the probe can answer. The server's count below proves the
    // probe still ran, and after another 100 ms the online action must not have run.
    delete presenter;
    QTRY_COMPARE_WITH_TIMEOUT(server.count("/"), 1, 8000);
    QTest::qWait(100);
    QCOMPARE(runs, 0);
}

int main(int argc, char* argv[]) {
    return egd::testing::runScreenTest<MenuLinksTest>(argc, argv, nullptr, nullptr,
                                                      egd::testing::Resources::None);
}

#include "MenuLinksTest.moc"
