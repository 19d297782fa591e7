import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The tray extra's panel: the starting message until the main window's launch has finished, then the disk
// at a glance with Scan Now (or the running scan with Stop), Clean Safe, the version and Quit. Every rule
// and text comes from MenuBarPanel.
Item {
    id: view

    objectName: "menuBarView"
    implicitWidth: 380
    // The panel keeps its fixed size; its body scrolls, with a scroll bar and a fade at the cut edge that
    // say so, only where even the sections that give way (below) leave too little room.
    implicitHeight: tray.showsPanel ? 560 : starting.implicitHeight + 48

    property alias panelState: tray

    // What the body shows stands in view without scrolling (nobody scrolls a panel to find its shortcuts):
    // until it fits, the trend's chart gives way, then recommendations from the last but one, then the trend
    // card, then the first recommendation.
    // The sections' own heights, none of which depends on what gives way.
    function sectionsHeight(chart, trend, recommendations) {
        let total = diskCard.implicitHeight + jump.implicitHeight
        let sections = 2
        if (tray.showsTrend && trend) {
            total += trendHeader.implicitHeight + 2 * trendColumn.anchors.margins
                     + (chart ? trendChart.height + trendColumn.spacing : 0)
            sections += 1
        }
        if (recommendations > 0) {
            total += recommendedTitle.implicitHeight
            for (let i = 0; i < recommendations && i < recommendationRows.count; ++i) {
                const row = recommendationRows.itemAt(i)
                total += recommended.spacing + (row ? row.implicitHeight : 0)
            }
            sections += 1
        }
        return total + (sections - 1) * content.spacing
    }
    readonly property var fit: {
        const room = body.height - 2 * content.y
        const rows = Math.min(tray.recommendations.length, recommendationRows.count)
        if (!tray.hasReport || sectionsHeight(true, true, rows) <= room) return {chart: true, trend: true, rows: rows}
        // The trend is a section of its own: it stays before a second recommendation does.
        for (let shown = rows; shown >= Math.min(rows, 1); --shown)
            if (sectionsHeight(false, true, shown) <= room) return {chart: false, trend: true, rows: shown}
        for (let shown = rows; shown >= 0; --shown)
            if (sectionsHeight(false, false, shown) <= room) return {chart: false, trend: false, rows: shown}
        return {chart: false, trend: false, rows: 0}
    }

    // A line of the body as tall in every language: Japanese or Chinese glyphs come from a fallback font
    // whose taller ascent and descent would make each line taller, and the sections that give way for room
    // (the trend card first of all) would go where English keeps them.
    component Line: Text {
        id: line
        lineHeightMode: Text.FixedHeight
        lineHeight: Math.ceil(latin.height)
        FontMetrics {
            id: latin
            font: line.font
        }
    }

    MenuBarPanel {
        id: tray
        app: App
    }

    // Before the launch: a short message and a way to the main window.
    ColumnLayout {
        id: starting
        visible: !tray.showsPanel
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 10
        AppIconView { size: 56; Layout.alignment: Qt.AlignHCenter }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: qsTranslate("Corvalen", "Corvalen is starting…")
            font.pixelSize: Theme.headline
            font.bold: true
            color: Theme.primary
        }
        ThemedButton {
            objectName: "menuBarStartingOpen"
            Layout.alignment: Qt.AlignHCenter
            role: "primary"
            text: qsTranslate("Corvalen", "Open Corvalen")
            onClicked: tray.show("")
        }
    }

    ColumnLayout {
        visible: tray.showsPanel
        anchors.fill: parent
        spacing: 0

        // Header
        RowLayout {
            id: panelHeader
            Layout.fillWidth: true
            Layout.leftMargin: 14
            Layout.rightMargin: 14
            Layout.topMargin: 12
            Layout.bottomMargin: 12
            spacing: 10
            AppIconView { size: 32 }
            ColumnLayout {
                spacing: 1
                Layout.fillWidth: true
                Text {
                    text: "Corvalen"
                    font.pixelSize: Theme.headline
                    font.bold: true
                    color: Theme.primary
                }
                RowLayout {
                    spacing: 4
                    Layout.fillWidth: true
                    Rectangle {
                        visible: tray.health !== ""
                        width: 6; height: 6; radius: 3
                        color: tray.health === "critical" ? Theme.red
                             : tray.health === "getting-full" ? Theme.orange : Theme.green
                    }
                    Text {
                        objectName: "menuBarStatus"
                        Layout.fillWidth: true
                        text: tray.status + (tray.scanned !== "" ? " " + tray.scanned : "")
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: Theme.caption
                        color: Theme.secondary
                    }
                }
            }
            SymbolButton {
                objectName: "menuBarOpenWindow"
                symbol: "macwindow"
                help: qsTranslate("Corvalen", "Open Corvalen")
                tint: Theme.secondary
                onClicked: tray.show("")
            }
            SymbolButton {
                objectName: "menuBarSettings"
                symbol: "gearshape"
                help: qsTranslate("Corvalen", "Settings")
                tint: Theme.secondary
                onClicked: tray.openSettings()
            }
        }
        Rectangle { Layout.fillWidth: true; height: 1; color: Theme.separator; opacity: 0.5 }

        // Body
        Flickable {
            id: body
            objectName: "menuBarBody"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            contentHeight: content.implicitHeight + 28
            boundsBehavior: Flickable.StopAtBounds
            readonly property bool scrolls: contentHeight > height + 1
            ScrollBar.vertical: ScrollBar {
                objectName: "menuBarScrollBar"
                policy: body.scrolls ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }
            // Over the body, not in its content: the cut edge fades out while there is more below.
            Rectangle {
                objectName: "menuBarMoreBelow"
                parent: body
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 28
                visible: body.scrolls && !body.atYEnd
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.alpha(Theme.window, 0) }
                    GradientStop { position: 1; color: Theme.window }
                }
            }

            // A card reached with Tab scrolls into view.
            property Item focused: Window.activeFocusItem
            onFocusedChanged: reveal(focused)
            function reveal(item) {
                let inside = item
                while (inside && inside !== content) inside = inside.parent
                if (!inside) return
                const top = item.mapToItem(contentItem, 0, 0).y - 14
                const bottom = top + item.height + 28
                if (top < contentY) contentY = Math.max(0, top)
                else if (bottom > contentY + height) contentY = Math.min(contentHeight - height, bottom - height)
            }

            ColumnLayout {
                id: content
                x: 14
                y: 14
                width: body.width - 28
                spacing: 14

                // No report yet
                ColumnLayout {
                    visible: !tray.hasReport
                    Layout.fillWidth: true
                    Layout.topMargin: 24
                    Layout.bottomMargin: 24
                    spacing: 10
                    AppIconView { size: 64; Layout.alignment: Qt.AlignHCenter }
                    Text {
                        Layout.alignment: Qt.AlignHCenter
                        text: qsTranslate("Corvalen", "No scan yet")
                        font.pixelSize: Theme.headline
                        font.bold: true
                        color: Theme.primary
                    }
                    Text {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: qsTranslate("Corvalen", "Scan once to see what fills your Mac.")
                        font.pixelSize: Theme.callout
                        color: Theme.secondary
                    }
                }

                // The disk card
                Rectangle {
                    id: diskCard
                    objectName: "menuBarDisk"
                    visible: tray.hasReport
                    Layout.fillWidth: true
                    implicitHeight: diskRow.implicitHeight + 28
                    radius: 14
                    color: Theme.alpha(Theme.secondary, 0.1)
                    RowLayout {
                        id: diskRow
                        anchors.fill: parent
                        anchors.margins: 14
                        spacing: 16
                        Item {
                            implicitWidth: 74
                            implicitHeight: 74
                            ProgressRing {
                                anchors.fill: parent
                                lineWidth: 8
                                fraction: tray.usedFraction
                            }
                            Column {
                                anchors.centerIn: parent
                                // Read as one: the figure with what it counts.
                                Accessible.role: Accessible.StaticText
                                Accessible.name: tray.percentSpoken
                                Line {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: tray.percentText
                                    font.pixelSize: Theme.title3
                                    font.bold: true
                                    color: Theme.primary
                                }
                                Line {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: qsTranslate("Corvalen", "used")
                                    font.pixelSize: Theme.caption2
                                    color: Theme.secondary
                                }
                            }
                        }
                        ColumnLayout {
                            spacing: 4
                            Layout.fillWidth: true
                            Line {
                                objectName: "menuBarFree"
                                Accessible.role: Accessible.StaticText
                                Accessible.name: tray.freeSpoken
                                text: tray.freeText
                                font.pixelSize: 30
                                font.bold: true
                                color: Theme.primary
                            }
                            Line {
                                text: tray.totalText
                                font.pixelSize: Theme.caption
                                color: Theme.secondary
                                // Read with the free space above it.
                                Accessible.ignored: true
                            }
                            RowLayout {
                                spacing: 10
                                Row {
                                    spacing: 3
                                    // The symbol says Safe to the eye; the name says it aloud.
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: tray.safeSpoken
                                    Symbol { name: "checkmark.seal.fill"; size: Theme.caption; color: Theme.green }
                                    Line { text: tray.safeText; font.pixelSize: Theme.caption; font.weight: Font.DemiBold; color: Theme.green }
                                }
                                Row {
                                    spacing: 3
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: tray.reviewSpoken
                                    Symbol { name: "eye.fill"; size: Theme.caption; color: Theme.orange }
                                    Line { text: tray.reviewText; font.pixelSize: Theme.caption; font.weight: Font.DemiBold; color: Theme.orange }
                                }
                            }
                        }
                    }
                }

                // The trend card: a button to the History page
                Rectangle {
                    id: trendCard
                    objectName: "menuBarTrend"
                    visible: tray.showsTrend && view.fit.trend
                    Layout.fillWidth: true
                    implicitHeight: trendColumn.implicitHeight + 24
                    radius: 12
                    color: trendArea.containsMouse ? Theme.alpha(Theme.secondary, 0.16) : Theme.alpha(Theme.secondary, 0.1)
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTranslate("Corvalen", "Used space")
                    Accessible.description: tray.deltaText
                    Accessible.onPressAction: tray.show("history")
                    Keys.onReturnPressed: tray.show("history")
                    Keys.onSpacePressed: tray.show("history")
                    FocusRing { control: trendCard; radius: 14 }
                    MouseArea {
                        id: trendArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: tray.show("history")
                    }
                    // Anchored, not laid out: a layout first polished while the card was hidden (at most one
                    // scan) never laid itself out once the card showed, on Qt 6.4.
                    Item {
                        id: trendColumn
                        anchors.fill: parent
                        anchors.margins: 12
                        readonly property real spacing: 6
                        implicitHeight: trendHeader.height + (trendChart.visible ? spacing + trendChart.height : 0)
                        Item {
                            id: trendHeader
                            width: parent.width
                            height: implicitHeight
                            implicitHeight: Math.max(trendTitle.implicitHeight, trendDelta.implicitHeight)
                            Line {
                                id: trendTitle
                                objectName: "menuBarTrendTitle"
                                anchors.left: parent.left
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.min(implicitWidth, parent.width - (trendDelta.visible ? trendDelta.implicitWidth + 8 : 0))
                                elide: Text.ElideRight
                                text: qsTranslate("Corvalen", "Used space")
                                font.pixelSize: Theme.caption
                                font.weight: Font.DemiBold
                                color: Theme.secondary
                            }
                            Line {
                                id: trendDelta
                                objectName: "menuBarDelta"
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                visible: tray.deltaText !== ""
                                text: tray.deltaText
                                font.pixelSize: Theme.caption
                                font.weight: Font.DemiBold
                                color: tray.deltaGrows ? Theme.orange : Theme.green
                            }
                        }
                        Canvas {
                            id: trendChart
                            objectName: "menuBarTrendChart"
                            visible: view.fit.chart
                            y: trendHeader.height + trendColumn.spacing
                            width: parent.width
                            height: 46
                            property var values: tray.trend
                            property real floor: tray.trendFloor
                            property color accent: Theme.accent
                            onValuesChanged: requestPaint()
                            onAccentChanged: requestPaint()
                            onWidthChanged: requestPaint()
                            onPaint: {
                                const ctx = getContext("2d")
                                ctx.reset()
                                const n = values.length
                                if (n < 2) return
                                let top = floor
                                for (let i = 0; i < n; ++i) top = Math.max(top, values[i])
                                const span = Math.max(top - floor, 1e-9)
                                const px = i => i * (width - 2) / (n - 1) + 1
                                const py = v => height - 1 - (v - floor) / span * (height - 2)
                                const gradient = ctx.createLinearGradient(0, 0, 0, height)
                                gradient.addColorStop(0, Qt.rgba(accent.r, accent.g, accent.b, 0.3))
                                gradient.addColorStop(1, Qt.rgba(accent.r, accent.g, accent.b, 0))
                                ctx.beginPath()
                                ctx.moveTo(px(0), height)
                                for (let i = 0; i < n; ++i) ctx.lineTo(px(i), py(values[i]))
                                ctx.lineTo(px(n - 1), height)
                                ctx.closePath()
                                ctx.fillStyle = gradient
                                ctx.fill()
                                ctx.beginPath()
                                for (let i = 0; i < n; ++i) {
                                    if (i === 0) ctx.moveTo(px(i), py(values[i]))
                                    else ctx.lineTo(px(i), py(values[i]))
                                }
                                ctx.strokeStyle = accent
                                ctx.lineWidth = 2
                                ctx.stroke()
                            }
                        }
                    }
                }

                // The top recommendations
                ColumnLayout {
                    id: recommended
                    visible: tray.hasReport && tray.recommendations.length > 0 && view.fit.rows > 0
                    Layout.fillWidth: true
                    spacing: 8
                    Line {
                        id: recommendedTitle
                        text: qsTranslate("Corvalen", "Recommended")
                        font.pixelSize: Theme.caption
                        font.weight: Font.DemiBold
                        color: Theme.secondary
                    }
                    // Positioned, not laid out: a layout keeps the rows its Repeater removed until its next
                    // polish, and a resize meanwhile crashed the window.
                    Column {
                        id: recommendationList
                        Layout.fillWidth: true
                        spacing: recommended.spacing
                        Repeater {
                            id: recommendationRows
                            model: tray.recommendations
                            delegate: Rectangle {
                                id: recommendation
                                required property var modelData
                                required property int index
                                objectName: "menuBarRecommendation" + index
                                visible: index < view.fit.rows
                                width: recommendationList.width
                                implicitHeight: recommendationRow.implicitHeight + 20
                                radius: 10
                                color: Theme.alpha(Theme.categoryColor(modelData.category), recommendationArea.containsMouse ? 0.18 : 0.1)
                                activeFocusOnTab: true
                                Accessible.role: Accessible.Button
                                Accessible.name: modelData.title
                                Accessible.description: modelData.subtitle + ", " + modelData.size
                                Accessible.onPressAction: tray.openRecommendation(index)
                                Keys.onReturnPressed: tray.openRecommendation(index)
                                Keys.onSpacePressed: tray.openRecommendation(index)
                                FocusRing { control: recommendation; radius: 12 }
                                MouseArea {
                                    id: recommendationArea
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    onClicked: tray.openRecommendation(recommendation.index)
                                }
                                RowLayout {
                                    id: recommendationRow
                                    anchors.fill: parent
                                    anchors.margins: 10
                                    spacing: 10
                                    Rectangle {
                                        implicitWidth: 30
                                        implicitHeight: 30
                                        radius: 8
                                        color: Theme.categoryColor(recommendation.modelData.category)
                                        Symbol {
                                            anchors.centerIn: parent
                                            name: recommendation.modelData.symbol
                                            size: 16
                                            color: "white"
                                        }
                                    }
                                    ColumnLayout {
                                        spacing: 1
                                        Layout.fillWidth: true
                                        Line {
                                            Layout.fillWidth: true
                                            text: recommendation.modelData.title
                                            textFormat: Text.PlainText
                                            elide: Text.ElideRight
                                            maximumLineCount: 1
                                            font.pixelSize: Theme.callout
                                            font.weight: Font.DemiBold
                                            color: Theme.primary
                                        }
                                        Line {
                                            text: recommendation.modelData.subtitle
                                            font.pixelSize: Theme.caption
                                            color: Theme.secondary
                                        }
                                    }
                                    Line {
                                        text: recommendation.modelData.size
                                        font.pixelSize: Theme.callout
                                        font.bold: true
                                        color: Theme.primary
                                    }
                                    Symbol { name: "chevron.right"; size: Theme.caption; color: Theme.tertiary }
                                }
                            }
                        }
                    }
                }

                // Jump to
                ColumnLayout {
                    id: jump
                    visible: tray.hasReport
                    Layout.fillWidth: true
                    spacing: 8
                    Line {
                        text: qsTranslate("Corvalen", "Jump to")
                        font.pixelSize: Theme.caption
                        font.weight: Font.DemiBold
                        color: Theme.secondary
                    }
                    // Three equal columns.
                    Grid {
                        id: shortcutGrid
                        Layout.fillWidth: true
                        columns: 3
                        rowSpacing: 8
                        columnSpacing: 8
                        Repeater {
                            model: tray.shortcuts
                            delegate: Rectangle {
                                id: shortcut
                                required property var modelData
                                objectName: "menuBarJump." + modelData.id
                                width: (shortcutGrid.width - 2 * shortcutGrid.columnSpacing) / 3
                                implicitHeight: shortcutColumn.implicitHeight + 16
                                radius: 10
                                color: Theme.alpha(Theme.secondary, shortcutArea.containsMouse ? 0.16 : 0.1)
                                activeFocusOnTab: true
                                Accessible.role: Accessible.Button
                                Accessible.name: modelData.title
                                Accessible.onPressAction: tray.show(shortcut.modelData.id)
                                Keys.onReturnPressed: tray.show(modelData.id)
                                Keys.onSpacePressed: tray.show(modelData.id)
                                FocusRing { control: shortcut; radius: 12 }
                                MouseArea {
                                    id: shortcutArea
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    onClicked: tray.show(shortcut.modelData.id)
                                }
                                Column {
                                    id: shortcutColumn
                                    anchors.centerIn: parent
                                    width: parent.width - 8
                                    spacing: 4
                                    Symbol {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        name: shortcut.modelData.symbol
                                        size: Theme.title3
                                        color: Theme.accent
                                    }
                                    Line {
                                        width: parent.width
                                        horizontalAlignment: Text.AlignHCenter
                                        text: shortcut.modelData.title
                                        elide: Text.ElideRight
                                        font.pixelSize: Theme.caption2
                                        color: Theme.primary
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
        Rectangle { Layout.fillWidth: true; height: 1; color: Theme.separator; opacity: 0.5 }

        // Actions
        ColumnLayout {
            id: actions
            Layout.fillWidth: true
            Layout.margins: 12
            spacing: 8

            RowLayout {
                visible: !tray.isScanning
                Layout.fillWidth: true
                spacing: 8
                ThemedButton {
                    objectName: "menuBarScanNow"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 10
                    role: "primary"
                    large: true
                    symbol: "arrow.clockwise"
                    text: qsTranslate("Corvalen", "Scan Now")
                    onClicked: tray.scanNow()
                }
                ThemedButton {
                    objectName: "menuBarCleanSafe"
                    visible: tray.canCleanSafe
                    Layout.fillWidth: true
                    Layout.preferredWidth: 10
                    large: true
                    tint: Theme.green
                    symbol: "sparkles"
                    text: qsTranslate("Corvalen", "Clean Safe")
                    help: tray.cleanSafeHelp
                    onClicked: tray.cleanSafe()
                }
            }

            // The running scan
            RowLayout {
                objectName: "menuBarProgress"
                visible: tray.isScanning
                Layout.fillWidth: true
                spacing: 10
                ProgressRing {
                    implicitWidth: 18
                    implicitHeight: 18
                    lineWidth: 3
                    fraction: tray.scanFraction
                }
                ColumnLayout {
                    spacing: 1
                    Layout.fillWidth: true
                    Text {
                        text: tray.scanText
                        font.pixelSize: Theme.callout
                        font.weight: Font.DemiBold
                        color: Theme.primary
                    }
                    Text {
                        Layout.fillWidth: true
                        text: tray.scanPath
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        font.pixelSize: Theme.caption2
                        color: Theme.secondary
                    }
                }
                ThemedButton {
                    objectName: "menuBarStop"
                    role: "destructive"
                    symbol: "stop.fill"
                    text: qsTranslate("Corvalen", "Stop")
                    onClicked: tray.stop()
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Text {
                    text: tray.versionText
                    font.pixelSize: Theme.caption2
                    color: Theme.tertiary
                }
                Item { Layout.fillWidth: true }
                LinkButton {
                    objectName: "menuBarQuit"
                    text: qsTranslate("Corvalen", "Quit Corvalen")
                    font.pixelSize: Theme.caption
                    onClicked: tray.quit()
                }
            }
        }
    }
}
