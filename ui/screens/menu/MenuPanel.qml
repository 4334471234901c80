import QtQuick
import QtQuick.Controls
import Egd.Ui 1.0

// The drawer's left panel: the app name on the dark accent bar, the menu rows below it.
Rectangle {
    id: panel
    property MenuToolbarController toolbar
    property Navigator navigator
    color: AppPalette.background

    Rectangle {
        id: bar
        width: parent.width
        height: panel.toolbar ? panel.toolbar.height : 90
        color: AppPalette.accentDark
        Label {
            textFormat: Text.PlainText
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 14; leftMargin: 8; rightMargin: 8 }
            text: panel.toolbar ? panel.toolbar.title : ""
            color: AppPalette.onAccentDarkText
            font.weight: Font.Black
            font.pixelSize: 20
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            elide: Text.ElideRight
        }
    }

    SideMenu {
        objectName: "menuRows"
        navigator: panel.navigator
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: appearance.top }
    }

    AppearancePicker {
        id: appearance
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    }
}
