import QtQuick
import Egd.Ui 1.0

// The onboarding sheets and the rating prompt over the window. Each is compiled when first
// needed, not at start-up.
Item {
    id: host
    objectName: "engagementHost"
    property Component sheetComponent: null
    property Component ratingComponent: null
    // Over the whole window, above the controls' pop-ups, yet only what it shows is under the
    // pointer: otherwise the host itself would stand over an open pop-up, and the pop-up layer
    // would take every wheel turn meant for it (the manual sheet would not scroll).
    containmentMask: QtObject {
        function contains(point: point): bool { return false }
    }

    Connections {
        target: OnboardingPresenter
        function onOnboardingPresented(controller) {
            if (!host.sheetComponent)
                host.sheetComponent = Qt.createComponent("OnboardingSheet.qml")
            host.sheetComponent.createObject(host, {controller: controller})
        }
    }
    // False until the window has been drawn once: a card due at start comes over the first
    // frame instead of holding it up.
    property bool ready: true
    onReadyChanged: if (ready && RatingPrompt.visible) showRating()
    // The rating card over the window, for the prompt that is due.
    function showRating() {
        if (!host.ratingComponent)
            host.ratingComponent = Qt.createComponent("RatingPromptCard.qml")
        host.ratingComponent.createObject(host)
    }
    Connections {
        target: RatingPrompt
        function onVisibleChanged() {
            if (RatingPrompt.visible && host.ready)
                host.showRating()
        }
    }
}
