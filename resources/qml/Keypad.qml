import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Egd.Ui 1.0

// The on-screen keypad. Keys come from the controller's key table; none of them takes the
// focus, so the field being edited keeps its caret.
GridLayout {
    id: keypad
    required property var keys
    property bool busy: false
    signal keyPressed(string title)
    signal deletePressed()
    signal calculatePressed()

    columns: 5
    rowSpacing: 8
    columnSpacing: 8

    Repeater {
        model: keypad.keys
        delegate: T.AbstractButton {
            id: key
            required property var modelData
            readonly property string kind: modelData.kind
            objectName: kind === "insert" ? "key_" + modelData.title : kind + "Button"
            Accessible.name: kind === "insert" ? modelData.title : kind
            Layout.row: modelData.row
            Layout.column: modelData.column
            Layout.columnSpan: modelData.columnSpan
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 10 * modelData.columnSpan
            Layout.preferredHeight: 10
            focusPolicy: Qt.NoFocus
            enabled: !keypad.busy

            onClicked: {
                if (kind === "delete")
                    keypad.deletePressed()
                else if (kind === "calculate")
                    keypad.calculatePressed()
                else
                    keypad.keyPressed(modelData.title)
            }
            autoRepeat: kind === "delete"

            background: Rectangle {
                radius: 10
                color: key.kind === "calculate" ? TarnColor.accentLight
                     : key.kind === "delete" ? TarnColor.tabOrange
                     : (TarnColor.dark ? "#2c2c2e" : "#f4f1ec")
                opacity: key.down ? 0.6 : 1.0
                border.width: TarnColor.dark ? 0 : 1
                border.color: Qt.rgba(0, 0, 0, 0.08)
            }
            contentItem: Item {
                Text {
                    anchors.centerIn: parent
                    visible: key.kind === "insert"
                    // The sign key toggles the sign; its face says so.
                    text: key.modelData.title === "-" ? "\u00B1" : key.modelData.title
                    font.family: "Lato"
                    font.pixelSize: 24
                    font.weight: Font.Medium
                    color: TarnColor.dark ? TarnColor.lightText : TarnColor.darkText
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
}
