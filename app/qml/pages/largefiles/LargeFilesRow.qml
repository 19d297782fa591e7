import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// One file of the table: its type's icon, name and folder (with why it cannot move to the Trash, when it
// cannot), kind, how long ago it changed, and size. A click selects (Ctrl adds, Shift extends), a right click opens the menu, a double click reveals it.
Rectangle {
    id: row

    required property var model
    required property int index
    required property LargeFilesPage page
    required property real kindWidth
    required property real modifiedWidth
    required property real sizeWidth
    required property real sidePadding
    // The table has the keyboard focus and this is its current row.
    property bool current: false

    signal pressed()
    signal menuRequested(real x, real y)

    implicitHeight: 44
    color: model.selected ? Theme.alpha(Theme.accent, Theme.dark ? 0.38 : 0.2)
         : area.containsMouse ? Theme.alpha(Theme.secondary, 0.07) : "transparent"
    // To assistive technology a row that is ticked by selecting it: its toggle adds it to the selection
    // or takes it out, as Ctrl and a click do.
    Accessible.role: Accessible.ListItem
    // Read with each byte of a name that is not text told apart.
    Accessible.name: model.refusal.length > 0 ? model.spokenName + ", " + model.refusal : model.spokenName
    // The other columns, in their order.
    Accessible.description: [model.spokenFolder, model.kind, model.modified, model.size].join(", ")
    Accessible.selectable: true
    Accessible.selected: model.selected
    Accessible.checkable: true
    Accessible.checked: model.selected
    Accessible.onToggleAction: row.page.clickRow(row.index, Qt.ControlModifier)

    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        visible: row.current
        color: "transparent"
        radius: 3
        border.width: 2
        border.color: Theme.alpha(Theme.accent, 0.85)
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: row.sidePadding
        anchors.rightMargin: row.sidePadding
        spacing: 0

        // The name takes what the fixed columns leave, however long the folder: a long path is elided,
        // never pushing Kind, Modified and Size off the row.
        RowLayout {
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            Layout.preferredWidth: 0
            Layout.rightMargin: 12
            spacing: 8
            Image {
                objectName: "icon"
                Layout.preferredWidth: 22
                Layout.preferredHeight: 22
                source: row.model.icon
                sourceSize.width: 44
                sourceSize.height: 44
                fillMode: Image.PreserveAspectFit
                smooth: true
                Accessible.ignored: true
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1
                Text {
                    objectName: "name"
                    Layout.fillWidth: true
                    text: row.model.name
                    color: Theme.primary
                    font.pixelSize: Theme.body
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textFormat: Text.PlainText
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    Text {
                        objectName: "folder"
                        // Shrinks (elided) whatever follows it: a folder that keeps its whole width would run
                        // under Kind. Never wider than its text, so a refusal comes right after it.
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        // Whole pixels: a width rounded below the text's own would elide a folder that fits.
                        Layout.preferredWidth: Math.ceil(implicitWidth)
                        Layout.maximumWidth: Math.ceil(implicitWidth)
                        text: row.model.folder
                        color: Theme.secondary
                        font.pixelSize: Theme.caption
                        elide: Text.ElideMiddle
                        maximumLineCount: 1
                        textFormat: Text.PlainText
                    }
                    Symbol {
                        visible: row.model.refusal.length > 0
                        name: "lock"
                        color: Theme.orange
                        size: Theme.caption
                        Accessible.ignored: true
                    }
                    Text {
                        objectName: "refusal"
                        Layout.fillWidth: true
                        Layout.minimumWidth: Math.min(implicitWidth, 90)
                        visible: row.model.refusal.length > 0
                        text: row.model.refusal
                        color: Theme.orange
                        font.pixelSize: Theme.caption
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textFormat: Text.PlainText
                    }
                }
            }
        }
        Text {
            objectName: "kind"
            Layout.preferredWidth: row.kindWidth
            Layout.minimumWidth: row.kindWidth
            rightPadding: 8
            text: row.model.kind
            color: Theme.secondary
            font.pixelSize: Theme.callout
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
        Text {
            objectName: "modified"
            Layout.preferredWidth: row.modifiedWidth
            Layout.minimumWidth: row.modifiedWidth
            rightPadding: 8
            text: row.model.modified
            color: Theme.secondary
            font.pixelSize: Theme.callout
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
        Text {
            objectName: "size"
            Layout.preferredWidth: row.sizeWidth
            Layout.minimumWidth: row.sizeWidth
            text: row.model.size
            color: Theme.primary
            font.pixelSize: Theme.callout
            font.weight: Font.Medium
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideLeft
            textFormat: Text.PlainText
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onPressed: row.pressed()
        onClicked: (mouse) => {
            if (mouse.button === Qt.RightButton) {
                row.page.openMenu(row.index)
                row.menuRequested(mouse.x, mouse.y)
            } else {
                row.page.clickRow(row.index, mouse.modifiers)
            }
        }
        onDoubleClicked: (mouse) => {
            if (mouse.button === Qt.LeftButton) row.page.activate(row.index)
        }
    }
}
