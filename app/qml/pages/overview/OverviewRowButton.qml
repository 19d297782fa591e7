import QtQuick
import Corvalen

// A row of a card that acts as one plain button: a click anywhere on it, or Space or Return after Tab,
// runs it. No hover look of its own; the pointer becomes a hand.
Item {
    id: row

    default property alias content: holder.data
    property real padding: 4

    signal clicked()

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height + 2 * padding
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.onPressAction: row.clicked()
    Keys.onSpacePressed: row.clicked()
    Keys.onReturnPressed: row.clicked()
    Keys.onEnterPressed: row.clicked()

    Item {
        id: holder
        anchors.fill: parent
        anchors.topMargin: row.padding
        anchors.bottomMargin: row.padding
    }
    FocusRing {
        control: row
        radius: 6
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: row.clicked()
    }
}
