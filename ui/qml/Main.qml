import QtQuick
import Egd.Ui 1.0

// The window holds nothing of the controls library itself: what needs it (drawer, pop-ups,
// the solution page) is built after the first frame. The controls take their style, face and
// colours from the app's controls configuration (AppResources::installControlsStyle).
Window {
    id: window
    required property Navigator navigator
    required property AppStartup startup
    readonly property bool wide: width >= 900
    // Compiled when the manual is first asked for.
    property Component manualComponent: null

    width: 390
    height: 844
    minimumWidth: 320
    minimumHeight: 480
    visible: true
    title: navigator.menuToolbarController.title.trim()
    color: AppPalette.background
    // The drawer: built in the background once the first frame is out, at once when the menu
    // is asked for before that.
    Loader {
        id: drawerArea
        anchors.fill: parent
        readonly property bool wanted: window.startup.firstFrameShown || window.navigator.drawerOpen
        asynchronous: !window.navigator.drawerOpen
        function load() {
            if (wanted && source == "")
                source = "AppDrawer.qml"
        }
        onLoaded: item.navigator = window.navigator
        onWantedChanged: load()
        Component.onCompleted: load()
    }

    // The main area: one screen stack at a time, rebuilt when the navigator hands a new one.
    Loader {
        id: mainArea
        objectName: "mainArea"
        anchors.fill: parent
        sourceComponent: stackComponent
        Connections {
            target: window.navigator
            function onScreenStackChanged() {
                mainArea.sourceComponent = null
                mainArea.sourceComponent = stackComponent
            }
        }
    }
    Component {
        id: stackComponent
        ScreenStackView {
            controller: window.navigator.screenStack
            wide: window.wide
            started: window.startup.firstFrameShown
            onMenuButtonClicked: window.navigator.openMenu()
        }
    }

    AppShortcuts {
        navigator: window.navigator
    }

    Toast {
        id: toast
        anchors.fill: parent
    }
    Connections {
        target: OverlayController
        function onToastRequested(text) { toast.show(text) }
        function onManualRequested(imageName) {
            if (!window.manualComponent)
                window.manualComponent = Qt.createComponent("ManualScreen.qml")
            // The sheet opens itself once built.
            window.manualComponent.createObject(window.contentItem, {imageName: imageName})
        }
    }

    AlertHost {
        anchors.fill: parent
    }

    // Built while shown only.
    Loader {
        anchors.fill: parent
        active: OverlayController.loadingOverlayVisible
        source: "LoadingOverlay.qml"
    }
}
