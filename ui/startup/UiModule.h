#pragma once
#include <QString>
#include <QUrl>

class QQmlEngine;

namespace egd {

// Makes the app's QML modules known to `engine` (import Egd.Ui 1.0, and Egd.Charts and Egd.Math
// when those layers are built) and gives it the app's four image providers: "tinted" (monochrome
// icons in one colour), "themed" (SVG pictures in either appearance), "onboarding" (the onboarding
// pictures at the size asked for) and "picture" (the bitmap pictures per language).
void registerUiTypes(QQmlEngine& engine);

// A file of the Egd.Ui module, where qt_add_qml_module lays it out in the resources, compiled
// ahead of time: uiQmlUrl("Main.qml") is qrc:/qt/qml/Egd/Ui/Main.qml.
QUrl uiQmlUrl(const QString& fileName);

} // namespace egd
