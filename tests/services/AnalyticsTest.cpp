/*
 * Qt Test suite for Analytics. It covers how events are written as JSON lines to a log under a
 * data directory, the on/off switch kept in a KeyValueStore, rotation to two log files, removal of
 * calculation events, and batched posts through AnalyticsUploader to a LocalHttpServer with
 * retries, endpoint rules and redirect rules. init gives each test function a fresh temporary
 * directory and store. Tests that need an endpoint or a switched-off state write it into the store
 * before they construct Analytics. Uploader timing is shortened through setBatchSize,
 * setFlushDelay and setRetryDelays so that uploads happen within the test's waits.
 */
#include "Analytics.h"
#include "AnalyticsEvents.h"
#include "AnalyticsUploader.h"
#include "KeyValueStore.h"
#include "LocalHttpServer.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace egd;

namespace {

// Parses a log file into one object per non-empty line, and returns an empty list if the file
// cannot be opened. A line that is not JSON makes a null QJsonDocument, so it appears as an empty
// object whose "event" reads as "".
QList<QJsonObject> lines(const QString& path) {
    QFile file(path);
    QList<QJsonObject> result;
    if (!file.open(QIODevice::ReadOnly))
        return result;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty())
            result << QJsonDocument::fromJson(line).object();
    return result;
}

// Collects event names from the "events" array of every POST body, in request order. A batch that
// was retried appears once per attempt, so callers that compare names remove duplicates first.
QStringList sentEvents(const LocalHttpServer& server) {
    QStringList names;
    for (const auto& request : server.requests())
        if (request.method == "POST")
            for (const QJsonValue& e : QJsonDocument::fromJson(request.body)["events"].toArray())
                names << e["event"].toString();
    return names;
}

} // namespace

class AnalyticsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void eventsAreLoggedAsJsonLines();
    void disabledLogsAndSendsNothing();
    void logRotatesKeepingTwoFiles();
    void clearedHistoryLeavesNoCalculationInTheLog();
    void switchedOffNothingQueuedIsSent();
    void batchesArePostedWithRetryAndBackOff_data();
    void batchesArePostedWithRetryAndBackOff();
    void loggingFromAnotherThreadIsKept();
    void endpointIsHttpsOrThisMachine_data();
    void endpointIsHttpsOrThisMachine();
    void redirectsFollowTheSameRule_data();
    void redirectsFollowTheSameRule();

private:
    // init replaces both members before each test function, so no log file, queue or setting
    // carries over from one test to the next.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<KeyValueStore> m_store;
};

void AnalyticsTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_store = std::make_unique<KeyValueStore>(m_dir->filePath("config"));
}

// Each logEvent call gives one line with the event's string name and an ISO time with
// milliseconds. It has a "parameters" object only when parameters were passed. Nested maps and
// lists, including typed QMap and QList containers, come out as nested JSON rather than strings.
void AnalyticsTest::eventsAreLoggedAsJsonLines() {
    Analytics analytics(*m_store, m_dir->filePath("data"));
    const QVariantList steps{QVariantMap{{"title", "Your Input"}, {"latexString", "a = 2"}}};
    analytics.logEvent(AnalyticsEvent::calculate, {{AnalyticsParameter::solutionSteps, steps},
                                                   {AnalyticsParameter::solutionStepsCount, 1}});
    analytics.logEvent(AnalyticsEvent::tappedClear);
    // Typed containers as the screens hold them stay structured too.
    analytics.logEvent(
        AnalyticsEvent::tappedHistoryItem,
        {{AnalyticsParameter::calcParameters,
          QVariant::fromValue(QMap<QString, QString>{{"n0TextField", "1000"}})},
         {AnalyticsParameter::solutionSteps, QVariant::fromValue(QList<QVariantMap>{{{"title", "t"}}})}});

    // Read right after logging with no wait, so each line must already be in the file when
    // logEvent returns on this thread.
    const QList<QJsonObject> logged = lines(analytics.log().filePath());
    QCOMPARE(logged.size(), 3);
    QCOMPARE(logged[0]["event"].toString(), QStringLiteral("tarn_calculate"));
    QCOMPARE(logged[0]["parameters"]["solutionSteps"][0]["title"].toString(), QStringLiteral("Your Input"));
    QCOMPARE(logged[0]["parameters"]["solutionStepsCount"].toInt(), 1);
    QVERIFY(QDateTime::fromString(logged[0]["time"].toString(), Qt::ISODateWithMs).isValid());
    QCOMPARE(logged[1]["event"].toString(), QStringLiteral("tapped_clear"));
    QVERIFY(!logged[1].contains("parameters"));
    QCOMPARE(logged[2]["parameters"]["calc_parameters"]["n0TextField"].toString(), QStringLiteral("1000"));
    QCOMPARE(logged[2]["parameters"]["solutionSteps"][0]["title"].toString(), QStringLiteral("t"));
}

// With a batch size of 1, a single event would be posted at once if logging were on. The 200 ms
// wait gives the uploader time to act, so an empty request list shows that nothing was queued. The
// log file is not even created.
void AnalyticsTest::disabledLogsAndSendsNothing() {
    LocalHttpServer server;
    QVERIFY(server.start());
    server.route("/events", {200, "{}"});
    QVERIFY(m_store->setValue(Analytics::endpointKey, server.url("/events").toString()));
    QVERIFY(m_store->setValue(Analytics::enabledKey, false));
    Analytics analytics(*m_store, m_dir->filePath("data"));
    analytics.uploader().setBatchSize(1);
    analytics.logEvent(AnalyticsEvent::tappedMenuButton);
    QTest::qWait(200);
    QVERIFY(!QFile::exists(analytics.log().filePath()));
    QVERIFY(server.requests().isEmpty());
}

// 25 events of about 100 KiB each are far more than one file holds. The checks require both files
// to stay within rotationSize and the previous file to be filled to within 110 KiB of it, which is
// one line plus some slack. The directory must hold exactly two files, so older files are removed.
void AnalyticsTest::logRotatesKeepingTwoFiles() {
    Analytics analytics(*m_store, m_dir->filePath("data"));
    const QVariantMap big{{"error_case", QString(100 * 1024, QLatin1Char('x'))}};
    for (int i = 0; i < 25; ++i)
        analytics.logEvent(AnalyticsEvent::gotError, big);
    QFile current(analytics.log().filePath());
    QFile previous(analytics.log().previousFilePath());
    QVERIFY(current.exists() && previous.exists());
    QVERIFY(current.size() <= AnalyticsLog::rotationSize);
    QVERIFY(previous.size() <= AnalyticsLog::rotationSize);
    QVERIFY(previous.size() > AnalyticsLog::rotationSize - 110 * 1024);
    QCOMPARE(QDir(m_dir->filePath("data")).entryList(QDir::Files).size(), 2);
    // Every line is whole: rotation never splits one.
    QCOMPARE(lines(current.fileName()).size() + lines(previous.fileName()).size(),
             int(current.size() / (100 * 1024)) + int(previous.size() / (100 * 1024)));
}

// The events that carry a calculation's inputs go, from both log files and the queue; the others
// and lines that are not events stay.
void AnalyticsTest::clearedHistoryLeavesNoCalculationInTheLog() {
    // The endpoint is never served, and the one-hour flush delay keeps every event in the queue so
    // queuedCount can be compared before and after.
    QVERIFY(m_store->setValue(Analytics::endpointKey, QStringLiteral("http://127.0.0.1:1/events")));
    Analytics analytics(*m_store, m_dir->filePath("data"));
    analytics.uploader().setFlushDelay(3'600'000);
    const QVariantMap inputs{{AnalyticsParameter::latexString, "N_0 = 5"}};
    analytics.logEvent(AnalyticsEvent::calculate, inputs);
    analytics.logEvent(AnalyticsEvent::tappedClear);
    // Moves the first two lines into the previous file by hand, so forgetCalculations has to clean
    // both files.
    QVERIFY(QFile::rename(analytics.log().filePath(), analytics.log().previousFilePath()));
    analytics.logEvent(AnalyticsEvent::tappedShare, inputs);
    analytics.logEvent(AnalyticsEvent::tappedHistoryItem, inputs);
    analytics.logEvent(AnalyticsEvent::tappedHistoryClear, {{AnalyticsParameter::calcCount, 2}});
    QFile current(analytics.log().filePath());
    QVERIFY(current.open(QIODevice::Append));
    current.write("not an event\n");
    current.close();
    // Five events were logged. The appended text line went straight into the file and is not
    // counted.
    QCOMPARE(analytics.uploader().queuedCount(), 5);

    analytics.forgetCalculations();

    QStringList kept;
    for (const QString& path : {analytics.log().previousFilePath(), analytics.log().filePath()})
        for (const QJsonObject& line : lines(path))
            kept << line["event"].toString();
    // The previous file is read first. tapped_clear survives there, and tapped_history_clear and
    // the unparsable line ("") survive in the current file. The three events logged with the
    // latexString input are gone, and the queue shrinks to the two events that remain.
    QCOMPARE(kept, (QStringList{"tapped_clear", "tapped_history_clear", ""}));
    QCOMPARE(analytics.uploader().queuedCount(), 2);
}

// setEnabled(false) is written to the store (read back with a default of true) and drops the
// queued tappedClear without posting it. Events logged while switched off are not written: the log
// still has only its first line. After switching back on, only the new event reaches the server.
void AnalyticsTest::switchedOffNothingQueuedIsSent() {
    LocalHttpServer server;
    QVERIFY(server.start());
    server.route("/events", {200, "{}"});
    QVERIFY(m_store->setValue(Analytics::endpointKey, server.url("/events").toString()));
    Analytics analytics(*m_store, m_dir->filePath("data"));
    analytics.uploader().setFlushDelay(50);
    analytics.logEvent(AnalyticsEvent::tappedClear);
    analytics.setEnabled(false);
    QVERIFY(!analytics.isEnabled());
    QVERIFY(!m_store->boolValue(Analytics::enabledKey, true));
    QTRY_COMPARE(analytics.uploader().queuedCount(), 0);
    analytics.logEvent(AnalyticsEvent::tappedMenuButton);
    QCOMPARE(lines(analytics.log().filePath()).size(), 1);
    QVERIFY(server.requests().isEmpty());

    analytics.setEnabled(true);
    analytics.logEvent(AnalyticsEvent::tappedMenuButton);
    QTRY_COMPARE(sentEvents(server), QStringList{"tapped_menu_button"});
}

// Four events at a batch size of 2 make two batches, and "posts" counts every request, retries
// included. The counts work out only if the last listed status keeps answering once the list runs
// out. For example, {500, 503, 200} gives 500 and 503 and then 200 for batch one, plus 200 for
// batch two, which is 4 posts. A 400 is not retried: two posts, and nothing delivered.
void AnalyticsTest::batchesArePostedWithRetryAndBackOff_data() {
    QTest::addColumn<QList<int>>("statuses"); // answers of the server, in order
    QTest::addColumn<int>("posts");
    QTest::addColumn<int>("delivered"); // events that reach a 2xx answer
    QTest::newRow("accepted") << QList<int>{200} << 2 << 4;
    QTest::newRow("server error, then accepted") << QList<int>{500, 503, 200} << 4 << 4;
    QTest::newRow("too many requests, then accepted") << QList<int>{429, 204} << 3 << 4;
    QTest::newRow("refused for good") << QList<int>{400} << 2 << 0;
}

void AnalyticsTest::batchesArePostedWithRetryAndBackOff() {
    QFETCH(QList<int>, statuses);
    QFETCH(int, posts);
    QFETCH(int, delivered);
    LocalHttpServer server;
    QVERIFY(server.start());
    QList<LocalHttpServer::Response> script;
    for (int status : statuses)
        script << LocalHttpServer::Response{status, "{}"};
    server.route("/events", script);
    QVERIFY(m_store->setValue(Analytics::endpointKey, server.url("/events").toString()));

    Analytics analytics(*m_store, m_dir->filePath("data"));
    analytics.uploader().setBatchSize(2);
    analytics.uploader().setFlushDelay(50);
    analytics.uploader().setRetryDelays(20, 80);
    // Each batchDelivered emission carries the number of events in the batch as its first
    // argument, and these are summed to compare with "delivered".
    QSignalSpy spy(&analytics.uploader(), &AnalyticsUploader::batchDelivered);
    // One expected "Analytics:" warning is registered for each failing status in the list.
    for (int status : statuses)
        if (status >= 300)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Analytics: .*"));
    for (const char* name : {"a", "b", "c", "d"})
        analytics.logEvent(QString::fromLatin1(name));

    // Waits for both the request count and the drained queue, because retries are spaced by the
    // retry delays.
    QTRY_COMPARE_WITH_TIMEOUT(server.requests().size(), posts, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(analytics.uploader().queuedCount(), 0, 10000);
    int count = 0;
    for (const QList<QVariant>& signal : spy)
        count += signal.first().toInt();
    QCOMPARE(count, delivered);
    if (delivered > 0) {
        QStringList names = sentEvents(server);
        names.removeDuplicates();
        QCOMPARE(names, (QStringList{"a", "b", "c", "d"}));
    }
}

// logEvent is called from a worker thread. The count is polled with QTRY, so it passes whether the
// lines are written during the worker's calls or later on this thread's event loop.
void AnalyticsTest::loggingFromAnotherThreadIsKept() {
    Analytics analytics(*m_store, m_dir->filePath("data"));
    QThread* worker = QThread::create([&analytics] {
        for (int i = 0; i < 5; ++i)
            analytics.logEvent(AnalyticsEvent::tappedRateApp);
    });
    worker->start();
    QVERIFY(worker->wait(5000));
    delete worker;
    QTRY_COMPARE(lines(analytics.log().filePath()).size(), 5);
}

// https is allowed to any host. Plain http is allowed only to this machine: any 127.x.x.x address,
// [::1] or the exact name localhost. A private LAN address or a name that merely starts with
// localhost is refused.
void AnalyticsTest::endpointIsHttpsOrThisMachine_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("https") << "https://analytics.example.org/events" << true;
    QTest::newRow("http to another host") << "http://analytics.example.org/events" << false;
    QTest::newRow("http to a private address") << "http://192.168.0.10/events" << false;
    QTest::newRow("http to a look-alike name") << "http://localhost.example.org/events" << false;
    QTest::newRow("http to 127.0.0.1") << "http://127.0.0.1:8080/events" << true;
    QTest::newRow("http to 127.1.2.3") << "http://127.1.2.3/events" << true;
    QTest::newRow("http to ::1") << "http://[::1]:8080/events" << true;
    QTest::newRow("http to localhost") << "http://localhost/events" << true;
}

// A refused address leaves endpoint() as an empty QUrl rather than the stored text.
void AnalyticsTest::endpointIsHttpsOrThisMachine() {
    QFETCH(QString, address);
    QFETCH(bool, allowed);
    QVERIFY(m_store->setValue(Analytics::endpointKey, address));
    Analytics analytics(*m_store, m_dir->filePath("data"));
    QCOMPARE(analytics.endpoint(), allowed ? QUrl(address) : QUrl());
}

void AnalyticsTest::redirectsFollowTheSameRule_data() {
    QTest::addColumn<QString>("location"); // %1: the local server's port
    QTest::addColumn<bool>("followed");
    QTest::newRow("to http elsewhere") << "http://analytics.example.org/events" << false;
    QTest::newRow("to http on this machine") << "http://127.0.0.1:%1/moved" << true;
}

// /events answers a 307 to the location from the data row. A redirect to a refused address logs
// two warnings and drops the batch: after the 200 ms wait /events has still been hit only once, so
// it was not retried. An allowed redirect reaches /moved and is delivered.
void AnalyticsTest::redirectsFollowTheSameRule() {
    QFETCH(QString, location);
    QFETCH(bool, followed);
    LocalHttpServer server;
    QVERIFY(server.start());
    LocalHttpServer::Response redirect{307, {}};
    redirect.headers = "Location: " + location.arg(server.url().port()).toUtf8() + "\r\n";
    server.route("/events", redirect);
    server.route("/moved", LocalHttpServer::Response{204, {}});
    QVERIFY(m_store->setValue(Analytics::endpointKey, server.url("/events").toString()));

    Analytics analytics(*m_store, m_dir->filePath("data"));
    analytics.uploader().setBatchSize(1);
    analytics.uploader().setRetryDelays(20, 80);
    QSignalSpy delivered(&analytics.uploader(), &AnalyticsUploader::batchDelivered);
    if (!followed) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Refused a redirect"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Analytics: the server refused"));
    }
    analytics.logEvent(QStringLiteral("a"));
    QTRY_COMPARE_WITH_TIMEOUT(analytics.uploader().queuedCount(), 0, 10000);
    QTest::qWait(200); // a retry would come within this time
    QCOMPARE(server.count("/events"), 1);
    QCOMPARE(server.count("/moved"), followed ? 1 : 0);
    QCOMPARE(delivered.size(), followed ? 1 : 0);
}

QTEST_GUILESS_MAIN(AnalyticsTest)
#include "AnalyticsTest.moc"
