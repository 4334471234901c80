import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Egd.Ui 1.0

// Dims the window and blocks input while something long runs.
Rectangle {
    objectName: "loadingOverlay"
    color: AppPalette.loadingDim
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
    }
    BusyIndicator {
        anchors.centerIn: parent
        width: 64
        height: 64
        running: parent.visible
        Material.accent: AppPalette.dark ? AppPalette.lightText : AppPalette.groupedBackground
    }
}
