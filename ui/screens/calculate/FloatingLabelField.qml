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

    // Back on screen (from the result page, say), the field being edited takes the keys again.
    onVisibleChanged: if (visible) focusLater.restart()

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
        // The caret is drawn at the selection's moving end: a selection made with Shift+Left
        // grows to the left.
        const anchor = root.field.cursorPosition === root.field.selectionStart ? root.field.selectionEnd
                                                                               : root.field.selectionStart
        input.cursorPosition = anchor
        input.moveCursorSelection(root.field.cursorPosition, TextInput.SelectCharacters)
        input.syncing = false
    }
    // The selection made with the mouse, handed to the field with its direction.
    function syncToField() {
        if (input.syncing || !input.activeFocus)
            return
        const anchor = input.cursorPosition === input.selectionStart ? input.selectionEnd : input.selectionStart
        root.field.select(anchor, input.cursorPosition)
    }
    // A field that begins editing takes the keyboard focus; one already editing leaves the
    // focus where it is (on a key reached with Tab, say).
    property bool wasEditing: false
    function followEditing() {
        if (root.field.editing && !root.wasEditing && !input.activeFocus && !OverlayController.modalOpen)
            input.forceActiveFocus()
        root.wasEditing = root.field.editing
    }
    // Gives the keys to the field when it is the one being edited, unless an introduction, a
    // card, sheet, alert or picker on screen holds them.
    function takeFocusIfEditing() {
        if (root.field.editing && !input.activeFocus && !OnboardingPresenter.showing
                && !OverlayController.modalOpen && root.visible)
            input.forceActiveFocus()
    }
    // The item that had the keyboard before a layer opened is gone: the field being edited
    // takes it, so that typing works at once.
    Connections {
        target: OverlayController
        function onFocusReturnFailed() { root.takeFocusIfEditing() }
    }
    Component.onCompleted: {
        syncFromField()
        focusLater.restart()
    }
    // After the page is complete (or shown), so that the page's own focus does not take it back.
    Timer {
        id: focusLater
        interval: 0
        onTriggered: {
            root.wasEditing = root.field.editing
            root.takeFocusIfEditing()
        }
    }

    Connections {
        target: root.field
        function onTextChanged() { root.syncFromField() }
        function onSelectionChanged() {
            root.syncFromField()
            root.followEditing()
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
            activeFocusOnTab: enabled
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
            onSelectionStartChanged: root.syncToField()
            onSelectionEndChanged: root.syncToField()
            onCursorPositionChanged: root.syncToField()
            // Every key goes to the screen's rules first; the field's own editing never runs.
            Keys.onPressed: (event) => { event.accepted = root.keyHandler(event) }
            // The field's editing keys win over the window's shortcuts; Ctrl+C and Ctrl+X only
            // with a selection, so that without one the result page can copy its result.
            Keys.onShortcutOverride: (event) => {
                const control = (event.modifiers & Qt.ControlModifier) !== 0
                const copying = event.key === Qt.Key_C || event.key === Qt.Key_X
                if (control && copying)
                    event.accepted = root.field.selectionStart !== root.field.selectionEnd
                else if (control)
                    event.accepted = [Qt.Key_A, Qt.Key_V, Qt.Key_Z, Qt.Key_Y].includes(event.key)
            }
        }

        // The placeholder inside the empty field.
        Text {
            textFormat: Text.PlainText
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
                textFormat: Text.PlainText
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
