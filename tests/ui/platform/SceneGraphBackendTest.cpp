// The scene graph's choice: the software renderer exactly where OpenGL would be rasterized on the
// CPU, the user's choice over every sign, and Qt's own choice elsewhere.
#include "SceneGraphBackend.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>

using egd::SceneGraphBackend;
using Choice = SceneGraphBackend::Choice;

// Registering Facts and Choice as metatypes lets them be stored in QTest data columns and read
// back with QFETCH, as decide_data and decide do.
Q_DECLARE_METATYPE(SceneGraphBackend::Facts)
Q_DECLARE_METATYPE(SceneGraphBackend::Choice)

class SceneGraphBackendTest : public QObject {
    Q_OBJECT

private slots:
    void decide_data();
    void decide();
    void optionAndEnvironmentAreRead();
    void askingTheXServer();
};

namespace {

// A local X display on a machine with a GPU whose server renders directly: OpenGL on the GPU.
SceneGraphBackend::Facts gpuDesktop() {
    // Every row in decide_data starts from this desktop and changes only one or two facts. With
    // the facts below unchanged, decide is expected to leave the choice to Qt, so each row shows
    // which change alone moves it.
    SceneGraphBackend::Facts facts;
    facts.platform = QStringLiteral("xcb");
    facts.display = QStringLiteral(":0");
    facts.hasGpuDevice = true;
    facts.serverRendersDirectly = true;
    return facts;
}

} // namespace

void SceneGraphBackendTest::decide_data() {
    QTest::addColumn<SceneGraphBackend::Facts>("facts");
    QTest::addColumn<SceneGraphBackend::Choice>("expected");

    // Copies the baseline, lets `change` edit the copy, then adds the row. `change` is a generic
    // lambda taking `auto&`, so each row can set any field of Facts.
    auto row = [](const char* name, Choice expected, auto change) {
        SceneGraphBackend::Facts facts = gpuDesktop();
        change(facts);
        QTest::newRow(name) << facts << expected;
    };
    row("GPU desktop keeps Qt's choice", Choice::QtDefault, [](auto&) {});
    row("no GPU device", Choice::Software, [](auto& f) { f.hasGpuDevice = false; });
    row("Xvfb or VNC server", Choice::Software, [](auto& f) { f.serverRendersDirectly = false; });
    // serverRendersDirectly is optional. When it is empty, the server was never asked, and an
    // unknown answer keeps Qt's choice, unlike a definite false (Xvfb or VNC), which picks
    // Software.
    row("server not asked", Choice::QtDefault, [](auto& f) { f.serverRendersDirectly.reset(); });
    // A display with a host before the colon counts as forwarded. The next two rows show that a
    // "unix:" prefix and a socket path both still count as local.
    row("forwarded display", Choice::Software, [](auto& f) { f.display = QStringLiteral("localhost:10.0"); });
    row("unix socket display is local", Choice::QtDefault,
        [](auto& f) { f.display = QStringLiteral("unix:0"); });
    row("socket path display is local", Choice::QtDefault,
        [](auto& f) { f.display = QStringLiteral("/tmp/launch-1/org.x:0"); });
    row("LIBGL_ALWAYS_SOFTWARE", Choice::Software, [](auto& f) { f.libGlAlwaysSoftware = "1"; });
    // The variable only counts when it asks for software. The value "0" is treated like no value.
    row("LIBGL_ALWAYS_SOFTWARE=0", Choice::QtDefault, [](auto& f) { f.libGlAlwaysSoftware = "0"; });
    row("llvmpipe", Choice::Software, [](auto& f) { f.galliumDriver = "llvmpipe"; });
    row("softpipe", Choice::Software, [](auto& f) { f.galliumDriver = "softpipe"; });
    row("hardware gallium driver", Choice::QtDefault, [](auto& f) { f.galliumDriver = "radeonsi"; });
    row("wayland without GPU", Choice::Software, [](auto& f) {
        f.platform = QStringLiteral("wayland");
        f.hasGpuDevice = false;
    });
    // On Wayland none of the X facts are weighed: no direct rendering and a remote-looking display
    // together still give QtDefault.
    row("wayland ignores the X signs", Choice::QtDefault, [](auto& f) {
        f.platform = QStringLiteral("wayland");
        f.serverRendersDirectly = false;
        f.display = QStringLiteral("host:0");
    });
    // The offscreen platform gets no override, even without a GPU device.
    row("offscreen left to Qt", Choice::QtDefault, [](auto& f) {
        f.platform = QStringLiteral("offscreen");
        f.hasGpuDevice = false;
    });
    // userBackend stands for a backend named in the environment (QT_QUICK_BACKEND, see
    // optionAndEnvironmentAreRead). It outranks the missing GPU, so the choice is left to Qt,
    // which reads that variable itself.
    row("environment wins over no GPU", Choice::QtDefault, [](auto& f) {
        f.userBackend = true;
        f.hasGpuDevice = false;
    });
    // A `--scene-graph` option outranks every fact. It can force Software on a GPU, or OpenGL
    // where no GPU was found.
    row("option software on a GPU", Choice::Software, [](auto& f) { f.option = QStringLiteral("software"); });
    row("option opengl without GPU", Choice::OpenGL, [](auto& f) {
        f.option = QStringLiteral("opengl");
        f.hasGpuDevice = false;
    });
    row("option wins over environment", Choice::Software, [](auto& f) {
        f.option = QStringLiteral("software");
        f.userBackend = true;
    });
    // A value other than software or opengl is ignored, so the facts decide. With no GPU device,
    // that gives Software.
    row("unknown option value ignored", Choice::Software, [](auto& f) {
        f.option = QStringLiteral("vulkan");
        f.hasGpuDevice = false;
    });
}

void SceneGraphBackendTest::decide() {
    QFETCH(SceneGraphBackend::Facts, facts);
    QFETCH(SceneGraphBackend::Choice, expected);
    const SceneGraphBackend::Decision decision = SceneGraphBackend::decide(facts);
    QCOMPARE(decision.choice, expected);
    // Every decision, in every row, must carry a non-empty reason string alongside its choice.
    QVERIFY(!decision.reason.isEmpty());
}

void SceneGraphBackendTest::optionAndEnvironmentAreRead() {
    // The variable is saved and then unset, so the first read sees only the command-line option.
    // It is put back at the end; an empty saved value ends up unset.
    const QByteArray saved = qgetenv("QT_QUICK_BACKEND");
    qunsetenv("QT_QUICK_BACKEND");
    // The list is read like argv: the program name comes first, then the option and its value.
    SceneGraphBackend::Facts facts = SceneGraphBackend::currentFacts(
        {QStringLiteral("egd-app"), QStringLiteral("--scene-graph"), QStringLiteral("opengl")});
    QCOMPARE(facts.option, QStringLiteral("opengl"));
    QCOMPARE(facts.platform, QGuiApplication::platformName());

    qputenv("QT_QUICK_BACKEND", "software");
    facts = SceneGraphBackend::currentFacts({QStringLiteral("egd-app")});
    QVERIFY(facts.userBackend);
    // With the variable set and no option, decide keeps Qt's default rather than reading the
    // variable's value itself.
    QCOMPARE(SceneGraphBackend::decide(facts).choice, Choice::QtDefault);
    if (saved.isEmpty())
        qunsetenv("QT_QUICK_BACKEND");
    else
        qputenv("QT_QUICK_BACKEND", saved);
}

void SceneGraphBackendTest::askingTheXServer() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        // Off an X server, the query has no answer at all; this is checked before the test skips.
        QVERIFY(!SceneGraphBackend::x11ServerRendersDirectly().has_value());
        QSKIP("not on an X server");
    }
    QElapsedTimer timer;
    timer.start();
    const std::optional<bool> direct = SceneGraphBackend::x11ServerRendersDirectly();
    // The query is timed and the time is only logged, never asserted. The log shows direct, not
    // direct, or no answer.
    qInfo("X server asked in %.3f ms: %s", double(timer.nsecsElapsed()) / 1e6,
          direct ? (*direct ? "direct rendering" : "no direct rendering") : "no answer");
#if defined(EGD_HAVE_XCB)
    // Only a build with xcb support must get an answer from the X server; other builds just log.
    QVERIFY(direct.has_value());
#endif
}

// QTEST_MAIN creates a QGuiApplication, which platformName and the X query above need.
QTEST_MAIN(SceneGraphBackendTest)
#include "SceneGraphBackendTest.moc"
