/*
 * Turns the flat list of layout arcs into ring shapes to draw, and a pointer position back into an
 * arc. Both directions rely on a folder's descendants following it directly, with `end` as the
 * index just past them, so a whole subtree is skipped in one step. Drawing and hit testing agree
 * only when they use the same area size, window and focus. The texts and font sizes for the hole
 * are worked out here too, and no state is kept between calls.
 */
#include "pages/map_rings.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "pages/map_values.h"
#include "support/size_text.h"
#include "support/texts.h"

namespace corvalen {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

}  // namespace

// A 408 x 500 area gives an outer radius of 200 after the 4-point margin and a hole of 50; the
// rings share the remaining 150 equally. Areas too small for the margin collapse to radius 0.
RingGeometry RingGeometry::of(double width, double height) {
    RingGeometry g;
    g.centre = QPointF(width / 2, height / 2);
    g.outer = std::max(std::min(width, height) / 2 - 4, 0.0);
    g.hole = g.outer * 0.25;
    g.ring = (g.outer - g.hole) / kRings;
    return g;
}

// Walks parents before children. With `only` set, the walk covers just that arc and its
// descendants, yet colours still depend on `focus`, so they match the full drawing.
void visibleRingArcs(const SunburstLayout& layout, const RingWindow& window, const RingGeometry& geometry,
                     int32_t focus, std::optional<int32_t> only, std::vector<RingArc>& out) {
    out.clear();
    const double span = window.x1 - window.x0;
    if (!(span > 0) || !isArc(layout, focus) || (only && !isArc(layout, *only))) return;
    const auto& arcs = layout.arcs();
    const auto& focused = arcs[static_cast<size_t>(focus)];
    const double focusSpan = std::max(focused.x1 - focused.x0, 1e-12);
    const double r0 = geometry.hole;
    const double w = geometry.ring;

    const int32_t first = only ? *only : 0;
    const int32_t last = only ? arcs[static_cast<size_t>(*only)].end : layout.count();
    for (int32_t j = first; j < last;) {
        const auto& a = arcs[static_cast<size_t>(j)];
        if (a.x1 <= window.x0 || window.x1 <= a.x0) {
            j = a.end;
            continue;
        }
        // Fractional while a zoom moves the window's depth. Descendants lie deeper still, so
        // passing the last ring rules out the whole subtree.
        const double rel = a.depth - window.depth;
        if (rel > RingGeometry::kRings + 0.001) {
            j = a.end;
            continue;
        }
        // Clips to the window: for window 0.25 to 0.75, an arc from 0.5 to 1.0 runs from half a
        // turn to a full turn.
        const double a0 = std::max(0.0, (a.x0 - window.x0) / span) * kTurn;
        const double a1 = std::min(1.0, (a.x1 - window.x0) / span) * kTurn;
        if (a1 - a0 < kMinRingAngle) {
            j = a.end;
            continue;
        }
        // Advances to the first child before the skips below, so an arc hidden in the hole still
        // has its children visited; hence `j - 1` as the index.
        ++j;
        // The focused folder and its ancestors sit in (or around) the hole; a ring entering during a zoom
        // grows out of the hole.
        if (rel <= 0.001) continue;
        const double outer = r0 + w * rel;
        if (outer <= r0 + 0.5) continue;
        RingArc arc;
        arc.index = j - 1;
        arc.a0 = a0;
        arc.a1 = a1;
        // With hole 50, ring 30 and `rel` 0.4, the band runs from 50 to 62, not from 32.
        arc.inner = std::max(r0, r0 + w * (rel - 1));
        arc.outer = outer;
        // The remainder keeps its sign: arcs before the focus's start count as position 0, those beyond its
        // end wrap round the wheel again.
        arc.position = std::fmod(((a.x0 + a.x1) / 2 - focused.x0) / focusSpan, 1.0);
        arc.level = static_cast<int>(std::max(1L, std::lround(rel))) - 1;
        arc.kind = a.kind;
        arc.outlined = a1 - a0 > kOutlineAngle;
        out.push_back(arc);
    }
}

std::optional<int32_t> ringHit(const SunburstLayout& layout, QPointF point, double width, double height,
                               const RingWindow& window, int32_t focus) {
    if (!isArc(layout, focus)) return std::nullopt;
    const RingGeometry g = RingGeometry::of(width, height);
    const double dx = point.x() - g.centre.x();
    const double dy = point.y() - g.centre.y();
    const double d = std::hypot(dx, dy);
    if (d < g.hole) return kRingHole;
    if (d > g.outer || !(g.ring > 0)) return std::nullopt;
    // With hole 50 and ring 30, distance 100 gives k = 2: two generations below the focus. Exactly
    // on the hole's edge k is 0 and the focus itself is returned.
    const int k = std::clamp(static_cast<int>(std::ceil((d - g.hole) / g.ring)), 0, RingGeometry::kRings);
    // Screen y points down, so angles grow clockwise; the quarter turn moves zero to twelve
    // o'clock.
    double theta = std::atan2(dy, dx) + std::numbers::pi / 2;
    if (theta < 0) theta += kTurn;
    const double pos = window.x0 + theta / kTurn * (window.x1 - window.x0);

    const auto& arcs = layout.arcs();
    int32_t current = focus;
    for (int step = 0; step < k; ++step) {
        const auto& owner = arcs[static_cast<size_t>(current)];
        std::optional<int32_t> found;
        // Jumping to `end` visits direct children only.
        for (int32_t c = current + 1; c < owner.end; c = arcs[static_cast<size_t>(c)].end) {
            const auto& child = arcs[static_cast<size_t>(c)];
            if (child.x0 <= pos && pos < child.x1) {
                found = c;
                break;
            }
        }
        if (!found) return std::nullopt;
        current = *found;
    }
    return current;
}

RingCenterLabel ringCenterLabel(const SunburstLayout& layout, int32_t focus, std::optional<int32_t> hover,
                                const QString& volume) {
    RingCenterLabel label;
    const int32_t shown = hover.value_or(focus);
    // Needs a layout with at least one arc, or the clamp's bounds cross.
    const int32_t index = std::clamp(shown, 0, layout.count() - 1);
    const auto& arc = layout.arcs()[static_cast<size_t>(index)];
    label.title = shown == 0 ? volume : arcName(arc);
    label.size = bytes(arc.size);
    if (!hover) {
        label.note = focus == 0 ? Corvalen::tr("click a ring") : Corvalen::tr("↑ click to go back");
        return label;
    }
    const int32_t f = std::clamp(focus, 0, layout.count() - 1);
    const auto& focused = layout.arcs()[static_cast<size_t>(f)];
    const int64_t percent = truncatedPercent(arc.size, focused.size);
    label.note =
        f == 0 ? countText(QT_TRANSLATE_N_NOOP("Corvalen", "%lld% of disk"), percent)
               : countText(QT_TRANSLATE_N_NOOP("Corvalen", "%lld% of %1"), percent).arg(plainName(focused));
    return label;
}

// Side 720 gives a hole 178 wide and a label width of 166.
RingCenterFonts RingCenterFonts::of(double side) {
    const double hole = 2 * RingGeometry::of(side, side).hole;
    return {std::max(side / 46, 12.0), std::max(side / 18, 16.0), std::max(side / 60, 10.0),
            std::clamp(hole - 12, 0.0, side * 0.42)};
}

}  // namespace corvalen
