/*
 * Turns each palette role into a colour for a light or dark appearance and keeps one colour per
 * role. make is the uncached mapping: it picks one side of a fixed light/dark pair, passes a brand
 * colour through ViewStyle::darkened, or returns a fixed text colour. color fills the per-role
 * cache on first request and asks the appearance source only then. The first appearance seen is
 * what isDark reports. One mutex guards the cache and that remembered appearance.
 */
#include "Palette.h"

#include "ViewStyle.h"

#include <QGuiApplication>
#include <QPalette>

namespace egd {

namespace {

struct SystemColor {
    QRgb light;
    QRgb dark;
};

// The platform colours the palette builds on, as they look in each appearance.
constexpr QRgb rgba(int r, int g, int b, int a) { return qRgba(r, g, b, a); }
constexpr SystemColor systemGray{rgba(142, 142, 147, 255), rgba(142, 142, 147, 255)};
constexpr SystemColor systemGray4{rgba(209, 209, 214, 255), rgba(58, 58, 60, 255)};
constexpr SystemColor systemOrange{rgba(255, 149, 0, 255), rgba(255, 159, 10, 255)};
constexpr SystemColor systemRed{rgba(255, 59, 48, 255), rgba(255, 69, 58, 255)};
constexpr SystemColor labelColor{rgba(0, 0, 0, 255), rgba(255, 255, 255, 255)};
constexpr SystemColor backgroundColor{rgba(255, 255, 255, 255), rgba(0, 0, 0, 255)};
constexpr SystemColor tertiaryGroupedBackground{rgba(242, 242, 247, 255), rgba(44, 44, 46, 255)};
constexpr SystemColor fillColor{rgba(120, 120, 128, 51), rgba(120, 120, 128, 92)};

// The dark member is returned only for Appearance::dark; every other case gets the light member.
QColor pick(const SystemColor& c, Appearance appearance)
{
    return QColor::fromRgba(appearance == Appearance::dark ? c.dark : c.light);
}

// r, g and b are fractions in 0..1, and the alpha is Palette::alpha. ViewStyle::darkened gets
// darkFactor and the appearance and decides how the appearance changes the colour.
QColor brand(double r, double g, double b, Appearance appearance)
{
    return ViewStyle::darkened(QColor::fromRgbF(r, g, b, Palette::alpha), Palette::darkFactor,
                                  appearance);
}

} // namespace

Palette::Palette(std::function<Appearance()> appearanceSource, QObject* parent)
    : QObject(parent), m_appearanceSource(std::move(appearanceSource))
{
}

Palette& Palette::shared()
{
    // A function-local static is built once, on the first call, and the language guards that
    // initialisation across threads.
    static Palette palette(&Palette::systemAppearance);
    return palette;
}

Appearance Palette::systemAppearance()
{
    // Lowercasing makes DARK or Dark force the appearance too; any other value, or an unset
    // variable, falls through to the system check.
    const QByteArray forced = qgetenv("EGD_APPEARANCE").toLower();
    if (forced == "dark")
        return Appearance::dark;
    if (forced == "light")
        return Appearance::light;
    // Without a QGuiApplication there is no GUI palette to read, so the appearance is light.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return Appearance::light;
    const QPalette palette = QGuiApplication::palette();
    // Dark when the window is less light than its text. Example: window lightness 30 and text 220
    // give dark; equal lightness gives light.
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness()
               ? Appearance::dark
               : Appearance::light;
}

QColor Palette::make(Role role, Appearance appearance)
{
    switch (role) {
    case Role::accentDark: return brand(0.77, 0.38, 0.00, appearance);
    case Role::accentLight: return brand(1.00, 0.75, 0.27, appearance);
    case Role::tabOrange: return brand(1.00, 0.56, 0.00, appearance);
    case Role::pink: return brand(0.93, 0.25, 0.48, appearance);
    case Role::purple: return brand(0.71, 0.00, 0.31, appearance);
    case Role::darkText: return QColor::fromRgbF(0.1, 0.1, 0.1, 1.0);
    case Role::lightText: return QColor::fromRgbF(0.9, 0.9, 0.9, 1.0);
    case Role::groupedBackground: return pick(tertiaryGroupedBackground, appearance);
    case Role::secondaryGray:
    case Role::shadow: return pick(systemGray, appearance);
    case Role::label: return pick(labelColor, appearance);
    case Role::background:
    case Role::fieldBackground: return pick(backgroundColor, appearance);
    case Role::fieldNormal:
        // Each appearance takes its colour from a different pair: gray in dark, gray4 in light.
        return appearance == Appearance::dark ? pick(systemGray, appearance) : pick(systemGray4, appearance);
    case Role::fieldMissing: return pick(systemOrange, appearance);
    case Role::fieldWrong: return pick(systemRed, appearance);
    case Role::fieldDisabled: return pick(fillColor, appearance);
    case Role::count: break;
    }
    return {};
}

QColor Palette::color(Role role) const
{
    const auto index = static_cast<size_t>(role);
    if (index >= m_colors.size())
        return {};
    // The bounds check needs no lock because the array size is fixed.
    std::lock_guard lock(m_mutex);
    if (!m_colors[index]) {
        const Appearance appearance = m_appearanceSource ? m_appearanceSource() : Appearance::light;
        // Only the first colour made sets the appearance that isDark reports.
        if (!m_firstAppearance)
            m_firstAppearance = appearance;
        m_colors[index] = make(role, appearance);
    }
    return *m_colors[index];
}

bool Palette::isDark() const
{
    std::lock_guard lock(m_mutex);
    if (!m_firstAppearance)
        m_firstAppearance = m_appearanceSource ? m_appearanceSource() : Appearance::light;
    return *m_firstAppearance == Appearance::dark;
}

} // namespace egd
