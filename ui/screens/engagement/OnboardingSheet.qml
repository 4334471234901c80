import QtQuick
import Egd.Ui 1.0

// One onboarding sequence as a sheet: the whole window at phone width, a centred card on wide
// windows. Swipe or drag, arrow keys and the page dots move between pages; the advance button,
// Enter or Space go on (and finish on the last page); Escape and the close button leave it
// unfinished. Shown at the first start, so it is made of Qt Quick items alone.
ModalLayer {
    id: sheet
    objectName: "onboardingSheet"
    property OnboardingController controller
    readonly property bool wide: width >= 700

    // At start-up the sheet is simply there; from the menu it fades in.
    animated: controller !== null && controller.animated
    box.width: wide ? Math.min(560, width - 64) : width
    box.height: wide ? Math.min(760, height - 64) : height
    Component.onCompleted: open()
    onClosed: {
        if (sheet.controller) {
            sheet.controller.close()
            OnboardingPresenter.release(sheet.controller)
        }
    }
    Connections {
        target: sheet.controller
        function onClosed() { sheet.close() }
    }

    Rectangle {
        anchors.fill: parent
        color: AppPalette.background
        radius: sheet.wide ? 14 : 0
    }

    FocusScope {
        id: body
        anchors.fill: parent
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

        FlatButton {
            id: closeButton
            objectName: "onboardingClose"
            anchors { right: parent.right; top: parent.top; margins: 6 }
            z: 1
            iconName: "close"
            tint: AppPalette.secondaryGray
            Accessible.name: sheet.controller ? sheet.controller.closeTitle : ""
            KeyNavigation.tab: advance
            KeyNavigation.backtab: advance
            onClicked: if (sheet.controller) sheet.controller.close()
        }

        // One page at a time, snapped; a swipe moves at most one page.
        ListView {
            id: pages
            objectName: "onboardingPages"
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: footer.top }
            anchors.topMargin: 44
            clip: true
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            boundsBehavior: Flickable.StopAtBounds
            highlightRangeMode: ListView.StrictlyEnforceRange
            preferredHighlightBegin: 0
            preferredHighlightEnd: 0
            highlightMoveDuration: 250
            maximumFlickVelocity: 4 * width
            model: sheet.controller
            currentIndex: sheet.controller ? sheet.controller.currentIndex : 0
            onCurrentIndexChanged: if (sheet.controller) sheet.controller.currentIndex = currentIndex
            delegate: OnboardingPage {
                width: pages.width
                height: pages.height
                shownIndex: pages.currentIndex
            }
        }

        Column {
            id: footer
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 28 }
            spacing: 18

            // The page dots; a dot shows its page when clicked or touched.
            Row {
                id: indicator
                objectName: "onboardingIndicator"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 0
                Repeater {
                    model: sheet.controller ? sheet.controller.count : 0
                    delegate: Item {
                        id: dot
                        required property int index
                        implicitWidth: 24
                        implicitHeight: 21
                        Rectangle {
                            anchors.centerIn: parent
                            width: 9
                            height: 9
                            radius: 4.5
                            color: sheet.controller ? sheet.controller.tintColor : AppPalette.secondaryGray
                            opacity: dot.index === pages.currentIndex ? 1 : 0.3
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: if (sheet.controller) sheet.controller.currentIndex = dot.index
                        }
                    }
                }
            }

            PlainButton {
                id: advance
                objectName: "onboardingAdvance"
                anchors.horizontalCenter: parent.horizontalCenter
                focus: true
                focusRing: false
                text: sheet.controller ? sheet.controller.advanceTitle : ""
                implicitWidth: Math.max(160, label.implicitWidth + 48)
                implicitHeight: 48
                KeyNavigation.tab: closeButton
                KeyNavigation.backtab: closeButton
                onClicked: if (sheet.controller) sheet.controller.advance()

                Rectangle {
                    anchors.fill: parent
                    z: -1
                    radius: 10
                    color: advance.down ? AppPalette.pressedHighlight : AppPalette.transparent
                    border.width: advance.activeFocus ? 2 : 0
                    border.color: sheet.controller ? sheet.controller.tintColor : AppPalette.label
                }
                // The light appearance's shadow under the title: grey, 0.7, one point down.
                Text {
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: 1
                    visible: sheet.controller !== null && sheet.controller.advanceShadow
                    text: label.text
                    font: label.font
                    color: AppPalette.shadow
                    opacity: 0.7
                }
                Text {
                    textFormat: Text.PlainText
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
