#pragma once
#include <QColor>
#include <QObject>

#include <array>
#include <functional>
#include <mutex>
#include <optional>

namespace egd {

enum class Appearance { light, dark };

// The app's palette. Each colour is made the first time it is asked for, in the appearance of
// that moment, and then kept: a later switch of the system appearance does not repaint it.
class Palette : public QObject {
    Q_OBJECT
    Q_PROPERTY(QColor accentDark READ accentDark CONSTANT)
    Q_PROPERTY(QColor accentLight READ accentLight CONSTANT)
    Q_PROPERTY(QColor tabOrange READ tabOrange CONSTANT)
    Q_PROPERTY(QColor pink READ pink CONSTANT)
    Q_PROPERTY(QColor purple READ purple CONSTANT)
    Q_PROPERTY(QColor darkText READ darkText CONSTANT)
    Q_PROPERTY(QColor lightText READ lightText CONSTANT)
    Q_PROPERTY(QColor groupedBackground READ groupedBackground CONSTANT)
    Q_PROPERTY(QColor secondaryGray READ secondaryGray CONSTANT)
    Q_PROPERTY(QColor shadow READ shadow CONSTANT)
    Q_PROPERTY(QColor label READ label CONSTANT)
    Q_PROPERTY(QColor background READ background CONSTANT)
    Q_PROPERTY(QColor fieldNormal READ fieldNormal CONSTANT)
    Q_PROPERTY(QColor fieldMissing READ fieldMissing CONSTANT)
    Q_PROPERTY(QColor fieldWrong READ fieldWrong CONSTANT)
    Q_PROPERTY(QColor fieldBackground READ fieldBackground CONSTANT)
    Q_PROPERTY(QColor fieldDisabled READ fieldDisabled CONSTANT)
    Q_PROPERTY(bool dark READ isDark CONSTANT)

public:
    enum class Role {
        accentDark, accentLight, tabOrange, pink, purple,
        darkText, lightText, groupedBackground, secondaryGray, shadow, label, background,
        fieldNormal, fieldMissing, fieldWrong, fieldBackground, fieldDisabled,
        count
    };

    static constexpr double alpha = 1.0; // of the five brand colours
    static constexpr double darkFactor = 0.7; // brightness of the brand colours in dark appearance

    // appearanceSource is asked once per colour, when that colour is first made.
    explicit Palette(std::function<Appearance()> appearanceSource, QObject* parent = nullptr);

    // The process-wide palette, following the system appearance.
    static Palette& shared();
    // Dark when EGD_APPEARANCE=dark, light when EGD_APPEARANCE=light, else from the system palette.
    static Appearance systemAppearance();

    QColor color(Role role) const;
    // The appearance of the first colour made (or the current one when none is made yet).
    bool isDark() const;

    QColor accentDark() const { return color(Role::accentDark); }
    QColor accentLight() const { return color(Role::accentLight); }
    QColor tabOrange() const { return color(Role::tabOrange); }
    QColor pink() const { return color(Role::pink); }
    QColor purple() const { return color(Role::purple); }
    QColor darkText() const { return color(Role::darkText); }
    QColor lightText() const { return color(Role::lightText); }
    QColor groupedBackground() const { return color(Role::groupedBackground); }
    QColor secondaryGray() const { return color(Role::secondaryGray); }
    QColor shadow() const { return color(Role::shadow); }
    QColor label() const { return color(Role::label); }
    QColor background() const { return color(Role::background); }
    QColor fieldNormal() const { return color(Role::fieldNormal); }
    QColor fieldMissing() const { return color(Role::fieldMissing); }
    QColor fieldWrong() const { return color(Role::fieldWrong); }
    QColor fieldBackground() const { return color(Role::fieldBackground); }
    QColor fieldDisabled() const { return color(Role::fieldDisabled); }

    // The colour of a role in a given appearance, uncached.
    static QColor make(Role role, Appearance appearance);

private:
    std::function<Appearance()> m_appearanceSource;
    mutable std::mutex m_mutex;
    mutable std::array<std::optional<QColor>, static_cast<size_t>(Role::count)> m_colors;
    mutable std::optional<Appearance> m_firstAppearance;
};

} // namespace egd
