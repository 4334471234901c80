import QtQuick
import QtQuick.Controls
import Egd.Ui 1.0
import Egd.Math 1.0

// One numbered step: the title, then the formula, which scrolls sideways when it is wider than
// the row. The row is as high as the estimate, or higher when the typeset formula needs it.
Item {
    id: row
    property int stepNumber: 0
    property string title: ""
    property bool titleBold: false
    property string latex: ""
    property int estimatedHeight: 0

    // Room for the ink of glyphs that reach past the formula's boxes, as in the share image.
    readonly property real inkPadding: 4
    readonly property real topSpace: title.length > 0 ? 20 : 0
    readonly property real neededHeight: topSpace + titleLabel.height + mathLabel.implicitHeight + 2 * inkPadding

    implicitHeight: Math.ceil(Math.max(estimatedHeight, neededHeight))
    height: implicitHeight

    Label {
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
        id: titleLabel
        objectName: "stepTitle"
        x: 50
        y: row.topSpace
        width: Math.max(40, row.width - 66)
        visible: row.title.length > 0
        height: visible ? implicitHeight : 0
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
        y: row.topSpace + titleLabel.height
        width: row.width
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
        }
    }
}
