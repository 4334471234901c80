import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.impl
import Egd.Ui 1.0

// A light button showing a tinted picture or a short text: dimmed while pressed, faintly under
// the pointer, no ripple or shadow. It never takes the focus from the field being edited.
T.AbstractButton {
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

    font.family: "Lato"
    font.weight: Font.Medium
    font.pixelSize: 14

    background: Rectangle {
        radius: Math.min(width, height) / 2
        color: button.fill
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "#000000"
            opacity: button.down ? 0.18 : button.hovered ? 0.08 : 0
        }
    }
    contentItem: Item {
        implicitWidth: label.visible ? label.implicitWidth + 16 : button.iconSize
        implicitHeight: button.iconSize
        IconImage {
            anchors.centerIn: parent
            visible: button.text.length === 0
            source: button.icon.source
            sourceSize.width: button.icon.width
            sourceSize.height: button.icon.height
            color: button.tint
        }
        Text {
            id: label
            anchors.centerIn: parent
            visible: button.text.length > 0
            text: button.text
            font: button.font
            color: button.tint
        }
    }
}
