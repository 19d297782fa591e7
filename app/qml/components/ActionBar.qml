import QtQuick
import QtQuick.Layouts
import Corvalen

// The bar at the foot of a page for what is selected: the bar material under a hairline, and its children
// in one row 20 from the sides and `verticalPadding` from the top and bottom.
//   ActionBar { Text { … } ThemedButton { … } }
Rectangle {
    id: bar

    default property alias content: line.data
    property real verticalPadding: 12
    property alias spacing: line.spacing

    implicitHeight: line.implicitHeight + 2 * verticalPadding
    color: Theme.barMaterial

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        color: Theme.alpha(Theme.separator, 0.6)
    }

    RowLayout {
        id: line
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.topMargin: bar.verticalPadding
        anchors.bottomMargin: bar.verticalPadding
        spacing: 14
    }
}
