// The disk map's palette: a position between 0 and 1 picks a point on a closed wheel of ten HSL stops; files
// are paler than folders, deeper rings lighter and greyer, the node of folded-away small items plain grey.
// Colours are opaque sRGB components in 0...1; the app turns them into its own colour type. Pure functions
// without allocation: any thread.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>

#include "map/map_mode.h"
#include "map/sunburst_layout.h"
#include "model/disk_node.h"

namespace corvalen {

struct RgbColor {
    double red = 0;
    double green = 0;
    double blue = 0;

    bool operator==(const RgbColor&) const = default;
};

struct SunColor {
    struct Stop {
        double hue;         // degrees, unwrapped: it keeps increasing past 360 around the wheel
        double saturation;  // percent
        double lightness;   // percent
    };

    // Stop 9 is stop 0 once round (574 - 360 = 214), so the wheel closes on itself.
    static constexpr std::array<Stop, 10> wheel = {{
        {214, 85, 62},
        {258, 72, 66},
        {312, 66, 63},
        {352, 74, 63},
        {382, 88, 60},
        {402, 86, 56},
        {450, 48, 50},
        {510, 52, 46},
        {546, 62, 47},
        {574, 85, 62},
    }};

    // The sRGB colour of hue (degrees, 0 <= hue < 360), saturation and lightness (fractions 0...1).
    static RgbColor hsl(double hue, double saturation, double lightness) noexcept;

    // The palette colour at position t (below 0 and NaN count as 0, above 1 as 1) for a node of `kind`,
    // `level` rings deeper than the innermost visible ring (0 outside the rings), in the dark or light
    // appearance, with or without the rings' hover highlight.
    static RgbColor color(double t, DiskNode::Kind kind, int level, bool dark, bool highlight) noexcept;

    // Where the child of size rank r (0 = largest) sits on the wheel in the child list and the city:
    // neighbours in size get distant colours and the pattern repeats every ten ranks.
    static double rankPosition(int64_t rank) noexcept;
    // The same for the blocks view, whose tiles sit slightly lower on the wheel.
    static double blockRankPosition(int64_t rank) noexcept;
    // The position of the middle of `arc` inside the span of the focused arc (an empty focus span counts as
    // 1e-12 wide).
    static double anglePosition(const SunburstLayout::Arc& arc, const SunburstLayout::Arc& focus) noexcept;
};

// The colour of the child-list row of arc `index` on a map page focused on arc `focused`: by its rank in
// `ranks` (arc index to rank) outside the rings mode when it has one, by its angle in the focus otherwise.
// Both indexes must be arcs of the layout; one that is not gives the palette colour at position 0.
RgbColor arcColor(const SunburstLayout& layout, int32_t index,
                  const std::unordered_map<int32_t, int32_t>& ranks, int32_t focused, MapMode mode,
                  bool darkScheme);

}  // namespace corvalen
