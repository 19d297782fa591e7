import QtQuick
import Corvalen

// The drawing as assistive technology sees it: one element naming the focused folder, with a button for
// each of its largest children (the buttons of leaves are disabled). Placed over the rings or the blocks;
// it takes no pointer.
Item {
    id: access

    property MapNavigator navigator

    Accessible.role: Accessible.Graphic
    Accessible.name: navigator ? navigator.accessibleLabel : ""
    Accessible.description: navigator ? navigator.accessibleHint : ""

    Repeater {
        model: access.navigator ? access.navigator.accessibleChildren : []
        delegate: Item {
            required property var modelData
            width: 1
            height: 1
            enabled: modelData.enabled
            Accessible.role: Accessible.Button
            Accessible.name: modelData.label
            Accessible.description: modelData.hint
            Accessible.onPressAction: access.navigator.zoom(modelData.index, true)
        }
    }
}
