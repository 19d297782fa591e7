import QtQuick
import QtQuick.Layouts
import Corvalen

// The sets of a result: the scope and "Look again", the note on a listing cut short, how many sets were
// found where, "Remove All Extra Copies", and one card per set.
ColumnLayout {
    id: results

    required property DuplicatesPage page
    readonly property Item scopeBar: scopeRow
    readonly property Item searchButton: lookAgain

    spacing: 18

    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        DuplicatesScopeBar {
            id: scopeRow
            enabled: !results.page.searching
            page: results.page
        }
        Item { Layout.fillWidth: true }
        ThemedButton {
            id: lookAgain
            objectName: "duplicates.lookAgain"
            text: qsTranslate("Corvalen", "Look again")
            onClicked: results.page.find()
        }
    }

    DuplicatesTruncatedNote {
        Layout.fillWidth: true
        visible: results.page.truncated
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Text {
            objectName: "duplicates.summary"
            text: results.page.summaryTitle
            color: Theme.primary
            font.pixelSize: Theme.headline
            font.weight: Font.DemiBold
            textFormat: Text.PlainText
        }
        Text {
            objectName: "duplicates.summaryDetail"
            Layout.fillWidth: true
            text: results.page.summaryDetail
            color: Theme.secondary
            font.pixelSize: Theme.body
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
        ThemedButton {
            objectName: "duplicates.removeAll"
            role: "destructive"
            symbol: "trash"
            text: qsTranslate("Corvalen", "Remove All Extra Copies")
            // Not greyed while the confirmation is prepared: see the set's Remove extras.
            enabled: results.page.confirmation.canMove
            onClicked: results.page.removeAll()
        }
    }

    // Positioned, not laid out: a layout keeps the cards its Repeater removed until its next polish, and a
    // resize meanwhile crashed the window.
    Column {
        id: cards
        Layout.fillWidth: true
        visible: setCards.count > 0
        spacing: 18
        Repeater {
            id: setCards
            model: results.page.sets
            delegate: DuplicatesSetCard {
                width: cards.width
                page: results.page
            }
        }
    }
}
