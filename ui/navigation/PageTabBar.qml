import QtQuick
import Egd.Ui 1.0

// Tabs on the orange bar with a pink selection line along the bottom edge.
Rectangle {
    id: root
    required property PageContainer tabs
    implicitHeight: 44
    color: AppPalette.tabOrange

    Row {
        anchors.fill: parent
        Repeater {
            model: 2
            delegate: PlainButton {
                id: tab
                required property int index
                objectName: "tab" + index
                width: root.width / 2
                height: root.height
                text: root.tabs ? root.tabs.tabTitles[index] : ""
                checked: root.tabs !== null && root.tabs.selectedIndex === index
                enabled: root.tabs && root.tabs.tabEnabled[index] === true
                onClicked: root.tabs.select(index)
                Text {
                    textFormat: Text.PlainText
                    anchors.fill: parent
                    leftPadding: 4
                    rightPadding: 4
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                    elide: Text.ElideRight
                    text: tab.text
                    color: tab.enabled ? AppPalette.onBrandText : AppPalette.onBrandTextDisabled
                    font.family: "Lato"
                    font.weight: Font.Medium
                    font.pixelSize: 14
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
    Rectangle {
        objectName: "selectionLine"
        height: 3
        width: root.width / 2
        y: root.height - height
        x: root.tabs ? root.tabs.selectedIndex * width : 0
        color: AppPalette.pink
        Behavior on x { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
    }
}
