import QtQuick
import Egd.Ui 1.0

// Page 0: the four fields of the growth law, the growth mode with its picture, the keypad.
// Every rule lives in the CalculateController; this page lays it out and forwards events.
FocusScope {
    id: screen
    objectName: "calculateScreen"
    required property CalculateController controller
    property PageContainer tabs
    property ScreenStack toolbar

    readonly property bool compact: height < 640
    // Room for the growth mode beside the fields.
    readonly property bool twoColumns: width >= 640
    // Beside the solution page on a wide window, where no tab bar names the pages.
    readonly property bool sideBySide: parent && parent.parent ? width < parent.parent.width - 1 : false
    function forwardKey(event) {
        return screen.controller.handleKey(event.key, event.text, event.modifiers)
    }

    focus: true
    // Keys that no button or field took; Tab is left to the window, which moves the focus on.
    Keys.onPressed: (event) => {
        if (event.key !== Qt.Key_Tab && event.key !== Qt.Key_Backtab)
            event.accepted = screen.forwardKey(event)
    }

    Component.onCompleted: {
        controller.active = visible
        forceActiveFocus()
        // Typing works at once: in the first empty field.
        controller.focusFirstEmptyField()
    }
    onVisibleChanged: controller.active = visible

    Rectangle {
        anchors.fill: parent
        color: AppPalette.background
    }

    Rectangle {
        id: header
        visible: screen.sideBySide
        width: parent.width
        height: visible ? 44 : 0
        color: AppPalette.tabOrange
        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: screen.tabs ? screen.tabs.tabTitles[0] : ""
            color: AppPalette.onBrandText
            font.family: "Lato"
            font.weight: Font.Medium
            font.pixelSize: 14
        }
    }

    // On a window too short for the whole page the page scrolls, so that no key is out of reach.
    Flickable {
        id: scroller
        objectName: "calculateScroller"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        contentWidth: width
        contentHeight: Math.max(height, content.neededHeight + 24)
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: interactive

        Item {
            id: content
            x: 14
            y: 10
            width: scroller.width - 28
            height: scroller.contentHeight - 24
            readonly property real spacing: screen.compact ? 6 : 10
            readonly property real keypadMinimum: 4 * 40 + 3 * 8
            readonly property real neededHeight: upper.height + spacing + 4 + keypadMinimum

            Column {
                id: upper
                width: parent.width
                spacing: content.spacing

                Text {
                    textFormat: Text.PlainText
                    objectName: "fillInLabel"
                    width: parent.width
                    text: screen.controller.fillInText
                    color: AppPalette.label
                    font.family: "Lato"
                    font.pixelSize: 15
                    font.weight: Font.Medium
                    elide: Text.ElideRight
                }

                // On a wide page the mode and its picture stand left of the fields.
                Grid {
                    id: modeAndFields
                    width: parent.width
                    columns: screen.twoColumns ? 2 : 1
                    columnSpacing: 16
                    rowSpacing: content.spacing
                    readonly property real cellWidth: screen.twoColumns ? (width - columnSpacing) / 2 : width

                    Column {
                        width: modeAndFields.cellWidth
                        spacing: content.spacing

                        // The growth mode: factor a, rate r or percentage p.
                        Rectangle {
                            id: segments
                            objectName: "segmentedControl"
                            width: parent.width
                            height: 34
                            radius: 8
                            color: AppPalette.segmentBackground
                            Row {
                                anchors.fill: parent
                                anchors.margins: 2
                                Repeater {
                                    model: [qsTrId("segmentFactor"), qsTrId("segmentRate"), qsTrId("segmentPercentage")]
                                    delegate: PlainButton {
                                        id: segment
                                        required property int index
                                        required property string modelData
                                        objectName: "segment" + index
                                        width: parent.width / 3
                                        height: parent.height
                                        text: modelData
                                        checked: screen.controller.selectedMode === index
                                        onClicked: screen.controller.setMode(index)
                                        Rectangle {
                                            anchors.fill: parent
                                            radius: 7
                                            color: segment.checked ? AppPalette.accentLight : AppPalette.transparent
                                        }
                                        Text {
                                            textFormat: Text.PlainText
                                            anchors.fill: parent
                                            leftPadding: 3
                                            rightPadding: 3
                                            text: segment.text
                                            horizontalAlignment: Text.AlignHCenter
                                            verticalAlignment: Text.AlignVCenter
                                            // Long words (German, Russian) shrink, then elide.
                                            fontSizeMode: Text.HorizontalFit
                                            minimumPixelSize: 10
                                            elide: Text.ElideRight
                                            font.family: "Lato"
                                            font.pixelSize: 14
                                            font.weight: segment.checked ? Font.Bold : Font.Medium
                                            color: segment.checked ? AppPalette.onBrandText : AppPalette.label
                                        }
                                    }
                                }
                            }
                        }

                        // The picture of the selected mode, with the manual button beside it.
                        Item {
                            width: parent.width
                            // Its picture is three times as wide as high; beside the fields it has the room
                            // to show at its own size, readable.
                            height: Math.min(screen.twoColumns ? 120 : screen.compact ? 64 : Math.min(110, screen.height * 0.14),
                                             (width - 56) / 3)
                            Image {
                                id: modeImage
                                objectName: "modeImageView"
                                width: parent.height * 3
                                height: parent.height
                                fillMode: Image.PreserveAspectFit
                                source: screen.controller.modeImageName.length > 0
                                        ? "image://picture/" + screen.controller.modeImageName + (AppPalette.dark ? "_dark" : "") : ""
                                smooth: true
                                mipmap: true
                            }
                            FlatButton {
                                objectName: "manualButton"
                                Accessible.name: qsTrId("Assistance")
                                toolTip: qsTrId("Assistance") + " (F1)"
                                // Beside the picture it explains, not at the far edge.
                                anchors { left: modeImage.right; leftMargin: 8; verticalCenter: parent.verticalCenter }
                                width: 46
                                height: 46
                                fill: AppPalette.accentLight
                                iconName: "manual_button"
                                onClicked: screen.controller.showManual()
                            }
                        }
                    }

                    // The four fields in screen order, two to a row.
                    Grid {
                        columns: 2
                        rowSpacing: screen.compact ? 2 : 6
                        columnSpacing: 10
                        Repeater {
                            model: [screen.controller.n0TextField, screen.controller.nTTextField,
                                    screen.controller.tTextField, screen.controller.arpTextField]
                            delegate: FloatingLabelField {
                                id: fieldView
                                required property var modelData
                                field: modelData
                                Connections {
                                    target: screen.controller
                                    function onFieldFocusRequested() { fieldView.takeFocusIfEditing() }
                                }
                                width: (modeAndFields.cellWidth - 10) / 2
                                beginEditing: function(caret) {
                                    return screen.controller.focusField(field, caret)
                                }
                                keyHandler: screen.forwardKey
                            }
                        }
                    }
                }
            }

            // Toasts stay clear of the bottom row, where Calculate is.
            Binding {
                target: OverlayController
                property: "toastClearance"
                value: keypad.cellHeight + 14
                when: screen.visible
            }

            Keypad {
                id: keypad
                objectName: "keypad"
                anchors { left: parent.left; right: parent.right; top: upper.bottom; topMargin: content.spacing + 4 }
                height: Math.max(content.keypadMinimum, content.height - y)
                keys: screen.controller.keypadKeys
                busy: screen.controller.calculating
                onKeyPressed: (title) => screen.controller.insertKey(title)
                onDeletePressed: screen.controller.deleteBackward()
                onCalculatePressed: screen.controller.calculate()
            }
        }
    }
}
