import QtQuick
import Corvalen

// One piece of a card that several rows of a flat list draw together: the card's fill and outline, rounded
// only at the ends it has (a card's first row has its top, its last row its bottom).
Item {
    id: piece

    property bool roundTop: true
    property bool roundBottom: true
    readonly property real overhang: 16

    clip: true

    Rectangle {
        x: 0
        y: piece.roundTop ? 0 : -piece.overhang
        width: piece.width
        height: piece.height + (piece.roundTop ? 0 : piece.overhang) + (piece.roundBottom ? 0 : piece.overhang)
        radius: 12
        color: Theme.card
        border.width: 1
        border.color: Theme.alpha(Theme.separator, 0.5)
    }
}
