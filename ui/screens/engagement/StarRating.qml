import QtQuick
import Egd.Ui 1.0

// Five stars chosen in half steps: a click or a touch on the left half of a star gives the half,
// on its right half the whole star; dragging follows the pointer; the arrow keys step by a half,
// Home and End go to none and to all five. Assistive tools see a slider with its value.
Item {
    id: control
    property real value: 0
    readonly property real minimumValue: 0
    readonly property real maximumValue: 5
    readonly property real stepSize: 0.5
    property color starColor: AppPalette.tabOrange
    property real starSize: 38
    property real spacing: 8
    readonly property real pitch: starSize + spacing

    function setValue(v) {
        control.value = Math.max(minimumValue, Math.min(maximumValue, Math.round(v / stepSize) * stepSize))
    }
    // The value at a point: the star under it, up to its half or all of it.
    function valueAt(x) {
        if (x <= 0)
            return 0
        const star = Math.floor(x / pitch)
        const within = Math.min(1, (x - star * pitch) / starSize)
        return star + (within <= 0.5 ? 0.5 : 1)
    }

    implicitWidth: 5 * starSize + 4 * spacing
    implicitHeight: starSize
    activeFocusOnTab: true
    Accessible.role: Accessible.Slider
    Accessible.focusable: true
    Accessible.onIncreaseAction: setValue(value + stepSize)
    Accessible.onDecreaseAction: setValue(value - stepSize)
    Keys.onPressed: (event) => {
        switch (event.key) {
        case Qt.Key_Right:
        case Qt.Key_Up:
            setValue(value + stepSize)
            break
        case Qt.Key_Left:
        case Qt.Key_Down:
            setValue(value - stepSize)
            break
        case Qt.Key_Home:
            setValue(minimumValue)
            break
        case Qt.Key_End:
            setValue(maximumValue)
            break
        default:
            return
        }
        event.accepted = true
    }

    Row {
        spacing: control.spacing
        Repeater {
            model: 5
            Item {
                id: star
                required property int index
                width: control.starSize
                height: control.starSize
                readonly property real fill: Math.max(0, Math.min(1, control.value - index))
                Image {
                    anchors.fill: parent
                    sourceSize: Qt.size(control.starSize * 2, control.starSize * 2)
                    source: "image://tinted/star/" + String(AppPalette.secondaryGray).replace("#", "")
                    opacity: 0.35
                }
                Item {
                    width: parent.width * star.fill
                    height: parent.height
                    clip: true
                    Image {
                        width: star.width
                        height: star.height
                        sourceSize: Qt.size(control.starSize * 2, control.starSize * 2)
                        source: "image://tinted/star/" + String(control.starColor).replace("#", "")
                    }
                }
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -6
        radius: 6
        color: "transparent"
        border.width: 2
        border.color: control.starColor
        visible: control.activeFocus
    }

    MouseArea {
        anchors.fill: parent
        onPressed: (mouse) => { control.forceActiveFocus(Qt.MouseFocusReason); control.setValue(control.valueAt(mouse.x)) }
        onPositionChanged: (mouse) => { if (pressed) control.setValue(control.valueAt(mouse.x)) }
    }
}
