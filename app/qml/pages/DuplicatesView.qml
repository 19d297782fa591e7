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
            id: progressBox
            objectName: "duplicates.progress"
            Layout.fillWidth: true
            visible: page.state === "progress"
            page: page
        }

        DuplicatesIntro {
            id: intro
            objectName: "duplicates.intro"
            Layout.fillWidth: true
            visible: page.state === "intro" || page.state === "notSearched"
            page: page
        }

        DuplicatesEmptyState {
            id: empty
            objectName: "duplicates.empty"
            Layout.fillWidth: true
            visible: page.state === "empty"
            page: page
        }

        DuplicatesResults {
            id: results
            objectName: "duplicates.results"
            Layout.fillWidth: true
            visible: page.state === "results"
            page: page
        }
    }

    // Each state has its own scope row and search button (Stop while a search runs). When the state changes
    // under the focus (a search starts or ends, another scope is chosen), the focus goes on to the same
    // control of the state now shown, else to its search button: never left on a control that went.
    Connections {
        target: page
        function onStateSwitched() { view.carryFocus() }
    }
    function shownPart() {
        switch (page.state) {
        case "progress": return progressBox
        case "empty": return empty
        case "results": return results
        default: return intro
        }
    }
    function carryFocus() {
        const lost = view.Window.activeFocusItem
        if (!lost || (lost.visible && lost.enabled)) return
        let inPage = false
        for (let at = lost; at && !inPage; at = at.parent) inPage = at === view
        if (!inPage) return
        const part = shownPart()
        let target = null
        for (let at = lost; at && at !== view && !target && part.scopeBar; at = at.parent) {
            if (at.objectName === "duplicates.scope" || at.objectName.startsWith("segment:"))
                target = view.named(part.scopeBar, at.objectName)
        }
        if (!target || !target.visible || !target.enabled) target = part.searchButton
        target.forceActiveFocus(Qt.OtherFocusReason)
    }
    function named(root, name) {
        if (root.objectName === name) return root
        for (let i = 0; i < root.children.length; ++i) {
            const found = view.named(root.children[i], name)
            if (found) return found
        }
        return null
    }

    TrashConfirmDialog {
        objectName: "duplicates.confirm"
        confirmation: page.confirmation
        bodyWidth: 420
        message: qsTranslate("Corvalen", "One copy of each file is kept. Each extra is compared byte for byte with it first; anything that differs stays. Undo is in Cleanup › Recently moved to Trash.")
    }
}
