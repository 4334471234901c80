/*
 * Converts palette colors into the values the QML pages use: hex strings, brightness-scaled colors
 * for dark appearance, backgrounds and opacities picked by a view's numeric tag, and shadow
 * parameter maps. The shared instance wraps Palette::shared(), and every instance method asks its
 * palette whether it is dark, so results follow the current appearance.
 */
#include "ColorManager.h"

#include <cmath>

namespace egd {

ColorManager::ColorManager(Palette& palette, QObject* parent) : QObject(parent), palette_(palette) {}

ColorManager& ColorManager::shared()
{
    static ColorManager manager(Palette::shared());
    return manager;
}

QString ColorManager::hexString(const QColor& color)
{
    if (!color.isValid())
        return {};
    const QColor rgb = color.toRgb();
    // Each channel is truncated rather than rounded, so 0.5 gives 127 (0x7f), not 128.
    const auto channel = [](float value) { return static_cast<int>(std::trunc(static_cast<double>(value) * 255.0)); };
    // Packs the channels as 0xRRGGBB; pure red is 255 * 65536, formatted as "#ff0000", with zero
    // padding to six digits.
    const int value = channel(rgb.redF()) * 65536 + channel(rgb.greenF()) * 256 + channel(rgb.blueF());
    return QStringLiteral("#%1").arg(value, 6, 16, QLatin1Char('0'));
}

QColor ColorManager::darkened(const QColor& color, double factor, Appearance appearance)
{
    // Light appearance and invalid colors come back unchanged.
    if (appearance != Appearance::dark || !color.isValid())
        return color;
    float h = 0, s = 0, v = 0, a = 0;
    color.getHsvF(&h, &s, &v, &a);
    // Only the HSV value is scaled and then clamped to 0..1: v 0.8 with factor 1.5 gives 1.2,
    // stored as 1.0. Hue, saturation and alpha are kept.
    const double brightness = v * factor;
    return QColor::fromHsvF(h, s, brightness > 0 ? static_cast<float>(std::min(brightness, 1.0)) : 0.0f, a);
}

QColor ColorManager::darkened(const QColor& color, double factor) const
{
    return darkened(color, factor, palette_.isDark() ? Appearance::dark : Appearance::light);
}

QColor ColorManager::tagBackground(int tag, const QColor& current) const
{
    switch (tag) {
    case 101: return palette_.accentDark();
    case 102: return palette_.accentLight();
    case 103: return palette_.tabOrange();
    case 104: return palette_.pink();
    case 105: return palette_.purple();
    // Tags outside 101 to 105 keep the color the caller already has.
    default: return current;
    }
}

qreal ColorManager::tagOpacity(int tag) const
{
    if (tag == 200)
        return palette_.isDark() ? 0.3 : 0.5;
    return 1.0;
}

QVariantMap ColorManager::cardShadow() const
{
    const bool dark = palette_.isDark();
    return {{QStringLiteral("color"), palette_.label()},
            {QStringLiteral("opacity"), 0.5},
            {QStringLiteral("offsetY"), dark ? 0.0 : 1.5},
            {QStringLiteral("radius"), dark ? 1.0 : 2.0}};
}

QVariantMap ColorManager::viewShadow() const
{
    return {{QStringLiteral("color"), palette_.shadow()},
            {QStringLiteral("opacity"), shadowsEnabled() ? 0.7 : 0.0},
            {QStringLiteral("offsetY"), 1.0},
            {QStringLiteral("radius"), 1.0}};
}

} // namespace egd
