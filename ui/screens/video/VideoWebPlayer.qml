import QtQuick
import QtWebEngine

// The embedded player of one video tile: our host page (from memory) with the service's embed
// page in a frame. Loaded only once the videos are unlocked, so the web engine starts with the
// first player and never before consent. Links the player opens in a new window go to the
// browser; the page itself never navigates away.
WebEngineView {
    id: view
    objectName: "videoWebPlayer"
    property string hostPage
    property url hostPageBase
    signal playerReady()
    signal linkActivated(url link)

    backgroundColor: "transparent"
    settings.autoLoadIconsForPage: false
    settings.touchIconsEnabled: false
    settings.javascriptCanOpenWindows: false
    settings.localContentCanAccessFileUrls: false
    settings.showScrollBars: false

    Component.onCompleted: loadHtml(hostPage, hostPageBase)
    onTitleChanged: if (title === "egd-player-ready") view.playerReady()
    onNewWindowRequested: function(request) { view.linkActivated(request.requestedUrl) }
    onNavigationRequested: function(request) {
        if (request.isMainFrame && request.navigationType === WebEngineNavigationRequest.LinkClickedNavigation) {
            request.reject()
            view.linkActivated(request.url)
        }
    }
}
