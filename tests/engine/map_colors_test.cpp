/*
 * Checks how the disk map picks colours, from the raw HSL conversion up to the colour of one arc
 * in a finished layout. A position between 0 and 1 comes from an arc's rank or its angle,
 * SunColor::color turns it into a palette colour by kind, ring level, theme and highlight, and
 * arcColor chooses the position for a map mode. The tests follow that order, so the later ones
 * build their expected values with functions the earlier ones have pinned: a broken hsl shows up
 * most directly in the first test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "map/sun_color.h"

using namespace corvalen;
using Kind = DiskNode::Kind;

namespace {

// Compares channel by channel with a tolerance, because the expected values are written with
// limited digits, such as 0.5769333333 for a repeating fraction.
void expectColor(const RgbColor& actual, const RgbColor& expected, const std::string& what) {
    EXPECT_NEAR(actual.red, expected.red, 1e-6) << what;
    EXPECT_NEAR(actual.green, expected.green, 1e-6) << what;
    EXPECT_NEAR(actual.blue, expected.blue, 1e-6) << what;
}

RgbColor grey(double white) {
    return {white, white, white};
}

}  // namespace

TEST(SunColor, HslGivesTheStandardColours) {
    struct Case {
        double hue, saturation, lightness;
        RgbColor expected;
    };
    // Hue is in degrees, saturation and lightness run from 0 to 1. Worked row: for (214, 0.85,
    // 0.62) the chroma is (1 - 0.24) * 0.85 = 0.646, so the channels span 0.62 ± 0.323, from 0.297
    // to 0.943. With saturation 0 or lightness 1 the hue no longer matters.
    for (const Case& c : std::vector<Case>{
             {0, 1, 0.5, {1, 0, 0}},
             {30, 1, 0.5, {1, 0.5, 0}},
             {90, 1, 0.5, {0.5, 1, 0}},
             {150, 1, 0.5, {0, 1, 0.5}},
             {210, 1, 0.5, {0, 0.5, 1}},
             {270, 1, 0.5, {0.5, 0, 1}},
             {330, 1, 0.5, {1, 0, 0.5}},
             {120, 1, 0.25, {0, 0.5, 0}},
             {240, 0.5, 0.5, {0.25, 0.25, 0.75}},
             {214, 0.85, 0.62, {0.297, 0.5769333333, 0.943}},
             {77, 0, 0.4, {0.4, 0.4, 0.4}},
             {77, 1, 1, {1, 1, 1}},
         }) {
        expectColor(SunColor::hsl(c.hue, c.saturation, c.lightness), c.expected,
                    "hsl(" + std::to_string(c.hue) + ", " + std::to_string(c.saturation) + ", " +
                        std::to_string(c.lightness) + ")");
    }
}

TEST(SunColor, PaletteColours) {
    struct Case {
        const char* what;
        double t;
        Kind kind;
        int level;
        bool dark, highlight;
        RgbColor expected;
    };
    // Takes saturation and lightness as percentages, unlike SunColor::hsl, which wants fractions.
    auto hsl = [](double h, double s, double l) { return SunColor::hsl(h, s / 100, l / 100); };
    double nan = std::numeric_limits<double>::quiet_NaN();
    // Positions outside 0 to 1 and NaN give the colour of position 0. At position 0 each level
    // takes 6 points of saturation, and in light mode adds 5.5 of lightness: level 2 gives 85 - 12
    // = 73 and 62 + 11 = 73. Highlighting subtracts 9 points in light mode and adds 12 in dark
    // mode. The light cap of 80 comes before the highlight, so the capped ring ends at 80 - 9 =
    // 71. Smaller nodes ignore position, level and highlight.
    for (const Case& c : std::vector<Case>{
             {"position 0", 0, Kind::folder, 0, false, false, hsl(214, 85, 62)},
             {"position 1 closes the wheel", 1, Kind::folder, 0, false, false, hsl(214, 85, 62)},
             {"before the wheel", -3, Kind::folder, 0, false, false, hsl(214, 85, 62)},
             {"past the wheel", 5, Kind::folder, 0, false, false, hsl(214, 85, 62)},
             {"NaN", nan, Kind::folder, 0, false, false, hsl(214, 85, 62)},
             {"a file is paler", 0, Kind::file, 0, false, false, hsl(214, 63, 62)},
             {"a bundle is a folder", 0, Kind::bundle, 0, true, false, hsl(214, 85, 62)},
             {"half way, hue wraps", 0.5, Kind::folder, 0, false, false, hsl(32, 87, 58)},
             {"light ring 2", 0, Kind::folder, 2, false, false, hsl(214, 73, 73)},
             {"light ring 2 highlighted", 0, Kind::folder, 2, false, true, hsl(214, 73, 64)},
             {"dark ring 4, not capped", 0.1, Kind::folder, 4, true, false, hsl(253.6, 49.3, 83.6)},
             {"dark ring 4 highlighted", 0.1, Kind::folder, 4, true, true, hsl(253.6, 49.3, 95.6)},
             {"light ring 4 capped at 80", 0.1, Kind::unreadable, 4, false, false, hsl(253.6, 49.3, 80)},
             {"light cap then highlight", 0.1, Kind::folder, 4, false, true, hsl(253.6, 49.3, 71)},
             {"saturation clamps at 0", 0, Kind::file, 20, false, false, grey(0.8)},
             {"lightness clamps at 100", 0, Kind::folder, 20, true, false, grey(1)},
             {"smaller, light", 0.37, Kind::smaller, 0, false, false, grey(0.82)},
             {"smaller, light ring, highlighted", 0.9, Kind::smaller, 3, false, true, grey(0.82)},
             {"smaller, dark", 0.37, Kind::smaller, 0, true, false, grey(0.3)},
         }) {
        expectColor(SunColor::color(c.t, c.kind, c.level, c.dark, c.highlight), c.expected, c.what);
    }
}

TEST(SunColor, RankAndAnglePositions) {
    // Neighbouring ranks step by 3 modulo 10, which keeps their colours apart while ten ranks
    // still visit ten different positions. The largest position is 9 * 0.92 / 9 = 0.92, short of
    // 1, where the palette repeats its first colour.
    const std::vector<int> steps = {0, 3, 6, 9, 2, 5, 8, 1, 4, 7};
    for (int rank = 0; rank < 30; ++rank) {
        int k = steps[static_cast<size_t>(rank % 10)];
        EXPECT_NEAR(SunColor::rankPosition(rank), k * 0.92 / 9, 1e-12) << rank;
        // 0.8464 is 0.92 squared, so block ranks use the same order on a slightly shorter stretch.
        EXPECT_NEAR(SunColor::blockRankPosition(rank), k * 0.8464 / 9, 1e-12) << rank;
    }
    EXPECT_EQ(SunColor::rankPosition(10), SunColor::rankPosition(0));
    EXPECT_NEAR(SunColor::rankPosition(1) - SunColor::rankPosition(0), 0.3067, 1e-4);
    // Reducing the rank modulo 10 has to come before any multiplication, which would overflow here
    // and could give a negative position.
    EXPECT_GE(SunColor::rankPosition(std::numeric_limits<int64_t>::max()), 0.0);

    using Arc = SunburstLayout::Arc;
    // The arguments after the span are size, name, depth, parent, end and kind. The span is what
    // varies between these checks.
    auto arc = [](double x0, double x1) { return Arc{x0, x1, 1, "", 1, 0, 2, Kind::folder}; };
    // The position is where the arc's middle lies within the focus: (0.3 - 0.1) / 0.4 = 0.5.
    EXPECT_NEAR(SunColor::anglePosition(arc(0.2, 0.4), arc(0.1, 0.5)), 0.5, 1e-12);
    EXPECT_NEAR(SunColor::anglePosition(arc(0.1, 0.5), arc(0.1, 0.5)), 0.5, 1e-12);
    EXPECT_EQ(SunColor::anglePosition(arc(0.3, 0.3), arc(0.3, 0.3)), 0.0)
        << "an empty focus divides by 1e-12";
    // The middle lies 1e-13 past the start of the focus, and 1e-13 / 1e-12 = 0.1. The tolerance is
    // wide because doubles near 0.3 are about 5.5e-17 apart, which the division magnifies to about
    // 5.5e-5.
    EXPECT_NEAR(SunColor::anglePosition(arc(0.3, 0.3 + 2e-13), arc(0.3, 0.3)), 0.1, 1e-3);
}

TEST(SunColor, ChildListColours) {
    // Arcs: 0 root, 1 folder a [0, 0.6], 2 file b [0.6, 0.8], 3 smaller [0.8, 1].
    SunburstLayout layout(
        DiskNode("", 5, 0, 0, Kind::folder,
                 {DiskNode("a", 3, 0, 0, Kind::folder, {}), DiskNode("b", 1, 0, 0, Kind::file, {}),
                  DiskNode("", 1, 0, 0, Kind::smaller, {})}));
    // Maps arc index to rank; the root has no entry.
    const std::unordered_map<int32_t, int32_t> ranks = {{1, 0}, {2, 1}, {3, 2}};
    const std::unordered_map<int32_t, int32_t> none;
    auto palette = [](double t, Kind kind, bool dark) { return SunColor::color(t, kind, 0, dark, false); };

    struct Case {
        const char* what;
        int32_t index;
        const std::unordered_map<int32_t, int32_t>* ranks;
        MapMode mode;
        bool dark;
        RgbColor expected;
    };
    // With the root as focus, `a` has its middle at 0.3 and `b` at 0.7. Blocks and city use the
    // rank instead, so `b` with rank 1 sits at 3 * 0.92 / 9, about 0.307. Index 9 is past the four
    // arcs and must give a plain folder colour rather than read out of range.
    for (const Case& c : std::vector<Case>{
             {"rings: the angle", 1, &none, MapMode::rings, false, palette(0.3, Kind::folder, false)},
             {"rings ignore ranks", 2, &ranks, MapMode::rings, true, palette(0.7, Kind::file, true)},
             {"blocks: the rank, dark", 2, &ranks, MapMode::blocks, true,
              palette(SunColor::rankPosition(1), Kind::file, true)},
             {"city: the rank, always light", 2, &ranks, MapMode::city, true,
              palette(SunColor::rankPosition(1), Kind::file, false)},
             {"city: smaller stays light grey", 3, &ranks, MapMode::city, true, grey(0.82)},
             {"rings: smaller dark grey", 3, &none, MapMode::rings, true, grey(0.3)},
             {"blocks without a rank: the angle", 1, &none, MapMode::blocks, true,
              palette(0.3, Kind::folder, true)},
             {"no arc", 9, &ranks, MapMode::blocks, false, palette(0, Kind::folder, false)},
         }) {
        expectColor(arcColor(layout, c.index, *c.ranks, 0, c.mode, c.dark), c.expected, c.what);
    }
    // Focused on `a`, its own colour is the middle of its span.
    expectColor(arcColor(layout, 1, none, 1, MapMode::rings, false), palette(0.5, Kind::folder, false),
                "focus");
}
