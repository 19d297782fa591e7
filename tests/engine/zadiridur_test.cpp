/*
 * Checks which cleanup items Zadiridur::select picks for a given set of kept paths, settings and
 * clock value, and how AutopilotSettings reads and writes JSON. Items are built in memory and the
 * time is passed in, so results do not depend on the disk or the real clock. The tests cover one
 * item at a time, then order and nesting among several, then extreme ages and times.
 */
#include <gtest/gtest.h>

#include "fixtures/projections.h"

#include <limits>

#include "actions/zadiridur.h"
#include "support/saturating.h"

using namespace corvalen;

namespace {

// The fraction matters: without truncation the 30-day cutoff would be 1697408000.75, and an item
// dated exactly 1697408000 would wrongly count as older.
constexpr double kZadiridurNow = 1'700'000'000.75;
constexpr int64_t kCutoff = 1'700'000'000 - 30 * 86'400;  // the default 30 days, now truncated

// The defaults pass every condition except the date, so a case changes only what it is about. With
// both dates empty the item is never chosen.
CleanupItem item(std::string path, std::optional<int64_t> lastUsed,
                 std::optional<int64_t> modified = std::nullopt, Safety safety = Safety::safe,
                 CleanupCategory category = CleanupCategory::appCaches) {
    CleanupItem it;
    it.path = std::move(path);
    it.title = "t";
    it.category = category;
    it.safety = safety;
    it.size = 1;
    it.lastUsed = lastUsed;
    it.modified = modified;
    return it;
}

std::vector<std::string> paths(const std::vector<CleanupItem>& items) {
    return corvalen::testing::projected(items, &CleanupItem::path);
}

AutopilotSettings on(int64_t days = 30) {
    return {true, days};
}

}  // namespace

TEST(Zadiridur, Eligibility) {
    CleanupItem notTrashable = item("/x/locked", 1);
    notTrashable.trashable = false;
    struct Case {
        const char* name;
        CleanupItem item;
        bool chosen;
    };
    // A last use that is present decides alone, even when it is 0 or negative: 0 beside a
    // modification of 1000 is refused, not replaced by the older date. Only a missing last use
    // lets the modification date count.
    std::vector<Case> cases = {
        {"exactly 30 days old", item("/x/a", kCutoff), false},
        {"one second older", item("/x/a", kCutoff - 1), true},
        {"no last use, old modification", item("/x/a", std::nullopt, 1000), true},
        {"no last use, recent modification", item("/x/a", std::nullopt, kCutoff), false},
        {"last use 0 despite an old modification", item("/x/a", 0, 1000), false},
        {"negative last use", item("/x/a", -5), false},
        {"recent last use, old modification", item("/x/a", kCutoff + 1, 1000), false},
        {"no date at all", item("/x/a", std::nullopt, std::nullopt), false},
        {"Review", item("/x/a", 1000, std::nullopt, Safety::review), false},
        {"not trashable", notTrashable, false},
        {"kept", item("/kept", 1000), false},
        {"below a kept folder", item("/kept/inner", 1000), true},
        {"relative path", item("x/a", 1000), false},
        {"a model path", item("ollama://llama3", 1000), false},
        {"downloads",
         item("/Users/ann/Downloads/x.dmg", 1000, std::nullopt, Safety::safe, CleanupCategory::downloads),
         false},
    };
    // Each item is selected alone, so nesting cannot hide it. The kept list matches whole paths
    // only: /kept is held back, /kept/inner is not.
    for (const Case& c : cases)
        EXPECT_EQ(Zadiridur::select({c.item}, {"/kept"}, on(), kZadiridurNow).size(), c.chosen ? 1u : 0u)
            << c.name;

    // The item is old enough at 30 days, so the empty result comes from the default settings being
    // disabled.
    EXPECT_TRUE(Zadiridur::select({item("/x/a", 1000)}, {}, AutopilotSettings{}, kZadiridurNow).empty());
    EXPECT_EQ(Zadiridur::label, "Zadiridur");
}

TEST(Zadiridur, OrderAndNesting) {
    std::vector<CleanupItem> items = {item("/x/Caches/sub", 1),
                                      item("/x/Caches", 1),
                                      item("/x/Caches-old", 1),
                                      item("/b/deep/er/than", 1),
                                      item("/a", 1),
                                      item("/a", 1),
                                      item("/b", 1),
                                      item("/x/Caches/sub/deeper", 1)};
    auto chosen = Zadiridur::select(items, {}, on(), kZadiridurNow);
    // The order is that of paths with a slash appended: '-' sorts before '/', so /x/Caches-old
    // precedes /x/Caches. Equal paths both stay, while items below a chosen folder go, even when
    // listed before it.
    EXPECT_EQ(paths(chosen), (std::vector<std::string>{"/a", "/a", "/b", "/x/Caches-old", "/x/Caches"}));
    EXPECT_EQ(chosen[3], items[2]);

    // A Review parent does not hide a Safe child: only candidates hide each other.
    auto mixed = Zadiridur::select({item("/p", 1, std::nullopt, Safety::review), item("/p/q", 1)}, {}, on(),
                                   kZadiridurNow);
    EXPECT_EQ(paths(mixed), (std::vector<std::string>{"/p/q"}));
}

TEST(Zadiridur, AgeSettings) {
    const int64_t now = 1'700'000'000;
    std::vector<CleanupItem> items = {item("/past", now - 1), item("/now", now), item("/future", now + 10),
                                      item("/far", now + 2 * 86'400)};
    // With 0 days the cutoff is now itself, and the comparison is strict: now - 1 passes, now does
    // not.
    EXPECT_EQ(paths(Zadiridur::select(items, {}, on(0), kZadiridurNow)), (std::vector<std::string>{"/past"}));
    // Days times 86400 overflows for both extremes; the cutoff must stay at the far end, choosing
    // nothing or everything, rather than wrap.
    EXPECT_TRUE(Zadiridur::select(items, {}, on(kInt64Max), kZadiridurNow).empty());
    EXPECT_EQ(Zadiridur::select(items, {}, on(kInt64Min), kZadiridurNow).size(), 4u);
    // A negative age moves the cutoff a day ahead: now + 10 passes, now + 172800 does not.
    EXPECT_EQ(paths(Zadiridur::select(items, {}, on(-1), kZadiridurNow)),
              (std::vector<std::string>{"/future", "/now", "/past"}));
    EXPECT_TRUE(Zadiridur::select(items, {}, on(30), std::numeric_limits<double>::quiet_NaN()).empty());
    EXPECT_EQ(Zadiridur::select(items, {}, on(30), 1e300).size(), 4u);
}

TEST(AutopilotSettings, JsonForm) {
    EXPECT_EQ(json::parse("{}").get<AutopilotSettings>(), AutopilotSettings{});
    EXPECT_EQ(AutopilotSettings{}, (AutopilotSettings{false, 30}));
    // A null counts as a missing key and takes the default, but a value of the wrong type throws.
    EXPECT_EQ(json::parse(R"({"enabled":null,"minAgeDays":7})").get<AutopilotSettings>(),
              (AutopilotSettings{false, 7}));
    EXPECT_EQ(Json(AutopilotSettings{true, 14}), Json::parse(R"({"enabled":true,"minAgeDays":14})"));
    EXPECT_EQ(Json(AutopilotSettings{true, 14}).get<AutopilotSettings>(), (AutopilotSettings{true, 14}));
    for (const char* bad : {R"({"enabled":1})", R"({"minAgeDays":"30"})", R"({"minAgeDays":2.5})"})
        EXPECT_ANY_THROW(json::parse(bad).get<AutopilotSettings>()) << bad;
}
