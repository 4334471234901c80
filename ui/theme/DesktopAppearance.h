#pragma once
#include "Palette.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QObject>

#include <functional>
#include <optional>

namespace egd {

// The desktop's light or dark appearance: the freedesktop settings portal's
// "org.freedesktop.appearance" "color-scheme" over D-Bus (read once, then followed through its
// SettingChanged signal), or, where no portal answers or it states no preference, the platform
// palette's appearance (read at start and again whenever the platform's theme changes).
class DesktopAppearance : public QObject {
    Q_OBJECT

public:
    static constexpr const char* portalService = "org.freedesktop.portal.Desktop";
    static constexpr const char* portalPath = "/org/freedesktop/portal/desktop";
    static constexpr const char* settingsInterface = "org.freedesktop.portal.Settings";
    static constexpr const char* appearanceNamespace = "org.freedesktop.appearance";
    static constexpr const char* colorSchemeKey = "color-scheme";

    // `bus` is asked (asynchronously) for the portal's setting; `fallback` gives the appearance
    // when the portal says nothing.
    DesktopAppearance(const QDBusConnection& bus, std::function<Appearance()> fallback,
                      QObject* parent = nullptr);

    Appearance appearance() const;
    // Asks the fallback again; appearanceChanged() when that changes what appearance() says.
    void fallbackMayHaveChanged();
    // The portal's answer: none until it answered, or when it has no preference.
    std::optional<Appearance> portalAppearance() const { return m_portal; }
    // The portal's value of "color-scheme" (0 no preference, 1 dark, 2 light) as an appearance.
    static std::optional<Appearance> fromColorScheme(const QVariant& value);

signals:
    void appearanceChanged();

public slots:
    // The portal's SettingChanged signal (namespace, key, value), taken whole.
    void settingChanged(const QDBusMessage& message);

protected:
    // A change of the platform's theme (QEvent::ThemeChange, sent to the windows) may bring
    // another palette.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setPortalAppearance(std::optional<Appearance> appearance);

    std::function<Appearance()> m_fallback;
    // The fallback's answer, kept: asking it may mean setting the app's palette aside.
    Appearance m_fallbackAppearance = Appearance::light;
    std::optional<Appearance> m_portal;
};

} // namespace egd
