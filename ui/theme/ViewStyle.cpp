/*
 * Colours come out of here as hex text, as dimmed forms for the dark appearance, and as
 * backgrounds and opacities keyed by numeric view tags. Every appearance-dependent answer reads
 * the palette the object was built with, and the constructor relays that palette's
 * appearanceChanged as its own.
 */
#include "ViewStyle.h"

#include <cmath>

namespace egd {

ViewStyle::ViewStyle(Palette& palette, QObject* parent) : QObject(parent), m_palette(palette) {
    connect(&m_palette, &Palette::appearanceChanged, this, &ViewStyle::appearanceChanged);
}

ViewStyle& ViewStyle::shared() {
    static ViewStyle style(Palette::shared());
    return style;
}

QString ViewStyle::hexString(const QColor& color) {
    if (!color.isValid())
        return {};
    const QColor rgb = color.toRgb();
    // Truncation rather than rounding: 0.5 gives trunc(127.5) = 127.
    const auto channel = [](float value) {
        return static_cast<int>(std::trunc(static_cast<double>(value) * 255.0));
    };
    // Packs the channels into one integer printed as six zero-padded hex digits: red 1.0, green
    // 0.5, blue 0 gives 255·65536 + 127·256 = "#ff7f00".
    const int value = channel(rgb.redF()) * 65536 + channel(rgb.greenF()) * 256 + channel(rgb.blueF());
    return QStringLiteral("#%1").arg(value, 6, 16, QLatin1Char('0'));
}

QColor ViewStyle::darkened(const QColor& color, double factor, Appearance appearance) {
    if (appearance != Appearance::dark || !color.isValid())
        return color;
    float h = 0, s = 0, v = 0, a = 0;
    color.getHsvF(&h, &s, &v, &a);
    // For example, v 0.8 with factor 0.7 gives 0.56; a factor above 1 is capped at brightness 1,
    // and a negative result becomes 0.
    const double brightness = v * factor;
    return QColor::fromHsvF(h, s, brightness > 0 ? static_cast<float>(std::min(brightness, 1.0)) : 0.0f, a);
}

QColor ViewStyle::darkened(const QColor& color, double factor) const {
    return darkened(color, factor, m_palette.isDark() ? Appearance::dark : Appearance::light);
}

QColor ViewStyle::tagBackground(int tag, const QColor& current) const {
    switch (tag) {
    case 101:
        return m_palette.accentDark();
    case 102:
        return m_palette.accentLight();
    case 103:
        return m_palette.tabOrange();
    case 104:
        return m_palette.pink();
    case 105:
        return m_palette.purple();
    default:
        return current;
    }
}

qreal ViewStyle::tagOpacity(int tag) const {
    if (tag == 200)
        return m_palette.isDark() ? 0.3 : 0.5;
    return 1.0;
}

} // namespace egd
