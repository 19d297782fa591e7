// The rings of the disk map: the focused folder in a hole in the centre and up to five rings of its
// descendants around it, each arc as wide as its share of the shown window of the circle, starting at twelve
// o'clock and running clockwise. Here are the geometry that the drawing and the hit test share, the walk that
// picks the arcs to draw (culling whole subtrees), the hit test and the texts in the hole. Pure; any thread.
#pragma once

#include <QPointF>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

#include "map/sunburst_layout.h"
#include "model/disk_node.h"

namespace corvalen {

// What the rings show: the part x0...x1 of the circle stretched to a full turn, and the depth of the centre
// (arcs of depth + 1 form ring 1). When no zoom is animating it is the focused arc's span and depth.
struct RingWindow {
    double x0 = 0;
    double x1 = 1;
    double depth = 0;

    static RingWindow of(const SunburstLayout::Arc& arc) {
        return {arc.x0, arc.x1, static_cast<double>(arc.depth)};
    }
    bool operator==(const RingWindow&) const = default;
};

// The radii of a drawing area `width` x `height`, the same for drawing and hit test.
struct RingGeometry {
    static constexpr int kRings = 5;

    QPointF centre;
    double outer = 0;  // R: min(width, height) / 2 - 4
    double hole = 0;   // r0: R / 4
    double ring = 0;   // (R - r0) / 5

    static RingGeometry of(double width, double height);
};

// Arcs thinner than this (radians) are not drawn, nor anything below them; outlines only above kOutlineAngle.
inline constexpr double kMinRingAngle = 0.003;
inline constexpr double kOutlineAngle = 0.01;

// One arc the rings draw.
struct RingArc {
    int32_t index = 0;
    // Radians from twelve o'clock, clockwise; 0 <= a0 < a1 <= 2π.
    double a0 = 0;
    double a1 = 0;
    // The arc's band before the half-point insets that leave a gap between rings.
    double inner = 0;
    double outer = 0;
    // Where its colour sits on the wheel (relative to the focused arc, not the window), and how many rings
    // deeper than the innermost it lies.
    double position = 0;
    int level = 0;
    DiskNode::Kind kind = DiskNode::Kind::folder;
    bool outlined = false;
};

// The arcs drawn for `window` with `focus` fixing the colours, in index order, into `out` (cleared first, its
// storage reused). With `only`, just that arc's subtree (the hover layer). Subtrees outside the window,
// deeper than five rings or thinner than kMinRingAngle are skipped with one jump each. A window of no width,
// or a focus or `only` that is no arc, draws nothing.
void visibleRingArcs(const SunburstLayout& layout, const RingWindow& window, const RingGeometry& geometry,
                     int32_t focus, std::optional<int32_t> only, std::vector<RingArc>& out);

// The hit test for a point of the drawing area, walking down from `focus` in the (target) window: -1 for the
// hole, nothing outside the rings or where no arc is, otherwise the arc under the point. Arcs too thin to be
// drawn are still hit; arcs of no width never are.
inline constexpr int32_t kRingHole = -1;
std::optional<int32_t> ringHit(const SunburstLayout& layout, QPointF point, double width, double height,
                               const RingWindow& window, int32_t focus);

// The texts in the hole: the hovered arc (else the focused one) with its size, and a hint or its share of
// the focused folder.
struct RingCenterLabel {
    QString title;
    QString size;
    QString note;
};
RingCenterLabel ringCenterLabel(const SunburstLayout& layout, int32_t focus, std::optional<int32_t> hover,
                                const QString& volume);

// The label's font sizes and width for the shorter side of the drawing area. The width is 0.42 of the side
// but never more than the hole leaves (its diameter less a margin), so long names elide inside the hole
// instead of running over ring 1.
struct RingCenterFonts {
    double title = 12;
    double size = 16;
    double note = 10;
    double width = 0;

    static RingCenterFonts of(double side);
};

}  // namespace corvalen
