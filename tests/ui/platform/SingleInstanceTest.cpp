/*
 * Tests that only one app runs per settings file. In-process, two SingleInstance objects share a
 * key derived from the settings path: the second claim fails and makes the first emit
 * activationRequested, while keys from different paths can both be claimed. Then real app
 * processes share a temporary home. A second launch exits with 0 after the first logs that it was
 * asked for its window, and a lock left by a SIGKILLed first app is taken over by the next launch.
 * lockOwner reads the pid from the lock file, so each step waits until the expected process holds
 * the lock.
 */
#include "SingleInstance.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using egd::SingleInstance;

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    void secondClaimAsksTheFirstToComeForward();
    void differentSettingsFilesRunSideBySide();
    void secondAppExitsAndRaisesTheFirst();

private:
    // One home per test object, shared by the process test and kept until the test object is
    // destroyed.
    QTemporaryDir m_home;
};

void SingleInstanceTest::secondClaimAsksTheFirstToComeForward() {
    QTemporaryDir runtime;
    // The key comes from the settings path alone, so both objects below compete for the same lock.
    const QString key = SingleInstance::keyFor(runtime.filePath("settings.plist"));
    SingleInstance first(key, runtime.path());
    QVERIFY(first.claim());
    QSignalSpy raised(&first, &SingleInstance::activationRequested);
    {
        SingleInstance second(key, runtime.path());
        // The failed claim is what asks the first instance to come forward. The signal arrives
        // through the event loop, hence the QTRY wait after this scope.
        QVERIFY(!second.claim());
    }
    QTRY_COMPARE(raised.size(), 1);
}

void SingleInstanceTest::differentSettingsFilesRunSideBySide() {
    QTemporaryDir runtime;
    SingleInstance first(SingleInstance::keyFor("/home/a/.config/egd/egd-app/settings.plist"),
                         runtime.path());
    SingleInstance second(SingleInstance::keyFor("/home/b/.config/egd/egd-app/settings.plist"),
                          runtime.path());
    QVERIFY(first.claim());
    QVERIFY(second.claim());
}

namespace {
QProcess* startApp(const QString& home, QObject* parent) {
    // The QProcess is parented to the caller, so it is deleted with the test object.
    auto* app = new QProcess(parent);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_CONFIG_HOME", home + "/config");
    // The lock file lives in this runtime folder, which the test creates beforehand with
    // owner-only permissions.
    environment.insert("XDG_RUNTIME_DIR", home + "/runtime");
    // Turns on info messages of the egd.instance category, so the first app's log line shows up in
    // its merged output.
    environment.insert("QT_LOGGING_RULES", "egd.instance.info=true");
    app->setProcessEnvironment(environment);
    app->setProcessChannelMode(QProcess::MergedChannels);
    app->start(EGD_APP_PATH, {});
    return app;
}

// The pid the lock file names once the app holds it, or 0.
qint64 lockOwner(const QString& runtimeDir) {
    // Only the first lock file matching egd-app-*.lock is read. The result is 0 when there is
    // none, when it can't be opened, or when its first line is not a number, since toLongLong
    // gives 0 on failure.
    const QStringList locks = QDir(runtimeDir).entryList({"egd-app-*.lock"}, QDir::Files);
    if (locks.isEmpty())
        return 0;
    QFile file(QDir(runtimeDir).filePath(locks.constFirst()));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.readLine().trimmed().toLongLong();
}
} // namespace

void SingleInstanceTest::secondAppExitsAndRaisesTheFirst() {
    const QString home = m_home.path();
    QVERIFY(QDir().mkpath(home + "/runtime"));
    // Owner-only permissions, as the XDG base directory rules ask of a runtime folder.
    QFile::setPermissions(home + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QProcess* first = startApp(home, this);
    QVERIFY(first->waitForStarted());
    // Waits until the lock names the first app's pid, so the second launch starts only after the
    // lock is held.
    QTRY_COMPARE_WITH_TIMEOUT(lockOwner(home + "/runtime"), first->processId(), 30000);

    QProcess* second = startApp(home, this);
    QVERIFY(second->waitForFinished(30000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(first->state(), QProcess::Running);
    QByteArray firstOutput;
    QTRY_VERIFY_WITH_TIMEOUT(
        (firstOutput += first->readAll()).contains("a second launch asked for the window"), 30000);

    // A window that crashed leaves its lock behind; the next launch takes it over.
    ::kill(pid_t(first->processId()), SIGKILL);
    QVERIFY(first->waitForFinished(10000));
    QProcess* third = startApp(home, this);
    QVERIFY(third->waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(lockOwner(home + "/runtime"), third->processId(), 30000);
    QCOMPARE(third->state(), QProcess::Running);
    // The third app is stopped to end the test; how it exits is not checked.
    third->kill();
    third->waitForFinished(10000);
}

QTEST_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
