import QtQuick
import Egd.Ui 1.0

// The onboarding sheets and the rating prompt over the window. Each is compiled when first
// needed, not at start-up.
Item {
    id: host
    property Component sheetComponent: null
    property Component ratingComponent: null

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
            if (!RatingPrompt.visible)
                return
            if (!host.ratingComponent)
                host.ratingComponent = Qt.createComponent("RatingPromptCard.qml")
            host.ratingComponent.createObject(host)
        }
    }
}
