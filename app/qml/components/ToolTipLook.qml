import QtQuick
import QtQuick.Controls
import Corvalen

// The theme's look for tooltips: a rounded box in the scheme's colours with a hairline border, the text
// in the caption size, wrapping at 320 points. Placed once in a window (`ToolTipLook {}`), it dresses the
// one shared tooltip that every control's `ToolTip.text` / `ToolTip.visible` shows, so controls keep using
// the attached tooltip and get this look; a ToolTip of its own can be dressed the same way (`tip: myTip`).
Item {
    id: look

    property ToolTip tip: ToolTip.toolTip // qmllint disable type

    visible: false

    // A tooltip asked for by an item that has left its window (a page left while the pointer rested on it)
    // is closed, its delay too: opened later it would find no window to open in.
    readonly property Item owner: tip ? tip.parent : null
    readonly property bool ownerShown: owner !== null && owner.Window.window !== null
    onOwnerShownChanged: if (!ownerShown && tip) tip.close()

    // The style's own box and text take the theme's colours and sizes; nothing is replaced.
    onTipChanged: {
        if (!tip) return
        const t = tip
        t.padding = 6
        t.leftPadding = 9
        t.rightPadding = 9
        t.width = Qt.binding(() => Math.min(t.implicitWidth, 320 + t.leftPadding + t.rightPadding))
        if (t.background) {
            t.background.radius = 6
            t.background.color = Qt.binding(() => Theme.dark ? Qt.lighter(Theme.window, 1.35) : Theme.window)
            t.background.border.color = Qt.binding(() => Theme.alpha(Theme.separator, Theme.dark ? 1 : 0.8))
        }
        if (t.contentItem) {
            t.contentItem.color = Qt.binding(() => Theme.primary)
            t.contentItem.font.pixelSize = Theme.caption
            t.contentItem.textFormat = Text.PlainText
        }
    }
}
