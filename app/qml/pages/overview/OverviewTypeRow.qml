import QtQuick
import QtQuick.Layouts
import Corvalen

// One file kind of the legend: its colour, name and size; tinted while it is the selected kind. The
// pointer over it selects it.
Rectangle {
    id: row

    required property int kind
    required property string name
    required property string sizeText
    required property string tone
    required property bool selected
    property OverviewPage page

    objectName: "typeRow-" + kind
    implicitHeight: content.implicitHeight + 4
    radius: 6
    color: selected ? Theme.alpha(Theme.color(tone), 0.14) : "transparent"
    Accessible.role: Accessible.ListItem
    Accessible.name: name + " " + sizeText

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        anchors.topMargin: 2
        anchors.bottomMargin: 2
        spacing: 8
        Rectangle {
            implicitWidth: 10
            implicitHeight: 10
            radius: 3
            color: Theme.color(row.tone)
        }
        Text {
            Layout.fillWidth: true
            text: row.name
            color: row.selected ? Theme.primary : Theme.secondary
            font.pixelSize: Theme.callout
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
        Text {
            Layout.leftMargin: 6
            text: row.sizeText
            color: Theme.primary
            font.pixelSize: Theme.callout
            font.weight: Font.Medium
            textFormat: Text.PlainText
        }
    }
    HoverHandler {
        onHoveredChanged: hovered ? row.page.hoverType(row.kind) : row.page.leaveType(row.kind)
    }
}
