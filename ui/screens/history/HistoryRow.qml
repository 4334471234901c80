import QtQuick
import QtQuick.Controls
import Egd.Ui 1.0
import Egd.Math 1.0

// One history row: the summary typeset by a math label.
Item {
    id: row
    required property int index
    required property string latexString
    property HistoryListModel controller
    // The list that shows the row, with its drop marker functions (showDropMarker, hideDropMarker).
    property var listView
    property bool current: false
    readonly property bool editing: controller && controller.editing

    height: 64
    // The dragged row is drawn above the rows it passes.
    z: handleArea.drag.active ? 10 : 0
    onEditingChanged: cell.swipe.close()

    SwipeDelegate {
        id: cell
        objectName: "historyCell"
        width: row.width
        height: row.height
        padding: 0
        hoverEnabled: true
        swipe.enabled: !row.editing
        z: handleArea.drag.active ? 10 : 0
        opacity: handleArea.drag.active ? 0.9 : 1

        onClicked: {
            if (!row.editing)
                row.controller.selectRow(row.index)
        }

        background: Rectangle {
            color: cell.pressed || row.current || handleArea.drag.active
                   ? AppPalette.selectedRowBackground
                   : cell.hovered ? Qt.tint(AppPalette.background, Qt.rgba(0.5, 0.5, 0.5, 0.12))
                   : AppPalette.background
            Rectangle {
                // Separators only between rows: nothing is drawn below the last one.
                visible: row.listView && row.index < row.listView.count - 1
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 16 }
                height: 1
                color: AppPalette.secondaryGray
                opacity: 0.35
            }
        }

        contentItem: Item {
            Rectangle {
                id: deleteButton
                objectName: "historyRowDelete"
                Accessible.role: Accessible.Button
                Accessible.name: qsTrId("Delete")
                visible: row.editing
                width: 24
                height: 24
                radius: 12
                color: AppPalette.destructive
                anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                Rectangle {
                    anchors.centerIn: parent
                    width: 12
                    height: 2
                    radius: 1
                    color: AppPalette.contrastText
                }
                TapHandler {
                    margin: 10
                    onTapped: row.controller.deleteRow(row.index)
                }
            }
            Item {
                id: summary
                clip: true
                anchors {
                    left: row.editing ? deleteButton.right : parent.left
                    leftMargin: row.editing ? 8 : 16
                    right: row.editing ? handle.left : parent.right
                    rightMargin: 8
                    top: parent.top
                    bottom: parent.bottom
                }
                MathLabel {
                    objectName: "historyMathLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    latex: row.latexString
                    fontSize: 18
                    textColor: row.controller ? row.controller.textColor : AppPalette.label
                    Accessible.role: Accessible.StaticText
                    Accessible.name: spokenText
                }
            }
            Item {
                id: handle
                objectName: "historyRowHandle"
                visible: row.editing
                width: 44
                anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                Column {
                    anchors.centerIn: parent
                    spacing: 4
                    opacity: 0.55
                    Repeater {
                        model: 2
                        Rectangle { width: 18; height: 2; radius: 1; color: AppPalette.label }
                    }
                }
                MouseArea {
                    id: handleArea
                    anchors.fill: parent
                    enabled: row.editing
                    cursorShape: Qt.SizeVerCursor
                    drag.target: cell
                    drag.axis: Drag.YAxis
                    property int target: -1
                    function targetIndex() {
                        const view = row.listView
                        const centre = row.y + cell.y + cell.height / 2
                        let at = view.indexAt(0, Math.max(0, Math.min(centre, view.contentItem.height - 1)))
                        return at < 0 ? row.index : at
                    }
                    onPositionChanged: {
                        if (!drag.active)
                            return
                        target = targetIndex()
                        if (target !== row.index)
                            row.listView.showDropMarker(target, row.index)
                        else
                            row.listView.hideDropMarker()
                    }
                    onReleased: {
                        const from = row.index
                        const to = target < 0 ? from : target
                        target = -1
                        cell.y = 0
                        row.listView.hideDropMarker()
                        if (to !== from)
                            row.controller.moveRow(from, to)
                    }
                    onCanceled: {
                        target = -1
                        cell.y = 0
                        row.listView.hideDropMarker()
                    }
                }
            }
        }

        swipe.right: Rectangle {
            objectName: "historySwipeDelete"
            width: 96
            height: row.height
            anchors.right: parent.right
            color: AppPalette.destructive
            Label {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                width: parent.width - 8
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
                elide: Text.ElideRight
                text: qsTrId("Delete")
                color: AppPalette.contrastText
                font.family: "Lato"
                font.weight: Font.Medium
                font.pixelSize: 16
            }
            // The delegate takes the presses behind it and reports the click here.
            SwipeDelegate.onClicked: row.controller.deleteRow(row.index)
        }
    }
}
