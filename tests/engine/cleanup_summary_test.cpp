/*
 * Checks the arithmetic and filtering behind a cleanup report. A nested path must not be added to
 * the total of a folder that already contains it, and paths the user kept or already removed must
 * drop out of lists and totals. The tests build up from the path total and the hidden-path lookup
 * to the summary and the digest, whose expected numbers follow the same nesting and hiding rules.
 * Everything runs on in-memory values, and no file is touched.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/cleanup_digest.h"
#include "analysis/cleanup_summary.h"
#include "analysis/de_nested_total.h"
#include "analysis/hidden_paths.h"
#include "support/paths.h"
#include "support/saturating.h"

using namespace corvalen;

namespace {

// The defaults make a safe app cache, so a test spells out only what matters to it. The title is
// the same throughout, which leaves path, size, safety and category to tell items apart.
CleanupItem item(std::string path, int64_t size, Safety safety = Safety::safe,
                 CleanupCategory category = CleanupCategory::appCaches) {
    CleanupItem it;
    it.path = std::move(path);
    it.title = "t";
    it.category = category;
    it.safety = safety;
    it.size = size;
    return it;
}

}  // namespace

TEST(DeNestedTotal, NestedItemsCountOnce) {
    const int64_t G = 1'000'000'000;
    struct Case {
        const char* name;
        std::vector<CleanupItem> items;
        int64_t expected;
    };
    // With /a at 3 G, /a/b at 2 G and /ab at 1 G, the middle one is already inside /a, so the
    // total is 3 + 1 = 4 G. In the "/a-x" case '-' sorts before '/', so plain string order puts
    // /a-x between /a and /a/b; /a/b must still be seen as nested, giving 3 + 5 = 8.
    std::vector<Case> cases = {
        {"nothing", {}, 0},
        {"a sibling sharing the prefix is not nested",
         {item("/a", 3 * G), item("/a/b", 2 * G), item("/ab", G)},
         4 * G},
        {"input order does not matter", {item("/a/b", 2 * G), item("/ab", G), item("/a", 3 * G)}, 4 * G},
        {"names sorting between a folder and its insides",
         {item("/a/b", 2), item("/a-x", 5), item("/a", 3)},
         8},
        {"the same path twice counts twice", {item("/a", 3), item("/a", 4)}, 7},
        {"a negative size counts 0 and still hides its insides",
         {item("/a", -10), item("/a/b", 5), item("/c", 1)},
         1},
        {"deep nesting", {item("/a", 1), item("/a/b", 1), item("/a/b/c", 1), item("/a/bc", 1)}, 1},
        {"the total saturates", {item("/a", kInt64Max), item("/b", kInt64Max)}, kInt64Max},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(deNestedTotal(c.items), c.expected) << c.name;
        std::vector<const CleanupItem*> pointers;
        for (const CleanupItem& it : c.items) pointers.push_back(&it);
        // The overload taking pointers must agree with the one taking items.
        EXPECT_EQ(deNestedTotal(pointers), c.expected) << c.name;
    }
}

TEST(HiddenPaths, KeptAndRemoved) {
    // The first set holds kept paths, the second removed ones. "/both/kept" is in the first and
    // also lies below "/both" in the second.
    HiddenPaths hidden{{"/k", "", "/both/kept"}, {"/r", "/", "/x/y", "/both", "rel", "/t/"}};
    struct Case {
        const char* path;
        bool expected;
    };
    for (const Case& c : std::vector<Case>{
             {"/k", true},  // kept hides exactly itself
             {"/k/sub", false},
             {"", true},    // only because kept holds ""
             {"/r", true},  // removed hides itself and everything below it
             {"/r/a/b/c", true},
             {"/rr", false},
             {"/", true},  // a removed root hides only "/" itself
             {"/other", false},
             {"/x/y/", true},  // a trailing "/" costs one step
             {"/x", false},
             {"/both/kept", true},
             {"rel", true},  // without "/": looked up only as itself
             {"rel/a", true},
             {"/t/a", false},  // "/t/a" is looked up as "/t/a" and "/t", never "/t/"
             {"/t/", true},
         })
        EXPECT_EQ(hidden.contains(c.path), c.expected) << c.path;

    // The empty path gets no special treatment: it is hidden above because the kept set holds it,
    // and not here.
    HiddenPaths none{{}, {}};
    EXPECT_FALSE(none.contains(""));
    EXPECT_FALSE(none.contains("/a"));
    HiddenPaths removedOnly{{}, {"/a"}};
    EXPECT_FALSE(removedOnly.contains(""));
}

TEST(CleanupSummary, SafeAndReview) {
    const int64_t G = 1'000'000'000;
    std::vector<CleanupItem> items = {item("/p", 10 * G, Safety::review), item("/p/q", 3 * G, Safety::safe),
                                      item("/kept", 50 * G, Safety::safe)};
    // The kept 50 G item leaves both the list and the totals. The safe 3 G lies inside the 10 G
    // review folder, so review is the remaining 7 G and the two figures add up to 10 G.
    CleanupSummary summary(items, std::set<std::string>{"/kept"});
    EXPECT_EQ(summary.safe, 3 * G);
    EXPECT_EQ(summary.review, 7 * G);
    EXPECT_EQ(summary.visible, (std::vector<CleanupItem>{items[0], items[1]}));

    // The inner item now claims more than its folder: 10 G less 12 G would be negative, so review
    // stops at 0.
    items[1].size = 12 * G;
    EXPECT_EQ(CleanupSummary(items, std::set<std::string>{"/kept"}).review, 0);

    // Keeping a folder hides exactly that path, not what lies below it.
    CleanupSummary keptParent(items, std::set<std::string>{"/p"});
    EXPECT_EQ(keptParent.visible.size(), 2u);
    // With /p hidden, /p/q and /kept both count: 12 + 50 = 62 G.
    EXPECT_EQ(keptParent.safe, 62 * G);
    EXPECT_EQ(keptParent.review, 0);

    CleanupSummary hideAll(items, [](std::string_view) { return true; });
    EXPECT_TRUE(hideAll.visible.empty());
    EXPECT_EQ(hideAll.safe, 0);
    EXPECT_EQ(hideAll.review, 0);
}

TEST(CleanupDigest, FromReport) {
    const int64_t M = MB;
    std::vector<CleanupItem> items = {
        item("/Users/ann/Library/Caches/a", 200 * M),
        item("/Users/ann/Library/Caches/b", 200 * M),
        item("/Users/ann/Trashed/x", 900 * M),     // below a removed path
        item("/Users/ann/Trashed/kept", 900 * M),  // kept and below a removed path
        item("/Users/ann/proj/node_modules", 50 * M, Safety::review, CleanupCategory::javascript),
    };
    std::vector<LargeFile> largeFiles = {{"/Users/ann/movie.mov", 5 * M, 0, 0},
                                         {"/Users/ann/Trashed/big.iso", 5 * M, 0, 0},
                                         {"/Users/ann/Trashed/kept", 5 * M, 0, 0}};
    // Kept wins over removed for the item lists: Trashed/kept is reported under keptItems, while
    // Trashed/x is dropped altogether. "/nowhere" matches no item and adds no entry.
    HiddenPaths hidden{{"/Users/ann/Trashed/kept", "/nowhere"}, {"/Users/ann/Trashed"}};
    CleanupDigest digest(items, largeFiles, hidden, 1'700'000'000);

    EXPECT_EQ(digest.items, (std::vector<CleanupItem>{items[0], items[1], items[4]}));
    EXPECT_EQ(digest.keptItems, (std::vector<CleanupItem>{items[3]}));
    EXPECT_EQ(digest.safeTotal, 400 * M);
    EXPECT_EQ(digest.reviewTotal, 50 * M);
    // The two caches share a category and form one recommendation; the review item forms none.
    ASSERT_EQ(digest.recommendations.size(), 1u);
    EXPECT_EQ(digest.recommendations[0].id, "safe-appCaches");
    EXPECT_EQ(digest.recommendedPaths,
              (std::set<std::string>{"/Users/ann/Library/Caches/a", "/Users/ann/Library/Caches/b"}));
    EXPECT_EQ(digest.visibleLargeFileCount, 1);
    for (const std::string& path : digest.recommendedPaths)
        EXPECT_TRUE(std::any_of(digest.items.begin(), digest.items.end(),
                                [&](const CleanupItem& it) { return it.path == path; }));

    // Large files are counted even when there are no cleanup items.
    CleanupDigest noItems({}, largeFiles, HiddenPaths{}, 0);
    EXPECT_TRUE(noItems.items.empty());
    EXPECT_TRUE(noItems.recommendations.empty());
    EXPECT_EQ(noItems.visibleLargeFileCount, 3);

    const CleanupDigest& empty = CleanupDigest::empty();
    EXPECT_EQ(empty, CleanupDigest{});
    // Equal addresses show that repeated calls return one shared object.
    EXPECT_EQ(&empty, &CleanupDigest::empty());
    EXPECT_EQ(empty.visibleLargeFileCount, 0);
}
