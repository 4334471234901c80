import QtQuick
import QtQuick.Templates as T
import Egd.Ui 1.0

// The background of a text or icon button from the controls library, in place of the style's
// ripple: a shade while pressed, a faint one under the pointer or with the keyboard focus. The
// ripple is drawn in the wrong place by the software renderer (a large disc over the window's
// top corner, kept while the button stays hovered), and the app draws with that renderer
// wherever there is no GPU.
Rectangle {
    id: shade
    required property T.AbstractButton button
    implicitWidth: 48
    implicitHeight: 36
    radius: 4
    color: AppPalette.pressShade
    opacity: button.down ? 0.18 : button.hovered || button.visualFocus ? 0.08 : 0
}
