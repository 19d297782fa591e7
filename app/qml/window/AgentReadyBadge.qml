import QtQuick
import Corvalen

// The splash's promise to AI assistants: "AI-Agent Ready" on a glassy capsule, and who can use it.
Column {
    id: badge
    spacing: 6

    readonly property string title: qsTranslate("Corvalen", "AI-Agent Ready")

    // Measures the two parts; the canvas paints them with one gradient across both.
    TextMetrics {
        id: symbolSize
        font.family: Theme.symbolFamily
        font.pixelSize: Math.round(Theme.callout * 1.15)
        text: Theme.symbol("sparkles")
    }
    TextMetrics {
        id: titleSize
        font.pixelSize: Theme.callout
        font.weight: Font.Bold
        text: badge.title
    }

    Rectangle {
        objectName: "capsule"
        anchors.horizontalCenter: parent.horizontalCenter
        width: label.width + 28
        height: label.height + 12
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.08)
        border.color: Qt.rgba(1, 1, 1, 0.18)
        border.width: 1
        Accessible.role: Accessible.StaticText
        Accessible.name: badge.title

        Canvas {
            id: label
            anchors.centerIn: parent
            width: Math.ceil(symbolSize.advanceWidth + 6 + titleSize.advanceWidth) + 2
            height: Math.ceil(Math.max(symbolSize.height, titleSize.height))
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                const fill = ctx.createLinearGradient(0, 0, width, 0)
                fill.addColorStop(0, Theme.brandMint)
                fill.addColorStop(1, Qt.rgba(0.55, 0.55, 1.00, 1))
                ctx.fillStyle = fill
                ctx.textBaseline = "middle"
                ctx.font = symbolSize.font.pixelSize + "px '" + Theme.symbolFamily + "'"
                ctx.fillText(symbolSize.text, 0, height / 2)
                ctx.font = "bold " + titleSize.font.pixelSize + "px sans-serif"
                ctx.fillText(badge.title, symbolSize.advanceWidth + 6, height / 2)
            }
        }
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, 520)
        text: qsTranslate("Corvalen", "Built-in MCP server · Claude, Cursor, Codex, Gemini clean up with the same guard rails as you")
        color: Qt.rgba(1, 1, 1, 0.6)
        font.pixelSize: Theme.caption
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
}
