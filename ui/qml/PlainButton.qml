import QtQuick

// The buttons of the first screen, made of Qt Quick items alone so that the controls library
// is not needed before the first frame. Clicked on a release inside; `down` while pressed,
// `hovered` under the pointer. It never takes the keyboard focus from a field.
Item {
    id: button
    property string text
    property bool checked: false
    readonly property bool down: area.pressed
    readonly property bool hovered: area.containsMouse
    signal clicked()

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.checked: checked
    Accessible.onPressAction: if (button.enabled) button.clicked()

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
