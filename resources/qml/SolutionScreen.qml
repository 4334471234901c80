import QtQuick
import QtQuick.Controls
import Egd.Ui 1.0

// Page 1: the steps of the last solution. The full solution screen (math labels, chart and
// video rows, sharing) replaces this list.
Item {
    id: screen
    property SolutionViewController controller
    property bool wideHeader: false
    property string headerTitle: ""

    Rectangle {
        id: header
        visible: screen.wideHeader
        width: parent.width
        height: visible ? 44 : 0
        color: TarnColor.tabOrange
        Label {
            anchors.centerIn: parent
            text: screen.headerTitle
            color: TarnColor.darkText
            font.weight: Font.Medium
            font.pixelSize: 14
        }
    }

    ListView {
        id: list
        objectName: "solutionList"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        clip: true
        spacing: 8
        topMargin: 12
        bottomMargin: 12
        model: screen.controller ? screen.controller.solutionSteps : []
        delegate: Rectangle {
            required property var modelData
            required property int index
            x: 12
            width: list.width - 24
            height: column.implicitHeight + 20
            radius: 8
            color: TarnColor.background
            Column {
                id: column
                x: 12
                y: 10
                width: parent.width - 24
                spacing: 4
                Label {
                    width: parent.width
                    text: (index + 1) + ". " + modelData.title
                    font.weight: Font.Medium
                    color: TarnColor.label
                    wrapMode: Text.Wrap
                }
                Label {
                    width: parent.width
                    text: modelData.latexString
                    color: TarnColor.label
                    wrapMode: Text.WrapAnywhere
                    font.family: "monospace"
                    font.pixelSize: 13
                }
            }
        }
    }

    Label {
        anchors.centerIn: list
        width: list.width - 48
        visible: list.count === 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: qsTrId("noSolutionYet")
        color: TarnColor.secondaryGray
    }
}
