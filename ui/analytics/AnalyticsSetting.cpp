/*
 * Exposes the analytics switch to QML, reading and writing the state held by the Analytics object
 * given at construction.
 */
#include "AnalyticsSetting.h"

#include "Analytics.h"
#include "UiText.h"

namespace egd {

// The default constructor delegates to the app-wide analytics.
AnalyticsSetting::AnalyticsSetting(QObject* parent) : AnalyticsSetting(Analytics::shared(), parent) {}

AnalyticsSetting::AnalyticsSetting(Analytics& analytics, QObject* parent)
    : QObject(parent), m_analytics(analytics) {}

bool AnalyticsSetting::isEnabled() const {
    return m_analytics.isEnabled();
}

void AnalyticsSetting::setEnabled(bool enabled) {
    // Setting the current value does nothing, so enabledChanged fires only on a real change.
    if (enabled == isEnabled())
        return;
    m_analytics.setEnabled(enabled);
    emit enabledChanged();
}

QString AnalyticsSetting::title() const {
    const QString state =
        isEnabled() ? localizedText(QStringLiteral("analyticsOn"), QStringLiteral("Analytics switch: on"))
                    : localizedText(QStringLiteral("analyticsOff"), QStringLiteral("Analytics switch: off"));
    // Rebuilt on each read from the localized name, a spaced middle dot and the localized state.
    return localizedText(QStringLiteral("analyticsSetting"), QStringLiteral("Left Menu: usage analytics")) +
           QStringLiteral("  ·  ") + state;
}

} // namespace egd
