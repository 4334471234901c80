import QtQuick
import QtQuick.Controls
import Egd.Ui 1.0

// Dims the window and blocks input while something long runs.
Rectangle {
    objectName: "loadingOverlay"
    color: Qt.rgba(0, 0, 0, 0.7)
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
        Material.accent: Palette.dark ? Palette.lightText : Palette.groupedBackground
    }
}
