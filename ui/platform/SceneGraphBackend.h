#pragma once
#include <QString>
#include <QStringList>

#include <optional>

namespace egd {

// Which scene graph draws the window. Qt Quick asks for OpenGL wherever the platform offers it,
// but where OpenGL is Mesa's software rasterizer (no GPU, a remote or virtual X server) making
// its context costs more than half a second and some 70 MB of driver; the app's screens are
// flat 2D, which Qt Quick's own software renderer draws at least as fast. So the app takes the
// software renderer wherever OpenGL would be software anyway, and keeps OpenGL on a real GPU.
// The user's choice (QT_QUICK_BACKEND, QSG_RHI_BACKEND, or `--scene-graph software|opengl`)
// always wins.
class SceneGraphBackend {
public:
    enum class Choice { QtDefault, Software, OpenGL };

    // What the choice is made from; everything is read without making a graphics context.
    struct Facts {
        QString platform;         // the Qt platform plugin: "xcb", "wayland", "offscreen", ...
        QString option;           // the value of --scene-graph, if given
        bool userBackend = false; // QT_QUICK_BACKEND or QSG_RHI_BACKEND is set
        QByteArray libGlAlwaysSoftware;
        QByteArray galliumDriver;
        bool hasGpuDevice = true;                  // a DRM or NVIDIA device node exists
        QString display;                           // $DISPLAY (X11 only)
        std::optional<bool> serverRendersDirectly; // the X server offers DRI3, DRI2 or NV-GLX
    };

    struct Decision {
        Choice choice = Choice::QtDefault;
        QString reason;
    };

    static Decision decide(const Facts& facts);

    // The facts of this process; call after the application object exists.
    static Facts currentFacts(const QStringList& arguments);
    // Decides and sets the backend for every window made from now on; call before the first
    // window. Returns the decision, which is also written to the app's log.
    static Decision apply(const QStringList& arguments);

    // Whether the software renderer is certain before the application object exists (from the
    // arguments, the environment and the device nodes, without asking the X server): what is
    // set up for OpenGL before the application (a shared context) can then be left out.
    static bool softwareBeforeApplication(int argc, char* argv[]);

    // Whether the X server offers direct rendering (one round trip); none when not on X11.
    static std::optional<bool> x11ServerRendersDirectly();

private:
    static bool hasGpuDeviceNode();
};

} // namespace egd
