/*
 * Turns the stored appearance choice into an appearance and keeps the widgets and the shared
 * palette in step with it. The constructor reads the store once; setChoice() writes it and emits
 * choiceChanged, then appearanceChanged only when the resulting appearance differs, and
 * DesktopAppearance's changes pass through only under the System choice. shared() wires up the
 * process-wide instance: a DesktopAppearance whose fallback reads the platform palette, and a
 * queued handler that rebuilds the widget palette and refreshes Palette::shared() after each
 * change.
 */
#include "AppearanceSettings.h"

#include "DesktopAppearance.h"
#include "KeyValueStore.h"
#include "UiText.h"

#include <QApplication>
#include <QDebug>

#include <memory>
#include <utility>

namespace egd {

namespace {

// Indexed by Choice (System 0, Light 1, Dark 2); the constructor and setChoice() index into it, so
// the order must match the enum.
constexpr const char* choiceNames[] = {"system", "light", "dark"};

// The platform's palette now: the app's own palette is set aside for the look-up.
QPalette currentPlatformPalette() {
    // Without a GUI application there is no palette to read, and a default QPalette comes back.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return {};
    const QPalette own = QGuiApplication::palette();
    // With the app's palette reset, palette() reports the platform's; the app's own is put back
    // straight after.
    QGuiApplication::setPalette(QPalette());
    const QPalette platform = QGuiApplication::palette();
    QGuiApplication::setPalette(own);
    return platform;
}

} // namespace

AppearanceSettings::AppearanceSettings(KeyValueStore& store, DesktopAppearance& desktop, QObject* parent)
    : QObject(parent), m_store(store), m_desktop(desktop) {
    const QString stored = m_store.stringValue(QString::fromLatin1(storeKey));
    // No match leaves m_choice at System. Example: stored "blue" matches nothing, m_choice stays
    // 0, and since "blue" differs from "system" the warning is written.
    for (int i = 0; i < 3; ++i) {
        if (stored == QLatin1String(choiceNames[i]))
            m_choice = i;
    }
    if (!stored.isEmpty() && stored != QLatin1String(choiceNames[m_choice]))
        qWarning().noquote() << "appearance: unknown stored value" << stored << "- following the desktop";
    // Desktop changes reach the app only while following the desktop; under Light or Dark they
    // cannot change appearance().
    connect(&m_desktop, &DesktopAppearance::appearanceChanged, this, [this] {
        if (m_choice == System)
            emit appearanceChanged();
    });
}

AppearanceSettings& AppearanceSettings::shared() {
    // Created on the first call and kept for the process.
    static AppearanceSettings* settings = [] {
        // The platform's palette as it was before the app set its own; read again when the
        // platform's theme changes.
        auto platform = std::make_shared<QPalette>(QGuiApplication::palette());
        const std::optional<Appearance> forced = Palette::environmentAppearance();
        // The session bus is used only when no appearance is forced through the environment.
        const QDBusConnection bus = forced ? QDBusConnection(QString()) : QDBusConnection::sessionBus();
        // Under a forced appearance the portal and palette are never consulted. The first call
        // (made by DesktopAppearance's constructor) uses the palette captured above; each later
        // call comes after a theme change or the portal dropping its preference, so it reads the
        // platform palette anew and stores it for the widget palette too.
        auto* desktop = new DesktopAppearance(bus, [platform, forced, first = true]() mutable {
            if (forced)
                return *forced;
            if (!std::exchange(first, false))
                *platform = currentPlatformPalette();
            return Palette::paletteAppearance(*platform);
        });
        // The desktop is built first because the settings hold a reference to it, then parented to
        // the settings so both share one lifetime.
        auto* shared = new AppearanceSettings(KeyValueStore::shared(), *desktop);
        desktop->setParent(shared);
        // Queued: the palette may be making its first colour right now.
        const auto apply = [shared, platform] {
            // The widget palette is set only when a widget application exists; the shared palette
            // is refreshed in every case.
            if (qobject_cast<QApplication*>(QCoreApplication::instance()))
                QApplication::setPalette(widgetPalette(shared->appearance(), *platform));
            Palette::shared().refresh();
        };
        QObject::connect(shared, &AppearanceSettings::appearanceChanged, shared, apply, Qt::QueuedConnection);
        // No change signal fires for the starting appearance, so a dark start applies the dark
        // widget palette once here; a light start needs nothing, as light keeps the platform's
        // palette.
        if (shared->appearance() == Appearance::dark)
            QMetaObject::invokeMethod(shared, apply, Qt::QueuedConnection);
        return shared;
    }();
    return *settings;
}

void AppearanceSettings::setChoice(int choice) {
    // Values outside System..Dark and the current choice are refused: no store write and no
    // signal.
    if (choice < System || choice > Dark || choice == m_choice)
        return;
    // The appearance before the change is kept so follow() can tell whether it moved.
    const Appearance before = appearance();
    m_choice = choice;
    m_store.setValue(QString::fromLatin1(storeKey), QString::fromLatin1(choiceNames[choice]));
    emit choiceChanged();
    // Example: desktop dark, choice System changed to Dark: choiceChanged is emitted, but the
    // appearance stays dark, so appearanceChanged is not.
    follow(before);
}

void AppearanceSettings::follow(Appearance before) {
    if (appearance() != before)
        emit appearanceChanged();
}

Appearance AppearanceSettings::appearance() const {
    switch (m_choice) {
    case Light:
        return Appearance::light;
    case Dark:
        return Appearance::dark;
    default:
        // System defers to the desktop's appearance.
        return m_desktop.appearance();
    }
}

QStringList AppearanceSettings::choiceTitles() const {
    //: Appearance choice in the side menu: follow the desktop's light or dark appearance
    const QString system = qtTrId("appearanceSystem");
    //: Appearance choice in the side menu: always light
    const QString light = qtTrId("appearanceLight");
    //: Appearance choice in the side menu: always dark
    const QString dark = qtTrId("appearanceDark");
    // Same order as choiceNames and Choice, so a title's index is the choice it sets.
    return {system, light, dark};
}

QString AppearanceSettings::title() const {
    //: Side menu: heading of the light/dark appearance choice
    return qtTrId("appearanceTitle");
}

QPalette AppearanceSettings::widgetPalette(Appearance appearance, const QPalette& platformPalette) {
    // Any appearance but dark hands back the platform palette untouched.
    if (appearance != Appearance::dark)
        return platformPalette;
    const auto color = [](Palette::Role role) { return Palette::make(role, Appearance::dark); };
    QPalette palette;
    const QColor surface = color(Palette::Role::groupedBackground);
    const QColor text = color(Palette::Role::label);
    palette.setColor(QPalette::Window, surface);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, color(Palette::Role::background));
    palette.setColor(QPalette::AlternateBase, surface);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, surface);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::ToolTipBase, surface);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, color(Palette::Role::secondaryText));
    palette.setColor(QPalette::Highlight, color(Palette::Role::accentDark));
    palette.setColor(QPalette::HighlightedText, color(Palette::Role::lightText));
    palette.setColor(QPalette::Link, color(Palette::Role::actionText));
    palette.setColor(QPalette::BrightText, color(Palette::Role::fieldWrong));
    const QColor muted = color(Palette::Role::secondaryGray);
    // Disabled text in windows, fields and buttons turns to the muted gray so it stands apart from
    // enabled text.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, muted);
    // The bevel roles are derived from the surface: lighter(150) is 50% brighter, darker(150)
    // divides brightness by 1.5.
    palette.setColor(QPalette::Light, surface.lighter(150));
    palette.setColor(QPalette::Midlight, surface.lighter(125));
    palette.setColor(QPalette::Mid, surface.darker(120));
    palette.setColor(QPalette::Dark, surface.darker(150));
    palette.setColor(QPalette::Shadow, Qt::black);
    return palette;
}

} // namespace egd
