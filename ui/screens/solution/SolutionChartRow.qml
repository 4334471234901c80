import QtQuick
import Egd.Ui 1.0
import Egd.Charts 1.0

// The chart of one chart step, width / frame ratio high; on a pane too low for that, as high as
// the pane and narrower, centred, so that the whole chart is in view.
ChartItem {
    id: cell
    objectName: "chartRow"
    // The height of the visible pane.
    property real paneHeight: 0
    readonly property real paneWidth: parent ? parent.width : 0
    readonly property real fitWidth: paneHeight > 0 ? Math.min(paneWidth, Math.floor(paneHeight * frameRatio)) : paneWidth
    x: Math.round((paneWidth - width) / 2)
    width: fitWidth
    height: rowHeight
    referenceWidth: fitWidth
    dark: AppPalette.dark
    grayColor: ViewStyle.hexString(AppPalette.secondaryGray)
    backgroundColor: ViewStyle.hexString(AppPalette.background)
    labelColor: ViewStyle.hexString(AppPalette.label)
    seriesColor: ViewStyle.hexString(AppPalette.chartSeries)
}
