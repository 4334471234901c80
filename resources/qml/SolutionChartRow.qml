import QtQuick
import Egd.Ui 1.0
import Egd.Charts 1.0

// The chart of one chart step, width / frame ratio high. Its display step runs half a second
// after the row first appears.
ChartTableViewCell {
    id: cell
    objectName: "chartRow"
    width: parent ? parent.width : 0
    height: rowHeight
    referenceWidth: width
    dark: TarnColor.dark
    grayColor: ColorManager.hexString(TarnColor.secondaryGray)
    backgroundColor: ColorManager.hexString(TarnColor.background)
    labelColor: ColorManager.hexString(TarnColor.label)
    seriesColor: ColorManager.hexString(TarnColor.pink)

    Timer {
        interval: 500
        running: true
        onTriggered: cell.chartCellWillShow()
    }
}
