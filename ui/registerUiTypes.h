#pragma once

class QQmlEngine;

namespace egd {

// Makes the controllers and shared helpers known to QML (import Egd.Ui 1.0).
// Each screen adds its types here, one line each.
void registerUiTypes(QQmlEngine& engine);

} // namespace egd
