import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Egd.Ui 1.0

// The language setting: "System" or one of the app's languages by its own name. The choice is
// stored at once and shown from the next start, which the note under the list says.
ModalPopup {
    id: dialog
    objectName: "languageDialog"
    property AppLanguage language: AppLanguage {}

    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 300, 340)
    height: Math.min(implicitHeight, parent ? parent.height - 48 : 600)
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    background: Rectangle {
        radius: 14
        color: AppPalette.alertBackground
    }

    contentItem: ColumnLayout {
        spacing: 0
        Label {
            textFormat: Text.PlainText
            objectName: "languageDialogTitle"
            Layout.fillWidth: true
            Layout.topMargin: 18
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            text: dialog.language.title
            color: AppPalette.label
            font.family: "Lato"
            font.weight: Font.Bold
            font.pixelSize: 17
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Label {
            textFormat: Text.PlainText
            objectName: "languageDialogNote"
            Layout.fillWidth: true
            Layout.topMargin: 4
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 8
            text: dialog.language.note
            color: AppPalette.label
            font.family: "Lato"
            font.pixelSize: 13
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        ListView {
            id: choices
            objectName: "languageList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: contentHeight
            Layout.bottomMargin: 10
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: dialog.language.choiceTitles
            delegate: RadioDelegate {
                required property int index
                required property string modelData
                objectName: "languageChoice" + index
                width: choices.width
                height: 44
                text: modelData
                font.family: "Lato"
                font.pixelSize: 16
                checked: index === dialog.language.chosenIndex
                onClicked: dialog.language.choose(index)
            }
            ScrollBar.vertical: ScrollBar {}
        }
    }
}
