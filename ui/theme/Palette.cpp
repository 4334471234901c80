/*
 * Builds the app's colours by role and appearance and caches them per Palette. make() is a pure
 * mapping from role and appearance, mostly picking the light or dark half of the fixed tables or
 * passing brand colours through ViewStyle. color() fills a per-role cache on a miss under a mutex,
 * asking the appearance source only then, and records the appearance of the first fill. refresh()
 * compares the source's answer with that recorded appearance and, only when they differ, clears
 * the cache and emits appearanceChanged; isDark() reports the recorded appearance rather than
 * asking again.
 */
#include "Palette.h"

#include "AppearanceSettings.h"
#include "ViewStyle.h"

#include <QGuiApplication>
#include <QPalette>

namespace egd {

namespace {

// One colour per appearance, as packed RGBA.
struct SystemColor {
    QRgb light;
    QRgb dark;
};

// The platform colours the palette builds on, as they look in each appearance.
constexpr QRgb rgba(int r, int g, int b, int a) {
    return qRgba(r, g, b, a);
}
// The same gray serves both appearances.
constexpr SystemColor systemGray{rgba(142, 142, 147, 255), rgba(142, 142, 147, 255)};
constexpr SystemColor systemGray4{rgba(209, 209, 214, 255), rgba(58, 58, 60, 255)};
constexpr SystemColor systemOrange{rgba(255, 149, 0, 255), rgba(255, 159, 10, 255)};
constexpr SystemColor systemRed{rgba(255, 59, 48, 255), rgba(255, 69, 58, 255)};
constexpr SystemColor labelColor{rgba(0, 0, 0, 255), rgba(255, 255, 255, 255)};
constexpr SystemColor backgroundColor{rgba(255, 255, 255, 255), rgba(0, 0, 0, 255)};
constexpr SystemColor tertiaryGroupedBackground{rgba(242, 242, 247, 255), rgba(44, 44, 46, 255)};
constexpr SystemColor fillColor{rgba(120, 120, 128, 51), rgba(120, 120, 128, 92)};
// The app's own surfaces.
constexpr SystemColor containerColor{rgba(236, 239, 241, 255), rgba(38, 50, 56, 255)};
constexpr SystemColor segmentColor{rgba(239, 236, 231, 255), rgba(44, 44, 46, 255)};
constexpr SystemColor keyColor{rgba(244, 241, 236, 255), rgba(44, 44, 46, 255)};
constexpr SystemColor alertColor{rgba(249, 249, 249, 255), rgba(44, 44, 46, 255)};
// Deep enough for white on it (the history's delete button) and for its own text on light alerts.
constexpr SystemColor destructiveColor{rgba(211, 47, 47, 255), rgba(211, 47, 47, 255)};
// On the dark alert a lighter red reads better.
constexpr SystemColor destructiveTextColor{rgba(211, 47, 47, 255), rgba(255, 105, 97, 255)};

QColor pick(const SystemColor& c, Appearance appearance) {
    // Any appearance but dark takes the light value.
    return QColor::fromRgba(appearance == Appearance::dark ? c.dark : c.light);
}

QColor brand(double r, double g, double b, Appearance appearance) {
    // Brand colours start at Palette::alpha and go through ViewStyle::darkened with darkFactor and
    // the appearance.
    return ViewStyle::darkened(QColor::fromRgbF(r, g, b, Palette::alpha), Palette::darkFactor, appearance);
}

// The colour's red, green and blue at another alpha, always as an RGB colour.
QColor rgbWithAlpha(const QColor& color, double alpha) {
    // Reading through the float components gives an RGB colour whatever spec the input used.
    return QColor::fromRgbF(color.redF(), color.greenF(), color.blueF(), alpha);
}

// `overlay` laid over `base` by its alpha, as Qt Quick's Qt.tint() does.
QColor tinted(const QColor& base, const QColor& overlay) {
    // Opaque and fully transparent overlays short-cut. Example otherwise: white base under red at
    // 0.25 gives red 1.0, green 0.75, blue 0.75 and alpha 0.25 + 0.75 × 1 = 1.
    if (overlay.alpha() == 255)
        return overlay;
    if (overlay.alpha() == 0)
        return base;
    const double a = overlay.alphaF();
    const double rest = 1.0 - a;
    return QColor::fromRgbF(overlay.redF() * a + base.redF() * rest,
                            overlay.greenF() * a + base.greenF() * rest,
                            overlay.blueF() * a + base.blueF() * rest, a + rest * base.alphaF());
}

} // namespace

Palette::Palette(std::function<Appearance()> appearanceSource, QObject* parent)
    : QObject(parent), m_appearanceSource(std::move(appearanceSource)) {}

Palette& Palette::shared() {
    // The shared palette asks systemAppearance() on each cache miss and refresh().
    static Palette palette(&Palette::systemAppearance);
    return palette;
}

std::optional<Appearance> Palette::environmentAppearance() {
    // Compared after lowering, so "DARK" works too; any other value forces nothing.
    const QByteArray forced = qgetenv("EGD_APPEARANCE").toLower();
    if (forced == "dark")
        return Appearance::dark;
    if (forced == "light")
        return Appearance::light;
    return std::nullopt;
}

Appearance Palette::systemAppearance() {
    // Without a GUI application the settings are not consulted: the forced value, else light.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return environmentAppearance().value_or(Appearance::light);
    return AppearanceSettings::shared().appearance();
}

Appearance Palette::paletteAppearance(const QPalette& palette) {
    // Dark when the window background is darker than its text; equal lightness counts as light.
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness()
               ? Appearance::dark
               : Appearance::light;
}

QColor Palette::make(Role role, Appearance appearance) {
    switch (role) {
    case Role::accentDark:
        return brand(0.77, 0.38, 0.00, appearance);
    case Role::accentLight:
        return brand(1.00, 0.75, 0.27, appearance);
    case Role::tabOrange:
        return brand(1.00, 0.56, 0.00, appearance);
    case Role::pink:
        return brand(0.93, 0.25, 0.48, appearance);
    case Role::purple:
        return brand(0.71, 0.00, 0.31, appearance);
    case Role::darkText:
        return QColor::fromRgbF(0.1, 0.1, 0.1, 1.0);
    case Role::lightText:
        return QColor::fromRgbF(0.9, 0.9, 0.9, 1.0);
    case Role::groupedBackground:
        return pick(tertiaryGroupedBackground, appearance);
    case Role::secondaryGray:
    case Role::shadow:
        return pick(systemGray, appearance);
    case Role::label:
        return pick(labelColor, appearance);
    case Role::background:
    case Role::fieldBackground:
        return pick(backgroundColor, appearance);
    case Role::fieldNormal:
        // Fields use systemGray as their normal border colour in the dark appearance and
        // systemGray4 in the light one.
        return appearance == Appearance::dark ? pick(systemGray, appearance) : pick(systemGray4, appearance);
    case Role::fieldMissing:
        return pick(systemOrange, appearance);
    case Role::fieldWrong:
        return pick(systemRed, appearance);
    case Role::fieldDisabled:
        return pick(fillColor, appearance);
    case Role::containerBackground:
        return pick(containerColor, appearance);
    case Role::segmentBackground:
        return pick(segmentColor, appearance);
    case Role::keyBackground:
        return pick(keyColor, appearance);
    case Role::keyBorder:
        return QColor::fromRgbF(0, 0, 0, 0.08);
    case Role::alertBackground:
        return pick(alertColor, appearance);
    case Role::pressedHighlight:
        return QColor::fromRgbF(0.5, 0.5, 0.5, 0.2);
    case Role::pressShade:
        return QColor(Qt::black);
    case Role::accentLightPressed:
        // darker(108) divides the accent's brightness by 1.08.
        return make(Role::accentLight, appearance).darker(108);
    case Role::selectedRowBackground:
        // The accent at a quarter alpha laid over the background; over the opaque background this
        // gives an opaque colour.
        return tinted(make(Role::background, appearance),
                      rgbWithAlpha(make(Role::accentLight, appearance), 0.25));
    case Role::destructive:
        return pick(destructiveColor, appearance);
    case Role::contrastText:
        return QColor(Qt::white);
    case Role::placeholderDisabled:
        // Still says which quantity will be computed: readable at 3:1 on the disabled field.
        return appearance == Appearance::dark ? pick(systemGray, appearance) : QColor(0x6c, 0x6c, 0x70);
    case Role::toastBackground:
        // The label colour at 0.8 alpha: a dark toast in the light appearance, a light one in the
        // dark appearance.
        return rgbWithAlpha(make(Role::label, appearance), 0.8);
    case Role::loadingDim:
        return QColor::fromRgbF(0, 0, 0, 0.7);
    case Role::dialogDim:
        // Dark in both appearances: in the dark one it must still set the sheet apart.
        return QColor::fromRgbF(0, 0, 0, appearance == Appearance::dark ? 0.6 : 0.4);
    case Role::transparent:
        return QColor(Qt::transparent);
    case Role::onBrandText:
        // The brand colours are dimmed in the dark appearance; black keeps 4.5:1 on them.
        return appearance == Appearance::dark ? QColor(Qt::black) : make(Role::darkText, appearance);
    case Role::onBrandTextDisabled:
        return appearance == Appearance::dark ? QColor(0x22, 0x22, 0x22) : QColor(0x55, 0x55, 0x55);
    case Role::onAccentDarkText:
        return appearance == Appearance::dark ? make(Role::lightText, appearance)
                                              : make(Role::darkText, appearance);
    case Role::chartSeries:
        // The dimmed pink has too little contrast on black: a lighter pink of the same hue.
        return appearance == Appearance::dark ? QColor(0xf0, 0x62, 0x92) : make(Role::pink, appearance);
    case Role::fieldFocus:
        return appearance == Appearance::dark ? QColor(0x0a, 0x84, 0xff) : QColor(0x00, 0x6e, 0xe6);
    case Role::secondaryText:
        return appearance == Appearance::dark ? QColor(0xae, 0xae, 0xb2) : QColor(0x6c, 0x6c, 0x70);
    case Role::destructiveText:
        return pick(destructiveTextColor, appearance);
    case Role::actionText:
        // In the dark appearance this uses the light accent as computed for the light appearance,
        // not the dark one.
        return appearance == Appearance::dark ? brand(1.00, 0.75, 0.27, Appearance::light)
                                              : QColor(0xa0, 0x4e, 0x00);
    case Role::count:
        break;
    }
    // count, or any value outside the enum, gives an invalid QColor.
    return {};
}

QColor Palette::color(Role role) const {
    // Roles at or past the cache's size give an invalid colour without taking the lock.
    const auto index = static_cast<size_t>(role);
    if (index >= m_colors.size())
        return {};
    std::lock_guard lock(m_mutex);
    // The source is asked only on a miss, so once filled a colour stays as it was until refresh()
    // clears it.
    if (!m_colors[index]) {
        const Appearance appearance = m_appearanceSource ? m_appearanceSource() : Appearance::light;
        // The first fill records the appearance that refresh() and isDark() compare against.
        if (!m_firstAppearance)
            m_firstAppearance = appearance;
        m_colors[index] = make(role, appearance);
    }
    return *m_colors[index];
}

void Palette::refresh() {
    // The source is asked before the lock is taken.
    const Appearance now = m_appearanceSource ? m_appearanceSource() : Appearance::light;
    {
        std::lock_guard lock(m_mutex);
        // Same appearance as recorded: nothing is cleared and no signal. With nothing recorded yet
        // the comparison fails, so the first refresh always clears and emits.
        if (m_firstAppearance == now)
            return;
        m_firstAppearance = now;
        for (auto& color : m_colors)
            color.reset();
    }
    // Emitted after the lock's scope ends, so connected handlers run without it held.
    emit appearanceChanged();
}

bool Palette::isDark() const {
    std::lock_guard lock(m_mutex);
    // Recording the source's answer here means later color() fills leave it unchanged.
    if (!m_firstAppearance)
        m_firstAppearance = m_appearanceSource ? m_appearanceSource() : Appearance::light;
    return *m_firstAppearance == Appearance::dark;
}

} // namespace egd
