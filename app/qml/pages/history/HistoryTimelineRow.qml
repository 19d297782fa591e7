import QtQuick
import QtQuick.Layouts
import Corvalen

// One event of the timeline: its symbol on a tinted circle, the title over the detail line, the Undo of a
// recent cleanup, and the amount over the time.
Item {
    id: row

    required property string key
    required property string title
    required property string detail
    // The detail as a screen reader reads it: each byte of a name that is not text told apart.
    required property string spokenDetail
    required property string symbol
    required property string tone
    required property string amount
    required property string amountTone
    required property string time
    required property string batch
    required property bool undoShown
    required property bool undoEnabled
    property HistoryTimeline timeline

    readonly property color tint: Theme.color(tone)

    implicitHeight: line.implicitHeight + 10
    Accessible.role: Accessible.ListItem
    Accessible.name: title + ", " + spokenDetail + (amount.length > 0 ? ", " + amount : "") + ", " + time

    RowLayout {
        id: line
        anchors.left: parent.left
        anchors.right: parent.right
        y: 5
        spacing: 12

        Rectangle {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 30
            implicitHeight: 30
            radius: 15
            color: Theme.alpha(row.tint, 0.13)
            Symbol {
                anchors.centerIn: parent
                name: row.symbol
                color: row.tint
                size: Theme.callout
                font.weight: Font.DemiBold
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: row.title
                color: Theme.primary
                font.pixelSize: Theme.body
                font.weight: Font.Medium
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
            Text {
                Layout.fillWidth: true
                text: row.detail
                Accessible.name: row.spokenDetail
                color: Theme.secondary
                font.pixelSize: Theme.caption
                elide: Text.ElideMiddle
                maximumLineCount: 1
                textFormat: Text.PlainText
            }
        }
        ThemedButton {
            objectName: "history.undo:" + row.batch
            Layout.alignment: Qt.AlignTop
            visible: row.undoShown
            enabled: row.undoEnabled
            text: qsTranslate("Corvalen", "Undo")
            changesFiles: true
            onClicked: if (row.timeline) row.timeline.undo(row.batch)
        }
        ColumnLayout {
            // A common least width keeps the Undo buttons of neighbouring rows in one column.
            Layout.alignment: Qt.AlignTop
            Layout.minimumWidth: 80
            spacing: 2
            Text {
                Layout.alignment: Qt.AlignRight
                visible: row.amount.length > 0
                text: row.amount
                color: Theme.color(row.amountTone)
                font.pixelSize: Theme.body
                font.weight: Font.DemiBold
                textFormat: Text.PlainText
            }
            Text {
                Layout.alignment: Qt.AlignRight
                text: row.time
                color: Theme.secondary
                font.pixelSize: Theme.caption
                textFormat: Text.PlainText
            }
        }
    }
}
