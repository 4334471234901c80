import QtQuick
import QtQuick.Controls
import Egd.Ui 1.0

// The menu rows under the drawer's toolbar: navigation, contact and the maker's apps, with an
// orange header above every section but the first.
Rectangle {
    id: menu
    objectName: "sideMenu"
    property alias controller: menuController
    property Navigator navigator
    color: AppPalette.accentLight

    // The menu follows new catalogues while it is on screen.
    SideMenuModel {
        id: menuController
        navigator: menu.navigator
        active: menu.visible
    }

    AppLanguage {
        id: languageSetting
    }
    AnalyticsSetting {
        id: analyticsSetting
    }
    Component {
        id: languageDialog
        LanguageDialog {
            onClosed: destroy()
        }
    }

    ListView {
        id: rows
        objectName: "menuList"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: menuController
        section.property: "section"
        section.criteria: ViewSection.FullString
        section.delegate: SideMenuHeader {
            width: rows.width
            title: menuController.headerTitle(Number(section))
        }
        delegate: SideMenuRow {
            width: rows.width
            onClicked: menuController.selectIndex(index)
        }
        // The settings follow every section: the language opens its own dialog, the analytics
        // row switches on and off.
        footer: Column {
            width: rows.width
            SideMenuRow {
                index: -1
                objectName: "menuLanguageRow"
                width: parent.width
                title: languageSetting.title + "  ·  " + languageSetting.choiceTitles[languageSetting.chosenIndex]
                onClicked: languageDialog.createObject(menu, { language: languageSetting }).open()
            }
            SideMenuRow {
                index: -1
                objectName: "menuAnalyticsRow"
                width: parent.width
                title: analyticsSetting.title
                Accessible.role: Accessible.CheckBox
                Accessible.checkable: true
                Accessible.checked: analyticsSetting.enabled
                onClicked: analyticsSetting.toggle()
            }
        }
        ScrollBar.vertical: ScrollBar {}
    }
}
