/*
 * Checks how trends are computed from disk history: the growth rate per day, the date on which the
 * disk would be full, and the folders whose size keeps rising. Small builders turn day offsets and
 * MiB figures into history entries and folder samples, all dated from one fixed start, so no
 * result depends on the real clock. The tests go from the bare slope to the forecast, then from
 * the sampling of a snapshot to the ranking of growing folders, with most cases placed right at a
 * threshold.
 */
#include <gtest/gtest.h>

#include "fixtures/projections.h"
#include "fixtures/units.h"

#include <cmath>

#include "analysis/trends.h"
#include "support/paths.h"
#include "support/saturating.h"

using namespace corvalen;

namespace {

using corvalen::testing::kDay;
// A double holds whole numbers of this size exactly, so dates a whole number of days apart can be
// compared with EXPECT_EQ and used as map keys.
constexpr double kStart = 1'700'000'000;

// The day counts from kStart and may be fractional, such as 1.9 to stay just under the two-day
// minimum.
HistoryEntry entry(double day, int64_t used, int64_t free) {
    return HistoryEntry{kStart + day * kDay, used, free, 0, 0, std::nullopt, std::nullopt, std::nullopt};
}

// Samples one day apart holding one folder each, sizes in MiB.
std::vector<FolderSample> series(const std::string& path, std::vector<int64_t> mib, double firstDay = 0) {
    std::vector<FolderSample> samples;
    for (size_t i = 0; i < mib.size(); ++i)
        samples.push_back({kStart + (firstDay + static_cast<double>(i)) * kDay, {{path, mib[i] * MB}}});
    return samples;
}

// Merges samples of the same date.
std::vector<FolderSample> merged(std::initializer_list<std::vector<FolderSample>> lists) {
    // Keyed by the exact double, so samples join only when their dates are identical; series()
    // ensures this by computing equal days with the same formula. The map also puts the result in
    // date order, whatever the order of the lists.
    std::map<double, SizeMap> byDate;
    for (const auto& list : lists)
        for (const auto& sample : list) byDate[sample.date].insert(sample.sizes.begin(), sample.sizes.end());
    std::vector<FolderSample> samples;
    for (auto& [date, sizes] : byDate) samples.push_back({date, sizes});
    return samples;
}

std::vector<std::string> paths(const std::vector<FolderTrend>& trends) {
    return corvalen::testing::projected(trends, &FolderTrend::path);
}

}  // namespace

TEST(Trends, SlopeAndGrowth) {
    EXPECT_FALSE(Trends::slopePerDay({}, Trends::minimumSpan));
    EXPECT_FALSE(Trends::slopePerDay({{kStart, 1}}, Trends::minimumSpan));
    // The minimum span is inclusive: one unit short of two days gives no slope, while exactly two
    // days gives (9 - 1) / 2 = 4.
    EXPECT_FALSE(Trends::slopePerDay({{kStart, 1}, {kStart + 2 * kDay - 1, 9}}, Trends::minimumSpan));
    EXPECT_EQ(Trends::slopePerDay({{kStart, 1}, {kStart + 2 * kDay, 9}}, Trends::minimumSpan), 4.0);
    EXPECT_DOUBLE_EQ(*Trends::slopePerDay({{kStart, 0}, {kStart + kDay, 10}, {kStart + 3 * kDay, 30}}, 0),
                     10.0);
    // All dates equal: no spread, no slope.
    EXPECT_FALSE(Trends::slopePerDay({{kStart, 0}, {kStart, 10}}, 0));

    // Entries in any order; exactly two days apart gives the difference over 2.
    EXPECT_EQ(Trends::growthPerDay({entry(2, 3000, 0), entry(0, 1000, 0)}), 1000.0);
    EXPECT_FALSE(Trends::growthPerDay({entry(0, 1000, 0)}));
    EXPECT_FALSE(Trends::growthPerDay({entry(0, 1000, 0), entry(1.9, 5000, 0)}));
    // Shrinking use yields a negative rate here, whereas fullDate gives no forecast for it.
    EXPECT_EQ(Trends::growthPerDay({entry(0, 3000, 0), entry(2, 1000, 0)}), -1000.0);
}

TEST(Trends, FullDateForecast) {
    const int64_t g = 1'000'000'000;  // bytes per day
    struct Case {
        const char* name;
        std::vector<HistoryEntry> entries;
        std::optional<double> expected;
    };
    // Each forecast is the newest entry's date plus free space divided by daily growth. From 0 to
    // 2g in two days is g per day, so 3649g free lands 3649 days after day 2, and -g free lands
    // one day before it, on day 1. The 3650-day limit is exclusive.
    std::vector<Case> cases = {
        {"no entries", {}, std::nullopt},
        {"one entry", {entry(0, 0, 100)}, std::nullopt},
        {"less than two days", {entry(0, 0, 100), entry(1, g, 100)}, std::nullopt},
        {"flat", {entry(0, g, 100), entry(3, g, 100)}, std::nullopt},
        {"shrinking", {entry(0, 2 * g, 100), entry(3, g, 100)}, std::nullopt},
        {"free space 0: the newest date itself", {entry(0, 0, 5), entry(2, 2 * g, 0)}, kStart + 2 * kDay},
        {"exactly 3650 days: none", {entry(0, 0, 0), entry(2, 2 * g, 3650 * g)}, std::nullopt},
        {"3649 days", {entry(2, 2 * g, 3649 * g), entry(0, 0, 0)}, kStart + (2 + 3649) * kDay},
        {"negative free from a damaged file", {entry(0, 0, 0), entry(2, 2 * g, -g)}, kStart + kDay},
    };
    for (const Case& c : cases) EXPECT_EQ(Trends::fullDate(c.entries, kStart + 1e6), c.expected) << c.name;
    // The clock does not move the forecast.
    auto entries = cases[7].entries;
    // Index 7 is the 3649-day row, which has a real forecast. A row inserted before it would move
    // the 3650-day row here, and two empty results would compare equal without proving anything.
    EXPECT_EQ(Trends::fullDate(entries, 0), Trends::fullDate(entries, 1e12));
}

TEST(Trends, FolderSampleFromSnapshot) {
    SizeMap snapshot;
    for (int i = 1; i <= 1000; ++i) snapshot["/f" + std::to_string(i)] = 500 * MB + i;
    snapshot["/small"] = 500 * MB - 1;
    // The limit keeps the largest folders: sizes rise with the number, so 400 of them means /f601
    // to /f1000.
    FolderSample sample = FolderSample::fromSnapshot(kStart, snapshot, 500 * MB, 400);
    EXPECT_EQ(sample.date, kStart);
    ASSERT_EQ(sample.sizes.size(), 400u);
    EXPECT_TRUE(sample.sizes.contains("/f1000"));
    EXPECT_TRUE(sample.sizes.contains("/f601"));
    EXPECT_FALSE(sample.sizes.contains("/f600"));
    EXPECT_TRUE(FolderSample::fromSnapshot(kStart, snapshot, 500 * MB, 0).sizes.empty());
    EXPECT_TRUE(FolderSample::fromSnapshot(kStart, snapshot, 500 * MB, -5).sizes.empty());
    EXPECT_EQ(FolderSample::fromSnapshot(kStart, snapshot, 0, 2000).sizes, snapshot);

    Json j = sample;
    EXPECT_EQ(j.get<FolderSample>(), sample);
    EXPECT_EQ(json::parse(R"({"date":1.5,"sizes":{"/a":7}})").get<FolderSample>(),
              (FolderSample{1.5, {{"/a", 7}}}));
    // Written out and read back, two folders whose names are not UTF-8 and would show alike stay apart.
    const FolderSample alike{1.5, {{"/h/r\xe9sum\xe9", 7}, {"/h/r\xe8sum\xe8", 8}, {"/h/plain", 9}}};
    EXPECT_EQ(json::parse(json::dump(Json(alike))).get<FolderSample>(), alike);
    // A missing key, a wrong type or a fractional size must throw, not be read as a default.
    for (const char* bad : {R"({"sizes":{}})", R"({"date":1})", R"({"date":"x","sizes":{}})",
                            R"({"date":1,"sizes":[]})", R"({"date":1,"sizes":{"/a":1.5}})"})
        EXPECT_ANY_THROW(json::parse(bad).get<FolderSample>()) << bad;
}

TEST(Trends, GrowingFolders) {
    const std::string lib = "/Users/ann/Library", caches = "/Users/ann/Library/Caches";
    struct Case {
        const char* name;
        std::vector<FolderSample> samples;
        int64_t minSamples;
        std::vector<std::string> expected;
    };
    // The window row ends in thirteen values of 8000, so its newest 12 show no growth although all
    // 20 span 7000 MiB. Among the steadiness rows, the rejected one rises in 2 of 3 steps and the
    // accepted one in 3 of 4. For nesting, the child grows 800 of the parent's 1000 MiB and
    // replaces it, but at 700 both stay, larger growth first. The sibling also grows 800, yet a
    // shared prefix without a path separator doesn't make it a child.
    std::vector<Case> cases = {
        {"steady growth is reported", series(lib, {1000, 2000, 3000}), 3, {lib}},
        {"fewer samples than asked", series(lib, {1000, 2000}), 3, {}},
        {"minSamples above the window of 12", series(lib, std::vector<int64_t>(20, 1000)), 13, {}},
        {"two components are never reported", series("/Users/ann", {1000, 2000, 3000}), 3, {}},
        {"growth below 500 MiB", series(lib, {1000, 1200, 1499}), 3, {}},
        {"exactly 500 MiB", series(lib, {1000, 1200, 1500}), 3, {lib}},
        {"series 1, 2, 1.5, 3 GB is not steady", series(lib, {1000, 2000, 1500, 3000}), 3, {}},
        {"series 1, 2, 3, 2.9, 4 GB is steady enough", series(lib, {1000, 2000, 3000, 2900, 4000}), 3, {lib}},
        {"only the newest 12 of 20 count",
         series(lib, {1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 8000, 8000,
                      8000, 8000, 8000, 8000, 8000, 8000, 8000, 8000, 8000, 8000}),
         3,
         {}},
        {"missing from the newest sample",
         merged({series(lib, {1000, 2000, 3000}), series("/x/y/z", {1, 1, 1, 1})}),
         3,
         {}},
        {"seen in 3 of 5 samples",
         merged({series("/x/y/z", {1, 1, 1, 1, 1}), series(lib, {1000, 2000}), series(lib, {3000}, 4)}),
         3,
         {lib}},
        {"a child with 80 % of the growth hides its parent",
         merged({series(lib, {1000, 1500, 2000}), series(caches, {100, 500, 900})}),
         3,
         {caches}},
        {"a child with 70 % does not",
         merged({series(lib, {1000, 1500, 2000}), series(caches, {100, 450, 800})}),
         3,
         {lib, caches}},
        {"a sibling sharing the prefix is not nested",
         merged({series(lib, {1000, 1500, 2000}), series(lib + "rian", {100, 500, 900})}),
         3,
         {lib, lib + "rian"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(paths(Trends::growingFolders(c.samples, c.minSamples, 500 * MB, 8)), c.expected) << c.name;

    // The two-day minimum span applies to each series.
    auto fast = series(lib, {1000, 2000, 3000});
    // Three samples spaced one unit under a day span two units less than two days, so 2000 MiB of
    // growth still isn't reported.
    for (size_t i = 0; i < fast.size(); ++i) fast[i].date = kStart + static_cast<double>(i) * (kDay - 1);
    EXPECT_TRUE(Trends::growingFolders(fast, 3, 500 * MB, 8).empty());

    auto trends = Trends::growingFolders(series(lib, {1000, 2000, 3000}), 3, 500 * MB, 8);
    ASSERT_EQ(trends.size(), 1u);
    EXPECT_EQ(trends[0].delta, 2000 * MB);
    // 2000 MiB over two days is 1000 per day, hence 7000 MiB per week.
    EXPECT_DOUBLE_EQ(trends[0].perWeek, 1000.0 * MB * 7);
    EXPECT_EQ(trends[0].series.size(), 3u);
    EXPECT_EQ(trends[0].series[1], (FolderTrend::Point{kStart + kDay, 2000 * MB}));

    // Largest growth first, then the limit.
    auto many = merged({series("/a/b/one", {0, 600, 1200}), series("/a/b/two", {0, 1000, 2000}),
                        series("/a/b/three", {0, 800, 1600})});
    // The growths are 1200, 2000 and 1600 MiB, so a limit of 2 drops /a/b/one although it passes
    // the 500 MiB minimum.
    EXPECT_EQ(paths(Trends::growingFolders(many, 3, 500 * MB, 2)),
              (std::vector<std::string>{"/a/b/two", "/a/b/three"}));
    EXPECT_TRUE(Trends::growingFolders(many, 3, 500 * MB, 0).empty());
    EXPECT_TRUE(Trends::growingFolders(many, 3, 500 * MB, -1).empty());

    // Sizes at the ends of the range from a damaged file saturate.
    std::vector<FolderSample> extreme = {{kStart, {{"/a/b/c", kInt64Min}}},
                                         {kStart + kDay, {{"/a/b/c", 0}}},
                                         {kStart + 2 * kDay, {{"/a/b/c", kInt64Max}}}};
    // The true difference, 2^64 - 1, doesn't fit in int64_t, and plain signed subtraction would be
    // undefined behaviour. The folder must still be reported, with its delta held at the maximum.
    auto saturated = Trends::growingFolders(extreme, 3, 500 * MB, 8);
    ASSERT_EQ(saturated.size(), 1u);
    EXPECT_EQ(saturated[0].delta, kInt64Max);
}
