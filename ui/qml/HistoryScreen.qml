import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Egd.Ui 1.0

// The stored calculations, newest first. Tap to reopen, swipe left (or Delete) to remove; in
// edit mode each row has a delete button and a handle to drag it to another place.
FocusScope {
    id: screen
    objectName: "historyScreen"
    required property HistoryListModel controller
    Material.theme: AppPalette.dark ? Material.Dark : Material.Light

    Component.onCompleted: {
        controller.prepareToolbar()
        list.forceActiveFocus()
    }

    Rectangle {
        anchors.fill: parent
        color: AppPalette.background
    }

    ListView {
        id: list
        objectName: "historyList"
        anchors.fill: parent
        model: screen.controller
        clip: true
        focus: true
        // Rows are made as they scroll into view; they are not pooled, since a pooled row
        // would come back with the state of the fade that removed it.
        reuseItems: false
        cacheBuffer: 320
        boundsBehavior: Flickable.StopAtBounds
        keyNavigationEnabled: true
        currentIndex: -1
        highlightFollowsCurrentItem: true
        highlightMoveDuration: 0
        ScrollBar.vertical: ScrollBar {}

        Keys.onDeletePressed: (event) => {
            if (list.currentIndex >= 0)
                screen.controller.deleteRow(list.currentIndex)
        }
        Keys.onPressed: (event) => {
            if (event.key === Qt.Key_Backspace && list.currentIndex >= 0) {
                screen.controller.deleteRow(list.currentIndex)
                event.accepted = true
            } else if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && list.currentIndex >= 0
                       && !screen.controller.editing) {
                screen.controller.selectRow(list.currentIndex)
                event.accepted = true
            }
        }

        // A removed row fades out; the rows below close the gap.
        remove: Transition {
            NumberAnimation { property: "opacity"; to: 0; duration: 180 }
        }
        displaced: Transition {
            NumberAnimation { property: "y"; duration: 180; easing.type: Easing.OutCubic }
        }

        delegate: HistoryRow {
            width: list.width
            controller: screen.controller
            listView: list
            current: list.activeFocus && ListView.isCurrentItem
        }

        // Where a dragged row will land.
        Rectangle {
            id: dropMarker
            objectName: "dropMarker"
            visible: false
            width: list.width
            height: 2
            color: AppPalette.pink
            z: 20
        }
        function showDropMarker(targetIndex, fromIndex) {
            const item = list.itemAtIndex(targetIndex)
            if (!item) {
                dropMarker.visible = false
                return
            }
            dropMarker.y = targetIndex > fromIndex ? item.y + item.height - 1 : item.y - 1
            dropMarker.visible = true
        }
        function hideDropMarker() { dropMarker.visible = false }
    }
}
