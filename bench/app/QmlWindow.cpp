// Yardsticks of the start-up benchmark, started and reported the same way as egd-app:
// - the empty Qt Quick application: a QML engine and a bare `Window`;
// - with EGD_MATERIAL_YARDSTICK, the smallest window of Qt Quick Controls in the Material style
//   (a label and a button), which shows what the controls library costs before any screen.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#ifdef EGD_MATERIAL_YARDSTICK
#include <QQuickStyle>
#endif

#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
#ifdef EGD_MATERIAL_YARDSTICK
    QQuickStyle::setStyle(QStringLiteral("Material"));
    engine.loadData(R"(
        import QtQuick
        import QtQuick.Controls
        ApplicationWindow {
            width: 390; height: 844; visible: true
            Column { Label { text: "Growth" } Button { text: "Calculate" } }
        })");
#else
    engine.loadData(R"(
        import QtQuick
        Window { width: 390; height: 844; visible: true; color: "white" })");
#endif
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &app,
        [] {
            std::fputs("first-frame\n", stdout);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        },
        Qt::SingleShotConnection);
    return QGuiApplication::exec();
}
