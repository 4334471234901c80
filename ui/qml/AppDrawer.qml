import QtQuick
import QtQuick.Controls
import Egd.Ui 1.0

// The side drawer with the menu panel. Built after the first frame (or at once when the menu
// is asked for before it); opened and closed with the delegate's drawerOpen. The delegate is
// handed over once built (the drawer may be built in the background).
Item {
    id: root
    property AppDelegate appDelegate: null

    Drawer {
        id: drawer
        width: Math.min(root.width * 0.8, 320)
        height: root.height
        edge: Qt.LeftEdge
        interactive: true
        onOpened: if (root.appDelegate) root.appDelegate.drawerOpen = true
        onClosed: if (root.appDelegate) root.appDelegate.drawerOpen = false
        MenuPanel {
            anchors.fill: parent
            toolbar: root.appDelegate ? root.appDelegate.menuToolbarController : null
        }
    }

    function follow() {
        if (root.appDelegate && root.appDelegate.drawerOpen)
            drawer.open()
        else
            drawer.close()
    }
    onAppDelegateChanged: follow()
    Connections {
        target: root.appDelegate
        function onDrawerOpenChanged() { root.follow() }
    }
}
