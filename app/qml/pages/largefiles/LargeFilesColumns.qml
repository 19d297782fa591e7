import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The table's column headers: Name, Kind, Modified and Size. A click on Name, Modified or Size sorts by
// it (again: the other way round); the first sort key carries an arrow. Kind sorts nothing: its header is
// a title only, which a screen reader reads as a column header rather than as a greyed button.
Rectangle {
    id: columns

    required property LargeFilesPage page
    required property real kindWidth
    required property real modifiedWidth
    required property real sizeWidth
    required property real sidePadding

    implicitHeight: 28
    color: Theme.window

    component Heading: AbstractButton {
        id: heading
        // "path", "modified" or "size".
        property string key
        property bool alignRight: false
        readonly property bool sorted: columns.page.sortKey === key

        Layout.fillHeight: true
        focusPolicy: Qt.StrongFocus
        hoverEnabled: true
        Accessible.role: Accessible.ColumnHeader
        // Says which column sorts the table and which way, as the arrow shows it.
        Accessible.name: columns.page.columnName(text, sorted, columns.page.sortReverse)
        Keys.onReturnPressed: heading.clicked()
        Keys.onEnterPressed: heading.clicked()
        onClicked: columns.page.sortBy(key)

        contentItem: Row {
            layoutDirection: heading.alignRight ? Qt.RightToLeft : Qt.LeftToRight
            spacing: 4
            Text {
                text: heading.text
                color: heading.sorted ? Theme.primary : Theme.secondary
                font.pixelSize: Theme.caption
                font.weight: heading.sorted ? Font.DemiBold : Font.Medium
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
            }
            Symbol {
                visible: heading.sorted
                name: "chevron.up"
                rotation: columns.page.sortReverse ? 180 : 0
                size: Theme.caption
                color: Theme.secondary
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        background: Rectangle {
            color: heading.hovered ? Theme.alpha(Theme.secondary, 0.08) : "transparent"
            FocusRing { control: heading; gap: -1; radius: 4 }
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: columns.sidePadding
        anchors.rightMargin: columns.sidePadding
        spacing: 0

        Heading {
            objectName: "largeFiles.sort:path"
            Layout.fillWidth: true
            key: "path"
            text: qsTranslate("Corvalen", "Name")
        }
        Item {
            objectName: "largeFiles.column:kind"
            Layout.preferredWidth: columns.kindWidth
            Layout.fillHeight: true
            Accessible.role: Accessible.ColumnHeader
            Accessible.name: kindTitle.text
            Text {
                id: kindTitle
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                text: qsTranslate("Corvalen", "Kind")
                color: Theme.secondary
                font.pixelSize: Theme.caption
                font.weight: Font.Medium
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
        }
        Heading {
            objectName: "largeFiles.sort:modified"
            Layout.preferredWidth: columns.modifiedWidth
            key: "modified"
            text: qsTranslate("Corvalen", "Modified")
        }
        Heading {
            objectName: "largeFiles.sort:size"
            Layout.preferredWidth: columns.sizeWidth
            key: "size"
            alignRight: true
            text: qsTranslate("Corvalen", "Size")
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.alpha(Theme.separator, 0.6)
    }
}
