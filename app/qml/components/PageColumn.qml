import QtQuick
import QtQuick.Layouts
import Corvalen

// The page column inside a PageScroll: its children one under the other, leading-aligned, 18 apart (or
// `spacing`), 24 from every edge, at most 1,200 wide with the padding, centred when the page is wider.
// Children that should span the column set Layout.fillWidth.
Item {
    id: page

    default property alias content: column.data
    // Space between the children (the tool pages' 18 unless a page sets its own) and the column's width
    // inside the padding.
    property alias spacing: column.spacing
    readonly property alias contentWidth: column.width

    width: parent ? parent.width : 0
    implicitHeight: column.implicitHeight + 2 * ToolFrame.padding
    height: implicitHeight

    ColumnLayout {
        id: column
        objectName: "pageColumn"
        x: ToolFrame.columnXIn(page.width) + ToolFrame.padding
        y: ToolFrame.padding
        width: Math.max(0, ToolFrame.columnWidthIn(page.width) - 2 * ToolFrame.padding)
        spacing: ToolFrame.spacing
    }
}
