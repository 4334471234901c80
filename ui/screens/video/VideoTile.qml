import QtQuick
import Egd.Ui 1.0

// One video: our cover until its player reports ready. The player loads only while the row's
// players are active and unloads when they stop; where it cannot load (no web engine), the
// cover stays and a click opens the watch page in the browser.
Item {
    id: tile
    required property int index
    required property var modelData
    property VideoRowController controller
    readonly property bool ready: player.status === Loader.Ready && player.playerReady
    readonly property bool playerMissing: player.status === Loader.Error
    // The wheel over the tile belongs to the row, not to the video page.
    signal wheelTurned(var event)

    objectName: "videoTile"
    activeFocusOnTab: controller !== null && !controller.locked
    Accessible.role: Accessible.Button
    Accessible.name: modelData.link
    onActiveFocusChanged: if (activeFocus) ListView.view.positionViewAtIndex(index, ListView.Contain)
    Keys.onReturnPressed: tile.activate()
    Keys.onSpacePressed: tile.activate()

    function activate() {
        if (tile.ready)
            (player.item as Item).forceActiveFocus()
        else if (tile.playerMissing && tile.controller)
            tile.controller.openWatchPage(tile.index)
    }

    function updatePlayer() {
        const wanted = tile.controller !== null && tile.controller.playersActive && tile.modelData.playable
        if (wanted && player.source.toString() === "") {
            player.playerReady = false
            player.setSource(tile.controller.playerSource, {
                hostPage: tile.modelData.hostPage,
                hostPageBase: tile.modelData.hostPageBase
            })
        } else if (!wanted && player.source.toString() !== "") {
            player.source = ""
            player.playerReady = false
        }
    }

    Component.onCompleted: updatePlayer()
    Connections {
        target: tile.controller
        function onLockedChanged() { tile.updatePlayer() }
    }
    Connections {
        target: player.item
        ignoreUnknownSignals: true
        function onPlayerReady() { player.playerReady = true }
        function onLinkActivated(link) { if (tile.controller) tile.controller.openLink(link) }
    }

    Rectangle {
        id: card
        anchors.fill: parent
        radius: 10
        clip: true
        color: AppPalette.groupedBackground
        border.width: tile.activeFocus ? 2 : 0
        border.color: AppPalette.label

        Loader {
            id: player
            objectName: "videoPlayerLoader"
            property bool playerReady: false
            anchors.fill: parent
            anchors.margins: card.border.width
            asynchronous: true
        }

        Item {
            anchors.fill: parent
            z: 1
            WheelHandler {
                acceptedModifiers: Qt.KeyboardModifierMask
                onWheel: function(event) { tile.wheelTurned(event) }
            }
        }

        Image {
            id: cover
            objectName: "videoCover"
            anchors.fill: parent
            visible: !tile.ready
            source: "qrc:/images/video_cover.svg"
            sourceSize.width: width
            sourceSize.height: height
            fillMode: Image.PreserveAspectCrop

            MouseArea {
                anchors.fill: parent
                enabled: tile.playerMissing
                cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: tile.activate()
            }
        }
    }
}
