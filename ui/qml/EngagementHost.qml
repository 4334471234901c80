import QtQuick
import Egd.Ui 1.0

// The onboarding sheets and the rating prompt over the window. Each is compiled when first
// needed, not at start-up.
Item {
    id: host
    objectName: "engagementHost"
    property Component sheetComponent: null
    property Component ratingComponent: null

    // The rating card over the window, for the prompt that is due.
    function showRatingPrompt() {
        if (!host.ratingComponent)
            host.ratingComponent = Qt.createComponent("RatingPromptCard.qml")
        host.ratingComponent.createObject(host)
    }

    Connections {
        target: OnboardingPresenter
        function onOnboardingPresented(controller) {
            if (!host.sheetComponent)
                host.sheetComponent = Qt.createComponent("OnboardingSheet.qml")
            host.sheetComponent.createObject(host, {controller: controller})
        }
    }
    Connections {
        target: RatingPrompt
        function onVisibleChanged() {
            if (RatingPrompt.visible)
                host.showRatingPrompt()
        }
    }
}
