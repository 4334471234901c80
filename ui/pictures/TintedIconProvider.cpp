/*
 * Parses an id of the form "<name>/<colour>", renders the matching SVG from the resource folder at
 * a size worked out from the request, then floods every drawn pixel with that colour. An id that
 * fails the pattern, or a picture the renderer cannot load, gives a null image.
 */
#include "TintedIconProvider.h"

#include <QColor>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace egd {

namespace {
// Upper bound for each side of the produced image, whatever size is asked for.
constexpr int maximumSide = 1024;
}

TintedIconProvider::TintedIconProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage TintedIconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    // Only plain picture names: never a path out of the picture folder.
    static const QRegularExpression pattern(QStringLiteral("^([a-z0-9_]+)/([0-9a-fA-F]{6}|[0-9a-fA-F]{8})$"));
    const QRegularExpressionMatch match = pattern.match(id);
    if (!match.hasMatch())
        return {};
    QSvgRenderer renderer(QStringLiteral(":/images/%1.svg").arg(match.captured(1)));
    if (!renderer.isValid())
        return {};
    // The requested size; a side left open follows the picture's proportions.
    const QSize natural = renderer.defaultSize().expandedTo({1, 1});
    QSize target = natural;
    if (requestedSize.width() > 0 && requestedSize.height() > 0)
        target = requestedSize;
    else if (requestedSize.width() > 0)
        target = {requestedSize.width(), requestedSize.width() * natural.height() / natural.width()};
    else if (requestedSize.height() > 0)
        target = {requestedSize.height() * natural.width() / natural.height(), requestedSize.height()};
    // Each side is clamped on its own, so 2000x500 becomes 1024x500.
    target = target.boundedTo({maximumSide, maximumSide}).expandedTo({1, 1});

    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    // Undrawn pixels start fully transparent, so the later fill leaves them clear.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    // Every drawn pixel takes the colour, keeping its coverage.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // QColor reads "#aarrggbb" with alpha first, so an eight-digit colour also scales each pixel's
    // coverage by that alpha.
    painter.fillRect(image.rect(), QColor(QLatin1Char('#') + match.captured(2)));
    painter.end();
    if (size)
        *size = image.size();
    return image;
}

} // namespace egd
