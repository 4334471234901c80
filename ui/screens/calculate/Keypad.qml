import QtQuick
import Egd.Ui 1.0

// The on-screen keypad. Keys come from the controller's key table (row, column, column span),
// laid out on an even grid; none of them takes the focus, so the field being edited keeps its
// caret.
Item {
    id: keypad
    required property var keys
    property bool busy: false
    signal keyPressed(string title)
    signal deletePressed()
    signal calculatePressed()

    readonly property int columns: 5
    readonly property int rows: {
        let last = 0
        for (let i = 0; i < keys.length; ++i)
            last = Math.max(last, keys[i].row)
        return last + 1
    }
    readonly property real spacing: 8
    readonly property real cellWidth: (width - (columns - 1) * spacing) / columns
    readonly property real cellHeight: (height - (rows - 1) * spacing) / rows

    // After 300 ms held, every 100 ms, as the controls' auto-repeating buttons do.
    Timer {
        id: deleteRepeat
        interval: 300
        repeat: true
        onRunningChanged: if (!running) interval = 300
        onTriggered: {
            interval = 100
            keypad.deletePressed()
        }
    }

    Repeater {
        model: keypad.keys
        delegate: PlainButton {
            id: key
            required property var modelData
            readonly property int kind: modelData.kind
            // The names the action keys are known by to tests.
            readonly property string actionName: kind === KeypadKey.Delete ? "delete"
                                               : kind === KeypadKey.Calculate ? "calculate" : ""
            objectName: kind === KeypadKey.Insert ? "key_" + modelData.title : actionName + "Button"
            // The sign key toggles the sign: named for that, not for the character it types.
            readonly property bool signKey: kind === KeypadKey.Insert && modelData.title === "-"
            //: Name and tip of the keypad key that turns the number in the field negative or positive
            readonly property string signName: qsTrId("changeSignKeyName")
            Accessible.name: signKey ? signName
                           : kind === KeypadKey.Insert ? modelData.title
                           //: Name and tip of the keypad key that calculates
                           : kind === KeypadKey.Delete ? qsTrId("Delete") : qsTrId("calculateButtonName")
            toolTip: kind === KeypadKey.Delete ? qsTrId("Delete") + " (Backspace)"
                   : kind === KeypadKey.Calculate ? qsTrId("calculateButtonName") + " (Enter)"
                   : signKey ? signName : ""
            x: modelData.column * (keypad.cellWidth + keypad.spacing)
            y: modelData.row * (keypad.cellHeight + keypad.spacing)
            width: modelData.columnSpan * keypad.cellWidth + (modelData.columnSpan - 1) * keypad.spacing
            height: keypad.cellHeight
            enabled: !keypad.busy
            // Held down, the delete key deletes again and again.
            onDownChanged: {
                if (kind !== KeypadKey.Delete)
                    return
                if (down)
                    deleteRepeat.start()
                else
                    deleteRepeat.stop()
            }

            onClicked: {
                if (kind === KeypadKey.Delete)
                    keypad.deletePressed()
                else if (kind === KeypadKey.Calculate)
                    keypad.calculatePressed()
                else
                    keypad.keyPressed(modelData.title)
            }

            Rectangle {
                anchors.fill: parent
                radius: 10
                color: key.kind === KeypadKey.Calculate ? AppPalette.accentLight
                     : key.kind === KeypadKey.Delete ? AppPalette.tabOrange
                     : AppPalette.keyBackground
                opacity: key.down ? 0.6 : 1.0
                border.width: AppPalette.dark ? 0 : 1
                border.color: AppPalette.keyBorder
            }
            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                visible: key.kind === KeypadKey.Insert
                // The sign key toggles the sign; its face says so.
                text: key.modelData.title === "-" ? "\u00B1" : key.modelData.title
                font.family: "Lato"
                font.pixelSize: 24
                font.weight: Font.Medium
                color: AppPalette.dark ? AppPalette.lightText : AppPalette.darkText
            }
            Image {
                anchors.centerIn: parent
                visible: key.kind !== KeypadKey.Insert
                // Drawn by the app's own picture provider, as the toolbar's icons are: the first
                // screen needs no image format plugin.
                source: key.kind === KeypadKey.Insert ? ""
                      : "image://tinted/" + (key.kind === KeypadKey.Delete ? "key_delete/" : "key_calculate/")
                        + String(AppPalette.darkText).replace("#", "")
                sourceSize.width: 28
                sourceSize.height: 28
            }
        }
    }
}
