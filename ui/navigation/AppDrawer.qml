import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import Egd.Ui 1.0

// The side drawer with the menu panel. Built after the first frame (or at once when the menu
// is asked for before it); opened and closed with the navigator's drawerOpen. The navigator is
// handed over once built (the drawer may be built in the background).
Item {
    id: root
    property Navigator navigator: null
    property Item previousFocus: null

    Drawer {
        id: drawer
        width: Math.min(root.width * 0.8, 320)
        height: root.height
        edge: Qt.LeftEdge
        interactive: true
        // The controls follow the appearance while running; the dimming is dark in both.
        Material.theme: AppPalette.dark ? Material.Dark : Material.Light
        // The colours chosen at start-up are set for the whole process: follow a later change.
        Material.foreground: AppPalette.label
        Material.background: AppPalette.background
        Overlay.modal: Rectangle { color: AppPalette.dialogDim }
        onAboutToShow: root.previousFocus = root.Window.activeFocusItem
        onOpened: if (root.navigator) root.navigator.drawerOpen = true
        onClosed: {
            if (root.navigator)
                root.navigator.drawerOpen = false
            // The keyboard goes back to where it was (the field being edited), unless a row
            // of the menu replaced that screen.
            if (root.previousFocus && root.previousFocus.visible)
                root.previousFocus.forceActiveFocus()
            root.previousFocus = null
        }
        MenuPanel {
            anchors.fill: parent
            toolbar: root.navigator ? root.navigator.menuToolbarController : null
            navigator: root.navigator
        }
    }

    function follow() {
        if (root.navigator && root.navigator.drawerOpen)
            drawer.open()
        else
            drawer.close()
    }
    onNavigatorChanged: follow()
    Connections {
        target: root.navigator
        function onDrawerOpenChanged() { root.follow() }
    }
}
