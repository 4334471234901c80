// Build tool: draws an SVG picture into a PNG at a given scale, so that the pictures the first
// screen shows are decoded at start-up instead of laid out and drawn, text and all.
//   egd_render_picture <in.svg> <out.png> <scale> [light|dark]
#include "../PictureColors.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: egd_render_picture <in.svg> <out.png> <scale> [light|dark]\n");
        return 64;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QFile file(QString::fromLocal8Bit(argv[1]));
    QByteArray svg = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (argc == 5 && QByteArray(argv[4]) == "dark")
        svg = egd::darkPictureSvg(svg);
    QSvgRenderer renderer(svg);
    const double scale = QByteArray(argv[3]).toDouble();
    if (!renderer.isValid() || scale <= 0 || scale > 16) {
        std::fprintf(stderr, "egd_render_picture: cannot draw %s\n", argv[1]);
        return 2;
    }
    QImage image((QSizeF(renderer.defaultSize()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    renderer.render(&painter);
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "egd_render_picture: cannot write %s\n", argv[2]);
        return 2;
    }
    return 0;
}
