import QtQuick
import QtQuick.Controls
import Corvalen

// The outermost view of a tool page (and of History, What's New and the Overview): its content scrolls
// vertically and is as wide as the page, and follows the keyboard's focus so that it stays in sight.
Flickable {
    id: scroll

    default property alias content: holder.data

    clip: true
    contentWidth: width
    contentHeight: holder.height
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {
        objectName: "scrollBar"
        policy: ScrollBar.AsNeeded
    }

    ScrollFollower {
        flickable: scroll
    }

    Item {
        id: holder
        width: scroll.width
        height: childrenRect.height
    }
}
