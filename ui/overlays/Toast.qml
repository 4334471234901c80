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
            // Room between the text and the rounded edges.
            readonly property real padding: 14
            readonly property rect frame: OverlayController.toastRect(toastLayer.width, toastLayer.height, measure.contentHeight)
            x: frame.x
            // Above whatever must stay in view (the keypad's bottom row), else where the rule puts it.
            y: Math.max(0, Math.min(frame.y, toastLayer.height - OverlayController.toastClearance - 8 - height))
            width: frame.width
            height: frame.height
            radius: 10
            clip: true
            color: AppPalette.toastBackground

            Text {
                textFormat: Text.PlainText
                id: measure
                visible: false
                width: toast.width - 2 * toast.padding
                text: label.text
                font: label.font
                wrapMode: Text.Wrap
            }
            Text {
                textFormat: Text.PlainText
                id: label
                anchors.fill: parent
                anchors.leftMargin: toast.padding
                anchors.rightMargin: toast.padding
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
