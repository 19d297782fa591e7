import QtQuick
import QtQuick.Layouts
import Corvalen

// Before the first result, or while the result before is of another scope than the one chosen ("Not
// searched yet"): what a search of the chosen scope does, the scope, and "Find Duplicates".
Item {
    id: intro

    required property DuplicatesPage page
    readonly property Item scopeBar: scopeRow
    readonly property Item searchButton: findButton

    implicitHeight: Math.max(280, column.implicitHeight + 32)

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: Math.min(parent.width, 560)
        spacing: 14

        Symbol {
            Layout.alignment: Qt.AlignHCenter
            name: "doc.on.doc"
            size: 44
            color: Theme.teal
        }
        Text {
            objectName: "duplicates.introTitle"
            Layout.alignment: Qt.AlignHCenter
            text: intro.page.introTitle
            color: Theme.primary
            font.pixelSize: Theme.title2
            font.weight: Font.Bold
            textFormat: Text.PlainText
        }
        Text {
            objectName: "duplicates.introText"
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: true
            Layout.maximumWidth: 520
            text: intro.page.introText
            color: Theme.secondary
            font.pixelSize: Theme.body
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
        DuplicatesScopeBar {
            id: scopeRow
            Layout.alignment: Qt.AlignHCenter
            enabled: !intro.page.searching
            page: intro.page
        }
        ThemedButton {
            id: findButton
            objectName: "duplicates.find"
            Layout.alignment: Qt.AlignHCenter
            role: "primary"
            tint: Theme.teal
            large: true
            symbol: "magnifyingglass"
            leftPadding: 24
            rightPadding: 24
            text: qsTranslate("Corvalen", "Find Duplicates")
            onClicked: intro.page.find()
        }
    }
}
