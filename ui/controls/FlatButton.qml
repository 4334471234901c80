import QtQuick
import Egd.Ui 1.0

// A light button showing a tinted picture or a short text: dimmed while pressed, faintly under
// the pointer, no ripple or shadow. It never takes the focus from the field being edited.
PlainButton {
    id: button
    // A picture of images/ by name ("menu"), drawn in the tint colour.
    property string iconName
    property color tint: AppPalette.onBrandText
    property color fill: AppPalette.transparent
    property int iconSize: 24

    implicitWidth: label.visible ? label.implicitWidth + 16 : 44
    implicitHeight: 44

    Rectangle {
        anchors.fill: parent
        radius: Math.min(width, height) / 2
        color: button.fill
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: AppPalette.pressShade
            // A button that is switched on (the history's edit mode) keeps a shade.
            opacity: button.down ? 0.18 : button.checked ? 0.22 : button.hovered ? 0.08 : 0
        }
    }
    Image {
        anchors.centerIn: parent
        visible: button.text.length === 0 && button.iconName.length > 0
        // Drawn by the app's "tinted" image provider: images/<name>.svg in one colour.
        source: visible ? "image://tinted/" + button.iconName + "/" + String(button.tint).replace("#", "") : ""
        sourceSize.width: button.iconSize
        sourceSize.height: button.iconSize
    }
    Text {
        textFormat: Text.PlainText
        id: label
        anchors.centerIn: parent
        visible: button.text.length > 0
        text: button.text
        font.family: "Lato"
        font.weight: Font.Medium
        font.pixelSize: 14
        color: button.tint
    }
}
