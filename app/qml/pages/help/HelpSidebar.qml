import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The topics by section under the search field. The row of the topic shown is selected and holds the list's
// focus; choosing a row (click, or Up and Down in the list) shows its topic. A search that finds nothing says
// so.
ColumnLayout {
    id: sidebar

    required property HelpPage page
    // The topic rows are made once this is true (the page's first frame has shown).
    property bool listed: true

    spacing: 0

    SearchField {
        id: search
        objectName: "helpSearch"
        Layout.fillWidth: true
        Layout.margins: 10
        placeholderText: qsTranslate("Corvalen", "Search help")
        onEdited: (text) => sidebar.page.search = text
    }

    Text {
        objectName: "noMatch"
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 12
        Layout.topMargin: 6
        visible: sidebar.page.noMatchText.length > 0
        text: sidebar.page.noMatchText
        color: Theme.secondary
        font.pixelSize: Theme.callout
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    // Keeps the search field at the top while the list is empty.
    Item {
        Layout.fillHeight: true
        visible: !list.visible
    }

    ListView {
        id: list
        objectName: "helpTopics"
        Layout.fillWidth: true
        Layout.fillHeight: true
        // Before its rows are made the list stays in Tab's path: the keyboard that reaches it that early
        // goes onto the topic's row as the rows come.
        visible: count > 0 || !sidebar.listed
        clip: true
        model: sidebar.listed ? sidebar.page.sidebar : null
        readonly property int topicRow: sidebar.page.sidebar.rowOf(sidebar.page.topicId)
        currentIndex: topicRow
        // A model given once the view is made moves it to its first row: back to the topic's.
        onModelChanged: currentIndex = Qt.binding(() => topicRow)
        highlightFollowsCurrentItem: false
        keyNavigationEnabled: false
        activeFocusOnTab: true
        boundsBehavior: Flickable.StopAtBounds
        bottomMargin: 10
        // Typing in the search narrows the list while rows beyond the edge may be half made in the
        // background; the view then cancels a row the new list no longer has. The rows are cheap to make
        // as they scroll in.
        cacheBuffer: 0
        ScrollBar.vertical: ScrollBar {}
        Accessible.role: Accessible.List
        Accessible.name: qsTranslate("Corvalen", "Help topics")

        // Taking the keyboard while the topic shown is not in the list (the manual's cover, a search that
        // left it out), the list shows its first topic: the keyboard is always on a topic's row, told as it
        // lands there.
        onActiveFocusChanged: if (activeFocus) Qt.callLater(list.enterTopics) // qmllint disable
        function enterTopics() {
            if (list.activeFocus && list.count > 0 && sidebar.page.sidebar.rowOf(sidebar.page.topicId) < 0)
                sidebar.page.choose(sidebar.page.sidebar.neighbour(sidebar.page.topicId, 1))
        }
        Keys.onUpPressed: sidebar.page.choose(sidebar.page.sidebar.neighbour(sidebar.page.topicId, -1))
        Keys.onDownPressed: sidebar.page.choose(sidebar.page.sidebar.neighbour(sidebar.page.topicId, 1))
        onCurrentIndexChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)

        // The list gives the keyboard to its current row, the topic shown's: a scope, so that the row's
        // frame a screen reader reads takes it.
        delegate: FocusScope {
            id: row
            required property int index
            required property string kind
            required property string topicId
            required property string title
            required property string symbol
            readonly property bool header: kind === "header"
            readonly property bool selected: !header && topicId === sidebar.page.topicId

            width: ListView.view.width
            // A topic name longer than the sidebar is wide takes a second line rather than being cut.
            height: header ? (index === 0 ? 26 : 36) : Math.max(30, topicTitle.implicitHeight + 12)

            Text {
                visible: row.header
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.leftMargin: 18
                anchors.bottomMargin: 5
                text: row.title
                color: Theme.secondary
                font.pixelSize: Theme.caption
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                textFormat: Text.PlainText
                Accessible.role: Accessible.Heading
                Accessible.name: text
                Accessible.ignored: !row.header
            }

            Rectangle {
                id: topicRow
                objectName: row.header ? "" : "topic." + row.topicId
                visible: !row.header
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                radius: 6
                color: row.selected ? Theme.alpha(Theme.accent, list.activeFocus ? 0.9 : 0.2)
                                    : hover.hovered ? Theme.alpha(Theme.secondary, 0.1) : "transparent"
                focus: !row.header
                Accessible.role: Accessible.ListItem
                Accessible.name: row.title
                Accessible.selected: row.selected
                Accessible.selectable: true
                Accessible.focusable: !row.header
                Accessible.ignored: row.header
                Accessible.onPressAction: sidebar.page.choose(row.topicId)

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 8
                    spacing: 8
                    Symbol {
                        name: row.symbol
                        size: Theme.body
                        color: row.selected && list.activeFocus ? "white" : Theme.accent
                        Layout.preferredWidth: 20
                    }
                    Text {
                        id: topicTitle
                        Layout.fillWidth: true
                        text: row.title
                        color: row.selected && list.activeFocus ? "white" : Theme.primary
                        font.pixelSize: Theme.body
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                    }
                }
                HoverHandler {
                    id: hover
                }
                TapHandler {
                    onTapped: {
                        sidebar.page.choose(row.topicId)
                        list.forceActiveFocus()
                    }
                }
            }
        }
    }
}
