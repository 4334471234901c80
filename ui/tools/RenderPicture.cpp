// Build tool: draws an SVG picture into a PNG at a given scale, so that the pictures the first
// screen shows are decoded at start-up instead of laid out and drawn, text and all.
//   egd_render_picture <in.svg> <out.png> <scale>
//   egd_render_picture <in.svg> <out.png> <N>px     (an N × N picture, as icon themes want)
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: egd_render_picture <in.svg> <out.png> <scale | Npx>\n");
        return 64;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    QByteArray sizeArgument(argv[3]);
    QSize size;
    if (sizeArgument.endsWith("px")) {
        const int side = sizeArgument.chopped(2).toInt();
        if (side > 0 && side <= 4096)
            size = QSize(side, side);
    } else {
        const double scale = sizeArgument.toDouble();
        if (scale > 0 && scale <= 16)
            size = (QSizeF(renderer.defaultSize()) * scale).toSize();
    }
    if (!renderer.isValid() || size.isEmpty()) {
        std::fprintf(stderr, "egd_render_picture: cannot draw %s\n", argv[1]);
        return 2;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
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
