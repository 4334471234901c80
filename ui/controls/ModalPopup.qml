import QtQuick
import QtQuick.Window
import QtQuick.Controls
import Egd.Ui 1.0

// A modal pop-up over the window (the rating card, the language picker, the manual sheet): it
// dims the window with the app's dimming colour in both appearances and holds the keyboard
// while it is open, so that no key reaches the screens behind it and the window's shortcuts
// wait (Ctrl+Q aside). Escape is the pop-up's own (closes it unless it says otherwise). When the
// last open layer closes, the keyboard goes back to where it was (OverlayController).
Popup {
    id: popup

    parent: Overlay.overlay
    modal: true
    focus: true
    Overlay.modal: Rectangle { color: AppPalette.dialogDim }

    onAboutToShow: OverlayController.modalOpened(popup, parent ? parent.Window.activeFocusItem : null)
    onClosed: OverlayController.modalClosed(popup)

    // The keyboard taken by an item behind (a field that asks for it once its page is shown)
    // comes back; a layer opened over this one keeps it.
    onActiveFocusChanged: if (!activeFocus && opened) keepFocus.restart()
    Timer {
        id: keepFocus
        interval: 0
        onTriggered: {
            if (popup.opened && !popup.activeFocus && OverlayController.isTopModal(popup))
                popup.forceActiveFocus()
        }
    }
}
