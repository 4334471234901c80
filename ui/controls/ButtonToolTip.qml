import QtQuick
import QtQuick.Controls

// The tip of a button (its action and shortcut), shown while it exists.
Item {
    id: root
    property Item target
    property string text

    ToolTip {
        parent: root.target
        visible: root.target !== null && root.text.length > 0
        text: root.text
        delay: 0
    }
}
