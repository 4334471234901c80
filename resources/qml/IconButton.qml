import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Egd.Ui 1.0

// A light round button showing a tinted picture: a dimmed disc while pressed, a faint one under
// the pointer, no ripple or shadow. It never takes the focus from the field being edited.
AbstractButton {
    id: button
    property color tint: TarnColor.darkText
    property color fill: "transparent"
    property int iconSize: 24

    implicitWidth: 44
    implicitHeight: 44
    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    icon.width: iconSize
    icon.height: iconSize

    background: Rectangle {
        radius: width / 2
        color: button.fill
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "#000000"
            opacity: button.down ? 0.18 : button.hovered ? 0.08 : 0
        }
    }
    contentItem: Item {
        IconImage {
            anchors.centerIn: parent
            source: button.icon.source
            sourceSize.width: button.icon.width
            sourceSize.height: button.icon.height
            color: button.tint
        }
    }
}
