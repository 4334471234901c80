import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Egd.Ui 1.0

ApplicationWindow {
    id: window
    required property AppDelegate appDelegate
    readonly property bool wide: width >= 900
    // Compiled when the manual is first asked for.
    property Component manualComponent: null

    width: 390
    height: 844
    minimumWidth: 320
    minimumHeight: 480
    visible: true
    title: appDelegate.menuToolbarController.title.trim()
    color: TarnColor.background
    font.family: "Lato"
    font.pixelSize: 15

    Material.theme: TarnColor.dark ? Material.Dark : Material.Light
    Material.accent: TarnColor.pink
    Material.primary: TarnColor.accentLight
    Material.background: TarnColor.background
    Material.foreground: TarnColor.label

    Drawer {
        id: drawer
        width: Math.min(window.width * 0.8, 320)
        height: window.height
        edge: Qt.LeftEdge
        interactive: true
        onOpened: window.appDelegate.drawerOpen = true
        onClosed: window.appDelegate.drawerOpen = false
        // Built once the first frame is out, or at once when opened before that.
        Loader {
            anchors.fill: parent
            active: window.appDelegate.firstFrameShown || drawer.visible
            source: "MenuPanel.qml"
            onLoaded: item.toolbar = window.appDelegate.menuToolbarController
        }
    }

    Connections {
        target: window.appDelegate
        function onDrawerOpenChanged() {
            if (window.appDelegate.drawerOpen)
                drawer.open()
            else
                drawer.close()
        }
    }

    // The main area: one screen stack at a time, rebuilt when the delegate hands a new one.
    Loader {
        id: mainArea
        objectName: "mainArea"
        anchors.fill: parent
        sourceComponent: stackComponent
        Connections {
            target: window.appDelegate
            function onAppToolbarControllerChanged() {
                mainArea.sourceComponent = null
                mainArea.sourceComponent = stackComponent
            }
        }
    }
    Component {
        id: stackComponent
        ScreenStack {
            controller: window.appDelegate.appToolbarController
            wide: window.wide
            started: window.appDelegate.firstFrameShown
            onMenuButtonClicked: window.appDelegate.handleMenuButton()
        }
    }

    Toast {
        id: toast
        anchors.fill: parent
    }
    Connections {
        target: ViewManager
        function onToastRequested(text) { toast.show(text) }
        function onManualRequested(imageName) {
            if (!window.manualComponent)
                window.manualComponent = Qt.createComponent("ManualScreen.qml")
            window.manualComponent.createObject(window.contentItem, {imageName: imageName}).open()
        }
    }

    AlertHost {
        anchors.fill: parent
    }

    // Built while shown only.
    Loader {
        anchors.fill: parent
        active: ViewManager.loadingOverlayVisible
        source: "LoadingOverlay.qml"
    }
}
