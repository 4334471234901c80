#pragma once
#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <functional>
#include <mutex>
#include <optional>

class QJSEngine;
class QPalette;
class QQmlEngine;

namespace egd {

enum class Appearance { light, dark };

// The app's palette. Each colour is made the first time it is asked for, in the appearance of
// that moment, and then kept until refresh() is told that the appearance may have changed: then
// every colour is made anew and appearanceChanged() repaints whatever is bound to them.
class Palette : public QObject {
    Q_OBJECT
    // Not "Palette": that name is Qt Quick's own palette type, which would win the look-up.
    QML_NAMED_ELEMENT(AppPalette)
    QML_SINGLETON
    Q_PROPERTY(QColor accentDark READ accentDark NOTIFY appearanceChanged)
    Q_PROPERTY(QColor accentLight READ accentLight NOTIFY appearanceChanged)
    Q_PROPERTY(QColor tabOrange READ tabOrange NOTIFY appearanceChanged)
    Q_PROPERTY(QColor pink READ pink NOTIFY appearanceChanged)
    Q_PROPERTY(QColor purple READ purple NOTIFY appearanceChanged)
    Q_PROPERTY(QColor darkText READ darkText NOTIFY appearanceChanged)
    Q_PROPERTY(QColor lightText READ lightText NOTIFY appearanceChanged)
    Q_PROPERTY(QColor groupedBackground READ groupedBackground NOTIFY appearanceChanged)
    Q_PROPERTY(QColor secondaryGray READ secondaryGray NOTIFY appearanceChanged)
    Q_PROPERTY(QColor shadow READ shadow NOTIFY appearanceChanged)
    Q_PROPERTY(QColor label READ label NOTIFY appearanceChanged)
    Q_PROPERTY(QColor background READ background NOTIFY appearanceChanged)
    Q_PROPERTY(QColor fieldNormal READ fieldNormal NOTIFY appearanceChanged)
    Q_PROPERTY(QColor fieldMissing READ fieldMissing NOTIFY appearanceChanged)
    Q_PROPERTY(QColor fieldWrong READ fieldWrong NOTIFY appearanceChanged)
    Q_PROPERTY(QColor fieldBackground READ fieldBackground NOTIFY appearanceChanged)
    Q_PROPERTY(QColor fieldDisabled READ fieldDisabled NOTIFY appearanceChanged)
    Q_PROPERTY(QColor containerBackground READ containerBackground NOTIFY appearanceChanged)
    Q_PROPERTY(QColor segmentBackground READ segmentBackground NOTIFY appearanceChanged)
    Q_PROPERTY(QColor keyBackground READ keyBackground NOTIFY appearanceChanged)
    Q_PROPERTY(QColor keyBorder READ keyBorder NOTIFY appearanceChanged)
    Q_PROPERTY(QColor alertBackground READ alertBackground NOTIFY appearanceChanged)
    Q_PROPERTY(QColor pressedHighlight READ pressedHighlight NOTIFY appearanceChanged)
    Q_PROPERTY(QColor pressShade READ pressShade NOTIFY appearanceChanged)
    Q_PROPERTY(QColor accentLightPressed READ accentLightPressed NOTIFY appearanceChanged)
    Q_PROPERTY(QColor selectedRowBackground READ selectedRowBackground NOTIFY appearanceChanged)
    Q_PROPERTY(QColor destructive READ destructive NOTIFY appearanceChanged)
    Q_PROPERTY(QColor contrastText READ contrastText NOTIFY appearanceChanged)
    Q_PROPERTY(QColor placeholderDisabled READ placeholderDisabled NOTIFY appearanceChanged)
    Q_PROPERTY(QColor toastBackground READ toastBackground NOTIFY appearanceChanged)
    Q_PROPERTY(QColor loadingDim READ loadingDim NOTIFY appearanceChanged)
    Q_PROPERTY(QColor dialogDim READ dialogDim NOTIFY appearanceChanged)
    Q_PROPERTY(QColor transparent READ transparent NOTIFY appearanceChanged)
    Q_PROPERTY(QColor onBrandText READ onBrandText NOTIFY appearanceChanged)
    Q_PROPERTY(QColor onBrandTextDisabled READ onBrandTextDisabled NOTIFY appearanceChanged)
    Q_PROPERTY(QColor onAccentDarkText READ onAccentDarkText NOTIFY appearanceChanged)
    Q_PROPERTY(QColor chartSeries READ chartSeries NOTIFY appearanceChanged)
    Q_PROPERTY(QColor fieldFocus READ fieldFocus NOTIFY appearanceChanged)
    Q_PROPERTY(QColor secondaryText READ secondaryText NOTIFY appearanceChanged)
    Q_PROPERTY(QColor actionText READ actionText NOTIFY appearanceChanged)
    Q_PROPERTY(QColor destructiveText READ destructiveText NOTIFY appearanceChanged)
    Q_PROPERTY(bool dark READ isDark NOTIFY appearanceChanged)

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
        onBrandText,
        onBrandTextDisabled,
        onAccentDarkText,
        chartSeries,
        fieldFocus,
        secondaryText,
        actionText,
        destructiveText,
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
    // The appearance AppearanceSettings chooses (the user's choice, or the desktop's); light
    // without a GUI application.
    static Appearance systemAppearance();
    // EGD_APPEARANCE=dark or =light stands in for the desktop's appearance (for screenshots).
    static std::optional<Appearance> environmentAppearance();
    // The appearance the platform's widget palette shows (the fallback when the desktop says
    // nothing).
    static Appearance paletteAppearance(const QPalette& palette);

    QColor color(Role role) const;
    // The appearance of the first colour made (or the current one when none is made yet).
    bool isDark() const;
    // Asks the appearance source again; when it answers otherwise than the colours were made in,
    // they are all made anew and appearanceChanged() is emitted.
    void refresh();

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
    // Text and icons on the light accent and the tab orange (toolbar, tab bar, menu rows, headers),
    // and the title of a tab that cannot be chosen yet.
    QColor onBrandText() const { return color(Role::onBrandText); }
    QColor onBrandTextDisabled() const { return color(Role::onBrandTextDisabled); }
    // Large text on the dark accent (the menu's title bar).
    QColor onAccentDarkText() const { return color(Role::onAccentDarkText); }
    // The growth curve: the pink, readable on the chart's background in either appearance.
    QColor chartSeries() const { return color(Role::chartSeries); }
    // The border of the field being edited: apart from the orange and red of a marked field.
    QColor fieldFocus() const { return color(Role::fieldFocus); }
    // Small text of lesser weight on the background: placeholders, floated labels, step numbers.
    QColor secondaryText() const { return color(Role::secondaryText); }
    // The buttons of an alert that are not destructive.
    QColor actionText() const { return color(Role::actionText); }
    // A destructive alert action's title.
    QColor destructiveText() const { return color(Role::destructiveText); }

    // The colour of a role in a given appearance, uncached.
    static QColor make(Role role, Appearance appearance);

signals:
    void appearanceChanged();

private:
    std::function<Appearance()> m_appearanceSource;
    mutable std::mutex m_mutex;
    mutable std::array<std::optional<QColor>, static_cast<size_t>(Role::count)> m_colors;
    mutable std::optional<Appearance> m_firstAppearance;
};

} // namespace egd
