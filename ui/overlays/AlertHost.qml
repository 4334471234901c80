import QtQuick
import Egd.Ui 1.0

// Shows every alert handed to AlertPresenter as a modal box over the window: title, message,
// then the buttons stacked in their order.
Item {
    id: host
    // The box is compiled on the first alert, not at start-up.
    property Component boxComponent: null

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
