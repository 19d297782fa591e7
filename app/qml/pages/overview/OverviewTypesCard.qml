import QtQuick
import QtQuick.Layouts
import Corvalen

// "By file type": the scanned bytes by kind as a donut with a legend beside it, or below it when the card
// is narrow. Pointing at a sector or a legend row names that kind in the donut's middle.
Card {
    id: card

    property OverviewPage page

    objectName: "typesCard"
    title: qsTranslate("Corvalen", "By file type")
    subtitle: qsTranslate("Corvalen", "What kind of data fills the disk")
    symbol: "square.stack.3d.up"

    GridLayout {
        id: layout

        readonly property bool sideBySide: card.page.typesSideBySide(width)

        objectName: "typesLayout"
        width: parent.width
        columns: sideBySide ? 2 : 1
        columnSpacing: 18
        rowSpacing: 14

        OverviewDonut {
            Layout.alignment: Qt.AlignCenter
            page: card.page
        }
        // Positioned, not laid out: a layout keeps the rows its Repeater removed until its next polish, and a
        // resize meanwhile crashed the window. The rows take the width they are given, so the column's own
        // (theirs) is no wish of its width.
        Column {
            id: typeRows
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            Layout.minimumWidth: layout.sideBySide ? 230 : 0
            Layout.alignment: Qt.AlignVCenter
            spacing: 4
            Repeater {
                model: card.page.typeRows
                delegate: OverviewTypeRow {
                    width: typeRows.width
                    page: card.page
                }
            }
        }
    }
}
