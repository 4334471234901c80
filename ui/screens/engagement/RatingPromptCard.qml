import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Egd.Ui 1.0

// The rating prompt: a card with the title, the stars and "Cancel" and "Send", faded in over
// the window. Escape cancels, Enter sends once a star is chosen (a card nobody touched sends
// nothing), Tab goes from the stars to the buttons.
ModalPopup {
    id: card
    objectName: "ratingPrompt"

    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 300, 320)
    padding: 0
    closePolicy: Popup.NoAutoClose
    Component.onCompleted: open()
    onClosed: card.destroy()
    Connections {
        target: RatingPrompt
        function onVisibleChanged() { if (!RatingPrompt.visible) card.close() }
    }

    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200 } }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 200 } }
    background: Rectangle {
        radius: 2
        color: AppPalette.alertBackground
    }

    contentItem: FocusScope {
        implicitHeight: column.implicitHeight
        focus: true
        Keys.onEscapePressed: RatingPrompt.cancel()
        Keys.onReturnPressed: RatingPrompt.send(stars.value)
        Keys.onEnterPressed: RatingPrompt.send(stars.value)

        ColumnLayout {
            id: column
            anchors { left: parent.left; right: parent.right }
            spacing: 18
            Label {
                Layout.fillWidth: true
                Layout.topMargin: 20
                textFormat: Text.PlainText
                text: RatingPrompt.title
                color: AppPalette.label
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 20
                font.weight: Font.Bold
            }
            StarRating {
                id: stars
                objectName: "ratingStars"
                Layout.alignment: Qt.AlignHCenter
                focus: true
                Accessible.name: RatingPrompt.title
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.bottomMargin: 16
                spacing: 12
                Repeater {
                    model: [
                        {name: "ratingCancel", title: RatingPrompt.cancelTitle, tag: 102},
                        {name: "ratingSend", title: RatingPrompt.sendTitle, tag: 103}
                    ]
                    delegate: AbstractButton {
                        id: button
                        required property var modelData
                        objectName: modelData.name
                        Layout.fillWidth: true
                        implicitHeight: 44
                        focusPolicy: Qt.StrongFocus
                        enabled: modelData.name !== "ratingSend" || stars.value > 0
                        opacity: enabled ? 1 : 0.45
                        text: modelData.title
                        Accessible.name: text
                        Keys.onReturnPressed: button.clicked()
                        Keys.onEnterPressed: button.clicked()
                        onClicked: modelData.name === "ratingSend" ? RatingPrompt.send(stars.value) : RatingPrompt.cancel()
                        background: Rectangle {
                            radius: 2
                            color: ViewStyle.tagBackground(button.modelData.tag, AppPalette.accentLight)
                            border.width: button.visualFocus ? 2 : 0
                            border.color: AppPalette.label
                            Rectangle {
                                anchors.fill: parent
                                radius: 2
                                color: AppPalette.pressShade
                                opacity: button.down ? 0.15 : 0
                            }
                        }
                        contentItem: Label {
                            textFormat: Text.PlainText
                            text: button.text
                            color: ViewStyle.buttonTint()
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            font.pixelSize: 17
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }
        }
    }
}
