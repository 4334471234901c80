/*
 * Chooses the Qt Quick graphics API from facts about the process: decide() is a pure function over
 * a Facts value, currentFacts() gathers the facts once the application exists, and apply()
 * combines the two and sets the API before windows are made. softwareBeforeApplication() builds
 * the same facts from argv, the environment and device nodes only, with serverRendersDirectly left
 * empty, so it can answer before the application object exists. Cheap checks come first; the X
 * server is queried only when none of them has settled the choice.
 */
#include "SceneGraphBackend.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QSGRendererInterface>

#if defined(EGD_HAVE_XCB)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#endif

// Category for the single decision line apply() writes.
Q_LOGGING_CATEGORY(lcSceneGraph, "egd.app.scenegraph")

namespace egd {

namespace {

// Mesa's drivers that rasterize on the CPU.
bool isSoftwareGalliumDriver(const QByteArray& name) {
    // Exact names only: a hardware driver name such as "iris" does not match.
    return name == "llvmpipe" || name == "softpipe" || name == "swr";
}

// A variable counts as on unless empty, "0" or "false" in any case: "1", "yes" and "TRUE" all
// count.
bool isSet(const QByteArray& flag) {
    return !flag.isEmpty() && flag != "0" && flag.compare("false", Qt::CaseInsensitive) != 0;
}

// "host:10.0" (a forwarded or network display) draws OpenGL indirectly, if at all; ":0",
// "unix:0" and socket paths are local.
bool isRemoteDisplay(const QString& display) {
    // The last colon splits host from display: "host:10.0" has host "host" and is remote; ":0" has
    // its colon at 0 and is local; "unix:0" and "/tmp/x:0" are local by the host test.
    const qsizetype colon = display.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0)
        return false;
    const QString host = display.left(colon);
    return host != QLatin1String("unix") && !host.startsWith(QLatin1Char('/'));
}

} // namespace

// The order of checks sets precedence: the option, then the user's backend variables, then the
// platform, then software signals from cheapest to costliest. An unrecognised --scene-graph value
// falls through to the later checks.
SceneGraphBackend::Decision SceneGraphBackend::decide(const Facts& facts) {
    if (facts.option == QLatin1String("software"))
        return {Choice::Software, QStringLiteral("asked for with --scene-graph")};
    if (facts.option == QLatin1String("opengl"))
        return {Choice::OpenGL, QStringLiteral("asked for with --scene-graph")};
    if (facts.userBackend)
        return {Choice::QtDefault, QStringLiteral("set in the environment")};
    // Other platforms either have no OpenGL (offscreen, minimal: Qt takes the software renderer
    // itself) or a native graphics API that runs on the GPU.
    const bool x11 = facts.platform == QLatin1String("xcb");
    // The prefix test also accepts variants such as "wayland-egl".
    if (!x11 && !facts.platform.startsWith(QLatin1String("wayland")))
        return {Choice::QtDefault, QStringLiteral("platform ") + facts.platform};
    if (isSet(facts.libGlAlwaysSoftware))
        return {Choice::Software, QStringLiteral("LIBGL_ALWAYS_SOFTWARE")};
    if (isSoftwareGalliumDriver(facts.galliumDriver))
        return {Choice::Software,
                QStringLiteral("GALLIUM_DRIVER=") + QString::fromLatin1(facts.galliumDriver)};
    if (!facts.hasGpuDevice)
        return {Choice::Software, QStringLiteral("no GPU device")};
    if (x11 && isRemoteDisplay(facts.display))
        return {Choice::Software, QStringLiteral("remote display ") + facts.display};
    // Comparing with false is true only for an answer that is present and negative; an unknown
    // answer leaves the choice to Qt.
    if (x11 && facts.serverRendersDirectly == false)
        return {Choice::Software, QStringLiteral("X server without direct rendering")};
    return {Choice::QtDefault, QStringLiteral("GPU rendering available")};
}

bool SceneGraphBackend::hasGpuDeviceNode() {
#if defined(Q_OS_LINUX)
    // Render nodes (renderD128) or the primary nodes of older kernels; NVIDIA's own driver
    // may have neither.
    const QStringList nodes =
        QDir(QStringLiteral("/dev/dri"))
            .entryList({QStringLiteral("renderD*"), QStringLiteral("card*")}, QDir::System | QDir::Files);
    // A missing or empty /dev/dri gives an empty list, so only /dev/nvidiactl can then count as a
    // device.
    return !nodes.isEmpty() || QFile::exists(QStringLiteral("/dev/nvidiactl"));
#else
    // Elsewhere a device is assumed, so this check never picks software.
    return true;
#endif
}

std::optional<bool> SceneGraphBackend::x11ServerRendersDirectly() {
#if defined(EGD_HAVE_XCB)
    // Without a QGuiApplication, or on another platform, there is no connection and so no answer.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    // Three requests, one round trip. Xvfb, Xvnc and the like offer none of these: Mesa then
    // renders OpenGL with llvmpipe whatever the machine's GPU.
    const char* names[] = {"DRI3", "DRI2", "NV-GLX"};
    xcb_query_extension_cookie_t cookies[3];
    for (int i = 0; i < 3; ++i)
        cookies[i] = xcb_query_extension(connection, uint16_t(qstrlen(names[i])), names[i]);
    bool direct = false;
    for (const xcb_query_extension_cookie_t& cookie : cookies) {
        // A failed request gives a null reply and counts as absent; each reply is allocated by xcb
        // and released with free.
        if (xcb_query_extension_reply_t* reply = xcb_query_extension_reply(connection, cookie, nullptr)) {
            direct = direct || reply->present;
            std::free(reply);
        }
    }
    return direct;
#else
    return std::nullopt;
#endif
}

SceneGraphBackend::Facts SceneGraphBackend::currentFacts(const QStringList& arguments) {
    Facts facts;
    facts.platform = QGuiApplication::platformName();
    // When the flag is the last argument, value() gives an empty string and the option stays
    // unset.
    const qsizetype option = arguments.indexOf(QStringLiteral("--scene-graph"));
    if (option >= 0)
        facts.option = arguments.value(option + 1);
    facts.userBackend =
        !qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND");
    // An unrecognised option also returns here, so decide() sees the default facts (a GPU, no X
    // answer) and leaves the choice to Qt.
    if (!facts.option.isEmpty() || facts.userBackend)
        return facts;
    facts.libGlAlwaysSoftware = qgetenv("LIBGL_ALWAYS_SOFTWARE");
    facts.galliumDriver = qgetenv("GALLIUM_DRIVER");
    facts.hasGpuDevice = hasGpuDeviceNode();
    if (facts.platform == QLatin1String("xcb")) {
        facts.display = qEnvironmentVariable("DISPLAY");
        // Only asked when nothing cheaper has decided.
        if (facts.hasGpuDevice && facts.libGlAlwaysSoftware.isEmpty() && facts.galliumDriver.isEmpty() &&
            !isRemoteDisplay(facts.display))
            facts.serverRendersDirectly = x11ServerRendersDirectly();
    }
    return facts;
}

bool SceneGraphBackend::softwareBeforeApplication(int argc, char* argv[]) {
    Facts facts;
    // A later "-platform" argument replaces this value.
    facts.platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "-platform") == 0 && i + 1 < argc)
            facts.platform = QString::fromLocal8Bit(argv[i + 1]);
        if (qstrcmp(argv[i], "--scene-graph") == 0 && i + 1 < argc)
            facts.option = QString::fromLocal8Bit(argv[i + 1]);
    }
    // With no platform named, a set WAYLAND_DISPLAY gives "wayland", otherwise "xcb".
    if (facts.platform.isEmpty())
        facts.platform = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? QStringLiteral("xcb")
                                                                        : QStringLiteral("wayland");
    // Keeps the plugin name only: "xcb:foo=bar" becomes "xcb".
    facts.platform = facts.platform.section(QLatin1Char(':'), 0, 0);
    facts.userBackend =
        !qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND");
    facts.libGlAlwaysSoftware = qgetenv("LIBGL_ALWAYS_SOFTWARE");
    facts.galliumDriver = qgetenv("GALLIUM_DRIVER");
    facts.hasGpuDevice = hasGpuDeviceNode();
    facts.display = qEnvironmentVariable("DISPLAY");
    // The X server is not asked: without an answer only the certain cases decide.
    return decide(facts).choice == Choice::Software;
}

SceneGraphBackend::Decision SceneGraphBackend::apply(const QStringList& arguments) {
    const Decision decision = decide(currentFacts(arguments));
    switch (decision.choice) {
    case Choice::Software:
        // Takes effect only for windows made after this call.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        break;
    case Choice::OpenGL:
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        break;
    case Choice::QtDefault:
        break;
    }
    // OpenGL and QtDefault both log as Qt's renderer.
    qCInfo(lcSceneGraph).noquote() << (decision.choice == Choice::Software ? "software renderer:"
                                                                           : "Qt's renderer:")
                                   << decision.reason;
    return decision;
}

} // namespace egd
