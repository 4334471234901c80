import QtQuick
import Egd.Ui 1.0

// A field whose placeholder floats above the text once there is text. It only draws an
// InputField's state: the text, caret and selection belong to the controller, which the
// keypad and the physical keys go through; clicks and arrow keys move the caret here and are
// handed back.
Item {
    id: root
    required property InputField field
    // Asked to begin editing at a caret position; answers whether the field took the focus.
    property var beginEditing: function(caret) { return false }
    // A physical key: answers whether the screen used it.
    property var keyHandler: function(event) { return false }

    readonly property bool floated: root.field.text.length > 0
    readonly property color stateColor: root.field.fieldState === InputField.Missing ? AppPalette.fieldMissing
                                       : root.field.fieldState === InputField.Wrong ? AppPalette.fieldWrong
                                       : AppPalette.fieldNormal

    implicitHeight: 58
    implicitWidth: 150
    activeFocusOnTab: false

    // beginEditing is handed in as a value; called through Function.call, as a value is.
    function requestEditing(caret) {
        return root.beginEditing.call(root, caret)
    }

    function syncFromField() {
        input.syncing = true
        if (input.text !== root.field.text)
            input.text = root.field.text
        input.select(root.field.selectionStart, root.field.selectionEnd)
        input.syncing = false
    }
    Component.onCompleted: syncFromField()

    Connections {
        target: root.field
        function onTextChanged() { root.syncFromField() }
        function onSelectionChanged() {
            root.syncFromField()
            if (root.field.editing && !input.activeFocus)
                input.forceActiveFocus()
        }
    }

    Rectangle {
        id: box
        anchors.fill: parent
        anchors.topMargin: 8
        radius: 6
        color: root.field.enabled ? AppPalette.fieldBackground : AppPalette.fieldDisabled
        border.width: root.field.editing || root.field.fieldState !== InputField.Normal ? 2 : 1
        border.color: root.field.fieldState !== InputField.Normal ? root.stateColor
                    : root.field.editing ? AppPalette.fieldFocus : root.stateColor

        TextInput {
            id: input
            objectName: root.field.identifier
            property bool syncing: false
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            verticalAlignment: TextInput.AlignVCenter
            readOnly: true
            selectByMouse: true
            enabled: root.field.enabled || root.field.editing
            clip: true
            font.family: "Lato"
            font.pixelSize: 20
            color: root.field.enabled ? AppPalette.label : AppPalette.secondaryGray
            selectionColor: AppPalette.accentLight
            selectedTextColor: AppPalette.darkText
            cursorVisible: root.field.editing
            cursorDelegate: Rectangle {
                width: 2
                color: AppPalette.fieldFocus
                visible: input.cursorVisible
                SequentialAnimation on opacity {
                    running: input.cursorVisible
                    loops: Animation.Infinite
                    NumberAnimation { to: 0; duration: 500; easing.type: Easing.InQuad }
                    NumberAnimation { to: 1; duration: 500; easing.type: Easing.OutQuad }
                }
            }
            Accessible.name: root.field.placeholder

            onActiveFocusChanged: {
                if (activeFocus && !root.field.editing && !root.requestEditing(cursorPosition))
                    focus = false
            }
            onSelectionStartChanged: if (!syncing && activeFocus) root.field.select(selectionStart, selectionEnd)
            onSelectionEndChanged: if (!syncing && activeFocus) root.field.select(selectionStart, selectionEnd)
            onCursorPositionChanged: if (!syncing && activeFocus) root.field.select(selectionStart, selectionEnd)
            Keys.onPressed: (event) => { event.accepted = root.keyHandler(event) }
        }

        // The placeholder inside the empty field.
        Text {
            anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
            visible: !root.floated
            text: root.field.placeholder
            font.family: "Lato"
            font.pixelSize: 20
            font.italic: true
            color: root.field.enabled ? AppPalette.secondaryText : AppPalette.placeholderDisabled
        }
    }

    // The floated placeholder, 12 points above the text line, in the small font; built only
    // while floated.
    Loader {
        active: root.floated
        x: 8
        y: box.y - height / 2
        sourceComponent: Rectangle {
            width: floatedLabel.implicitWidth + 8
            height: floatedLabel.implicitHeight
            color: box.color
            Text {
                id: floatedLabel
                anchors.centerIn: parent
                text: root.field.placeholder
                font.family: "Lato"
                font.pixelSize: 13
                font.weight: Font.Medium
                color: root.field.fieldState !== InputField.Normal ? root.stateColor
                     : root.field.editing ? AppPalette.fieldFocus : AppPalette.secondaryText
            }
        }
    }

    MouseArea {
        // A tap on a field that is not being edited focuses it with the caret at the end.
        anchors.fill: box
        enabled: !root.field.editing
        onClicked: root.requestEditing(-1)
    }
}
