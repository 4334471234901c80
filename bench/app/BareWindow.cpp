// A yardstick of the start-up benchmark: the barest Qt Quick window, a scene-graph window made
// in C++ without a QML engine, offscreen; it reports its first frame the same way egd-app does.
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QQuickWindow window;
    window.resize(390, 844);
    window.setColor(Qt::white);
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &app,
        [] {
            std::fputs("first-frame\n", stdout);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        },
        Qt::SingleShotConnection);
    window.show();
    return QGuiApplication::exec();
}
