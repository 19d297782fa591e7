import QtQuick
import QtQuick.Controls
import Corvalen

// An entry of a row's actions menu as the page lists it ({action, title, enabled}); hidden when the row
// has no such entry.
MenuItem {
    property var entry

    visible: !!entry
    height: visible ? implicitHeight : 0
    text: entry ? entry.title : ""
    enabled: !!entry && entry.enabled
}
