import QtQuick
import Corvalen

// The brand mark at `size` points square, drawn as far as `progress` (0 … 1). A change of `progress` blends
// every part from the old look to the new one over `duration` milliseconds (0: at once).
Item {
    id: mark

    property real progress: 0
    property real size: 64
    property int duration: 1900

    implicitWidth: size
    implicitHeight: size
    width: size
    height: size
    Accessible.ignored: true

    BrandMarkPainter {
        id: painter
        anchors.fill: parent
    }

    Component.onCompleted: {
        if (blend.running) return
        painter.from = progress
        painter.progress = progress
    }
    onProgressChanged: {
        painter.from = painter.progress
        painter.progress = progress
        if (duration > 0) {
            blend.restart()
        } else {
            painter.mix = 1
        }
    }

    NumberAnimation {
        id: blend
        target: painter
        property: "mix"
        from: 0
        to: 1
        duration: mark.duration
        easing.type: Easing.InOutQuad
    }
}
