import QtQuick
import QtQuick.Layouts
import Corvalen

// The page's header: "How your disk changed" with the subtitle, and the range picker beside it when both
// fit in one row at their natural width, else below it. The count of recorded scans stands by the picker.
Item {
    id: header

    required property HistoryScope scope
    required property HistorySummary summary
    readonly property bool inRow: titleBlock.implicitWidth + 20 + 12 + side.implicitWidth <= width

    implicitHeight: inRow ? Math.max(titleBlock.implicitHeight, side.implicitHeight)
                          : titleBlock.implicitHeight + 14 + side.implicitHeight

    ColumnLayout {
        id: titleBlock
        width: header.inRow ? implicitWidth : header.width
        anchors.bottom: header.inRow ? parent.bottom : undefined
        spacing: 6
        Text {
            objectName: "history.title"
            Layout.fillWidth: true
            text: qsTranslate("Corvalen", "How your disk changed")
            color: Theme.primary
            font.pixelSize: Theme.largeTitle
            font.weight: Font.Bold
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            objectName: "history.subtitle"
            Layout.fillWidth: true
            text: header.summary.subtitle
            color: Theme.secondary
            font.pixelSize: Theme.body
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
        Text {
            objectName: "history.recordsProblem"
            Layout.fillWidth: true
            visible: text.length > 0
            text: header.summary.recordsProblem
            color: Theme.orange
            font.pixelSize: Theme.body
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    ColumnLayout {
        id: side
        spacing: 6
        x: header.inRow ? header.width - width : 0
        y: header.inRow ? header.height - height : titleBlock.implicitHeight + 14
        Text {
            objectName: "history.recorded"
            Layout.alignment: header.inRow ? Qt.AlignRight : Qt.AlignLeft
            text: header.summary.scansRecorded
            color: Theme.tertiary
            font.pixelSize: Theme.caption
            textFormat: Text.PlainText
        }
        HistoryRangePicker {
            objectName: "history.range"
            scope: header.scope
        }
    }
}
