#pragma once
// Helpers shared by the tests and benchmarks that run the app's screens headless.
#include <QQuickItem>
#include <QString>
#include <QTemporaryDir>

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

} // namespace egd::testing
