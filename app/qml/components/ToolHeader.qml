import QtQuick
import QtQuick.Layouts
import Corvalen

// The first element of every tool page: a coloured symbol tile, the title and subtitle, the page's
// headline figure (only with a value; its caption only with both) and a slot for the page's own controls
// (its items are put in a row at the trailing end).
RowLayout {
    id: header

    property string title
    property string subtitle
    property string symbol
    property color color: Theme.blue
    // Shown as given; empty for none.
    property string value
    property string valueCaption
    default property alias trailing: trailingSlot.data

    spacing: 16

    GradientFill {
        objectName: "tile"
        Layout.preferredWidth: 58
        Layout.preferredHeight: 58
        Layout.alignment: Qt.AlignVCenter
        radius: 15
        tint: header.color
        Symbol {
            anchors.centerIn: parent
            name: header.symbol
            size: 26
            font.weight: Font.DemiBold
            color: "white"
        }
    }

    // The title at its full size: the widest the block gets, whatever size the title is shown at.
    TextMetrics {
        id: titleMetrics
        font.pixelSize: Theme.largeTitle
        font.weight: Font.Bold
        text: header.title
    }

    // A plain item over a Column rather than a layout: layouts size a wrapping text by its one-line height
    // and keep it when the text wraps at the width they gave, so the subtitle's last lines ran under the
    // row below. Here the subtitle wraps at the block's own width and the block's height follows it.
    Item {
        objectName: "titleBlock"
        Layout.fillWidth: true
        Layout.maximumWidth: Math.max(Math.ceil(titleMetrics.advanceWidth), Math.ceil(subtitleMetrics.advanceWidth))
        Layout.alignment: Qt.AlignVCenter
        implicitWidth: Math.max(Math.ceil(titleMetrics.advanceWidth), Math.ceil(subtitleMetrics.advanceWidth))
        implicitHeight: titleColumn.implicitHeight
        Layout.preferredHeight: titleColumn.implicitHeight
        Layout.minimumHeight: titleColumn.implicitHeight

        TextMetrics {
            id: subtitleMetrics
            font: subtitleText.font
            text: header.subtitle
        }

        Column {
            id: titleColumn
            width: parent.width
            spacing: 4
            Text {
                id: titleText
                objectName: "title"
                width: parent.width
                text: header.title
                color: Theme.primary
                // One line: a size smaller where the figure beside it leaves too little room, cut only past that.
                font.pixelSize: Math.ceil(titleMetrics.advanceWidth) <= width ? Theme.largeTitle : Theme.title
                font.weight: Font.Bold
                maximumLineCount: 1
                elide: Text.ElideRight
                textFormat: Text.PlainText
                Accessible.role: Accessible.Heading
            }
            Text {
                id: subtitleText
                objectName: "subtitle"
                width: parent.width
                text: header.subtitle
                color: Theme.secondary
                font.pixelSize: Theme.body
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
        }
    }

    // The gap: at least 16 besides the spacing; it takes what the title block leaves.
    Item {
        Layout.fillWidth: true
        Layout.minimumWidth: 16
    }

    // Read as one, as it is seen: "124 GB identified".
    ColumnLayout {
        objectName: "valueBlock"
        visible: ToolFrame.valueShown(header.value)
        Layout.alignment: Qt.AlignVCenter | Qt.AlignRight
        spacing: 2
        Accessible.role: Accessible.StaticText
        Accessible.name: ToolFrame.captionShown(header.value, header.valueCaption)
                         ? header.value + " " + header.valueCaption : header.value
        Text {
            objectName: "value"
            Layout.alignment: Qt.AlignRight
            text: header.value
            color: Theme.primary
            font.pixelSize: 34
            font.weight: Font.Bold
            textFormat: Text.PlainText
        }
        Text {
            objectName: "valueCaption"
            Layout.alignment: Qt.AlignRight
            visible: ToolFrame.captionShown(header.value, header.valueCaption)
            text: header.valueCaption
            color: Theme.secondary
            font.pixelSize: Theme.callout
            textFormat: Text.PlainText
        }
    }

    Row {
        id: trailingSlot
        objectName: "trailing"
        Layout.alignment: Qt.AlignVCenter
        visible: children.length > 0
        spacing: 8
    }
}
