import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The page of the route "agents": one card per AI assistant with Connect or Disconnect and Copy setup,
// the prompts to try, the guard rails agents work under, and the command lines of the front end.
PageScroll {
    id: view
    objectName: "page.agents"

    AgentsPage {
        id: page
        objectName: "agentsPage"
        model: App
    }

    PageColumn {
        ToolHeader {
            Layout.fillWidth: true
            title: qsTranslate("Corvalen", "AI Agents")
            subtitle: qsTranslate("Corvalen", "Let Claude, Cursor, Codex, Gemini and other assistants check your disk and clean up with Corvalen — through MCP, in their app or in the terminal.")
            symbol: "terminal"
            color: Theme.indigo
        }

        RowLayout {
            objectName: "missingHelper"
            Layout.fillWidth: true
            visible: !page.hasCLI
            spacing: 6
            Symbol {
                Layout.alignment: Qt.AlignTop
                name: "exclamationmark.triangle"
                color: Theme.orange
            }
            Text {
                Layout.fillWidth: true
                text: qsTranslate("Corvalen", "This build doesn't include the corvalen helper. Build with scripts/build.sh.")
                color: Theme.orange
                font.pixelSize: Theme.body
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
        }

        // Positioned, not laid out: a layout keeps the cards its Repeater removed until its next polish, and a
        // resize meanwhile crashed the window. Equal columns, at least 300 wide; cards side by side keep their
        // own heights, level at the top.
        Item {
            objectName: "agentCards"
            Layout.fillWidth: true
            implicitWidth: 300
            implicitHeight: grid.implicitHeight

            Grid {
                id: grid
                width: parent.width
                columns: Math.max(1, ToolFrame.columnsIn(width, 300, columnSpacing))
                columnSpacing: 14
                rowSpacing: 14

                Repeater {
                    model: page.cards
                    delegate: AgentCard {
                        id: agentCard
                        width: Math.max(0, (grid.width - (grid.columns - 1) * grid.columnSpacing) / grid.columns)
                        onToggle: (connect) => page.toggle(client, connect)
                        onCopySetup: page.copySetup(client)
                        Connections {
                            target: page
                            function onToggled(id, connect, succeeded) {
                                if (id === agentCard.client) agentCard.finished(succeeded)
                            }
                        }
                    }
                }
            }
        }

        Card {
            objectName: "prompts"
            Layout.fillWidth: true
            title: qsTranslate("Corvalen", "Try asking")
            subtitle: qsTranslate("Corvalen", "Once connected, in any of them")
            symbol: "text.bubble"
            Column {
                id: promptRows
                width: parent.width
                spacing: 4
                Repeater {
                    model: page.prompts
                    delegate: RowLayout {
                        id: prompt
                        required property string modelData
                        width: promptRows.width
                        Text {
                            Layout.fillWidth: true
                            text: page.quoted(prompt.modelData)
                            color: Theme.primary
                            font.pixelSize: Theme.body
                            font.italic: true
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                        }
                        SymbolButton {
                            symbol: "doc.on.doc"
                            help: qsTranslate("Corvalen", "Copy")
                            // One for each question: the name says which.
                            Accessible.name: qsTranslate("Corvalen", "%1: %2").arg(help).arg(prompt.modelData)
                            onClicked: page.copyPrompt(prompt.modelData)
                        }
                    }
                }
            }
        }

        Card {
            objectName: "safety"
            Layout.fillWidth: true
            title: qsTranslate("Corvalen", "Safety")
            subtitle: qsTranslate("Corvalen", "Agents get the same guard rails as you")
            symbol: "checkmark.shield"
            Text {
                width: parent.width
                text: qsTranslate("Corvalen", "Agents can only move items Corvalen itself suggests, after a preview and your confirmation. Everything goes to the Trash, is undoable (also by asking the agent), and personal data is always refused.")
                color: Theme.secondary
                font.pixelSize: Theme.body
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
        }

        Card {
            objectName: "commandLine"
            Layout.fillWidth: true
            visible: page.hasCLI
            title: qsTranslate("Corvalen", "Command line")
            subtitle: qsTranslate("Corvalen", "For scripts, CI and agents without MCP")
            symbol: "apple.terminal"
            ColumnLayout {
                width: parent.width
                spacing: 8
                CommandBox {
                    objectName: "jsonCommand"
                    Layout.fillWidth: true
                    command: page.jsonCommand
                    context: qsTranslate("Corvalen", "the JSON summary")
                }
                CommandBox {
                    objectName: "guideCommand"
                    Layout.fillWidth: true
                    command: page.guideCommand
                    context: qsTranslate("Corvalen", "the agent guide")
                }
                ThemedButton {
                    objectName: "copyGuide"
                    text: qsTranslate("Corvalen", "Copy the agent guide (for AGENTS.md / CLAUDE.md)")
                    symbol: "doc.on.doc"
                    onClicked: page.copyGuide()
                }
            }
        }
    }
}
