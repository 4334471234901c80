/*
 * Qt Test suite for NotificationCenter, where callbacks are registered by name with a context
 * object and posts carry a QVariantMap payload. It checks that a post on the observer's own thread
 * runs the callback before post returns. A post from a worker thread is delivered later on the
 * observer's thread. An observation stops when its context is destroyed or when it is removed with
 * the handle that observe returned.
 */
#include "NotificationCenter.h"
#include "NotificationNames.h"

#include <QTest>
#include <QThread>

using egd::NotificationCenter;

class NotificationCenterTest : public QObject {
    Q_OBJECT
private slots:
    void postOnObserverThreadIsDeliveredAtOnce();
    void postFromWorkerIsDeliveredOnObserverThread();
    void observationEndsWithContextOrRemoval();
};

// The post under another name reaches no one. The compare runs with no event loop turn in between,
// so delivery on the same thread is synchronous.
void NotificationCenterTest::postOnObserverThreadIsDeliveredAtOnce() {
    NotificationCenter center;
    QObject context;
    QList<QVariantMap> received;
    center.observe(QString::fromLatin1(egd::NotificationName::didLoadMenu), &context,
                   [&](const QVariantMap& payload) { received << payload; });
    center.post(QStringLiteral("didLoadOffers"));
    center.post(QString::fromLatin1(egd::NotificationName::didLoadMenu), {{"n", 1}});
    QCOMPARE(received, (QList<QVariantMap>{{{"n", 1}}}));
}

// The worker's three posts are delivered through this thread's event loop, which QTRY spins. Every
// callback records the main thread, not the worker.
void NotificationCenterTest::postFromWorkerIsDeliveredOnObserverThread() {
    NotificationCenter center;
    QObject context;
    QList<QThread*> deliveredOn;
    center.observe(QStringLiteral("ClearCurrentCalculationNotification"), &context,
                   [&](const QVariantMap&) { deliveredOn << QThread::currentThread(); });
    QThread* worker = QThread::create([&center] {
        for (int i = 0; i < 3; ++i)
            center.post(QStringLiteral("ClearCurrentCalculationNotification"));
    });
    worker->start();
    QVERIFY(worker->wait(5000));
    delete worker;
    QTRY_COMPARE(deliveredOn.size(), 3);
    QCOMPARE(deliveredOn, QList<QThread*>(3, QThread::currentThread()));
}

// The two observers add 1 and 10, so any delivery would show up in calls. The worker's post is
// still pending when the context is destroyed and the second observation is removed. qWait then
// lets it run, and a direct post afterwards also reaches no one.
void NotificationCenterTest::observationEndsWithContextOrRemoval() {
    NotificationCenter center;
    int calls = 0;
    auto context = std::make_unique<QObject>();
    center.observe(QStringLiteral("a"), context.get(), [&](const QVariantMap&) { ++calls; });
    QObject other;
    const auto observation =
        center.observe(QStringLiteral("a"), &other, [&](const QVariantMap&) { calls += 10; });

    // Queued from a worker, then the context goes away before the event loop runs.
    QThread* worker = QThread::create([&center] { center.post(QStringLiteral("a")); });
    worker->start();
    QVERIFY(worker->wait(5000));
    delete worker;
    context.reset();
    center.removeObserver(observation);
    QTest::qWait(50);
    center.post(QStringLiteral("a"));
    QCOMPARE(calls, 0);
}

QTEST_GUILESS_MAIN(NotificationCenterTest)
#include "NotificationCenterTest.moc"
