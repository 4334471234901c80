import QtQuick
import Egd.Ui 1.0

// Menu button, title and the trailing button of the page shown, on the light accent colour.
Rectangle {
    id: bar
    required property ScreenStack controller
    signal menuButtonClicked()
    signal menuButtonHovered()

    implicitHeight: 56
    color: AppPalette.accentLight

    FlatButton {
        id: menuButton
        objectName: "menuButton"
        //: Name and tip of the toolbar button that opens the side menu
        Accessible.name: qsTrId("menuButtonName")
        toolTip: qsTrId("menuButtonName")
        anchors { left: parent.left; leftMargin: 4; verticalCenter: parent.verticalCenter }
        iconName: "menu"
        onClicked: bar.menuButtonClicked()
        onHoveredChanged: if (hovered) bar.menuButtonHovered()
    }
    Text {
        textFormat: Text.PlainText
        objectName: "toolbarTitle"
        anchors {
            left: menuButton.right; right: trailing.left; verticalCenter: parent.verticalCenter
            leftMargin: 4; rightMargin: 4
        }
        text: bar.controller ? bar.controller.title : ""
        color: AppPalette.onBrandText
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        font.family: "Lato"
        font.weight: Font.Black
        font.pixelSize: 20
    }
    Row {
        id: trailing
        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
        spacing: 4
        Loader {
            // Built only while there is a detail: an empty text would still be laid out.
            anchors.verticalCenter: parent.verticalCenter
            active: bar.controller !== null && bar.controller.detail.length > 0
            sourceComponent: Text {
                textFormat: Text.PlainText
                text: bar.controller.detail
                color: AppPalette.onBrandText
                font.family: "Lato"
                font.pixelSize: 13
            }
        }
        FlatButton {
            objectName: bar.controller ? bar.controller.trailingButtonIdentifier : ""
            Accessible.name: text
            // Clear starts a new calculation: Ctrl+N does the same.
            toolTip: objectName === "toolbarRemoveButton" ? text + " (Ctrl+N)" : ""
            visible: bar.controller && bar.controller.trailingButtonTitle.length > 0
            text: bar.controller ? bar.controller.trailingButtonTitle : ""
            onClicked: bar.controller.trailingButtonTriggered()
        }
        Repeater {
            model: bar.controller ? bar.controller.trailingItems : []
            delegate: FlatButton {
                required property var modelData
                objectName: modelData.identifier
                Accessible.name: modelData.name || modelData.identifier
                toolTip: modelData.name || ""
                checked: modelData.checked === true
                iconName: modelData.icon
                tint: modelData.tint
                onClicked: bar.controller.trailingItemTriggered(modelData.identifier)
            }
        }
    }
}
