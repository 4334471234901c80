import QtQuick
import Egd.Ui 1.0
import Egd.Charts 1.0

// The chart of one chart step, width / frame ratio high. Its display step runs half a second
// after the row first appears.
ChartItem {
    id: cell
    objectName: "chartRow"
    width: parent ? parent.width : 0
    height: rowHeight
    referenceWidth: width
    dark: Palette.dark
    grayColor: ViewStyle.hexString(Palette.secondaryGray)
    backgroundColor: ViewStyle.hexString(Palette.background)
    labelColor: ViewStyle.hexString(Palette.label)
    seriesColor: ViewStyle.hexString(Palette.pink)

    Timer {
        interval: 500
        running: true
        onTriggered: cell.chartCellWillShow()
    }
}
