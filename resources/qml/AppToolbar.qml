import QtQuick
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

        FlatButton {
            objectName: "menuButton"
            Accessible.name: "menuButton"
            icon.source: "qrc:/images/menu.svg"
            onClicked: bar.menuButtonClicked()
        }
        Text {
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
        Text {
            visible: text.length > 0
            text: bar.controller ? bar.controller.detail : ""
            color: TarnColor.darkText
            font.family: "Lato"
            font.pixelSize: 13
        }
        FlatButton {
            objectName: bar.controller ? bar.controller.trailingButtonIdentifier : ""
            Accessible.name: objectName
            visible: bar.controller && bar.controller.trailingButtonTitle.length > 0
            text: bar.controller ? bar.controller.trailingButtonTitle : ""
            implicitWidth: contentItem.implicitWidth
            onClicked: bar.controller.trailingButtonTriggered()
        }
        Repeater {
            model: bar.controller ? bar.controller.trailingItems : []
            delegate: FlatButton {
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
