// The outline of one segment of a stacked bar: the segment's own rounded rectangle cut to the bar's
// rounded track, so that the first and last segments follow the bar's round ends instead of standing out
// of them, and a segment that runs past the bar's end (the gaps are not taken off the widths) stops at it.
// Pure; any thread.
#pragma once

#include <QPainterPath>
#include <QString>

namespace corvalen {

struct BarShape {
    static constexpr double kTrackRadius = 6;
    static constexpr double kSegmentRadius = 3;

    // The segment at `x` of `width` in a bar `barWidth` by `height`, in the segment's own coordinates
    // (its left edge at 0). Empty when nothing of it lies inside the bar.
    static QPainterPath segment(double x, double width, double barWidth, double height);
    // The same outline as an SVG path ("M … L … C … Z"), for QtQuick.Shapes' PathSvg.
    static QString svg(const QPainterPath& path);
};

}  // namespace corvalen
