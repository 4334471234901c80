import QtQuick
import QtQuick.Controls
import Egd.Ui 1.0

// The row of tutorial videos under a solution: the title with the privacy and manual buttons,
// the tiles side by side (square, 0.95 of the strip's height), and the overlay that covers them
// until the videos are unlocked. The wheel (with or without Shift) and dragging scroll the tiles.
FocusScope {
    id: row
    objectName: "videoRow"
    property VideoRowController controller: VideoRowController {}
    property var videoUrls: []

    width: parent ? parent.width : 0
    // As high as the page is wide, as on a phone; a wide window keeps tiles of a watchable size.
    height: Math.min(width, 420)

    Binding {
        target: row.controller
        property: "videoUrls"
        value: row.videoUrls
    }
    // The consent may have changed since the row was last on screen.
    onVisibleChanged: if (visible) controller.reload()
    Component.onCompleted: controller.reload()

    component RowButton: RoundButton {
        id: button
        width: 40
        height: 40
        focusPolicy: Qt.StrongFocus
        icon.color: AppPalette.darkText
        icon.width: 20
        icon.height: 20
        background: Rectangle {
            radius: width / 2
            color: AppPalette.accentLight
            opacity: button.down ? 0.7 : 1
            border.width: button.visualFocus ? 2 : 0
            border.color: AppPalette.label
        }
    }

    Item {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 56

        Label {
            textFormat: Text.PlainText
            objectName: "videoRowTitle"
            anchors { left: parent.left; leftMargin: 16; right: buttons.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
            text: qsTrId("recommendedVideoIfUnclear")
            color: AppPalette.label
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.family: "Lato"
            font.weight: Font.Medium
            font.pixelSize: 16
        }

        Row {
            id: buttons
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            spacing: 10
            RowButton {
                objectName: "videoPrivacyButton"
                Accessible.name: qsTrId("dsgvoYoutubeTitle")
                icon.source: row.controller.locked ? "qrc:/images/lock_closed.svg" : "qrc:/images/lock_open.svg"
                onClicked: row.controller.reviewConsent()
            }
            RowButton {
                objectName: "videoManualButton"
                Accessible.name: qsTrId("Assistance")
                icon.source: "qrc:/images/manual_button.svg"
                onClicked: row.controller.showManual()
            }
        }
    }

    ListView {
        id: tiles
        objectName: "videoTiles"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; bottomMargin: 12 }
        orientation: ListView.Horizontal
        spacing: 12
        leftMargin: 16
        rightMargin: 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: row.controller.tiles
        delegate: VideoTile {
            width: tiles.height * 0.95
            height: width
            y: (tiles.height - height) / 2
            controller: row.controller
            onWheelTurned: function(event) { tiles.scrollTiles(event) }
        }
        ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AsNeeded }

        // The wheel scrolls the tiles sideways, whichever way it turns and with Shift or not; at
        // the end of the tiles a plain turn goes on to the page, which then scrolls on past the row.
        function scrollTiles(event) {
            const delta = event.angleDelta.x !== 0 ? event.angleDelta.x : event.angleDelta.y
            const first = -tiles.leftMargin
            const last = Math.max(first, tiles.contentWidth + tiles.rightMargin - tiles.width)
            const target = Math.max(first, Math.min(last, tiles.contentX - delta))
            if (target === tiles.contentX && event.angleDelta.x === 0 && !(event.modifiers & Qt.ShiftModifier)) {
                event.accepted = false
                return
            }
            tiles.contentX = target
        }
        WheelHandler {
            acceptedModifiers: Qt.KeyboardModifierMask
            onWheel: function(event) { tiles.scrollTiles(event) }
        }
    }

    Rectangle {
        id: overlay
        objectName: "videoOverlay"
        anchors.fill: tiles
        visible: row.controller.locked
        color: AppPalette.loadingDim

        // Takes the clicks meant for the covered tiles.
        MouseArea { anchors.fill: parent }

        Button {
            id: unlockButton
            objectName: "videoUnlockButton"
            anchors.centerIn: parent
            text: qsTrId("touchTounlock")
            focusPolicy: Qt.StrongFocus
            padding: 14
            contentItem: Label {
                textFormat: Text.PlainText
                text: unlockButton.text
                color: AppPalette.darkText
                font.family: "Lato"
                font.weight: Font.Medium
                font.pixelSize: 16
                horizontalAlignment: Text.AlignHCenter
            }
            background: Rectangle {
                radius: height / 2
                color: AppPalette.tabOrange
                opacity: unlockButton.down ? 0.7 : 1
                border.width: unlockButton.visualFocus ? 2 : 0
                border.color: AppPalette.label
            }
            onClicked: row.controller.requestUnlock()
        }
    }
}
