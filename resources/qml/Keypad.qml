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
            readonly property string kind: modelData.kind
            objectName: kind === "insert" ? "key_" + modelData.title : kind + "Button"
            Accessible.name: kind === "insert" ? modelData.title : kind
            x: modelData.column * (keypad.cellWidth + keypad.spacing)
            y: modelData.row * (keypad.cellHeight + keypad.spacing)
            width: modelData.columnSpan * keypad.cellWidth + (modelData.columnSpan - 1) * keypad.spacing
            height: keypad.cellHeight
            enabled: !keypad.busy
            // Held down, the delete key deletes again and again.
            onDownChanged: {
                if (kind !== "delete")
                    return
                if (down)
                    deleteRepeat.start()
                else
                    deleteRepeat.stop()
            }

            onClicked: {
                if (kind === "delete")
                    keypad.deletePressed()
                else if (kind === "calculate")
                    keypad.calculatePressed()
                else
                    keypad.keyPressed(modelData.title)
            }

            Rectangle {
                anchors.fill: parent
                radius: 10
                color: key.kind === "calculate" ? Palette.accentLight
                     : key.kind === "delete" ? Palette.tabOrange
                     : (Palette.dark ? "#2c2c2e" : "#f4f1ec")
                opacity: key.down ? 0.6 : 1.0
                border.width: Palette.dark ? 0 : 1
                border.color: Qt.rgba(0, 0, 0, 0.08)
            }
            Text {
                anchors.centerIn: parent
                visible: key.kind === "insert"
                // The sign key toggles the sign; its face says so.
                text: key.modelData.title === "-" ? "\u00B1" : key.modelData.title
                font.family: "Lato"
                font.pixelSize: 24
                font.weight: Font.Medium
                color: Palette.dark ? Palette.lightText : Palette.darkText
            }
            Image {
                anchors.centerIn: parent
                visible: key.kind !== "insert"
                source: key.kind === "delete" ? "qrc:/images/key_delete.svg"
                      : key.kind === "calculate" ? "qrc:/images/key_calculate.svg" : ""
                sourceSize.width: 28
                sourceSize.height: 28
            }
        }
    }
}
