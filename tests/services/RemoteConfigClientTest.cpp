/*
 * Qt Test suite for RemoteConfigClient, which fetches a JSON object from the URL stored under
 * urlKey. The values are JSON texts kept as strings, and they stay hidden until activate copies
 * them to the active set. Each test gets a fresh local server, a temporary store and a URL
 * pointing at /config. The tests cover persistence through a separate cache store, rejection of
 * bad answers, reuse of a recent fetch within its expiration, address changes between starts,
 * refused addresses and redirects, and sharing one request among concurrent fetches. fetchAndWait
 * and activateAndWait turn the callback API into blocking calls by spinning the event loop.
 */
#include "RemoteConfigClient.h"
#include "KeyValueStore.h"
#include "LocalHttpServer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using egd::KeyValueStore;
using egd::RemoteConfigClient;
using Status = RemoteConfigClient::FetchStatus;

namespace {

// Starts as an unfinished failure, so a callback that never arrives is not taken for success.
struct Outcome {
    Status status = Status::Failure;
    QString error;
    bool done = false;
};

// Spins the event loop for up to 20 s. On a timeout the outcome stays a failure with the error "no
// completion".
Outcome fetchAndWait(RemoteConfigClient& client, qint64 expiration) {
    Outcome outcome;
    client.fetch(expiration, [&outcome](Status status, const QString& error) {
        outcome = {status, error, true};
    });
    if (!QTest::qWaitFor([&] { return outcome.done; }, 20000))
        outcome.error = QStringLiteral("no completion");
    return outcome;
}

// Returns the changed flag that activate reports. A timeout only logs a warning and returns false.
bool activateAndWait(RemoteConfigClient& client) {
    bool done = false;
    bool changed = false;
    client.activate([&](bool c) {
        changed = c;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 5000))
        qWarning("activation did not complete");
    return changed;
}

// Builds a config answer whose values are JSON texts held as strings, such as "apps", plus "ads"
// as given. The numeric "unknown" entry checks that a value that is not a string yields nothing.
QByteArray document(const QString& ads) {
    return QJsonDocument(QJsonObject{{QStringLiteral("apps"), QStringLiteral(R"({"apps":[]})")},
                                     {QStringLiteral("ads"), ads},
                                     {QStringLiteral("unknown"), 5}})
        .toJson();
}

} // namespace

class RemoteConfigClientTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void fetchActivatesAndSurvivesRestart();
    void badAnswersKeepPreviousValues_data();
    void badAnswersKeepPreviousValues();
    void freshFetchIsServedFromCache();
    void addressChangeTakesEffectAtTheNextStart_data();
    void addressChangeTakesEffectAtTheNextStart();
    void withoutAddressNothingIsFetched_data();
    void withoutAddressNothingIsFetched();
    void concurrentFetchesShareOneRequest();
    void onlyHttpsOrThisMachine_data();
    void onlyHttpsOrThisMachine();
    void redirectsFollowTheSameRule_data();
    void redirectsFollowTheSameRule();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<KeyValueStore> m_store;
};

void RemoteConfigClientTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_server = std::make_unique<LocalHttpServer>();
    QVERIFY(m_server->start());
    m_store = std::make_unique<KeyValueStore>(m_dir->path());
    QVERIFY(m_store->setValue(QString::fromLatin1(RemoteConfigClient::urlKey),
                              m_server->url(QStringLiteral("/config")).toString()));
}

// The cache is a second store file in the same directory. A fetch succeeds, but "ads" stays empty
// until activation. The first activate reports a change and the second reports none. After
// restarting with the server stopped, the activated "apps" value is served from the cache, and
// activatedKey never enters the main settings store.
void RemoteConfigClientTest::fetchActivatesAndSurvivesRestart() {
    m_server->route("/config", {200, document(QStringLiteral(R"({"k":[]})"))});
    const QString cacheFile = QStringLiteral("remote-config.plist");
    {
        KeyValueStore cache(m_dir->path(), cacheFile);
        RemoteConfigClient client(*m_store, &cache);
        QVERIFY(client.value(QStringLiteral("ads")).isEmpty());
        const Outcome outcome = fetchAndWait(client, 0);
        QCOMPARE(outcome.status, Status::Success);
        QCOMPARE(outcome.error, QString());
        // Fetched values wait for activation.
        QVERIFY(client.value(QStringLiteral("ads")).isEmpty());
        QVERIFY(activateAndWait(client));
        QVERIFY(!activateAndWait(client));
        QCOMPARE(client.value(QStringLiteral("ads")), QByteArray(R"({"k":[]})"));
        QVERIFY(client.value(QStringLiteral("offers")).isEmpty());
        QVERIFY(client.value(QStringLiteral("unknown")).isEmpty());
    }
    m_server->stop();
    KeyValueStore reopened(m_dir->path());
    KeyValueStore cache(m_dir->path(), cacheFile);
    RemoteConfigClient restarted(reopened, &cache);
    // The documents stay out of the settings written on every user action.
    QVERIFY(!reopened.contains(QString::fromLatin1(RemoteConfigClient::activatedKey)));
    QCOMPARE(restarted.value(QStringLiteral("apps")), QByteArray(R"({"apps":[]})"));
}

// Each row is the second answer after a good one. The third Response field is a delay in ms (3000
// against a 300 ms timeout), and the fourth, when false, drops the length header. "huge" exceeds
// maximumDocumentSize by the wrapping bytes. The UTF-8 row puts a stray 0xff byte inside the
// string. The "not a JSON text" row gives "ads" as an object instead of a string.
void RemoteConfigClientTest::badAnswersKeepPreviousValues_data() {
    QTest::addColumn<LocalHttpServer::Response>("response");
    QTest::addColumn<QString>("error");
    const QByteArray huge = "{\"ads\":\"" + QByteArray(RemoteConfigClient::maximumDocumentSize, 'x') + "\"}";
    QTest::newRow("garbage") << LocalHttpServer::Response{200, "\x01\x02 garbage <html>"} << "not JSON";
    QTest::newRow("server error") << LocalHttpServer::Response{500, document(QStringLiteral("{}"))}
                                  << "server replied";
    QTest::newRow("not found") << LocalHttpServer::Response{404, "{}"} << "server replied";
    QTest::newRow("slower than the timeout")
        << LocalHttpServer::Response{200, document(QStringLiteral("{}")), 3000} << "within 300 ms";
    QTest::newRow("over the size limit") << LocalHttpServer::Response{200, huge} << "larger than";
    QTest::newRow("over the size limit, no length")
        << LocalHttpServer::Response{200, huge, 0, false} << "larger than";
    QTest::newRow("invalid UTF-8") << LocalHttpServer::Response{200, "{\"ads\":\"{\\\"k\\\":[]}\xff\"}"}
                                   << "UTF-8";
    QTest::newRow("value is not a JSON text")
        << LocalHttpServer::Response{200, R"({"ads":{"k":[]}})"} << "not a JSON text";
    QTest::newRow("not an object") << LocalHttpServer::Response{200, "[1,2]"} << "not a JSON object";
}

// After a good fetch and activation, the bad second answer fails with the expected error fragment.
// Activation then reports no change, and "ads" keeps the good value.
void RemoteConfigClientTest::badAnswersKeepPreviousValues() {
    QFETCH(LocalHttpServer::Response, response);
    QFETCH(QString, error);
    const QByteArray good = document(QStringLiteral(R"({"good":[]})"));
    m_server->route("/config", {{200, good}, response});
    RemoteConfigClient client(*m_store);
    client.setTimeout(300);
    QCOMPARE(fetchAndWait(client, 0).status, Status::Success);
    activateAndWait(client);

    const Outcome outcome = fetchAndWait(client, 0);
    QCOMPARE(outcome.status, Status::Failure);
    QVERIFY2(outcome.error.contains(error), qPrintable(outcome.error));
    QVERIFY(!activateAndWait(client));
    QCOMPARE(client.value(QStringLiteral("ads")), QByteArray(R"({"good":[]})"));
}

// 21600 s is six hours. The second fetch and a new client on the same store are both answered
// without a request, so the last fetch time must be kept in the store. An expiration of 0 forces a
// new request, which brings in the second document.
void RemoteConfigClientTest::freshFetchIsServedFromCache() {
    m_server->route(
        "/config", {{200, document(QStringLiteral("{}"))}, {200, document(QStringLiteral(R"({"new":[]})"))}});
    RemoteConfigClient client(*m_store);
    QCOMPARE(fetchAndWait(client, 21600).status, Status::Success);
    QCOMPARE(fetchAndWait(client, 21600).status, Status::Success);
    QCOMPARE(m_server->count("/config"), 1);
    // A new process within the expiration does not go to the network either.
    RemoteConfigClient restarted(*m_store);
    QCOMPARE(fetchAndWait(restarted, 21600).status, Status::Success);
    QCOMPARE(m_server->count("/config"), 1);
    // Expired: fetched again.
    QCOMPARE(fetchAndWait(client, 0).status, Status::Success);
    QCOMPARE(m_server->count("/config"), 2);
    activateAndWait(client);
    QCOMPARE(client.value(QStringLiteral("ads")), QByteArray(R"({"new":[]})"));
}

// "requests" is the total across /config and /other, counting the first client's fetch.
void RemoteConfigClientTest::addressChangeTakesEffectAtTheNextStart_data() {
    QTest::addColumn<QString>("next");             // the address at the next start: "same", "other" or ""
    QTest::addColumn<QByteArray>("servedAtStart"); // what the cache serves before any fetch
    QTest::addColumn<int>("requests");             // to either address, within the six hours
    QTest::addColumn<QByteArray>("afterFetch");

    QTest::newRow("unchanged: the cache serves")
        << "same" << QByteArray(R"({"old":[]})") << 1 << QByteArray(R"({"old":[]})");
    QTest::newRow("changed: fetched from the new address")
        << "other" << QByteArray() << 2 << QByteArray(R"({"new":[]})");
    QTest::newRow("removed: nothing serves") << "" << QByteArray() << 1 << QByteArray();
}

// With the address unchanged, the restarted client serves "old" at once and its fetch stays within
// six hours, so there is 1 request. With a changed address nothing is served at start, and the
// fetch goes to /other, so there are 2. With the address removed nothing is served, and the fetch
// makes no request.
void RemoteConfigClientTest::addressChangeTakesEffectAtTheNextStart() {
    QFETCH(QString, next);
    QFETCH(QByteArray, servedAtStart);
    QFETCH(int, requests);
    QFETCH(QByteArray, afterFetch);
    m_server->route("/config", {200, document(QStringLiteral(R"({"old":[]})"))});
    m_server->route("/other", {200, document(QStringLiteral(R"({"new":[]})"))});
    {
        RemoteConfigClient client(*m_store);
        QCOMPARE(fetchAndWait(client, 21600).status, Status::Success);
        activateAndWait(client);
    }
    const QString urlKey = QString::fromLatin1(RemoteConfigClient::urlKey);
    if (next == QLatin1String("other"))
        QVERIFY(m_store->setValue(urlKey, m_server->url(QStringLiteral("/other")).toString()));
    else if (next.isEmpty())
        QVERIFY(m_store->remove(urlKey));

    RemoteConfigClient restarted(*m_store);
    QCOMPARE(restarted.value(QStringLiteral("ads")), servedAtStart);
    fetchAndWait(restarted, 21600);
    activateAndWait(restarted);
    QCOMPARE(m_server->count("/config") + m_server->count("/other"), requests);
    QCOMPARE(restarted.value(QStringLiteral("ads")), afterFetch);
}

// None of these values gives a fetchable address: a missing key, whitespace, a file URL, or text
// with a space in the host.
void RemoteConfigClientTest::withoutAddressNothingIsFetched_data() {
    QTest::addColumn<QVariant>("address");
    QTest::newRow("not set") << QVariant();
    QTest::newRow("blank") << QVariant(QStringLiteral("  "));
    QTest::newRow("a local file") << QVariant(QStringLiteral("file:///etc/passwd"));
    QTest::newRow("not a URL") << QVariant(QStringLiteral("http://exa mple.org/"));
}

// Each case fails with an error naming remoteConfigUrl and sends nothing to the server.
void RemoteConfigClientTest::withoutAddressNothingIsFetched() {
    QFETCH(QVariant, address);
    if (address.isValid())
        QVERIFY(m_store->setValue(QString::fromLatin1(RemoteConfigClient::urlKey), address));
    else
        QVERIFY(m_store->remove(QString::fromLatin1(RemoteConfigClient::urlKey)));
    RemoteConfigClient client(*m_store);
    const Outcome outcome = fetchAndWait(client, 0);
    QCOMPARE(outcome.status, Status::Failure);
    QVERIFY(outcome.error.contains(QLatin1String("remoteConfigUrl")));
    QVERIFY(m_server->requests().isEmpty());
}

// The 200 ms delay keeps the first request open while all three fetches are waiting. All three
// callbacks report success, yet the server counts one request.
void RemoteConfigClientTest::concurrentFetchesShareOneRequest() {
    m_server->route("/config", {200, document(QStringLiteral("{}")), 200});
    RemoteConfigClient client(*m_store);
    int completions = 0;
    for (int i = 0; i < 3; ++i)
        client.fetch(0, [&](Status status, const QString&) { completions += status == Status::Success; });
    QTRY_COMPARE_WITH_TIMEOUT(completions, 3, 10000);
    QCOMPARE(m_server->count("/config"), 1);
}

void RemoteConfigClientTest::onlyHttpsOrThisMachine_data() {
    QTest::addColumn<QString>("address"); // %1: the local server's port
    QTest::addColumn<bool>("fetched");
    QTest::newRow("http to another host") << "http://example.org/config" << false;
    QTest::newRow("http to a private address") << "http://10.0.0.1/config" << false;
    QTest::newRow("http to a look-alike name") << "http://127.0.0.1.example.org/config" << false;
    QTest::newRow("http to localhost.example") << "http://localhost.example.org/config" << false;
    QTest::newRow("ftp") << "ftp://127.0.0.1:%1/config" << false;
    QTest::newRow("http to 127.0.0.1") << "http://127.0.0.1:%1/config" << true;
    QTest::newRow("http to localhost") << "http://localhost:%1/config" << true;
}

void RemoteConfigClientTest::onlyHttpsOrThisMachine() {
    QFETCH(QString, address);
    QFETCH(bool, fetched);
    m_server->route("/config", {200, document(QStringLiteral("{}"))});
    QVERIFY(m_store->setValue(QString::fromLatin1(RemoteConfigClient::urlKey),
                              address.arg(m_server->url().port())));
    RemoteConfigClient client(*m_store);
    const Outcome outcome = fetchAndWait(client, 0);
    if (!fetched) {
        QCOMPARE(outcome.status, Status::Failure);
        QVERIFY2(outcome.error.contains(QLatin1String("remoteConfigUrl is refused")),
                 qPrintable(outcome.error));
        QVERIFY(m_server->requests().isEmpty());
        return;
    }
    // "localhost" may resolve to ::1 first, where nothing listens; then it falls back to IPv4.
    QCOMPARE(outcome.status, Status::Success);
    QCOMPARE(m_server->count("/config"), 1);
}

void RemoteConfigClientTest::redirectsFollowTheSameRule_data() {
    QTest::addColumn<QString>("location"); // %1: the local server's port
    QTest::addColumn<bool>("followed");
    QTest::newRow("to http elsewhere") << "http://example.org/config" << false;
    QTest::newRow("to http on a private address") << "http://192.168.1.1/config" << false;
    QTest::newRow("to http on this machine") << "http://127.0.0.1:%1/moved" << true;
}

// A refused redirect logs a warning and fails with "refused a redirect". An allowed one serves the
// /moved document, which activation then exposes as "ads".
void RemoteConfigClientTest::redirectsFollowTheSameRule() {
    QFETCH(QString, location);
    QFETCH(bool, followed);
    const QByteArray target = location.arg(m_server->url().port()).toUtf8();
    LocalHttpServer::Response redirect{302, {}};
    redirect.headers = "Location: " + target + "\r\n";
    m_server->route("/config", redirect);
    m_server->route("/moved", {200, document(QStringLiteral(R"({"moved":[]})"))});
    RemoteConfigClient client(*m_store);
    client.setTimeout(5000);
    if (!followed)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Refused a redirect")));
    const Outcome outcome = fetchAndWait(client, 0);
    if (!followed) {
        QCOMPARE(outcome.status, Status::Failure);
        QVERIFY2(outcome.error.contains(QLatin1String("refused a redirect")), qPrintable(outcome.error));
        return;
    }
    QCOMPARE(outcome.status, Status::Success);
    QVERIFY(activateAndWait(client));
    QCOMPARE(client.value(QStringLiteral("ads")), QByteArray(R"({"moved":[]})"));
}

QTEST_GUILESS_MAIN(RemoteConfigClientTest)
#include "RemoteConfigClientTest.moc"
