/*
 * Computes the colours of the disk map. A size rank or an angle is first turned into a position on
 * the wheel; the palette then blends the two neighbouring stops, adjusts the result for kind,
 * depth, appearance and highlight, and converts it from HSL to RGB. Rows of the child list choose
 * between rank and angle by map mode.
 */
#include "map/sun_color.h"

#include <algorithm>
#include <cmath>

namespace corvalen {

namespace {

// (3r) mod 10, in 0...9 for any rank and without overflowing.
double rankStep(int64_t rank) {
    // Ranks 0 to 9 give 0, 3, 6, 9, 2, 5, 8, 1, 4, 7. Rank -1 gives -3, which the next line lifts
    // to 7.
    int64_t step = (rank % 10) * 3 % 10;
    return static_cast<double>(step < 0 ? step + 10 : step);
}

}  // namespace

RgbColor SunColor::hsl(double hue, double saturation, double lightness) noexcept {
    // Hue 120 at full saturation and lightness 0.5 gives c = 1, h = 2, x = 0 and m = 0, so the
    // third branch yields pure green.
    double c = (1 - std::fabs(2 * lightness - 1)) * saturation;
    double h = hue / 60;
    double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
    double m = lightness - c / 2;
    double r = 0, g = 0, b = 0;
    if (h < 1) {
        r = c, g = x;
    } else if (h < 2) {
        r = x, g = c;
    } else if (h < 3) {
        g = c, b = x;
    } else if (h < 4) {
        g = x, b = c;
    } else if (h < 5) {
        r = x, b = c;
    } else {
        r = c, b = x;
    }
    return {r + m, g + m, b + m};
}

RgbColor SunColor::color(double t, DiskNode::Kind kind, int level, bool dark, bool highlight) noexcept {
    if (kind == DiskNode::Kind::smaller) {
        double white = dark ? 0.3 : 0.82;
        return {white, white, white};
    }
    // Written so that NaN lands on position 0 instead of reaching the integer conversion.
    double p = t > 0 ? std::min(t, 1.0) * 9 : 0.0;
    // Capped at 8 so that t = 1, where p is 9, blends fully into stop 9 instead of reading past
    // the wheel.
    int i = std::min(static_cast<int>(p), 8);
    double f = p - i;
    const Stop& a = wheel[static_cast<size_t>(i)];
    const Stop& b = wheel[static_cast<size_t>(i) + 1];

    // The stops count on past 360, so the blend is wrapped here: t = 0.5 lies halfway between 382
    // and 402, and 392 becomes 32.
    double hue = std::fmod(a.hue + f * (b.hue - a.hue), 360.0);
    if (hue < 0) hue += 360;
    double n = level;
    double saturation = a.saturation + f * (b.saturation - a.saturation) - 6 * n;
    if (kind == DiskNode::Kind::file) saturation -= 22;
    double lightness = a.lightness + f * (b.lightness - a.lightness) + n * (dark ? 4.5 : 5.5);
    // Capped before the highlight, so even the palest arc still darkens by the full 9 points.
    if (!dark) lightness = std::min(lightness, 80.0);
    if (highlight) lightness += dark ? 12 : -9;
    saturation = std::clamp(saturation, 0.0, 100.0);
    lightness = std::clamp(lightness, 0.0, 100.0);
    return hsl(hue, saturation / 100, lightness / 100);
}

double SunColor::rankPosition(int64_t rank) noexcept {
    // The factor keeps the highest step at 0.92; at 1 rank 3 would get the same colour as rank 0,
    // since the wheel closes there.
    return rankStep(rank) / 9 * 0.92;
}

double SunColor::blockRankPosition(int64_t rank) noexcept {
    return rankStep(rank) / 9 * 0.8464;
}

double SunColor::anglePosition(const SunburstLayout::Arc& arc, const SunburstLayout::Arc& focus) noexcept {
    // An arc from 0.3 to 0.4 in a focus from 0.2 to 0.6 sits at 0.15 / 0.4 = 0.375.
    return ((arc.x0 + arc.x1) / 2 - focus.x0) / std::max(focus.x1 - focus.x0, 1e-12);
}

RgbColor arcColor(const SunburstLayout& layout, int32_t index,
                  const std::unordered_map<int32_t, int32_t>& ranks, int32_t focused, MapMode mode,
                  bool darkScheme) {
    int32_t count = layout.count();
    if (index < 0 || index >= count || focused < 0 || focused >= count)
        return SunColor::color(0, DiskNode::Kind::folder, 0, darkScheme, false);
    const auto& arc = layout.arcs()[static_cast<size_t>(index)];
    if (mode != MapMode::rings) {
        // Only blocks follow the dark scheme here; city rows keep the light palette. An arc
        // without a rank falls through to its angle.
        if (auto rank = ranks.find(index); rank != ranks.end())
            return SunColor::color(SunColor::rankPosition(rank->second), arc.kind, 0,
                                   darkScheme && mode == MapMode::blocks, false);
    }
    const auto& focus = layout.arcs()[static_cast<size_t>(focused)];
    return SunColor::color(SunColor::anglePosition(arc, focus), arc.kind, 0, darkScheme, false);
}

}  // namespace corvalen
