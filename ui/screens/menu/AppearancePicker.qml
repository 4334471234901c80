import QtQuick
import Egd.Ui 1.0

// The appearance choice at the foot of the side menu: the desktop's, light or dark.
Rectangle {
    id: picker
    objectName: "appearancePicker"
    implicitHeight: column.implicitHeight + 20
    color: AppPalette.accentLight

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10; leftMargin: 16 }
        spacing: 6
        Text {
            textFormat: Text.PlainText
            text: AppearanceSettings.title
            color: AppPalette.onBrandText
            font.family: "Lato"
            font.weight: Font.Medium
            font.pixelSize: 15
        }
        Rectangle {
            width: parent.width
            height: 34
            radius: 8
            color: AppPalette.segmentBackground
            Row {
                anchors.fill: parent
                anchors.margins: 2
                Repeater {
                    model: AppearanceSettings.choiceTitles
                    delegate: PlainButton {
                        id: choice
                        required property int index
                        required property string modelData
                        objectName: "appearanceChoice" + index
                        width: parent.width / 3
                        height: parent.height
                        text: modelData
                        checked: AppearanceSettings.choice === index
                        onClicked: AppearanceSettings.choice = index
                        Rectangle {
                            anchors.fill: parent
                            radius: 7
                            color: choice.checked ? AppPalette.accentLight : AppPalette.transparent
                        }
                        Text {
                            textFormat: Text.PlainText
                            anchors.fill: parent
                            text: choice.text
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            font.family: "Lato"
                            font.pixelSize: 14
                            font.weight: choice.checked ? Font.Bold : Font.Medium
                            color: choice.checked ? AppPalette.onBrandText : AppPalette.label
                        }
                    }
                }
            }
        }
    }
}
