import QtQuick
import Egd.Ui 1.0

// One alert as a modal box over the window: title, message, then the buttons stacked in order.
// From the keyboard: the default button has the focus, so Enter or Space chooses it; Tab moves
// between the buttons; Escape chooses the cancel button, and does nothing without one. The
// privacy notice of the first start is one, so it is made of Qt Quick items alone.
ModalLayer {
    id: alertBox
    objectName: "alertDialog"
    property AlertController alert
    property string titleText
    property string messageText
    property var actionList: []

    Accessible.name: titleText
    box.width: Math.min(width - 64, 300)
    box.height: column.implicitHeight
    onClosed: {
        if (alertBox.alert && !alertBox.alert.answered)
            alertBox.alert.dismiss()
    }

    Connections {
        target: alertBox.alert
        function onDismissed() { alertBox.close() }
    }

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: AppPalette.alertBackground
    }

    Column {
        id: column
        width: parent.width
        focus: true
        Keys.onEscapePressed: (event) => {
            if (alertBox.alert && alertBox.alert.cancelIndex >= 0)
                alertBox.alert.choose(alertBox.alert.cancelIndex)
            event.accepted = true
        }
        Keys.onReturnPressed: if (alertBox.alert) alertBox.alert.choose(alertBox.alert.defaultIndex)
        Keys.onEnterPressed: if (alertBox.alert) alertBox.alert.choose(alertBox.alert.defaultIndex)

        Item {
            width: parent.width
            height: 18
        }
        Text {
            textFormat: Text.PlainText
            x: 16
            width: parent.width - 32
            visible: text.length > 0
            text: alertBox.titleText
            color: AppPalette.label
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.family: "Lato"
            font.weight: Font.Bold
            font.pixelSize: 17
        }
        Item {
            width: parent.width
            height: 4
            visible: alertBox.titleText.length > 0 && alertBox.messageText.length > 0
        }
        Text {
            textFormat: Text.PlainText
            x: 16
            width: parent.width - 32
            visible: text.length > 0
            text: alertBox.messageText
            color: AppPalette.label
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.family: "Lato"
            font.pixelSize: 14
        }
        Item {
            width: parent.width
            height: 16
        }
        Repeater {
            id: buttons
            model: alertBox.actionList
            delegate: PlainButton {
                id: button
                required property int index
                required property var modelData
                objectName: "alertAction" + index
                text: modelData.title
                width: column.width
                height: 46
                focus: alertBox.alert !== null && index === alertBox.alert.defaultIndex
                // Tab and Shift+Tab go round the buttons.
                KeyNavigation.tab: buttons.itemAt((index + 1) % buttons.count)
                KeyNavigation.backtab: buttons.itemAt((index + buttons.count - 1) % buttons.count)
                onClicked: if (alertBox.alert) alertBox.alert.choose(index)
                focusRing: false

                Rectangle {
                    anchors.fill: parent
                    z: -1
                    color: button.down ? AppPalette.pressedHighlight : AppPalette.transparent
                    radius: button.index === alertBox.actionList.length - 1 ? 14 : 0
                    Rectangle {
                        width: parent.width
                        height: 1
                        color: AppPalette.secondaryGray
                        opacity: 0.35
                    }
                    // The button that Enter and Space choose, also when it is the only one.
                    Rectangle {
                        objectName: "alertFocusRing"
                        anchors.fill: parent
                        anchors.margins: 3
                        radius: 8
                        color: AppPalette.transparent
                        border.width: 2
                        border.color: AppPalette.dark ? AppPalette.accentLight : AppPalette.accentDark
                        visible: button.activeFocus
                    }
                }
                Text {
                    textFormat: Text.PlainText
                    anchors.fill: parent
                    text: button.modelData.title
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: button.modelData.style === "destructive" ? AppPalette.destructiveText
                           : AppPalette.actionText
                    font.family: "Lato"
                    font.pixelSize: 17
                    font.weight: button.modelData.style === "cancel" ? Font.Bold : Font.Normal
                }
            }
        }
    }
}
