#pragma once
#include <QString>

namespace egd::bench {

// Writes a settings folder as egd-app finds it under `configHome` (organisation "egd",
// application "egd-app"): `count` calculations in the history, onboarding and consent done.
bool writeHistory(const QString& configHome, int count);

} // namespace egd::bench
