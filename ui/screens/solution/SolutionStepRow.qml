import QtQuick
import QtQuick.Controls
import Egd.Ui 1.0
import Egd.Math 1.0

// One numbered step: the title, then the formula, which scrolls sideways when it is wider than
// the row. The row is as high as the estimate, or higher when the typeset formula needs it. A
// step without a title has its Copy button beside the formula, which ends left of it.
Item {
    id: row
    property int stepNumber: 0
    property string title: ""
    property bool titleBold: false
    property string latex: ""
    property int estimatedHeight: 0
    // Where the step is in the solution, for its Copy action.
    property int stepIndex: -1
    property SolutionController controller

    // Room for the ink of glyphs that reach past the formula's boxes, as in the share image.
    readonly property real inkPadding: 4
    readonly property real topSpace: title.length > 0 ? 20 : 0
    // The title's wrapped height; a wrapped text whose height is bound to its own implicit
    // height lays itself out again and again.
    readonly property real titleHeight: titleLabel.visible ? titleLabel.implicitHeight : 0
    readonly property real neededHeight: topSpace + titleHeight + mathLabel.implicitHeight + 2 * inkPadding

    implicitHeight: Math.ceil(Math.max(estimatedHeight, neededHeight))
    height: implicitHeight

    // A screen reader announces the step's number, title and spoken formula; Tab reaches it.
    activeFocusOnTab: true
    Accessible.role: Accessible.ListItem
    Accessible.focusable: true
    Accessible.name: (stepNumber > 0 ? stepNumber + ". " : "") + (title.length > 0 ? title + ": " : "")
                     + mathLabel.spokenText

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        visible: row.activeFocus
        color: "transparent"
        border.width: 2
        border.color: AppPalette.accentDark
        radius: 6
    }

    Label {
        textFormat: Text.PlainText
        id: numberLabel
        objectName: "stepNumber"
        x: 14
        y: row.title.length > 0
           ? row.topSpace
           : formula.y + (formula.height - mathLabel.bottomInset - height) / 2
        text: row.stepNumber + "."
        color: AppPalette.secondaryText
        font.family: "Lato"
        font.weight: Font.Medium
        font.pixelSize: 16
    }

    Label {
        textFormat: Text.PlainText
        id: titleLabel
        objectName: "stepTitle"
        x: 50
        y: row.topSpace
        width: Math.max(40, row.width - 66 - copyButton.width)
        visible: row.title.length > 0
        text: row.title
        wrapMode: Text.Wrap
        color: AppPalette.label
        font.family: "Lato"
        font.weight: row.titleBold ? Font.ExtraBold : Font.Normal
        font.pixelSize: 16
    }

    Flickable {
        id: formula
        objectName: "formulaScroller"
        y: row.topSpace + row.titleHeight
        width: row.title.length > 0 || !copyButton.visible ? row.width : copyButton.x - 2
        height: row.height - y
        clip: true
        contentWidth: mathLabel.width
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentWidth > width
        ScrollBar.horizontal: ScrollBar {
            policy: formula.contentWidth > formula.width ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
        }

        MathLabel {
            id: mathLabel
            objectName: "mathLabel"
            width: Math.max(formula.width, implicitWidth)
            height: formula.height
            latex: row.latex
            fontSize: 20
            textColor: AppPalette.label
            leftInset: 50
            topInset: 0
            rightInset: 80
            bottomInset: 20
            Accessible.role: Accessible.StaticText
            Accessible.name: spokenText
        }
    }

    // Copies the step's LaTeX.
    ToolButton {
        id: copyButton
        objectName: "copyStepButton"
        background: ButtonShade { button: copyButton }
        anchors { right: parent.right; rightMargin: 4 }
        y: row.title.length > 0 ? row.topSpace - 6 : 0
        height: 32
        visible: row.controller !== null && row.latex.length > 0
        //: Solution page: button beside a step that copies its LaTeX
        text: qsTrId("copyStep")
        Accessible.name: qsTrId("copyStep")
        Accessible.description: ToolTip.text
        font.family: "Lato"
        font.pixelSize: 13
        font.capitalization: Font.MixedCase
        // Quiet beside the formula until it is pointed at.
        opacity: hovered || visualFocus ? 1 : 0.6
        ToolTip.visible: hovered || visualFocus
        ToolTip.delay: 700
        //: Tip of the Copy button beside a step
        ToolTip.text: qsTrId("copyStepTip")
        onClicked: row.controller.copyStep(row.stepIndex)
    }
}
