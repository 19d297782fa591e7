import QtQuick
import Corvalen

// A rounded shape filled with the soft top-to-bottom gradient of one colour: the symbol tiles, the
// selected chips and the bars of the tool pages.
Rectangle {
    id: fill

    property color tint: Theme.blue

    gradient: Gradient {
        GradientStop { position: 0; color: Qt.lighter(fill.tint, 1.18) }
        GradientStop { position: 1; color: fill.tint }
    }
}
