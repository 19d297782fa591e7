import QtQuick
import QtQuick.Controls
import Corvalen

// The theme's look for tooltips: a rounded box in the scheme's colours with a hairline border and a soft
// shadow, the text wrapping at 320 points. The main window dresses the one shared tooltip that every
// control's `ToolTip.text` / `ToolTip.visible` shows (`ToolTipLook { tip: contentItem.ToolTip.toolTip }`),
// so controls keep using the attached tooltip and get this look; a ToolTip of its own can be dressed the
// same way.
QtObject {
    id: look

    property ToolTip tip

    readonly property Component text: Component {
        // At most 320 points wide: a longer text wraps instead of making the tooltip wider.
        Item {
            required property ToolTip tip
            implicitWidth: Math.min(label.implicitWidth, 320)
            implicitHeight: label.height
            Text {
                id: label
                width: parent.implicitWidth
                text: parent.tip.text
                color: Theme.primary
                font.pixelSize: Theme.caption
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
        }
    }
    readonly property Component box: Component {
        Rectangle {
            radius: 6
            color: Theme.dark ? Qt.lighter(Theme.window, 1.35) : Theme.window
            border.width: 1
            border.color: Theme.alpha(Theme.separator, Theme.dark ? 1 : 0.8)
            DialogShadow {
                radius: parent.radius
                depth: 2
                strength: Theme.dark ? 0.4 : 0.14
            }
        }
    }

    onTipChanged: {
        if (!tip) return
        tip.padding = 7
        tip.leftPadding = 9
        tip.rightPadding = 9
        tip.contentItem = text.createObject(tip, { tip: tip })
        tip.background = box.createObject(tip)
    }
}
