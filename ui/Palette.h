#pragma once
#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <functional>
#include <mutex>
#include <optional>

class QJSEngine;
class QQmlEngine;

namespace egd {

enum class Appearance { light, dark };

// The app's palette. Each colour is made the first time it is asked for, in the appearance of
// that moment, and then kept: a later switch of the system appearance does not repaint it.
class Palette : public QObject {
    Q_OBJECT
    // Not "Palette": that name is Qt Quick's own palette type, which would win the look-up.
    QML_NAMED_ELEMENT(AppPalette)
    QML_SINGLETON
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
    Q_PROPERTY(QColor containerBackground READ containerBackground CONSTANT)
    Q_PROPERTY(QColor segmentBackground READ segmentBackground CONSTANT)
    Q_PROPERTY(QColor keyBackground READ keyBackground CONSTANT)
    Q_PROPERTY(QColor keyBorder READ keyBorder CONSTANT)
    Q_PROPERTY(QColor alertBackground READ alertBackground CONSTANT)
    Q_PROPERTY(QColor pressedHighlight READ pressedHighlight CONSTANT)
    Q_PROPERTY(QColor pressShade READ pressShade CONSTANT)
    Q_PROPERTY(QColor accentLightPressed READ accentLightPressed CONSTANT)
    Q_PROPERTY(QColor selectedRowBackground READ selectedRowBackground CONSTANT)
    Q_PROPERTY(QColor destructive READ destructive CONSTANT)
    Q_PROPERTY(QColor contrastText READ contrastText CONSTANT)
    Q_PROPERTY(QColor placeholderDisabled READ placeholderDisabled CONSTANT)
    Q_PROPERTY(QColor toastBackground READ toastBackground CONSTANT)
    Q_PROPERTY(QColor loadingDim READ loadingDim CONSTANT)
    Q_PROPERTY(QColor dialogDim READ dialogDim CONSTANT)
    Q_PROPERTY(QColor transparent READ transparent CONSTANT)
    Q_PROPERTY(bool dark READ isDark CONSTANT)

public:
    enum class Role {
        accentDark,
        accentLight,
        tabOrange,
        pink,
        purple,
        darkText,
        lightText,
        groupedBackground,
        secondaryGray,
        shadow,
        label,
        background,
        fieldNormal,
        fieldMissing,
        fieldWrong,
        fieldBackground,
        fieldDisabled,
        containerBackground,
        segmentBackground,
        keyBackground,
        keyBorder,
        alertBackground,
        pressedHighlight,
        pressShade,
        accentLightPressed,
        selectedRowBackground,
        destructive,
        contrastText,
        placeholderDisabled,
        toastBackground,
        loadingDim,
        dialogDim,
        transparent,
        count
    };

    static constexpr double alpha = 1.0;      // of the five brand colours
    static constexpr double darkFactor = 0.7; // brightness of the brand colours in dark appearance

    // appearanceSource is asked once per colour, when that colour is first made.
    explicit Palette(std::function<Appearance()> appearanceSource, QObject* parent = nullptr);

    // The process-wide palette, following the system appearance.
    static Palette& shared();
    // QML's instance is the shared one, which no engine owns.
    static Palette* create(QQmlEngine*, QJSEngine*);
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
    // Behind and between the pages of the tab container.
    QColor containerBackground() const { return color(Role::containerBackground); }
    // The track of the growth-mode switch.
    QColor segmentBackground() const { return color(Role::segmentBackground); }
    QColor keyBackground() const { return color(Role::keyBackground); }
    QColor keyBorder() const { return color(Role::keyBorder); }
    QColor alertBackground() const { return color(Role::alertBackground); }
    // Over an alert button while pressed.
    QColor pressedHighlight() const { return color(Role::pressedHighlight); }
    // Over a flat button, at the opacity of its state (pressed, hovered).
    QColor pressShade() const { return color(Role::pressShade); }
    // A menu row while pressed.
    QColor accentLightPressed() const { return color(Role::accentLightPressed); }
    // A history row pressed, current or dragged: the background tinted with the light accent.
    QColor selectedRowBackground() const { return color(Role::selectedRowBackground); }
    // Delete buttons and destructive alert actions, and what is drawn on them.
    QColor destructive() const { return color(Role::destructive); }
    QColor contrastText() const { return color(Role::contrastText); }
    // The placeholder of a disabled field.
    QColor placeholderDisabled() const { return color(Role::placeholderDisabled); }
    QColor toastBackground() const { return color(Role::toastBackground); }
    // Over the window while something long runs, and behind a modal dialog.
    QColor loadingDim() const { return color(Role::loadingDim); }
    QColor dialogDim() const { return color(Role::dialogDim); }
    QColor transparent() const { return color(Role::transparent); }

    // The colour of a role in a given appearance, uncached.
    static QColor make(Role role, Appearance appearance);

private:
    std::function<Appearance()> m_appearanceSource;
    mutable std::mutex m_mutex;
    mutable std::array<std::optional<QColor>, static_cast<size_t>(Role::count)> m_colors;
    mutable std::optional<Appearance> m_firstAppearance;
};

} // namespace egd
