#include "OnboardingPictureProvider.h"

#include "PictureProvider.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace egd {

namespace {

struct ColorSwap {
    const char* light;
    const char* dark; // null: the palette's dark form of `role`
    Palette::Role role;
};

// The colours the drawings are made of. Text on the brand colours keeps its dark ink, as it
// does on the app's buttons.
const ColorSwap swaps[] = {
    {"#ffffff", "#1c1c1e", Palette::Role::count}, // surfaces
    {"#f4f1ec", "#2c2c2e", Palette::Role::count}, // keys, fields
    {"#eceff1", "#263238", Palette::Role::count}, // the page behind the surfaces
    {"#d1d1d6", "#48484a", Palette::Role::count}, // borders, rules
    {"#222222", "#f2f2f2", Palette::Role::count}, // labels
    {"#c46000", nullptr, Palette::Role::accentDark}, {"#ffbf44", nullptr, Palette::Role::accentLight},
    {"#ff8e00", nullptr, Palette::Role::tabOrange},  {"#ed3f7a", nullptr, Palette::Role::pink},
    {"#b5004f", nullptr, Palette::Role::purple},
};

bool isPictureName(const QString& name) {
    // Only plain picture names: never a path out of the picture folder.
    static const QRegularExpression pattern(QStringLiteral("^[a-z0-9_]+$"));
    return pattern.match(name).hasMatch();
}

} // namespace

OnboardingPictureProvider::OnboardingPictureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

OnboardingPictureProvider::OnboardingPictureProvider(Appearance appearance)
    : QQuickImageProvider(QQuickImageProvider::Image), m_followPalette(false), m_appearance(appearance) {}

QByteArray OnboardingPictureProvider::svgText(const QString& name, Appearance appearance) {
    if (!isPictureName(name))
        return {};
    // The picture with its words in the app's language, where it has words.
    QFile file(PictureProvider::localizedPath(name + QStringLiteral(".svg")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray text = file.readAll();
    if (appearance == Appearance::dark) {
        for (const ColorSwap& swap : swaps) {
            const QByteArray dark = swap.dark ? QByteArray(swap.dark)
                                              : Palette::make(swap.role, Appearance::dark).name().toLatin1();
            text.replace(QByteArray(swap.light), dark);
        }
    }
    return text;
}

QImage OnboardingPictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const Appearance appearance =
        m_followPalette ? (Palette::shared().isDark() ? Appearance::dark : Appearance::light) : m_appearance;
    QSvgRenderer renderer(svgText(id, appearance));
    if (!renderer.isValid())
        return {};
    const QSize natural = renderer.defaultSize();
    QSize target = natural;
    if (requestedSize.width() > 0 && requestedSize.height() > 0)
        target = natural.scaled(requestedSize, Qt::KeepAspectRatio);
    else if (requestedSize.width() > 0)
        target = QSize(requestedSize.width(), requestedSize.width() * natural.height() / natural.width());
    if (size)
        *size = target;
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return image;
}

} // namespace egd
