import QtQuick
import Corvalen

// A small ring of scan progress: teal, blue and purple around from twelve o'clock, never less than a
// sliver. Fills the square its user gives it. It moves when the progress does (a few times a second),
// without an animation of its own, which would draw every frame while a scan runs.
ProgressRingPainter {
    implicitWidth: 16
    implicitHeight: 16
    lineWidth: 3
    trackColor: Theme.alpha(Theme.secondary, 0.2)
    colors: [Theme.teal, Theme.blue, Theme.purple, Theme.teal]
    Accessible.role: Accessible.ProgressBar
    Accessible.name: Format.percent(fraction) + "%"
}
