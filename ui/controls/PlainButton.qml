import QtQuick
import Egd.Ui 1.0

// The buttons of the first screen, made of Qt Quick items alone so that the controls library
// is not needed before the first frame. Clicked on a release inside, or with Space or Enter
// when it has the keyboard focus (Tab reaches it; a click never takes the focus from a field);
// `down` while pressed, `hovered` under the pointer.
Item {
    id: button
    property string text
    property bool checked: false
    // Shown after a moment under the pointer, and while the button has the keyboard focus;
    // an icon button names its action and shortcut here.
    property string toolTip
    // False where the button draws its own focus mark.
    property bool focusRing: true
    readonly property bool down: area.pressed
    readonly property bool hovered: area.containsMouse
    signal clicked()

    activeFocusOnTab: enabled && visible
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.description: toolTip
    Accessible.checked: checked
    Accessible.onPressAction: if (button.enabled) button.clicked()
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            if (!event.isAutoRepeat || event.key !== Qt.Key_Space)
                button.clicked()
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }

    // The keyboard focus, drawn in the text colour so that it shows on every fill.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -2
        z: 10
        visible: button.activeFocus && button.focusRing
        radius: Math.min(8, Math.min(width, height) / 2)
        color: "transparent"
        border.width: 2
        border.color: AppPalette.label
    }

    Timer {
        id: toolTipDelay
        interval: 700
        running: area.containsMouse && button.toolTip.length > 0
    }
    // Built when needed: the tip comes from the controls library.
    Loader {
        active: button.toolTip.length > 0 && ((area.containsMouse && !toolTipDelay.running) || button.activeFocus)
        source: "ButtonToolTip.qml"
        onLoaded: {
            item.target = button
            item.text = Qt.binding(() => button.toolTip)
        }
    }
}
