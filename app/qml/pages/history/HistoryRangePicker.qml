import QtQuick
import QtQuick.Controls
import Corvalen

// The range picker: the shared segmented control over the scope's ranges, each read as words ("1 week").
SegmentedControl {
    id: picker

    required property HistoryScope scope

    segmentPrefix: "range."
    accessibleName: qsTranslate("Corvalen", "Time range")
    options: scope.ranges
    current: scope.range
    onChosen: (key) => picker.scope.range = key
    ToolTip.visible: hover.hovered
    ToolTip.delay: 600
    ToolTip.text: qsTranslate("Corvalen", "Time range for the totals, charts and timeline below")

    HoverHandler { id: hover }
}
