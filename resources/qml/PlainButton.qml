import QtQuick

// The buttons of the first screen, made of Qt Quick items alone so that the controls library
// is not needed before the first frame. Clicked on a release inside; `down` while pressed,
// `hovered` under the pointer; with autoRepeat, held down it clicks again every 100 ms after
// 300 ms, as the controls' buttons do. It never takes the keyboard focus from a field.
Item {
    id: button
    property string text
    property bool checked: false
    property bool autoRepeat: false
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
        onPressed: if (button.autoRepeat) repeater.start()
        onReleased: repeater.stop()
        onCanceled: repeater.stop()
        onClicked: button.clicked()
    }
    Timer {
        id: repeater
        interval: 300
        repeat: true
        onRunningChanged: if (!running) interval = 300
        onTriggered: {
            interval = 100
            button.clicked()
        }
    }
}
