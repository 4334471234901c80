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

    // The size and position come from WindowPlacement as initial properties.
    minimumWidth: 320
    minimumHeight: 480
    visible: true
    title: navigator.menuToolbarController.title.trim()
    color: AppPalette.background
    // The drawer: built in the background from the user's first input or once the pointer is
    // over the menu button, at once when the menu is asked for before that.
    Loader {
        id: drawerArea
        anchors.fill: parent
        readonly property bool wanted: window.startup.userActive || window.navigator.menuPrepared
                                         || window.navigator.drawerOpen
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
            started: window.startup.userActive
            onMenuButtonClicked: window.navigator.openMenu()
            onMenuButtonHovered: window.navigator.prepareMenu()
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

    // The onboarding sheets and the rating prompt, under the alerts that may come over them;
    // both above the controls' pop-ups (the overlay's z is 1000001).
    EngagementHost {
        anchors.fill: parent
        z: 1000002
        ready: window.startup.firstFrameShown
    }
    AlertHost {
        anchors.fill: parent
        z: 1000003
    }

    // Built while shown only.
    Loader {
        anchors.fill: parent
        active: OverlayController.loadingOverlayVisible
        source: "LoadingOverlay.qml"
    }
}
