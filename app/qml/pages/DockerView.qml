import QtQuick
import QtQuick.Layouts
import Corvalen

// The page of the route "docker": whether Docker runs, what its images, containers, volumes and build
// cache take, the VM disk files that hold them, and Docker's own clean-up commands to copy. It runs no
// command itself.
PageScroll {
    id: view
    objectName: "page.docker"

    DockerPage {
        id: page
        objectName: "dockerPage"
        model: App
    }

    PageColumn {
        ToolHeader {
            Layout.fillWidth: true
            title: qsTranslate("Corvalen", "Docker")
            subtitle: qsTranslate("Corvalen", "What your containers, images and build cache take, and the VM disk that holds them all on the Mac.")
            symbol: "shippingbox"
            color: Theme.cyan
            value: page.headerValue
            valueCaption: page.headerCaption
            RefreshButton {
                help: qsTranslate("Corvalen", "Ask Docker again")
                onClicked: page.refresh()
            }
        }

        LoadingState {
            objectName: "loading"
            visible: !page.hasReport
            text: qsTranslate("Corvalen", "Asking Docker…")
        }

        DockerStatus {
            objectName: "status"
            Layout.fillWidth: true
            visible: page.hasReport
            kind: page.status
            symbol: page.statusSymbol
            colorName: page.statusColor
            html: page.statusHtml
            plain: page.statusPlain
        }

        Card {
            objectName: "usageCard"
            Layout.fillWidth: true
            visible: page.hasReport && page.usage.count > 0
            title: qsTranslate("Corvalen", "Inside Docker")
            subtitle: qsTranslate("Corvalen", "From docker system df")
            symbol: "chart.bar"
            // Positioned, not laid out: a layout keeps the rows its Repeater removed until its next polish,
            // and a resize meanwhile crashed the window.
            Column {
                id: usageRows
                width: parent.width
                spacing: 10
                Repeater {
                    model: page.usage
                    delegate: DockerUsageRow {
                        width: usageRows.width
                        sizeWidthOf: (track, share) => page.sizeBarWidth(track, share)
                        reclaimableWidthOf: (track, share) => page.reclaimableBarWidth(track, share)
                    }
                }
            }
        }

        Card {
            objectName: "diskCard"
            Layout.fillWidth: true
            visible: page.hasReport && page.disks.count > 0
            title: qsTranslate("Corvalen", "VM disk on your Mac")
            subtitle: qsTranslate("Corvalen", "Pruning inside Docker frees space in this file — it shrinks only after a trim")
            symbol: "externaldrive"
            Column {
                id: diskRows
                width: parent.width
                // 8 between the entries and 4 around each.
                topPadding: 4
                bottomPadding: 4
                spacing: 16
                Repeater {
                    model: page.disks
                    delegate: DockerDiskEntry {
                        width: diskRows.width
                    }
                }
            }
        }

        Card {
            objectName: "commandsCard"
            Layout.fillWidth: true
            visible: page.hasReport
            title: qsTranslate("Corvalen", "Clean up with Docker's own commands")
            subtitle: qsTranslate("Corvalen", "Mildest first. Paste into Terminal.")
            symbol: "terminal"
            Column {
                id: commandRows
                width: parent.width
                // 8 between the entries and 3 around each.
                topPadding: 3
                bottomPadding: 3
                spacing: 14
                Repeater {
                    model: page.commands
                    delegate: DockerCommandEntry {
                        width: commandRows.width
                    }
                }
            }
        }
    }
}
