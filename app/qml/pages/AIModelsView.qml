import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The page of the route "aiModels": the local models of Ollama, LM Studio and Hugging Face, biggest
// first, with a chip per source to narrow the list, the weights stored more than once, and a move to the
// Trash after asking (Ollama models only offer their removal command).
PageScroll {
    id: view
    objectName: "page.aiModels"

    AIModelsPage {
        id: page
        objectName: "aiModelsPage"
        model: App
    }

    PageColumn {
        ToolHeader {
            Layout.fillWidth: true
            title: qsTranslate("Corvalen", "AI Models")
            subtitle: qsTranslate("Corvalen", "Every local model from Ollama, LM Studio and Hugging Face in one place — and the ones stored twice.")
            symbol: "brain"
            color: Theme.pink
            value: page.headerValue
            valueCaption: page.headerCaption
            RefreshButton {
                onClicked: page.refresh()
            }
        }

        LoadingState {
            objectName: "loading"
            visible: !page.hasInventory
            text: qsTranslate("Corvalen", "Reading model folders…")
        }

        NoModelsView {
            objectName: "noModels"
            Layout.fillWidth: true
            visible: page.isEmpty
        }

        SourceChips {
            objectName: "chips"
            Layout.fillWidth: true
            visible: page.hasInventory && !page.isEmpty
            chips: page.chips
            onToggled: (source) => page.toggleSource(source)
        }

        DuplicatesPanel {
            objectName: "duplicates"
            Layout.fillWidth: true
            visible: page.hasInventory && !page.isEmpty && page.hasDuplicates
            title: page.wastedTitle
            duplicates: page.duplicates
            canMove: page.confirmation.canMove
            onCopyCommand: (modelId) => page.copyCommandOf(modelId)
            onRemove: (modelId) => page.askToRemove(modelId)
        }

        Card {
            objectName: "modelCard"
            Layout.fillWidth: true
            visible: page.hasInventory && !page.isEmpty
            title: qsTranslate("Corvalen", "Models")
            subtitle: qsTranslate("Corvalen", "Biggest first · last used is the last time a model file was read")
            symbol: "list.bullet"
            // Positioned, not laid out: a layout keeps the rows its Repeater removed until its next polish,
            // and a resize meanwhile crashed the window. The rows are 10 apart and 5 from either end.
            Column {
                id: modelRows
                width: parent.width
                topPadding: 5
                bottomPadding: 5
                spacing: 10
                Repeater {
                    model: page.models
                    delegate: ModelRow {
                        width: modelRows.width
                        barWidthOf: (available, fraction) => page.barWidth(available, fraction)
                        canMove: page.confirmation.canMove
                        onMenuAction: (action) => page.runMenu(index, action)
                    }
                }
            }
        }
    }

    TrashConfirmDialog {
        objectName: "confirmTrash"
        confirmation: page.confirmation
        message: qsTranslate("Corvalen", "You can download it again later. Undo is in Cleanup › Recently moved to Trash.")
    }
}
