import QtQuick
import Egd.Ui 1.0

// Shows every alert handed to AlertPresenter as a modal box over the window: title, message,
// then the buttons stacked in their order.
Item {
    id: host
    // The box is compiled on the first alert, not at start-up.
    property Component boxComponent: null
    // Over the whole window, above the controls' pop-ups, yet only what it shows is under the
    // pointer: otherwise the host itself would stand over an open pop-up, and the pop-up layer
    // would take every wheel turn meant for it (the manual sheet would not scroll).
    containmentMask: QtObject {
        function contains(point: point): bool { return false }
    }

    Connections {
        target: AlertPresenter
        function onAlertPresented(alert) {
            if (!host.boxComponent)
                host.boxComponent = Qt.createComponent("AlertBox.qml")
            const box = host.boxComponent.createObject(host, {
                alert: alert,
                titleText: alert.title,
                messageText: alert.message,
                actionList: alert.actions
            })
            box.open()
        }
    }
}
