import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import Egd.Ui 1.0

// The manual as a sheet over the app: heading, close button and the zoomable picture.
ModalPopup {
    id: sheet
    objectName: "manualSheet"
    property alias imageName: manual.imageName

    x: 0
    y: Math.round(parent.height * 0.04)
    width: parent.width
    height: parent.height - y
    padding: 0
    closePolicy: Popup.CloseOnEscape
    Material.theme: AppPalette.dark ? Material.Dark : Material.Light
    // The colours chosen at start-up are set for the whole process: follow a later change.
    Material.foreground: AppPalette.label
    Material.background: AppPalette.background
    // Made for being shown: open as soon as built. The keyboard goes back to where it was (the
    // field being edited) on closing.
    Component.onCompleted: open()
    onOpened: body.forceActiveFocus()
    onClosed: destroy()

    ManualController {
        id: manual
        onCloseRequested: sheet.close()
    }

    background: Rectangle {
        color: AppPalette.background
        radius: 12
    }

    // The keyboard scrolls the sheet: arrows by a line, Page Up and Page Down by a screen,
    // Home and End to either end.
    Item {
        id: body
        anchors.fill: parent
        focus: true
        Keys.onPressed: (event) => {
            const line = 40
            const page = Math.max(line, flick.height - line)
            let target = flick.contentY
            switch (event.key) {
            case Qt.Key_Up: target -= line; break
            case Qt.Key_Down: target += line; break
            case Qt.Key_PageUp: target -= page; break
            case Qt.Key_PageDown:
            case Qt.Key_Space: target += page; break
            case Qt.Key_Home: target = 0; break
            case Qt.Key_End: target = flick.contentHeight; break
            default: return
            }
            flick.scrollTo(flick.contentX, target)
            event.accepted = true
        }

        Label {
            textFormat: Text.PlainText
            id: heading
            objectName: "manualHeading"
            anchors { left: parent.left; right: closeButton.left; top: parent.top; margins: 16 }
            text: manual.heading
            color: AppPalette.label
            font.weight: Font.Black
            font.pixelSize: 22
            elide: Text.ElideRight
        }
        ToolButton {
            id: closeButton
            background: ButtonShade { button: closeButton; radius: height / 2 }
            objectName: manual.closeButtonIdentifier
            Accessible.name: qsTrId("Close")
            ToolTip.visible: hovered
            ToolTip.delay: 700
            ToolTip.text: qsTrId("Close") + " (Esc)"
            anchors { right: parent.right; top: parent.top; margins: 6 }
            icon.source: "qrc:/images/close.svg"
            icon.color: AppPalette.label
            onClicked: manual.close()
        }

        Flickable {
            id: flick
            objectName: "manualScroll"
            anchors { left: parent.left; right: parent.right; top: heading.bottom; bottom: parent.bottom; topMargin: 12 }
            clip: true
            contentWidth: Math.max(width, picture.width)
            contentHeight: Math.max(height, picture.height + shortcutList.height + 24)
            boundsBehavior: Flickable.StopAtBounds

            // Scrolls to a point, kept inside the content.
            function scrollTo(x, y) {
                contentX = Math.max(0, Math.min(contentWidth - width, x))
                contentY = Math.max(0, Math.min(contentHeight - height, y))
            }
            // Keeps the point under the fingers or the pointer in place while zooming.
            function zoomAround(factor, point) {
                const before = manual.zoomScale
                const after = manual.zoomBy(factor)
                if (before === after)
                    return
                const ratio = after / before
                contentX = Math.max(0, (contentX + point.x) * ratio - point.x)
                contentY = Math.max(0, (contentY + point.y) * ratio - point.y)
            }

            Image {
                id: picture
                objectName: "manualImage"
                source: manual.imageSource
                readonly property real baseWidth: Math.min(flick.width - 24, 720)
                x: Math.max(12, (flick.width - width) / 2)
                width: baseWidth * manual.zoomScale
                height: implicitWidth > 0 ? width * implicitHeight / implicitWidth : 0
                // Drawn anew at the zoomed size, so the picture stays sharp.
                sourceSize.width: Math.min(4096, Math.ceil(width * Screen.devicePixelRatio))
                fillMode: Image.PreserveAspectFit
                smooth: true
                onStatusChanged: if (status === Image.Error) console.warn("manual picture not loaded:", source)
            }

            // The keyboard shortcuts, below the picture.
            Column {
                id: shortcutList
                objectName: "manualShortcuts"
                x: 16
                y: picture.height + 16
                width: flick.width - 32
                spacing: 6
                Label {
                    textFormat: Text.PlainText
                    text: manual.shortcutsHeading
                    color: AppPalette.label
                    font.weight: Font.Bold
                    font.pixelSize: 17
                }
                Repeater {
                    model: manual.shortcuts
                    delegate: Row {
                        required property var modelData
                        width: shortcutList.width
                        spacing: 12
                        Label {
                            textFormat: Text.PlainText
                            width: Math.min(180, shortcutList.width * 0.4)
                            text: parent.modelData.keys
                            color: AppPalette.label
                            font.family: "Lato"
                            font.weight: Font.Bold
                            font.pixelSize: 14
                            wrapMode: Text.Wrap
                        }
                        Label {
                            textFormat: Text.PlainText
                            width: parent.width - 12 - Math.min(180, shortcutList.width * 0.4)
                            text: parent.modelData.action
                            color: AppPalette.label
                            font.family: "Lato"
                            font.pixelSize: 14
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }

            PinchArea {
                width: flick.contentWidth
                height: flick.contentHeight
                property real lastScale: 1
                onPinchStarted: lastScale = 1
                onPinchUpdated: (pinch) => {
                    flick.zoomAround(pinch.scale / lastScale, Qt.point(pinch.center.x - flick.contentX, pinch.center.y - flick.contentY))
                    lastScale = pinch.scale
                }
            }
        }
        WheelHandler {
            target: null
            parent: flick
            acceptedModifiers: Qt.ControlModifier
            onWheel: (event) => flick.zoomAround(Math.pow(1.2, event.angleDelta.y / 120), Qt.point(point.position.x, point.position.y))
        }
    }
}
