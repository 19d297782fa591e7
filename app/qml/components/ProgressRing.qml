import QtQuick
import Corvalen

// A small ring of scan progress: teal, blue and purple around from twelve o'clock, never less than a
// sliver. Fills the square its user gives it.
ProgressRingPainter {
    implicitWidth: 16
    implicitHeight: 16
    lineWidth: 3
    trackColor: Theme.alpha(Theme.secondary, 0.2)
    colors: [Theme.teal, Theme.blue, Theme.purple, Theme.teal]
    Behavior on fraction { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
    Accessible.role: Accessible.ProgressBar
    Accessible.name: Format.percent(fraction) + "%"
}
