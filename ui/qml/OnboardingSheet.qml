import QtQuick
import QtQuick.Controls
import Egd.Ui 1.0

// One onboarding sequence as a sheet: the whole window at phone width, a centred card on wide
// windows. Swipe or drag, arrow keys and the page dots move between pages; the advance button,
// Enter or Space go on (and finish on the last page); Escape and the close button leave it
// unfinished.
Popup {
    id: sheet
    objectName: "onboardingSheet"
    property OnboardingController controller
    readonly property bool wide: parent ? parent.width >= 700 : false

    parent: Overlay.overlay
    width: wide ? Math.min(560, parent.width - 64) : (parent ? parent.width : 390)
    height: wide ? Math.min(760, parent.height - 64) : (parent ? parent.height : 844)
    anchors.centerIn: parent
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.NoAutoClose
    Component.onCompleted: open()
    onClosed: {
        if (sheet.controller) {
            sheet.controller.close()
            OnboardingPresenter.release(sheet.controller)
        }
        sheet.destroy()
    }
    Connections {
        target: sheet.controller
        function onClosed() { sheet.close() }
    }

    Overlay.modal: Rectangle { color: AppPalette.dialogDim }
    // At start-up the sheet is simply there; from the menu it slides up.
    enter: Transition {
        enabled: sheet.controller !== null && sheet.controller.animated
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200 }
        NumberAnimation { property: "scale"; from: 0.96; to: 1; duration: 220; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 160 }
    }
    background: Rectangle {
        color: AppPalette.background
        radius: sheet.wide ? 14 : 0
    }

    contentItem: FocusScope {
        id: body
        focus: true
        Keys.onPressed: (event) => {
            if (!sheet.controller)
                return
            switch (event.key) {
            case Qt.Key_Left:
                sheet.controller.goBack()
                break
            case Qt.Key_Right:
                sheet.controller.currentIndex = sheet.controller.currentIndex + 1
                break
            case Qt.Key_Escape:
                sheet.controller.close()
                break
            case Qt.Key_Return:
            case Qt.Key_Enter:
            case Qt.Key_Space:
                sheet.controller.advance()
                break
            default:
                return
            }
            event.accepted = true
        }

        ToolButton {
            id: closeButton
            objectName: "onboardingClose"
            anchors { right: parent.right; top: parent.top; margins: 6 }
            z: 1
            icon.source: "qrc:/images/close.svg"
            icon.color: AppPalette.secondaryGray
            Accessible.name: sheet.controller ? sheet.controller.closeTitle : ""
            onClicked: if (sheet.controller) sheet.controller.close()
        }

        SwipeView {
            id: pages
            objectName: "onboardingPages"
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: footer.top }
            anchors.topMargin: 44
            clip: true
            currentIndex: sheet.controller ? sheet.controller.currentIndex : 0
            onCurrentIndexChanged: if (sheet.controller) sheet.controller.currentIndex = currentIndex
            Repeater {
                model: sheet.controller
                OnboardingPage {}
            }
        }

        Column {
            id: footer
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 28 }
            spacing: 18

            PageIndicator {
                id: indicator
                objectName: "onboardingIndicator"
                anchors.horizontalCenter: parent.horizontalCenter
                count: sheet.controller ? sheet.controller.count : 0
                currentIndex: pages.currentIndex
                interactive: true
                onCurrentIndexChanged: if (sheet.controller) sheet.controller.currentIndex = currentIndex
                delegate: Rectangle {
                    required property int index
                    implicitWidth: 9
                    implicitHeight: 9
                    radius: 4.5
                    color: sheet.controller ? sheet.controller.tintColor : AppPalette.secondaryGray
                    opacity: index === indicator.currentIndex ? 1 : 0.3
                }
            }

            AbstractButton {
                id: advance
                objectName: "onboardingAdvance"
                anchors.horizontalCenter: parent.horizontalCenter
                focus: true
                text: sheet.controller ? sheet.controller.advanceTitle : ""
                Accessible.name: text
                implicitWidth: Math.max(160, label.implicitWidth + 48)
                implicitHeight: 48
                onClicked: if (sheet.controller) sheet.controller.advance()
                background: Rectangle {
                    radius: 10
                    color: advance.down ? AppPalette.pressedHighlight : AppPalette.transparent
                    border.width: advance.visualFocus ? 2 : 0
                    border.color: sheet.controller ? sheet.controller.tintColor : AppPalette.label
                }
                contentItem: Item {
                    // The light appearance's shadow under the title: grey, 0.7, one point down.
                    Text {
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: 1
                        visible: sheet.controller !== null && sheet.controller.advanceShadow
                        text: label.text
                        font: label.font
                        color: AppPalette.shadow
                        opacity: 0.7
                    }
                    Text {
                        id: label
                        anchors.centerIn: parent
                        text: advance.text
                        color: sheet.controller ? sheet.controller.tintColor : AppPalette.label
                        font.pixelSize: 20
                        font.weight: Font.DemiBold
                    }
                }
            }
        }
    }
}
