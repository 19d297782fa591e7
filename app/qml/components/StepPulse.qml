import QtQuick

// Breathes `target`'s opacity between 1 and `low` and back every `period` ms, in steps of `interval` ms: a
// pulse drawn a few times a second rather than at every frame, so the views of a running scan draw about
// as often as its progress changes. Full opacity again once stopped.
Timer {
    id: pulse

    required property Item target
    property real low: 0.35
    property int period: 1400
    property int phase: 0

    interval: 175
    repeat: true
    onTriggered: {
        phase = (phase + interval) % period
        target.opacity = low + (1 - low) * (1 + Math.cos(2 * Math.PI * phase / period)) / 2
    }
    onRunningChanged: {
        if (running) return
        phase = 0
        target.opacity = 1
    }
}
