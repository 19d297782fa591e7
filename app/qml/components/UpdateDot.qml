import QtQuick
import Corvalen

// The mark of a newer version: a small red dot with a faint white rim.
Rectangle {
    implicitWidth: 8
    implicitHeight: 8
    radius: 4
    color: Theme.red
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.6)
    Accessible.role: Accessible.Indicator
    Accessible.name: qsTranslate("Corvalen", "Update available")
}
