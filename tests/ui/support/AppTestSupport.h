#pragma once
// Helpers shared by the tests and benchmarks that run the app's screens headless.
#include "AlertPresenter.h"
#include "AppResources.h"

#include <QApplication>
#include <QByteArray>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

namespace egd::testing {

// The item named `name` under `root`, searched through the item tree: pages made by loaders
// are not QObject children of the window's items. With visibleOnly, hidden branches are skipped.
inline QQuickItem* findItem(QQuickItem* root, const QString& name, bool visibleOnly = false) {
    if (!root || (visibleOnly && !root->isVisible()))
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, name, visibleOnly))
            return found;
    }
    return nullptr;
}

// The first visible button under `root` (a dialog's footer, say), or none.
inline QQuickItem* findButton(QQuickItem* root) {
    if (!root || !root->isVisible())
        return nullptr;
    if (root->inherits("QQuickAbstractButton"))
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findButton(child))
            return found;
    }
    return nullptr;
}

// A mouse click on the centre of `target`; false when it is not on screen.
inline bool click(QQuickWindow* window, QQuickItem* target) {
    if (!window || !target || !target->isVisible())
        return false;
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    return true;
}

// Fails the running test when an alert opens that it did not declare with expectAlerts(): an
// alert nobody answers would wait for a tap forever in the app.
class AlertGuard {
public:
    static AlertGuard& instance() {
        static AlertGuard guard;
        return guard;
    }

    void watch(AlertPresenter& alerts) {
        QObject::connect(&alerts, &AlertPresenter::alertPresented, &m_context,
                         [this](AlertController* alert) { presented(alert); });
    }

    // The running test function (and data row) expects `count` alerts.
    void expect(int count) {
        m_test = currentTest();
        m_expected = count;
    }

    // Alerts that opened while no test function ran.
    int strayAlerts() const { return m_strayAlerts; }

private:
    static QByteArray currentTest() {
        const char* function = QTest::currentTestFunction();
        const char* tag = QTest::currentDataTag();
        return function ? QByteArray(function) + '/' + QByteArray(tag ? tag : "") : QByteArray();
    }

    void presented(AlertController* alert) {
        const QByteArray test = currentTest();
        if (!test.isEmpty() && test == m_test && m_expected > 0) {
            --m_expected;
            return;
        }
        const QByteArray message = "an alert opened that the test did not expect: \"" +
                                   (alert ? alert->title().toUtf8() : QByteArray()) + '"';
        if (test.isEmpty()) {
            qCritical("%s", message.constData());
            ++m_strayAlerts;
            return;
        }
        QTest::qFail(message.constData(), __FILE__, __LINE__);
    }

    QObject m_context;
    QByteArray m_test;
    int m_expected = 0;
    int m_strayAlerts = 0;
};

// Fails the running test on any warning of the QML engine: a binding loop, a type error or an
// unknown property is a fault of the screens, not noise. Warnings outside a test function fail
// the run.
class QmlWarningGuard {
public:
    static QmlWarningGuard& instance() {
        static QmlWarningGuard guard;
        return guard;
    }

    void watch(QQmlEngine& engine) {
        QObject::connect(&engine, &QQmlEngine::warnings, &m_context,
                         [this](const QList<QQmlError>& warnings) {
                             for (const QQmlError& warning : warnings)
                                 report(warning.toString().toUtf8());
                         });
    }

    int strayWarnings() const { return m_strayWarnings; }

private:
    void report(const QByteArray& warning) {
        const QByteArray message = "QML warning: " + warning;
        if (!QTest::currentTestFunction()) {
            qCritical("%s", message.constData());
            ++m_strayWarnings;
            return;
        }
        QTest::qFail(message.constData(), __FILE__, __LINE__);
    }

    QObject m_context;
    int m_strayWarnings = 0;
};

// The end-to-end tests' engine: every QML warning fails the test that caused it.
inline void failOnQmlWarnings(QQmlEngine& engine) {
    QmlWarningGuard::instance().watch(engine);
}

// Declares that the running test opens `count` alerts; any other alert fails it.
inline void expectAlerts(int count = 1) {
    AlertGuard::instance().expect(count);
}

// Points the app's settings, data and cache folders into `home`, so that a run neither reads
// nor changes anything of the user's. Call before the application object exists.
inline void useAppFolders(const QTemporaryDir& home) {
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toLocal8Bit());
}

// What a screen test installs of the app's own resources.
enum class Resources {
    All,           // fonts, text rendering, controls style and string tables
    ControlsStyle, // the controls style only
    None,
};

// The main of a test that builds the app's screens: its own settings, data and cache folders,
// the offscreen platform unless another is asked for, the application object (named when
// organisation and application are given), the app's resources, and a guard against alerts
// the test does not expect; then the test.
template <typename Test>
int runScreenTest(int argc, char* argv[], const char* organisation = nullptr,
                  const char* application = nullptr, Resources resources = Resources::All) {
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    useAppFolders(home);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true); // as QTEST_MAIN does: sizes that do not follow the machine
    if (organisation && application) {
        QApplication::setOrganizationName(QString::fromLatin1(organisation));
        QApplication::setApplicationName(QString::fromLatin1(application));
    }
    if (resources == Resources::All)
        AppResources::install(app);
    else if (resources == Resources::ControlsStyle)
        AppResources::installControlsStyle();
    AlertGuard::instance().watch(AlertPresenter::shared());
    Test test;
    const int failures = QTest::qExec(&test, argc, argv);
    const bool strays =
        AlertGuard::instance().strayAlerts() > 0 || QmlWarningGuard::instance().strayWarnings() > 0;
    return failures == 0 && strays ? 1 : failures;
}

} // namespace egd::testing
