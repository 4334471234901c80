/*
 * Renders the SVG picture named by an id of the form "<name>/light" or "<name>/dark". The dark
 * form is recoloured through darkPictureSvg. The image is drawn at a size derived from the
 * picture's natural size and the requested size, capped at 4096 pixels a side.
 */
#include "ThemedPictureProvider.h"

#include "PictureColors.h"
#include "PictureProvider.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace egd {

namespace {
constexpr int maximumSide = 4096;
}

ThemedPictureProvider::ThemedPictureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage ThemedPictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    // Only plain picture names: never a path out of the picture folder.
    static const QRegularExpression pattern(QStringLiteral("^([a-z0-9_]+)/(light|dark)$"));
    const QRegularExpressionMatch match = pattern.match(id);
    // An id of any other shape gives a null image.
    if (!match.hasMatch())
        return {};
    QFile file(PictureProvider::localizedPath(match.captured(1) + QLatin1String(".svg")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray svg = file.readAll();
    if (match.captured(2) == QLatin1String("dark"))
        svg = darkPictureSvg(svg);
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    // Raising the size to at least 1 × 1 keeps the divisions below from dividing by zero.
    const QSize natural = renderer.defaultSize().expandedTo({1, 1});
    QSize target = natural;
    // Example: natural 200 × 100 with only width 50 requested gives 50 × 25.
    if (requestedSize.width() > 0 && requestedSize.height() > 0)
        target = natural.scaled(requestedSize, Qt::KeepAspectRatio);
    else if (requestedSize.width() > 0)
        target = {requestedSize.width(), requestedSize.width() * natural.height() / natural.width()};
    else if (requestedSize.height() > 0)
        target = {requestedSize.height() * natural.width() / natural.height(), requestedSize.height()};
    // Example: 8000 × 2000 is fitted inside 4096 × 2000 keeping its aspect, which gives 4096 ×
    // 1024.
    target =
        target.scaled(target.boundedTo({maximumSide, maximumSide}), Qt::KeepAspectRatio).expandedTo({1, 1});

    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    renderer.render(&painter);
    painter.end();
    // *size reports the final drawn size, after the cap.
    if (size)
        *size = image.size();
    return image;
}

} // namespace egd
