import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The focused folder's children, largest first: a header with the count, then one row per child. The list
// makes delegates only for the rows in sight. Arrow keys move through it, Return opens the current row.
ColumnLayout {
    id: pane

    property MapNavigator navigator

    spacing: 0

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 14
        Layout.rightMargin: 14
        Layout.topMargin: 12
        Layout.bottomMargin: 12
        spacing: 8
        Text {
            text: qsTranslate("Corvalen", "Contents")
            color: Theme.primary
            font.pixelSize: Theme.headline
            font.weight: Font.DemiBold
            textFormat: Text.PlainText
        }
        Text {
            objectName: "mapChildCount"
            Layout.fillWidth: true
            text: pane.navigator.childList.countText
            color: Theme.secondary
            font.pixelSize: Theme.callout
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
    }
    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 1
        color: Theme.alpha(Theme.separator, 0.6)
    }
    ListView {
        id: list
        objectName: "mapChildRows"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        model: pane.navigator.childList
        reuseItems: true
        cacheBuffer: 0
        topMargin: 6
        bottomMargin: 6
        currentIndex: -1
        keyNavigationEnabled: true
        activeFocusOnTab: true
        boundsBehavior: Flickable.StopAtBounds
        Accessible.role: Accessible.List
        Accessible.name: qsTranslate("Corvalen", "Contents")
        ScrollBar.vertical: ScrollBar {}
        onActiveFocusChanged: if (activeFocus && currentIndex < 0 && count > 0) currentIndex = 0
        Keys.onReturnPressed: if (currentItem) currentItem.open() // qmllint disable type
        Keys.onEnterPressed: if (currentItem) currentItem.open() // qmllint disable type

        delegate: MapChildRow {
            width: ListView.view.width
            navigator: pane.navigator
            keyboardCurrent: ListView.isCurrentItem && list.activeFocus
            onMenuRequested: {
                menu.arcIndex = arcIndex
                menu.isFile = isFile
                menu.popup()
            }
        }
    }

    ThemedMenu {
        id: menu
        property int arcIndex: -1
        property bool isFile: false
        SymbolMenuItem {
            visible: menu.isFile
            height: visible ? implicitHeight : 0
            text: qsTranslate("Corvalen", "Quick Look")
            symbol: "eye"
            onTriggered: pane.navigator.quickLook(menu.arcIndex)
        }
        SymbolMenuItem {
            text: qsTranslate("Corvalen", "Reveal in Finder")
            symbol: "folder"
            onTriggered: pane.navigator.reveal(menu.arcIndex)
        }
        SymbolMenuItem {
            text: qsTranslate("Corvalen", "Copy path")
            symbol: "doc.on.doc"
            onTriggered: pane.navigator.copyPath(menu.arcIndex)
        }
    }
}
