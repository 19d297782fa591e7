import QtQuick
import QtCharts
import Corvalen

// An axis of the History charts whose labels stand at the marks computed in C++ ({value, label}).
CategoryAxis {
    id: axis

    property var marks: []

    function refill() {
        for (const label of axis.categoriesLabels) axis.remove(label)
        for (const mark of axis.marks) axis.append(mark.label, mark.value)
    }

    labelsPosition: CategoryAxis.AxisLabelsPositionOnValue
    lineVisible: false
    labelsColor: Theme.secondary
    labelsFont.pixelSize: Theme.caption
    onMarksChanged: refill()
    Component.onCompleted: refill()
}
