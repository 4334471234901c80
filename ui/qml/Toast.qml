import QtQuick
import Egd.Ui 1.0

// Short messages near the bottom edge: held for a moment, then faded out and removed.
Item {
    id: toastLayer
    // Let touches through to the screen below.
    enabled: false

    function show(text) {
        toastComponent.createObject(toastLayer, {text: text})
    }

    Component {
        id: toastComponent
        Rectangle {
            id: toast
            property alias text: label.text
            readonly property rect frame: OverlayController.toastRect(toastLayer.width, toastLayer.height, measure.contentHeight)
            x: frame.x
            y: frame.y
            width: frame.width
            height: frame.height
            radius: 10
            clip: true
            color: AppPalette.toastBackground

            Text {
                id: measure
                visible: false
                width: toast.width
                text: label.text
                font: label.font
                wrapMode: Text.Wrap
            }
            Text {
                id: label
                anchors.fill: parent
                objectName: "toastLabel"
                color: AppPalette.groupedBackground
                font.family: "Lato"
                font.pixelSize: 14
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            SequentialAnimation on opacity {
                running: true
                PauseAnimation { duration: OverlayController.toastHoldMs }
                NumberAnimation { to: 0; duration: OverlayController.toastFadeMs; easing.type: Easing.OutQuad }
                ScriptAction { script: toast.destroy() }
            }
        }
    }
}
