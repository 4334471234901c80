import QtQuick
import QtQuick.Window
import Egd.Ui 1.0

// One onboarding page: the picture centred at its own size (smaller only where the window has
// no room for it), the title when there is one, and the description.
Item {
    id: page
    required property int index
    required property string title
    required property string imageName
    required property string description
    // The pictures' drawing size, in points.
    readonly property size pictureSize: Qt.size(320, 240)
    // The page on screen.
    property int shownIndex: index
    // A picture is drawn once its page is shown or next to the one shown, and then kept.
    property bool pictureWanted: false
    readonly property bool nearShown: Math.abs(shownIndex - index) <= 1
    onNearShownChanged: if (nearShown) pictureWanted = true
    Component.onCompleted: if (nearShown) pictureWanted = true

    Column {
        id: column
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 480)
        spacing: 20

        Image {
            id: picture
            objectName: "onboardingPicture" + page.index
            anchors.horizontalCenter: parent.horizontalCenter
            readonly property real room: Math.min(1, column.width / page.pictureSize.width,
                                                  Math.max(0.4, (page.height - description.height - 60) / page.pictureSize.height))
            width: Math.round(page.pictureSize.width * room)
            height: Math.round(page.pictureSize.height * room)
            // Drawn at the pixels it covers, so it is sharp on any screen.
            sourceSize.width: Math.ceil(width * Screen.devicePixelRatio)
            sourceSize.height: Math.ceil(height * Screen.devicePixelRatio)
            source: page.pictureWanted && page.imageName.length > 0 ? "image://onboarding/" + page.imageName : ""
            fillMode: Image.PreserveAspectFit
            cache: false
            // Drawn on a loader thread: the page's words are on screen without waiting for it.
            asynchronous: true
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            visible: text.length > 0
            text: page.title
            color: AppPalette.label
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 28
            font.weight: Font.DemiBold
        }
        Text {
            textFormat: Text.PlainText
            id: description
            objectName: "onboardingDescription" + page.index
            width: parent.width
            text: page.description
            color: AppPalette.label
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 17
            lineHeight: 1.15
        }
    }
}
