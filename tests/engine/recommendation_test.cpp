/*
 * Checks how cleanup items are grouped into recommendations and how free space is turned into a
 * health level and a percentage. Items are built by one helper, passed to Recommendation::top with
 * a fixed time and a limit, and compared by identifier, by text or as whole values. No clock or
 * disk is read, so the results depend only on the numbers written here. Most of those numbers sit
 * on a boundary or one step beside it.
 */
#include <gtest/gtest.h>

#include "fixtures/projections.h"

#include <optional>

#include "analysis/disk_health.h"
#include "analysis/recommendation.h"
#include "support/paths.h"
#include "support/saturating.h"

using namespace corvalen;

namespace {

// The fraction matters. The cutoff is 182 days (15'724'800 seconds) before the whole second, which
// gives 1'684'275'200. Had the .9 been kept or rounded up, an item modified exactly at kCutoff
// would count as older than the cutoff, and the row that expects it not to be stale would fail.
constexpr double kRecommendNow = 1'700'000'000.9;
constexpr int64_t kCutoff = 1'700'000'000 - 15'724'800;

// Both dates are optional and stay empty unless given, which is a case of its own: an item under
// review with no date is not stale. The title is a fixed filler, as the expected texts are made
// from the category and the number of items.
CleanupItem item(std::string path, int64_t size, Safety safety, CleanupCategory category,
                 std::optional<int64_t> lastUsed = std::nullopt,
                 std::optional<int64_t> modified = std::nullopt) {
    CleanupItem it;
    it.path = std::move(path);
    it.title = "t";
    it.category = category;
    it.safety = safety;
    it.size = size;
    it.lastUsed = lastUsed;
    it.modified = modified;
    return it;
}

// Keeps the order of the recommendations, so comparing the result with a list checks the ranking
// as well as the members.
std::vector<std::string> ids(const std::vector<Recommendation>& recommendations) {
    return corvalen::testing::projected(recommendations, &Recommendation::id);
}

}  // namespace

TEST(Recommendation, SafeGroups) {
    const int64_t M = MB;
    auto xcode = [&](std::string path, int64_t size) {
        return item(std::move(path), size, Safety::safe, CleanupCategory::xcode);
    };
    // 300 MiB exactly forms a group; one byte less does not.
    EXPECT_EQ(ids(Recommendation::top({xcode("/a", 300 * M)}, kRecommendNow, 4)),
              (std::vector<std::string>{"safe-xcode"}));
    EXPECT_TRUE(Recommendation::top({xcode("/a", 300 * M - 1)}, kRecommendNow, 4).empty());

    // A nested item counts once in the size but is listed and counted in the detail.
    auto nested = Recommendation::top({xcode("/d", 400 * M), xcode("/d/sub", 100 * M)}, kRecommendNow, 4);
    // Stops the test here if the group is missing, because the next check reads element 0.
    ASSERT_EQ(nested.size(), 1u);
    // The size is 400 MiB and not 500, since /d already contains /d/sub, yet both paths are listed
    // and the text says 2 items.
    EXPECT_EQ(nested[0], (Recommendation{"safe-xcode",
                                         Recommendation::Kind::safe,
                                         CleanupCategory::xcode,
                                         "Clear Xcode",
                                         "2 items that rebuild automatically — nothing to lose.",
                                         400 * M,
                                         {"/d", "/d/sub"}}));
    auto single = Recommendation::top({xcode("/d", 400 * M)}, kRecommendNow, 4);
    EXPECT_EQ(single[0].detail, "1 item that rebuild automatically — nothing to lose.");

    // Items that cannot go to the Trash are never recommended.
    CleanupItem locked = xcode("/big", 100'000 * M);
    // The item is far above the 300 MiB threshold, so only this flag can account for the empty
    // result.
    locked.trashable = false;
    EXPECT_TRUE(Recommendation::top({locked}, kRecommendNow, 4).empty());
}

TEST(Recommendation, StaleGroupsAndCutoff) {
    const int64_t G = GB;
    auto review = [&](std::string path, int64_t size, std::optional<int64_t> lastUsed,
                      std::optional<int64_t> modified) {
        return item(std::move(path), size, Safety::review, CleanupCategory::aiModels, lastUsed, modified);
    };
    struct Case {
        const char* name;
        CleanupItem item;
        bool stale;
    };
    // The last use decides when it is known, and the modification date counts only without it: an
    // item used just after the cutoff is kept out even though it was modified before it. The
    // comparison is strict, so a date equal to the cutoff is not stale. Size has its own threshold
    // of exactly 1 GiB, and no size makes up for a missing date, as the 100 GiB row shows.
    std::vector<Case> cases = {
        {"1 GiB used before the cutoff", review("/m", G, kCutoff - 1, std::nullopt), true},
        {"one byte less", review("/m", G - 1, kCutoff - 1, std::nullopt), false},
        {"used after the cutoff though modified before", review("/m", G, kCutoff + 1, kCutoff - 100), false},
        {"modified exactly at the cutoff", review("/m", G, std::nullopt, kCutoff), false},
        {"modified one second earlier", review("/m", G, std::nullopt, kCutoff - 1), true},
        {"no date at all", review("/m", 100 * G, std::nullopt, std::nullopt), false},
    };
    for (const Case& c : cases) {
        auto result = Recommendation::top({c.item}, kRecommendNow, 4);
        EXPECT_EQ(!result.empty(), c.stale) << c.name;
        // A failed EXPECT does not end the test, so element 0 is read only when there is one.
        if (!result.empty()) {
            EXPECT_EQ(result[0].id, "stale-aiModels");
            EXPECT_EQ(result[0].kind, Recommendation::Kind::stale);
            EXPECT_EQ(result[0].title, "AI models unused for 6+ months");
            EXPECT_EQ(result[0].detail, "1 item you haven't touched in half a year. Check, then remove.");
        }
    }
    auto two = Recommendation::top({review("/a", G, 1, 1), review("/b", G, 1, 1)}, kRecommendNow, 4);
    EXPECT_EQ(two[0].detail, "2 items you haven't touched in half a year. Check, then remove.");
}

TEST(Recommendation, OrderAndLimit) {
    const int64_t G = GB;
    // Javascript appears both as safe and as long unused under review, and these form two separate
    // groups. The groups are ranked by size: 9, 5, 3, 2, 2 and 1 GiB. The two of 2 GiB tie, and
    // the safe one is expected first.
    std::vector<CleanupItem> items = {
        item("/js", 2 * G, Safety::safe, CleanupCategory::javascript),
        item("/logs", 5 * G, Safety::safe, CleanupCategory::logs),
        item("/old-js", 2 * G, Safety::review, CleanupCategory::javascript, 1),
        item("/py", 3 * G, Safety::safe, CleanupCategory::python),
        item("/old-models", 9 * G, Safety::review, CleanupCategory::aiModels, std::nullopt, 1),
        item("/other", 1 * G, Safety::safe, CleanupCategory::other),
    };
    EXPECT_EQ(ids(Recommendation::top(items, kRecommendNow, 10)),
              (std::vector<std::string>{"stale-aiModels", "safe-logs", "safe-python", "safe-javascript",
                                        "stale-javascript", "safe-other"}));
    // The largest group comes from the fifth item, so the limit has to be applied after the
    // ranking and not while the items are read.
    EXPECT_EQ(ids(Recommendation::top(items, kRecommendNow, 2)),
              (std::vector<std::string>{"stale-aiModels", "safe-logs"}));
    EXPECT_TRUE(Recommendation::top(items, kRecommendNow, 0).empty());
    EXPECT_TRUE(Recommendation::top(items, kRecommendNow, -1).empty());

    // A damaged clock neither overflows nor makes everything stale.
    EXPECT_EQ(Recommendation::top(items, std::numeric_limits<double>::quiet_NaN(), 10).size(), 4u);
    // Four of the six groups remain, the safe ones, which do not depend on a date. Neither NaN nor
    // -1e300 fits in an int64_t, and converting such a double directly is undefined behaviour in
    // C++.
    EXPECT_EQ(Recommendation::top(items, -1e300, 10).size(), 4u);
}

TEST(DiskHealth, Boundaries) {
    auto disk = [](int64_t free, int64_t total) {
        DiskInfo info;
        info.total = total;
        info.free = free;
        return info;
    };
    struct Case {
        int64_t free, total;
        std::optional<DiskHealth> health;
        int64_t percent;
    };
    // Both thresholds include their boundary: 200 free of 1000 is already getting full and 100 is
    // critical, while 201 and 101 fall in the better level. The percentage is cut, not rounded, so
    // 79.9 gives 79. A total of zero or less has no health level, and its percentage is worked out
    // as if the total were 1: 5 free gives (1 - 5) * 100 = -400. The two extreme rows expect the
    // result to stop at the ends of int64_t instead of wrapping.
    for (const Case& c : std::vector<Case>{
             {0, 0, std::nullopt, 100},  // the percentage divides by 1
             {5, -3, std::nullopt, -400},
             {200, 1000, DiskHealth::gettingFull, 80},
             {201, 1000, DiskHealth::healthy, 79},
             {101, 1000, DiskHealth::gettingFull, 89},
             {100, 1000, DiskHealth::critical, 90},
             {0, 1000, DiskHealth::critical, 100},
             {333, 1000, DiskHealth::healthy, 66},  // 66.7 % used
             {kInt64Max, 1, DiskHealth::healthy, kInt64Min},
             {kInt64Min, 1, DiskHealth::critical, kInt64Max},
         }) {
        EXPECT_EQ(diskHealth(disk(c.free, c.total)), c.health) << c.free << " of " << c.total;
        EXPECT_EQ(percentUsed(disk(c.free, c.total)), c.percent) << c.free << " of " << c.total;
    }
    EXPECT_EQ(rawValue(DiskHealth::gettingFull), "getting-full");
    EXPECT_EQ(fromRaw<DiskHealth>("critical"), DiskHealth::critical);
    // Only the raw spelling with the hyphen is recognised; the name of the enumerator gives an
    // empty result.
    EXPECT_FALSE(fromRaw<DiskHealth>("gettingFull"));
    EXPECT_EQ(Json(DiskHealth::healthy), "healthy");
}
