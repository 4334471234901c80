#include "MenuToolbarController.h"

namespace egd {

QString MenuToolbarController::title() const {
    return QStringLiteral("  ") + appName() + QStringLiteral("  ");
}

QString MenuToolbarController::appName() {
    //: The app's display name
    const QString displayName = qtTrId("AppName");
    //: The main app name
    return qtTrId(displayName.toUtf8().constData());
}

} // namespace egd
