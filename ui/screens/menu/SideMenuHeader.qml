import QtQuick
import QtQuick.Controls
import Egd.Ui 1.0

// A section header: 30 high on the tab orange; the first section has none.
Rectangle {
    id: header
    required property string section
    property string title
    height: section === "0" ? 0 : 30
    visible: height > 0
    color: AppPalette.tabOrange

    Label {
        textFormat: Text.PlainText
        x: 3
        width: header.width - 3
        height: header.height
        verticalAlignment: Text.AlignVCenter
        text: header.title
        color: AppPalette.onBrandText
        font.family: "Lato"
        font.weight: Font.Medium
        font.pixelSize: 16
        elide: Text.ElideRight
    }
}
