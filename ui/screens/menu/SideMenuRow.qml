import QtQuick
import QtQuick.Controls
import Egd.Ui 1.0

// One menu row: its title on the light accent colour, shrunk to fit the width.
ItemDelegate {
    id: row
    required property int index
    required property string title
    objectName: "menuRow" + index
    Accessible.name: title
    height: 48
    leftPadding: 16
    rightPadding: 12

    background: Rectangle {
        color: row.pressed ? AppPalette.accentLightPressed : AppPalette.accentLight
    }
    contentItem: Label {
        textFormat: Text.PlainText
        text: row.title
        color: AppPalette.onBrandText
        font.family: "Lato"
        font.weight: Font.Medium
        font.pixelSize: 17
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
