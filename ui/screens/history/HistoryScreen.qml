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
    // The colours chosen at start-up are set for the whole process: follow a later change.
    Material.foreground: AppPalette.label
    Material.background: AppPalette.background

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

    // An empty history says how it fills instead of showing a blank page.
    Label {
        textFormat: Text.PlainText
        objectName: "historyEmptyHint"
        anchors.centerIn: parent
        width: parent.width - 48
        visible: list.count === 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        //: Shown on the history page while it holds no calculation
        text: qsTrId("historyEmptyHint")
        color: AppPalette.secondaryText
        font.family: "Lato"
        font.pixelSize: 16
    }

    // After a row is deleted: a few seconds to take it back.
    Rectangle {
        id: undoBar
        objectName: "historyUndoBar"
        visible: screen.controller.canUndoDelete
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        width: Math.min(parent.width - 32, undoRow.implicitWidth + 32)
        height: 48
        radius: 10
        color: AppPalette.label
        Row {
            id: undoRow
            anchors.centerIn: parent
            spacing: 16
            Label {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                //: History: the bar shown after a row was deleted, with the Undo button
                text: qsTrId("historyRowDeleted")
                color: AppPalette.background
                font.family: "Lato"
                font.pixelSize: 15
            }
            FlatButton {
                objectName: "historyUndoButton"
                anchors.verticalCenter: parent.verticalCenter
                //: History: button that puts the deleted row back
                text: qsTrId("undoDelete")
                toolTip: qsTrId("undoDelete") + " (Ctrl+Z)"
                // The bar is drawn in the text colour: the accent that stands out on it.
                tint: AppPalette.dark ? AppPalette.accentDark : AppPalette.accentLight
                onClicked: screen.controller.undoDelete()
            }
        }
        // Each deletion gets the full time.
        Timer {
            id: undoTimer
            interval: 5000
            onTriggered: screen.controller.forgetDeleted()
        }
        Connections {
            target: screen.controller
            function onRowDeleted() { undoTimer.restart() }
        }
    }
    Shortcut {
        sequence: "Ctrl+Z"
        enabled: screen.visible && screen.controller.canUndoDelete
        onActivated: screen.controller.undoDelete()
    }
}
