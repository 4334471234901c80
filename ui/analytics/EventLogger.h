#pragma once
#include "Analytics.h"

#include <QString>
#include <QVariantMap>

#include <functional>

namespace egd {

// Where a screen sends its analytics events; the app's analytics unless a test hands in its own.
using EventLogger = std::function<void(const QString& name, const QVariantMap& parameters)>;

inline EventLogger analyticsEventLogger() {
    return [](const QString& name, const QVariantMap& parameters) { logEvent(name, parameters); };
}

} // namespace egd
