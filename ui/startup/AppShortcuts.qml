import QtQuick
import QtQuick.Window
import Egd.Ui 1.0

// The window's keyboard shortcuts; the manual lists the same keys. A field takes its editing
// keys (caret, clipboard, undo) before these, and an open menu takes Escape. While a card,
// sheet, alert or picker is open over the window only Ctrl+Q works here: the layer holds the
// keyboard and closes itself on Escape.
Item {
    id: root
    required property Navigator navigator
    // The manual's picture, shown by F1.
    property string manualImageName: "egd_info"

    // What holds the keyboard: "layer" for a modal layer of the window (the introduction, an
    // alert), "popup" for a sheet inside the window's overlay, "" for the window itself.
    readonly property string focusHolder: {
        for (let item = Window.activeFocusItem; item; item = item.parent) {
            if (item.modalLayer === true)
                return "layer"
            if (String(item).startsWith("QQuickOverlay"))
                return "popup"
        }
        return ""
    }
    // A modal layer holds the keyboard: the shortcuts wait while it is open, as they do under
    // the controls' modal pop-ups.
    readonly property bool layerHasFocus: focusHolder === "layer" || OverlayController.modalOpen
    // A sheet or alert with the keyboard focus closes itself on Escape; the shortcut must not
    // take the key from it.
    readonly property bool popupHasFocus: focusHolder !== "" || OverlayController.modalOpen
    Shortcut {
        objectName: "backShortcut"
        sequence: "Esc"
        enabled: !root.popupHasFocus
        onActivated: {
            if (root.navigator.drawerOpen)
                root.navigator.drawerOpen = false
            else
                root.navigator.goBack()
        }
    }
    Shortcut {
        sequence: "Ctrl+S"
        enabled: !root.layerHasFocus
        onActivated: root.navigator.shareSolution()
    }
    Shortcut {
        sequence: "Ctrl+H"
        enabled: !root.layerHasFocus
        onActivated: root.navigator.showHistory()
    }
    Shortcut {
        sequence: "Ctrl+N"
        enabled: !root.layerHasFocus
        onActivated: root.navigator.newCalculation()
    }
    Shortcut {
        sequence: "F1"
        enabled: !root.layerHasFocus
        onActivated: OverlayController.showManual(root.manualImageName)
    }
    Shortcut {
        sequence: "Ctrl+Q"
        onActivated: Qt.quit()
    }
}
