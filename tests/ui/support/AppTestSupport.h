#pragma once
// Helpers shared by the tests and benchmarks that run the app's screens headless.
#include "AppResources.h"

#include <QApplication>
#include <QQuickItem>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

namespace egd::testing {

// The item named `name` under `root`, searched through the item tree: pages made by loaders
// are not QObject children of the window's items. With visibleOnly, hidden branches are skipped.
inline QQuickItem* findItem(QQuickItem* root, const QString& name, bool visibleOnly = false)
{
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

// Points the app's settings, data and cache folders into `home`, so that a run neither reads
// nor changes anything of the user's. Call before the application object exists.
inline void useAppFolders(const QTemporaryDir& home)
{
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toLocal8Bit());
}

// The main of a test that builds the app's screens: its own folders, the application object
// (named when organisation and application are given), the app's fonts, style and string
// tables, then the test.
template <typename Test>
int runScreenTest(int argc, char* argv[], const char* organisation = nullptr, const char* application = nullptr)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    useAppFolders(home);
    QApplication app(argc, argv);
    if (organisation && application) {
        QApplication::setOrganizationName(QString::fromLatin1(organisation));
        QApplication::setApplicationName(QString::fromLatin1(application));
    }
    AppResources::install(app);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace egd::testing
