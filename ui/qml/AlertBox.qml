import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Egd.Ui 1.0

// One alert as a modal box over the window: title, message, then the buttons stacked in order.
// From the keyboard: the default button has the focus, so Enter or Space chooses it; Tab moves
// between the buttons; Escape chooses the cancel button, and does nothing without one.
Popup {
    id: box
    objectName: "alertDialog"
    property AlertController alert
    property string titleText
    property string messageText
    property var actionList: []
    // Where the keyboard was before the alert: it goes back there when the alert closes.
    property Item previousFocus: null

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 64 : 280, 300)
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    Material.theme: AppPalette.dark ? Material.Dark : Material.Light
    // The colours chosen at start-up are set for the whole process: follow a later change.
    Material.foreground: AppPalette.label
    Material.background: AppPalette.background
    onClosed: {
        if (box.alert && !box.alert.answered)
            box.alert.dismiss()
        if (box.previousFocus)
            box.previousFocus.forceActiveFocus()
        box.destroy()
    }

    Connections {
        target: box.alert
        function onDismissed() { box.close() }
    }

    Overlay.modal: Rectangle { color: AppPalette.dialogDim }
    background: Rectangle {
        radius: 14
        color: AppPalette.alertBackground
    }

    contentItem: ColumnLayout {
        spacing: 0
        focus: true
        Keys.onEscapePressed: (event) => {
            if (box.alert && box.alert.cancelIndex >= 0)
                box.alert.choose(box.alert.cancelIndex)
            event.accepted = true
        }
        Keys.onReturnPressed: if (box.alert) box.alert.choose(box.alert.defaultIndex)
        Keys.onEnterPressed: if (box.alert) box.alert.choose(box.alert.defaultIndex)
        Label {
            Layout.fillWidth: true
            Layout.topMargin: 18
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: text.length > 0
            text: box.titleText
            color: AppPalette.label
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.family: "Lato"
            font.weight: Font.Bold
            font.pixelSize: 17
        }
        Label {
            Layout.fillWidth: true
            Layout.topMargin: 4
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: text.length > 0
            text: box.messageText
            color: AppPalette.label
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.family: "Lato"
            font.pixelSize: 14
        }
        Item { Layout.preferredHeight: 16 }
        Repeater {
            model: box.actionList
            delegate: AbstractButton {
                id: button
                required property int index
                required property var modelData
                objectName: "alertAction" + index
                Accessible.name: modelData.title
                Layout.fillWidth: true
                implicitHeight: 46
                focusPolicy: Qt.StrongFocus
                focus: box.alert !== null && index === box.alert.defaultIndex
                Keys.onReturnPressed: button.clicked()
                Keys.onEnterPressed: button.clicked()
                onClicked: if (box.alert) box.alert.choose(index)
                background: Rectangle {
                    color: button.pressed ? AppPalette.pressedHighlight : AppPalette.transparent
                    radius: button.index === box.actionList.length - 1 ? 14 : 0
                    Rectangle {
                        width: parent.width
                        height: 1
                        color: AppPalette.secondaryGray
                        opacity: 0.35
                    }
                    // The button that Enter and Space choose.
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 3
                        radius: 8
                        color: AppPalette.transparent
                        border.width: 2
                        border.color: AppPalette.dark ? AppPalette.accentLight : AppPalette.accentDark
                        visible: button.activeFocus && box.actionList.length > 1
                    }
                }
                contentItem: Label {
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
