import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Egd.Ui 1.0

// Menu button, title and the trailing button of the page shown, on the light accent colour.
Rectangle {
    id: bar
    required property AppToolbarController controller
    signal menuButtonClicked()

    implicitHeight: 56
    color: TarnColor.accentLight

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 8
        spacing: 4

        IconButton {
            objectName: "menuButton"
            Accessible.name: "menuButton"
            icon.source: "qrc:/images/menu.svg"
            onClicked: bar.menuButtonClicked()
        }
        Label {
            objectName: "toolbarTitle"
            Layout.fillWidth: true
            text: bar.controller ? bar.controller.title : ""
            color: TarnColor.darkText
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            font.family: "Lato"
            font.weight: Font.Black
            font.pixelSize: 20
        }
        Label {
            visible: text.length > 0
            text: bar.controller ? bar.controller.detail : ""
            color: TarnColor.darkText
            font.pixelSize: 13
        }
        ToolButton {
            objectName: bar.controller ? bar.controller.trailingButtonIdentifier : ""
            Accessible.name: objectName
            visible: bar.controller && bar.controller.trailingButtonTitle.length > 0
            text: bar.controller ? bar.controller.trailingButtonTitle : ""
            font.family: "Lato"
            font.weight: Font.Medium
            font.pixelSize: 14
            font.capitalization: Font.MixedCase
            palette.buttonText: TarnColor.darkText
            contentItem: Label {
                text: parent.text
                font: parent.font
                color: TarnColor.darkText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            onClicked: bar.controller.trailingButtonTriggered()
        }
        Repeater {
            model: bar.controller ? bar.controller.trailingItems : []
            delegate: IconButton {
                required property var modelData
                objectName: modelData.identifier
                Accessible.name: modelData.identifier
                icon.source: modelData.icon
                tint: modelData.tint
                onClicked: bar.controller.trailingItemTriggered(modelData.identifier)
            }
        }
    }
}
