// The start-up floor of egd-app's stack on a desktop: the application object egd-app needs (the
// widget layer, for the chart), the same Qt libraries loaded, a QML engine, and a window with a
// header bar, one field and a line of text, drawn in software as egd-app is where OpenGL is a
// software rasterizer. It stays open, so that timing tools that wait for the window's first
// content can start it in egd-app's place: what any screen of ours adds is measured above it.
#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char* argv[]) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        Window {
            width: 390; height: 844; visible: true; color: "#fafafa"
            Rectangle { width: parent.width; height: 56; color: "#3f51b5" }
            Rectangle {
                x: 16; y: 80; width: parent.width - 32; height: 56; radius: 4
                color: "white"; border.color: "#757575"
            }
            Text { x: 28; y: 152; text: "N(t) = N0 · a^t"; font.pixelSize: 20 }
        })");
    return engine.rootObjects().isEmpty() ? 1 : QApplication::exec();
}
