import QtQuick
import Corvalen

// A figure whose changed characters roll to their new value: each one that differs slides out upwards
// while its successor rises from below (counting up), and the row's width follows. Unchanged characters
// stand still; nothing runs once the roll is over, and the first text appears without one.
Item {
    id: figure

    property string text
    property color color: Theme.primary
    property font font
    // How long one roll takes.
    property int duration: 420

    implicitWidth: row.implicitWidth
    implicitHeight: metrics.height
    // Where a still character's baseline stands, so that the figure lines up with text beside it.
    baselineOffset: fontMetrics.ascent
    clip: true
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    TextMetrics {
        id: metrics
        font: figure.font
        text: "0"
    }

    FontMetrics {
        id: fontMetrics
        font: figure.font
    }

    ListModel { id: slots }

    // Keeps one slot per character: changed slots roll, added ones rise in, removed ones go.
    function follow() {
        const chars = Array.from(figure.text)
        while (slots.count > chars.length) slots.remove(slots.count - 1)
        for (let i = 0; i < chars.length; ++i) {
            if (i < slots.count) {
                if (slots.get(i).glyph !== chars[i]) slots.setProperty(i, "glyph", chars[i])
            } else {
                slots.append({ glyph: chars[i] })
            }
        }
    }
    property bool ready: false
    onTextChanged: follow()
    Component.onCompleted: {
        follow()
        ready = true
    }

    Row {
        id: row
        Repeater {
            model: slots
            delegate: Item {
                id: slot
                required property string glyph
                property string previous
                property real progress: 1
                width: Math.max(current.implicitWidth, (1 - progress) * old.implicitWidth)
                height: metrics.height
                Accessible.ignored: true

                Text {
                    id: old
                    text: slot.previous
                    y: -slot.progress * slot.height
                    opacity: 1 - slot.progress
                    visible: slot.progress < 1
                    color: figure.color
                    font: figure.font
                    textFormat: Text.PlainText
                    Accessible.ignored: true
                }
                Text {
                    id: current
                    text: slot.glyph
                    y: (1 - slot.progress) * slot.height
                    color: figure.color
                    font: figure.font
                    textFormat: Text.PlainText
                    Accessible.ignored: true
                }
                property string shown
                onGlyphChanged: {
                    if (figure.ready && shown !== glyph) {
                        previous = shown
                        roll.restart()
                    }
                    shown = glyph
                }
                Component.onCompleted: {
                    shown = glyph
                    if (figure.ready) roll.restart()
                }
                NumberAnimation {
                    id: roll
                    target: slot
                    property: "progress"
                    from: 0
                    to: 1
                    duration: figure.duration
                    easing.type: Easing.OutBack
                    easing.overshoot: 0.8
                }
            }
        }
    }
}
