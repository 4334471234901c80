import QtQuick
import QtQuick.Window
import Egd.Ui 1.0

// A modal layer over the whole window with a box in the middle, made of Qt Quick items alone:
// the first start's introduction and notice need nothing of the controls library. The layer
// dims the window and takes every click, touch, wheel turn and hover over it; while it is open
// the keyboard stays in it (or in a layer opened over it) and the window's shortcuts wait; when
// it closes the keyboard goes back to where it was, and the layer is destroyed.
FocusScope {
    id: modal
    // Read by the window's shortcuts and by other layers.
    readonly property bool modalLayer: true
    // Where the keyboard was before the layer: it goes back there when the layer closes.
    property Item previousFocus: null
    // Fades in when true; at start-up the layer is simply there.
    property bool animated: false
    property alias box: box
    default property alias boxData: box.data
    // "", then "open", "closing" and "closed".
    property string phase: ""
    readonly property bool opened: phase === "open"
    signal closed()

    anchors.fill: parent
    visible: false
    Accessible.role: Accessible.Dialog

    function open() {
        if (phase !== "")
            return
        if (!previousFocus)
            previousFocus = Window.activeFocusItem
        OverlayController.modalOpened(modal, Window.activeFocusItem)
        visible = true
        phase = "open"
        if (animated)
            enter.start()
        forceActiveFocus()
    }
    function close() {
        if (phase !== "open")
            return
        phase = "closing"
        exit.start()
    }
    function finish() {
        visible = false
        phase = "closed"
        modal.closed()
        if (previousFocus && previousFocus.visible)
            previousFocus.forceActiveFocus()
        // The last layer to close also gives the keyboard back to where it was before the first.
        OverlayController.modalClosed(modal)
        modal.destroy()
    }
    function insideLayer(item) {
        for (let it = item; it; it = it.parent) {
            if (it.modalLayer === true)
                return true
        }
        return false
    }

    // The keyboard taken by an item under the layer (Tab past the last button, a field that
    // asks for it) comes back; a layer opened over this one keeps it.
    onActiveFocusChanged: if (!activeFocus && opened) keepFocus.restart()
    Timer {
        id: keepFocus
        interval: 0
        onTriggered: {
            const item = modal.Window.activeFocusItem
            if (modal.opened && (!item || !modal.insideLayer(item)) && OverlayController.isTopModal(modal))
                modal.forceActiveFocus()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: AppPalette.dialogDim
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        preventStealing: true
        onWheel: (wheel) => { wheel.accepted = true }
    }
    Item {
        id: box
        anchors.centerIn: parent
    }

    ParallelAnimation {
        id: enter
        NumberAnimation {
            target: modal
            property: "opacity"
            from: 0
            to: 1
            duration: 200
        }
        NumberAnimation {
            target: box
            property: "scale"
            from: 0.96
            to: 1
            duration: 220
            easing.type: Easing.OutCubic
        }
    }
    SequentialAnimation {
        id: exit
        NumberAnimation {
            target: modal
            property: "opacity"
            to: 0
            duration: modal.animated ? 160 : 0
        }
        ScriptAction { script: modal.finish() }
    }
}
