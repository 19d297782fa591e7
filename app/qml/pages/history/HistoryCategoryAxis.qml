import QtQuick
import QtCharts
import Corvalen

// An axis of the History charts whose labels stand at the marks computed in C++ ({value, label}).
CategoryAxis {
    id: axis

    property var marks: []

    function refill() {
        // The label list is read anew at every step, so remove from its front until it is empty.
        while (axis.count > 0) axis.remove(axis.categoriesLabels[0])
        for (const mark of axis.marks) axis.append(mark.label, mark.value)
    }

    labelsPosition: CategoryAxis.AxisLabelsPositionOnValue
    lineVisible: false
    labelsColor: Theme.secondary
    labelsFont.pixelSize: Theme.caption
    onMarksChanged: refill()
    Component.onCompleted: refill()
}
