import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import Qt.labs.platform as Platform
import Egd.Ui 1.0

// Page 1: the last solution as a table (numbered steps, the chart rows, the video row), with the
// share and manual buttons in a strip of their own on its right, so that they never cover a row.
Item {
    id: screen
    property SolutionController controller
    property bool wideHeader: false
    property string headerTitle: ""
    Material.theme: AppPalette.dark ? Material.Dark : Material.Light
    // The colours chosen at start-up are set for the whole process: follow a later change.
    Material.foreground: AppPalette.label
    Material.background: AppPalette.background

    // The controller arrives once the page is built.
    onVisibleChanged: if (visible && controller) controller.pageShown()
    onControllerChanged: if (visible && controller) controller.pageShown()
    Component.onCompleted: if (visible && controller) controller.pageShown()

    Binding {
        target: screen.controller
        property: "referenceWidth"
        value: list.width
        when: screen.controller !== null && list.width > 0
    }

    Rectangle {
        id: header
        visible: screen.wideHeader
        width: parent.width
        height: visible ? 44 : 0
        color: AppPalette.tabOrange
        Label {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: screen.headerTitle
            color: AppPalette.onBrandText
            font.weight: Font.Medium
            font.pixelSize: 14
        }
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        color: AppPalette.background
    }

    // The buttons' strip: the list ends left of it, its scroll bar runs in it.
    readonly property real buttonStripWidth: buttons.visibleChildren.length > 0 ? 50 + 2 * 12 : 12

    ListView {
        id: list
        objectName: "solutionList"
        anchors {
            left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom
            rightMargin: screen.buttonStripWidth
        }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: screen.controller ? screen.controller.tableModel : null
        // Lets the last row scroll clear of the floating buttons.
        footer: Item { width: list.width; height: list.height / 4 }
        // The whole solution: as a LaTeX document, a PDF or on paper. The buttons wrap onto a
        // second line where one is too narrow for them.
        header: Item {
            width: list.width
            height: screen.controller && screen.controller.hasSolution ? solutionActions.implicitHeight + 4 : 0
            // The buttons wrapping onto a second line (a narrow window, a long language) must not
            // push the first step out of sight.
            onHeightChanged: if (list.showsTop) toTop.restart()
            Flow {
                id: solutionActions
                visible: parent.height > 0
                anchors { left: parent.left; right: parent.right; rightMargin: 8; bottom: parent.bottom }
                layoutDirection: Qt.RightToLeft
                ToolButton {
                    id: copyAllButton
                    objectName: "copyAllStepsButton"
                    background: ButtonShade { button: copyAllButton }
                    //: Solution page: button that copies every step as one LaTeX align* block
                    text: qsTrId("copyAllSteps")
                    Accessible.name: text
                    font.family: "Lato"
                    font.pixelSize: 14
                    font.capitalization: Font.MixedCase
                    onClicked: screen.controller.copyAllSteps()
                }
                ToolButton {
                    id: exportPdfButton
                    objectName: "exportPdfButton"
                    background: ButtonShade { button: exportPdfButton }
                    //: Solution page: button that saves the whole solution as a PDF document
                    text: qsTrId("exportPdf")
                    Accessible.name: text
                    font.family: "Lato"
                    font.pixelSize: 14
                    font.capitalization: Font.MixedCase
                    onClicked: screen.controller.exportPdf()
                }
                ToolButton {
                    id: printButton
                    objectName: "printButton"
                    background: ButtonShade { button: printButton }
                    //: Solution page: button that prints the whole solution; also the print dialog's title
                    text: qsTrId("printSolution")
                    Accessible.name: text
                    ToolTip.visible: hovered
                    ToolTip.delay: 700
                    ToolTip.text: text + " (Ctrl+P)"
                    font.family: "Lato"
                    font.pixelSize: 14
                    font.capitalization: Font.MixedCase
                    onClicked: screen.controller.printSolution()
                }
            }
        }
        // Beside the rows, not over them.
        ScrollBar.vertical: ScrollBar {
            parent: screen
            anchors { left: list.right; top: list.top; bottom: list.bottom }
        }

        delegate: Loader {
            id: rowLoader
            required property var model
            required property int index
            // Only the width is set: the loader takes the row's own height, and sets no height
            // back on it.
            width: ListView.view.width
            Component.onCompleted: {
                if (model.kind === SolutionListModel.Step) {
                    setSource("SolutionStepRow.qml", {
                        stepIndex: index,
                        controller: screen.controller,
                        stepNumber: model.stepNumber,
                        title: model.title,
                        titleBold: model.titleBold,
                        latex: model.latex,
                        estimatedHeight: model.rowHeight
                    })
                } else if (model.kind === SolutionListModel.Chart) {
                    setSource("SolutionChartRow.qml", {
                        chartData: model.chartData,
                        paneHeight: Qt.binding(() => list.height)
                    })
                } else if (model.kind === SolutionListModel.Video) {
                    setSource("VideoRow.qml", {videoUrls: Qt.binding(() => rowLoader.model.videoUrls)})
                }
            }
        }

        // A new solution is shown from its top, "Copy all steps" included, until the user
        // scrolls: also when the header grows afterwards, as the view would otherwise keep the
        // first step where it was.
        property bool showsTop: true
        onMovementStarted: showsTop = false
        Connections {
            target: screen.controller
            function onSolutionChanged() {
                list.showsTop = true
                toTop.restart()
            }
        }
        Timer {
            id: toTop
            interval: 0
            onTriggered: list.positionViewAtBeginning()
        }
    }

    // The result as plain text; in a field being edited Ctrl+C copies the field's selection.
    Shortcut {
        sequence: "Ctrl+C"
        enabled: screen.visible && screen.controller !== null && screen.controller.hasSolution
        onActivated: screen.controller.copyResult()
    }
    Shortcut {
        sequence: "Ctrl+P"
        enabled: screen.visible && screen.controller !== null && screen.controller.hasSolution
        onActivated: screen.controller.printSolution()
    }

    Label {
        textFormat: Text.PlainText
        anchors.centerIn: list
        width: list.width - 48
        visible: list.count === 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: qsTrId("noSolutionYet")
        color: AppPalette.secondaryText
    }

    Column {
        id: buttons
        anchors { right: parent.right; bottom: parent.bottom; margins: 12 }
        spacing: 12

        RoundButton {
            id: manualButton
            objectName: "manualButton"
            Accessible.name: qsTrId("Assistance")
            ToolTip.visible: hovered
            ToolTip.delay: 700
            ToolTip.text: qsTrId("Assistance") + " (F1)"
            visible: screen.controller !== null && screen.controller.manualButtonVisible
            width: 50
            height: 50
            focusPolicy: Qt.TabFocus
            icon.source: "qrc:/images/manual_button.svg"
            icon.color: AppPalette.onBrandText
            background: Rectangle {
                radius: width / 2
                color: AppPalette.accentLight
                opacity: manualButton.down ? 0.7 : 1
            }
            onClicked: screen.controller.showManual()
        }

        RoundButton {
            id: shareButton
            objectName: "shareButton"
            Accessible.name: qsTrId("shareButtonTitle")
            ToolTip.visible: hovered
            ToolTip.delay: 700
            ToolTip.text: qsTrId("shareButtonTitle") + " (Ctrl+S)"
            visible: screen.controller !== null && screen.controller.hasSolution
            enabled: screen.controller !== null && !screen.controller.sharing
            width: 50
            height: 50
            focusPolicy: Qt.TabFocus
            icon.source: "qrc:/images/share.svg"
            icon.color: AppPalette.contrastText
            background: Rectangle {
                radius: width / 2
                color: AppPalette.pink
                opacity: shareButton.down ? 0.7 : 1
            }
            onClicked: screen.controller.shareSolution()
        }
    }

    Dialog {
        id: qualityAlert
        objectName: "sharingImageQualityAlert"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 48 : 320, 360)
        modal: true
        focus: true
        // Escape answers it as OK does.
        closePolicy: Popup.CloseOnEscape
        Material.theme: AppPalette.dark ? Material.Dark : Material.Light
        standardButtons: Dialog.Ok
        property alias message: alertMessage.text
        // Drawn here rather than by the style, whose elevated card does not show on every platform.
        Material.background: AppPalette.dark ? AppPalette.groupedBackground : AppPalette.background
        background: Rectangle {
            color: qualityAlert.Material.background
            radius: 4
        }
        Overlay.modal: Rectangle { color: AppPalette.dialogDim }
        // Holds the keyboard as the app's other layers do; the keyboard goes back afterwards.
        onAboutToShow: OverlayController.modalOpened(qualityAlert, screen.Window.activeFocusItem)
        contentItem: Label {
            textFormat: Text.PlainText
            id: alertMessage
            wrapMode: Text.Wrap
            color: AppPalette.label
            // Holds the keyboard while the alert is open: Enter answers it as OK does.
            focus: true
            Keys.onReturnPressed: qualityAlert.accept()
            Keys.onEnterPressed: qualityAlert.accept()
        }
        // OK (or Escape) closes it; the controller waits for that before offering the image.
        onClosed: {
            OverlayController.modalClosed(qualityAlert)
            if (screen.controller)
                screen.controller.shareAlertDismissed()
        }
    }

    // The platform's dialog, or the widget one where the platform has none.
    Platform.FileDialog {
        id: saveDialog
        objectName: "shareSaveDialog"
        title: qsTrId("shareImageSaveTitle")
        fileMode: Platform.FileDialog.SaveFile
        nameFilters: ["PNG (*.png)"]
        defaultSuffix: "png"
        onAccepted: screen.controller.saveShareImage(file)
    }

    Platform.FileDialog {
        id: pdfDialog
        objectName: "pdfSaveDialog"
        //: Title of the dialog that saves the solution as a PDF document
        title: qsTrId("pdfSaveTitle")
        fileMode: Platform.FileDialog.SaveFile
        nameFilters: ["PDF (*.pdf)"]
        defaultSuffix: "pdf"
        onAccepted: screen.controller.savePdf(file)
    }

    Connections {
        target: screen.controller
        function onPdfSaveRequested(folder, suggestedFile) {
            pdfDialog.folder = folder
            pdfDialog.currentFile = suggestedFile
            pdfDialog.open()
            // The widget dialog (where the platform has none) takes the name only once shown.
            pdfDialog.currentFile = suggestedFile
        }
        function onShareAlertRequested(title, message) {
            qualityAlert.title = title
            qualityAlert.message = message
            qualityAlert.open()
        }
        function onShareSheetRequested(folder, suggestedFile) {
            saveDialog.folder = folder
            saveDialog.currentFile = suggestedFile
            saveDialog.open()
            // The widget dialog (where the platform has none) takes the name only once shown.
            saveDialog.currentFile = suggestedFile
        }
    }
}
