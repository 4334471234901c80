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
    dark: AppPalette.dark
    grayColor: ViewStyle.hexString(AppPalette.secondaryGray)
    backgroundColor: ViewStyle.hexString(AppPalette.background)
    labelColor: ViewStyle.hexString(AppPalette.label)
    seriesColor: ViewStyle.hexString(AppPalette.pink)

    Timer {
        interval: 500
        running: true
        onTriggered: cell.chartCellWillShow()
    }
}
