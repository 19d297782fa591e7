import QtQuick
import QtQuick.Controls
import Corvalen

// One block of a help article, drawn by its kind: text, heading, steps, bullets, tip, caution, table,
// command, shortcuts, developer note, actions. A developer note shows only while the article shows its
// notes; hidden, it takes no room (and no spacing) in the article's column.
Loader {
    id: block

    required property HelpPage page
    required property var modelData  // {index, kind, text, caption, items, rows, links}
    readonly property string kind: modelData.kind
    readonly property bool noteShown: kind !== "developer" || page.showsDeveloperNotes
    // A row of actions none of which this system can run (a settings pane Linux lacks) takes no room.
    readonly property bool hasContent: kind !== "actions"
                                       || (modelData.links || []).some(link => App.canPerform(link.action))

    objectName: "block." + kind
    // A developer note fades and slides in from the top; the others are simply there.
    visible: hasContent && (noteShown || fade.running)
    opacity: noteShown ? 1 : 0
    Behavior on opacity {
        NumberAnimation { id: fade; duration: 220; easing.type: Easing.OutCubic }
    }
    transform: Translate { y: -10 * (1 - block.opacity) }

    sourceComponent: {
        switch (kind) {
        case "text": return textBlock
        case "heading": return headingBlock
        case "steps": return stepsBlock
        case "bullets": return bulletsBlock
        case "tip": return tipBlock
        case "caution": return cautionBlock
        case "table": return tableBlock
        case "command": return commandBlock
        case "shortcuts": return shortcutsBlock
        case "developer": return developerBlock
        case "actions": return actionsBlock
        }
        return null
    }

    FontMetrics {
        id: body
        font.pixelSize: Theme.body
    }

    Component {
        id: textBlock
        HelpRichText {
            width: block.width
            page: block.page
            markdown: block.modelData.text
            extraLineSpacing: 3
        }
    }

    Component {
        id: headingBlock
        Text {
            width: block.width
            topPadding: 8
            text: block.modelData.text
            color: Theme.primary
            font.pixelSize: Theme.title2
            font.weight: Font.Bold
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }

    Component {
        id: stepsBlock
        Column {
            width: block.width
            spacing: 10
            Repeater {
                model: block.modelData.items
                Row {
                    id: step
                    required property int index
                    required property string modelData
                    spacing: 12
                    Rectangle {
                        y: Math.max(0, (body.height - height) / 2)
                        width: 22
                        height: 22
                        radius: 11
                        color: Theme.accent
                        Text {
                            anchors.centerIn: parent
                            text: Number(step.index + 1).toLocaleString(Qt.locale(), "f", 0)
                            color: "white"
                            font.pixelSize: Theme.callout
                            font.weight: Font.Bold
                            textFormat: Text.PlainText
                            Accessible.ignored: true
                        }
                    }
                    HelpRichText {
                        width: block.width - 34
                        page: block.page
                        markdown: step.modelData
                        spoken: (step.index + 1) + ". " + block.page.plainText(step.modelData)
                    }
                }
            }
        }
    }

    Component {
        id: bulletsBlock
        Column {
            width: block.width
            spacing: 8
            Repeater {
                model: block.modelData.items
                Row {
                    id: bullet
                    required property string modelData
                    spacing: 10
                    Rectangle {
                        // The dot's bottom sits a point below the text's baseline.
                        y: body.ascent + 1 - height
                        width: 6
                        height: 6
                        radius: 3
                        color: Theme.accent
                    }
                    HelpRichText {
                        width: block.width - 16
                        page: block.page
                        markdown: bullet.modelData
                    }
                }
            }
        }
    }

    component NoteBox: Rectangle {
        id: note
        property string symbol
        property color tint
        width: block.width
        implicitHeight: noteRow.implicitHeight + 24
        radius: 10
        color: Theme.alpha(tint, 0.09)
        Row {
            id: noteRow
            x: 12
            y: 12
            spacing: 10
            Symbol {
                id: noteSymbol
                name: note.symbol
                color: note.tint
                height: body.height
            }
            HelpRichText {
                width: note.width - 24 - noteSymbol.width - 10
                page: block.page
                markdown: block.modelData.text
            }
        }
    }

    Component {
        id: tipBlock
        NoteBox {
            symbol: "lightbulb"
            tint: Theme.green
        }
    }

    Component {
        id: cautionBlock
        NoteBox {
            symbol: "exclamationmark.triangle"
            tint: Theme.orange
        }
    }

    Component {
        id: tableBlock
        Rectangle {
            id: table
            width: block.width
            implicitHeight: tableRows.implicitHeight + 2
            radius: 10
            color: "transparent"
            border.width: 1
            border.color: Theme.alpha(Theme.separator, 0.6)
            Column {
                id: tableRows
                x: 1
                y: 1
                width: table.width - 2
                Repeater {
                    id: rowRepeater
                    model: block.modelData.rows
                    Item {
                        id: tableRow
                        required property int index
                        required property var modelData
                        readonly property bool shaded: index % 2 === 0
                        width: tableRows.width
                        implicitHeight: Math.max(term.implicitHeight, meaning.implicitHeight) + 18
                        // Shaded rows keep the table's rounded corners at its top and bottom: the first and
                        // last rows draw a rounded shade taller than themselves and clip its other end.
                        Item {
                            anchors.fill: parent
                            visible: tableRow.shaded
                            clip: true
                            Rectangle {
                                readonly property bool first: tableRow.index === 0
                                readonly property bool last: tableRow.index === rowRepeater.count - 1
                                y: first ? 0 : -10
                                width: parent.width
                                height: parent.height + (first ? 0 : 10) + (last ? 0 : 10)
                                radius: first || last ? 9 : 0
                                color: Theme.alpha(Theme.secondary, 0.07)
                            }
                        }
                        HelpRichText {
                            id: term
                            x: 12
                            y: 9
                            width: 170
                            page: block.page
                            markdown: tableRow.modelData.term
                            font.weight: Font.DemiBold
                        }
                        HelpRichText {
                            id: meaning
                            x: 12 + 170 + 16
                            y: 9
                            width: tableRow.width - x - 12
                            page: block.page
                            markdown: tableRow.modelData.meaning
                            color: Theme.secondary
                        }
                    }
                }
            }
        }
    }

    Component {
        id: commandBlock
        HelpCommandRow {
            width: block.width
            page: block.page
            command: block.modelData.text
            caption: block.modelData.caption
        }
    }

    Component {
        id: shortcutsBlock
        Column {
            width: block.width
            spacing: 8
            Repeater {
                model: block.modelData.rows
                Row {
                    id: shortcut
                    required property var modelData
                    spacing: 14
                    Item {
                        width: Math.max(150, cap.width)
                        height: cap.height
                        anchors.verticalCenter: parent.verticalCenter
                        Rectangle {
                            id: cap
                            width: capText.implicitWidth + 16
                            height: capText.implicitHeight + 6
                            radius: 6
                            color: Theme.window
                            border.width: 1
                            border.color: Theme.separator
                            Text {
                                id: capText
                                anchors.centerIn: parent
                                text: shortcut.modelData.term
                                color: Theme.primary
                                font.pixelSize: Theme.callout
                                font.weight: Font.DemiBold
                                textFormat: Text.PlainText
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                            }
                        }
                    }
                    Text {
                        width: block.width - 164
                        anchors.verticalCenter: parent.verticalCenter
                        text: shortcut.modelData.meaning
                        color: Theme.primary
                        font.pixelSize: Theme.body
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }
        }
    }

    Component {
        id: developerBlock
        Rectangle {
            id: developer
            width: block.width
            implicitHeight: developerColumn.implicitHeight + 28
            radius: 10
            color: Theme.alpha(Theme.purple, 0.07)
            border.width: 1
            border.color: Theme.alpha(Theme.purple, 0.25)
            Column {
                id: developerColumn
                x: 14
                y: 14
                width: developer.width - 28
                spacing: 6
                Row {
                    spacing: 5
                    Symbol {
                        name: "chevron.left.forwardslash.chevron.right"
                        size: Theme.caption
                        color: Theme.purple
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Text {
                        text: qsTranslate("Corvalen", "Under the hood")
                        color: Theme.purple
                        font.pixelSize: Theme.caption
                        font.weight: Font.DemiBold
                        textFormat: Text.PlainText
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                }
                HelpRichText {
                    width: developerColumn.width
                    page: block.page
                    markdown: block.modelData.text
                    font.pixelSize: Theme.callout
                }
            }
        }
    }

    Component {
        id: actionsBlock
        // The buttons wrap to another line when the article is too narrow for all of them.
        Flow {
            width: block.width
            topPadding: 2
            spacing: 10
            Repeater {
                model: block.modelData.links
                ThemedButton {
                    id: action
                    required property var modelData
                    objectName: "action." + modelData.action
                    visible: App.canPerform(modelData.action)
                    large: true
                    text: modelData.title
                    symbol: modelData.symbol
                    onClicked: {
                        // The Settings window is the main window's own; every other action is the model's.
                        if (modelData.action === "settings")
                            ApplicationWindow.window.openSettings()
                        else
                            App.perform(modelData.action, modelData.payload)
                    }
                }
            }
        }
    }
}
