/*
 * Starts a QApplication for drawing work and switches Qt to its offscreen platform when neither
 * DISPLAY nor WAYLAND_DISPLAY is set and no platform was chosen.
 */
#include "HeadlessApp.h"

#include <QApplication>

#include <cstdlib>

namespace egd::cli {

namespace {

bool hasDisplay() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display && *display) || (wayland && *wayland);
}

} // namespace

int runWithQtApplication(const std::function<int()>& work) {
    if (!hasDisplay() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps references to these arguments, so they live as long as app does.
    int appArgc = 1;
    char appName[] = "egd";
    char* appArgv[] = {appName, nullptr};
    QApplication app(appArgc, appArgv);
    return work();
}

} // namespace egd::cli
