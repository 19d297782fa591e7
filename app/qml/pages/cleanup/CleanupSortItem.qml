import QtQuick
import QtQuick.Controls
import Corvalen

// One entry of the Sort menu: the order's raw value as it is, marked while it is the page's order.
MenuItem {
    id: entry

    required property CleanupPage page
    property string option

    objectName: "cleanup.sort:" + option
    text: option
    checkable: true
    checked: page.sort === option
    onTriggered: {
        page.sort = option
        // A click toggles the mark; the page's order decides it.
        checked = Qt.binding(() => entry.page.sort === entry.option)
    }
}
