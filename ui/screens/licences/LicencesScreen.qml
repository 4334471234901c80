import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Egd.Ui 1.0

// The app's version and licence, then each font (and anything else) the app carries from others,
// with its copyright holders and licence; each licence text opens under its row. Every text of
// the list is shown as plain text.
FocusScope {
    id: screen
    objectName: "licencesScreen"
    required property LicenceListModel controller
    Material.theme: AppPalette.dark ? Material.Dark : Material.Light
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

    component LicenceText: Label {
        property bool shown: false
        visible: shown
        width: parent.width
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: "monospace"
        font.pixelSize: 12
        color: AppPalette.secondaryText
    }

    component ShowTextButton: FlatButton {
        required property LicenceText licenceText
        tint: AppPalette.dark ? AppPalette.accentDark : AppPalette.accentLight
        //: Licences: button that opens the full text of a licence
        text: licenceText.shown ? qsTrId("licencesHideText") : qsTrId("licencesShowText")
        onClicked: licenceText.shown = !licenceText.shown
    }

    ListView {
        id: list
        objectName: "licencesList"
        anchors.fill: parent
        anchors.margins: 16
        model: screen.controller
        clip: true
        focus: true
        spacing: 20
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        Keys.onUpPressed: list.flick(0, 800)
        Keys.onDownPressed: list.flick(0, -800)

        header: Column {
            width: list.width
            spacing: 6
            bottomPadding: 20
            Label {
                objectName: "licencesVersion"
                width: parent.width
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                text: screen.controller.versionLine
                font.family: "Lato"
                font.weight: Font.Bold
                font.pixelSize: 18
            }
            Label {
                objectName: "licencesAppLicence"
                width: parent.width
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                text: screen.controller.licenceLine
                font.family: "Lato"
                font.pixelSize: 15
            }
            ShowTextButton {
                objectName: "licencesAppLicenceButton"
                licenceText: appLicenceText
            }
            LicenceText {
                id: appLicenceText
                objectName: "licencesAppLicenceText"
                text: screen.controller.licenceText
            }
            Label {
                objectName: "licencesProblem"
                visible: text.length > 0
                width: parent.width
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                text: screen.controller.problem
                color: AppPalette.pink
            }
            Label {
                topPadding: 14
                width: parent.width
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                //: Licences: heading above the fonts and other parts the app carries from others
                text: qsTrId("licencesBundled")
                font.family: "Lato"
                font.weight: Font.Bold
                font.pixelSize: 16
            }
        }

        delegate: Column {
            id: row
            required property string name
            required property string copyright
            required property string licenceTitle
            required property string licenceText
            width: list.width
            spacing: 4
            Label {
                width: parent.width
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                text: row.name
                font.family: "Lato"
                font.weight: Font.Bold
                font.pixelSize: 15
            }
            Label {
                width: parent.width
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                text: row.copyright
                font.family: "Lato"
                font.pixelSize: 14
                color: AppPalette.secondaryText
            }
            Label {
                width: parent.width
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                text: row.licenceTitle
                font.family: "Lato"
                font.pixelSize: 14
            }
            ShowTextButton {
                licenceText: componentText
            }
            LicenceText {
                id: componentText
                text: row.licenceText
            }
        }
    }
}
