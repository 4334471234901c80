import QtQuick
import Egd.Ui 1.0

// A toolbar container around the two-page tab container. On a wide window the pages stand
// side by side instead of behind tabs.
Item {
    id: stack
    required property ScreenStack controller
    property bool wide: false
    // Until the user starts (a key or a click), only the page on screen is built.
    property bool started: true
    readonly property PageContainer tabs: controller ? controller.pageContainer : null
    // A screen shown in place of the tabs (the history), if any.
    readonly property bool showsContent: controller !== null && controller.content !== null
    signal menuButtonClicked()
    signal menuButtonHovered()

    AppToolbar {
        id: toolbar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        controller: stack.controller
        onMenuButtonClicked: stack.menuButtonClicked()
        onMenuButtonHovered: stack.menuButtonHovered()
    }

    Rectangle {
        // The container's own backdrop, seen between and behind the pages.
        anchors { left: parent.left; right: parent.right; top: toolbar.bottom; bottom: parent.bottom }
        color: AppPalette.containerBackground
    }

    PageTabBar {
        id: tabBar
        visible: !stack.wide && !stack.showsContent
        anchors { left: parent.left; right: parent.right; top: toolbar.bottom }
        tabs: stack.tabs
    }

    Item {
        id: pages
        objectName: "pages"
        visible: !stack.showsContent
        anchors {
            left: parent.left; right: parent.right; bottom: parent.bottom
            top: stack.wide ? toolbar.bottom : tabBar.bottom
        }
        clip: true

        Loader {
            id: calculatePage
            objectName: "calculatePage"
            x: 0
            y: 0
            width: stack.wide ? Math.round(pages.width * 0.45) : pages.width
            height: pages.height
            visible: stack.wide || stack.tabs.selectedIndex === 0
            Component.onCompleted: setSource("CalculateScreen.qml", {
                controller: stack.tabs.calculateController,
                tabs: stack.tabs,
                toolbar: stack.controller
            })
        }
        Loader {
            // Only when the page failed to load; a hidden text would still be laid out.
            anchors.centerIn: calculatePage
            active: calculatePage.status === Loader.Error
            sourceComponent: Text {
                textFormat: Text.PlainText
                text: qsTrId("Calculate Title")
                color: AppPalette.label
                font.family: "Lato"
                font.pixelSize: 15
            }
        }

        Rectangle {
            // Separates the two pages on a wide window.
            visible: stack.wide
            x: calculatePage.width
            width: 1
            height: pages.height
            color: AppPalette.secondaryGray
            opacity: 0.4
        }

        // Built in the background once the user starts; finished at once when it is shown.
        Loader {
            id: solutionPage
            objectName: "solutionPage"
            readonly property bool shown: stack.wide || stack.tabs.selectedIndex === 1
            readonly property bool wanted: shown || stack.started
            x: stack.wide ? calculatePage.width + 1 : 0
            width: stack.wide ? pages.width - calculatePage.width - 1 : pages.width
            height: pages.height
            visible: shown
            asynchronous: !shown
            function load() {
                if (!wanted || source != "")
                    return
                source = "SolutionScreen.qml"
            }
            // Bound once built: bindings handed to setSource are lost when it builds in the
            // background.
            onLoaded: {
                item.wideHeader = Qt.binding(() => stack.wide)
                item.headerTitle = Qt.binding(() => stack.tabs.tabTitles[1])
                item.controller = Qt.binding(() => stack.tabs.solutionController)
            }
            onWantedChanged: load()
            Component.onCompleted: load()
        }
    }

    Loader {
        id: contentScreen
        objectName: "contentScreen"
        anchors { left: parent.left; right: parent.right; top: toolbar.bottom; bottom: parent.bottom }
        active: stack.showsContent
        readonly property QtObject content: stack.controller ? stack.controller.content : null
        // Compiled when first shown, not at start-up. Each content gets a screen of its own, made
        // with it: the licences after the history never reach the history's screen.
        function load() {
            if (active && source == "" && content)
                setSource(stack.controller.contentScreen, {controller: content})
        }
        onActiveChanged: {
            if (active)
                load()
            else
                source = "" // reopened with its controller, not bare
        }
        onContentChanged: {
            source = ""
            load()
        }
        Component.onCompleted: load()
    }
}
