/*
 * Cuts a segment's rounded rectangle to the bar's track by path geometry, then writes such an
 * outline as SVG path text; an empty outline gives an empty string.
 */
#include "views/bar_shape.h"

#include <algorithm>

namespace corvalen {

QPainterPath BarShape::segment(double x, double width, double barWidth, double height) {
    if (width <= 0 || height <= 0 || barWidth <= 0 || x >= barWidth || x + width <= 0) return {};
    // Each radius is held to half the shorter side so that corners can't overlap: in a bar 8 high
    // the track gets 4, and a segment 2 wide gets 1.
    const double trackRadius = std::min({kTrackRadius, height / 2, barWidth / 2});
    const double segmentRadius = std::min({kSegmentRadius, height / 2, width / 2});
    QPainterPath track;
    // Moved by -x into the segment's coordinates: with x 90 and barWidth 100 the track spans -90
    // to 10, so a segment 20 wide stops at 10.
    track.addRoundedRect(QRectF(-x, 0, barWidth, height), trackRadius, trackRadius);
    QPainterPath own;
    own.addRoundedRect(QRectF(0, 0, width, height), segmentRadius, segmentRadius);
    return own.intersected(track).simplified();
}

QString BarShape::svg(const QPainterPath& path) {
    QString text;
    const auto number = [](double value) { return QString::number(value, 'f', 2); };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            if (!text.isEmpty()) text += QLatin1String("Z ");
            text += QLatin1String("M ") + number(e.x) + QLatin1Char(' ') + number(e.y) + QLatin1Char(' ');
        } else if (e.isLineTo()) {
            text += QLatin1String("L ") + number(e.x) + QLatin1Char(' ') + number(e.y) + QLatin1Char(' ');
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            // A cubic takes three elements, its two control points and its end, hence the skip of
            // two below.
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            text += QLatin1String("C ") + number(e.x) + QLatin1Char(' ') + number(e.y) + QLatin1Char(' ') +
                    number(c2.x) + QLatin1Char(' ') + number(c2.y) + QLatin1Char(' ') + number(end.x) +
                    QLatin1Char(' ') + number(end.y) + QLatin1Char(' ');
            i += 2;
        }
    }
    if (!text.isEmpty()) text += QLatin1Char('Z');
    return text;
}

}  // namespace corvalen
