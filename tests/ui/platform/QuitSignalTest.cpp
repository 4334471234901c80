// The real app, ended by a signal as a logout or `kill` ends it: the input on its calculate
// page is stored on the way out, as when its window is closed.
#include "Calculation.h"
#include "KeyValueStore.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using egd::Calculation;
using egd::KeyValueStore;

class QuitSignalTest : public QObject {
    Q_OBJECT
private slots:
    void signalQuitsThroughTheQuitPath_data();
    void signalQuitsThroughTheQuitPath();
};

void QuitSignalTest::signalQuitsThroughTheQuitPath_data() {
    QTest::addColumn<QString>("signalName");
    QTest::newRow("SIGTERM") << QStringLiteral("TERM");
    QTest::newRow("SIGHUP") << QStringLiteral("HUP");
}

void QuitSignalTest::signalQuitsThroughTheQuitPath() {
    QFETCH(QString, signalName);
    QTemporaryDir home;
    const QString settingsFolder = home.filePath(QStringLiteral("config/egd/egd-app"));
    Calculation picked;
    picked.inputParameters = {{QStringLiteral("n0TextField"), QStringLiteral("1234")},
                              {QStringLiteral("tTextField"), QStringLiteral("5")}};
    picked.setupParameter = {{QStringLiteral("inputCalculationSelection"), qint64(0)}};
    {
        KeyValueStore store(settingsFolder);
        QVERIFY(store.setValue(QStringLiteral("isOnboardingFinished"), true));
        QVERIFY(store.setValue(QStringLiteral("isDsgvoAccepted"), true));
        // The calculate page takes this over into its fields.
        QVERIFY(
            store.setValue(QStringLiteral("CurrentSelectedCalculation"), picked.dictionaryRepresentation()));
    }

    QProcess app;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    app.setProcessEnvironment(environment);
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    app.start(QStringLiteral(EGD_APP), {});
    QVERIFY2(app.waitForStarted(10000), qPrintable(app.errorString()));

    // The page has taken the picked record over once the store no longer holds it, and stored the
    // picked input as the unfinished one.
    QTRY_VERIFY_WITH_TIMEOUT(
        !KeyValueStore(settingsFolder).contains(QStringLiteral("CurrentSelectedCalculation")), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(KeyValueStore(settingsFolder).contains(QStringLiteral("CurrentCalculation")),
                             30000);

    QCOMPARE(QProcess::execute(QStringLiteral("kill"),
                               {QStringLiteral("-") + signalName, QString::number(app.processId())}),
             0);
    QVERIFY(app.waitForFinished(30000));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);

    const QVariant stored = KeyValueStore(settingsFolder).value(QStringLiteral("CurrentCalculation"));
    QCOMPARE(Calculation::calculationFromDictionary(stored.toMap()).inputParameters, picked.inputParameters);
}

QTEST_GUILESS_MAIN(QuitSignalTest)
#include "QuitSignalTest.moc"
