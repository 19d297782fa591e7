import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The page of the route "duplicates": identical files among the user's own, from the scan's big files or a
// chosen folder; a set's extra copies go to the Trash only after a confirmation and a byte check.
PageScroll {
    id: view
    objectName: "page.duplicates"

    DuplicatesPage {
        id: page
        objectName: "duplicatesPage"
        model: App
    }

    PageColumn {
        ToolHeader {
            Layout.fillWidth: true
            title: qsTranslate("Corvalen", "Duplicates")
            subtitle: qsTranslate("Corvalen", "Identical files among your own: the big ones from the scan, or everything above a size you pick in a folder. Found quickly from samples, then checked byte for byte right before anything moves. APFS clones are recognised — removing those frees nothing.")
            symbol: "doc.on.doc"
            color: Theme.teal
            value: page.headerValue
            valueCaption: page.headerCaption
        }

        DuplicatesProgressBox {
            objectName: "duplicates.progress"
            Layout.fillWidth: true
            visible: page.state === "progress"
            page: page
        }

        DuplicatesIntro {
            objectName: "duplicates.intro"
            Layout.fillWidth: true
            visible: page.state === "intro"
            page: page
        }

        DuplicatesEmptyState {
            objectName: "duplicates.empty"
            Layout.fillWidth: true
            visible: page.state === "empty"
            page: page
        }

        DuplicatesResults {
            objectName: "duplicates.results"
            Layout.fillWidth: true
            visible: page.state === "results"
            page: page
        }
    }

    TrashConfirmDialog {
        objectName: "duplicates.confirm"
        confirmation: page.confirmation
        bodyWidth: 420
        message: qsTranslate("Corvalen", "One copy of each file is kept. Each extra is compared byte for byte with it first; anything that differs stays. Undo is in Cleanup › Recently moved to Trash.")
    }
}
