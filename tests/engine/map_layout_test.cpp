/*
 * Checks the layout that flattens a disk tree into an array of arcs, along with the map mode
 * setting and the hover state that go with it. Arcs stand in preorder, and each arc's `end` is the
 * index just past its subtree, so a walk can jump from one sibling to the next. Random trees are
 * compared with a recursive reference walk, then small hand-written trees pin exact spans, paths,
 * lookups and size order. One test builds a very deep tree on a tiny stack, so its helpers avoid
 * recursion too.
 */
#include <gtest/gtest.h>
#include <pthread.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "fixtures/projections.h"
#include "map/map_hover.h"
#include "map/map_mode.h"
#include "map/sunburst_layout.h"
#include "support/saturating.h"

using namespace corvalen;
using corvalen::testing::projected;
using Kind = DiskNode::Kind;
using Arc = SunburstLayout::Arc;

namespace {

// Builds a folder unless told otherwise; the children are moved in, so nesting calls does not copy
// whole subtrees.
DiskNode node(std::string name, int64_t size, std::vector<DiskNode> children = {}, Kind kind = Kind::folder) {
    return DiskNode(std::move(name), size, 0, 0, kind, std::move(children));
}

DiskNode file(std::string name, int64_t size) {
    return node(std::move(name), size, {}, Kind::file);
}

// Sizes that a report can hold, hand-edited ones included: zeros, negatives and values whose sum overflows.
DiskNode randomTree(std::mt19937_64& rng, int depth) {
    std::uniform_int_distribution<int> kind(0, 4);
    // At depth 0 the count can only be 0, which is what ends the recursion.
    std::uniform_int_distribution<int> count(0, depth > 0 ? 6 : 0);
    std::uniform_int_distribution<int> sizeClass(0, 9);
    int64_t size = 0;
    // Four of the ten classes are edge cases and the other six give ordinary sizes below 5
    // billion, so most trees mix both.
    switch (sizeClass(rng)) {
        case 0:
            size = 0;
            break;
        case 1:
            size = -static_cast<int64_t>(rng() % 1000);
            break;
        case 2:
            // Two siblings of this class already overflow an int64_t sum.
            size = kInt64Max - static_cast<int64_t>(rng() % 10);
            break;
        case 3:
            size = 1;
            break;
        default:
            size = static_cast<int64_t>(rng() % 5'000'000'000);
            break;
    }
    // With 100 possible names, siblings can share one, and the kind is drawn independently of the
    // children, so a file may have some.
    DiskNode result = node("n" + std::to_string(rng() % 100), size, {}, static_cast<Kind>(kind(rng)));
    int children = count(rng);
    for (int i = 0; i < children; ++i) result.children.push_back(randomTree(rng, depth - 1));
    return result;
}

// Negative sizes count as zero, and summing as double keeps huge sizes from overflowing.
double weight(const DiskNode& n) {
    return n.size > 0 ? static_cast<double>(n.size) : 0.0;
}

// Checks arc i against tree node `n` and, below it, the whole subtree; returns the index after it.
int32_t expectSubtree(const SunburstLayout& layout, const DiskNode& n, int32_t i, int32_t depth,
                      int32_t parent) {
    const auto& arcs = layout.arcs();
    // EXPECT_LT records the failure but does not stop, so the return below it keeps a layout with
    // too few arcs from being indexed past its end.
    EXPECT_LT(i, layout.count());
    if (i >= layout.count()) return i;
    const Arc& arc = arcs[i];
    EXPECT_EQ(arc.name, n.name);
    EXPECT_EQ(arc.size, n.size);
    EXPECT_EQ(arc.kind, n.kind);
    EXPECT_EQ(arc.depth, depth);
    EXPECT_EQ(arc.parent, parent);
    EXPECT_GT(arc.end, i);

    double total = 0;
    for (const auto& child : n.children) total += weight(child);
    // The whole subtree is dropped here, even when a child without bytes has sized children of its
    // own. A zero-sized node whose children do have bytes keeps them, since the test looks at the
    // children's total and not at the node's size.
    if (total == 0) {
        EXPECT_EQ(arc.end, i + 1) << "children of a node without bytes to share are left out";
        EXPECT_TRUE(layout.children(i).empty());
        return i + 1;
    }
    auto children = layout.children(i);
    EXPECT_EQ(children.size(), n.children.size());
    int32_t next = i + 1;
    double pos = arc.x0;
    double width = arc.x1 - arc.x0;
    for (const auto& child : n.children) {
        // Exact equality is intended: a child must start at the very same double its predecessor
        // ended on, or a hairline gap or overlap could appear.
        EXPECT_EQ(arcs[next].x0, pos) << "no gap before child " << next;
        EXPECT_GE(arcs[next].x1, arcs[next].x0);
        EXPECT_NEAR(arcs[next].x1 - arcs[next].x0, width * weight(child) / total, 1e-12);
        pos = arcs[next].x1;
        // In preorder the next sibling follows the whole subtree, so the index returned by the
        // recursion is where that sibling must stand.
        next = expectSubtree(layout, child, next, depth + 1, i);
        // After a mismatch the indexes may no longer line up with the tree, so going on would bury
        // the first failure under others.
        if (::testing::Test::HasFailure()) return next;
    }
    // Looser than the check of each width, because rounding adds up over the children.
    EXPECT_NEAR(pos, arc.x1, 1e-9) << "children end where the parent ends";
    EXPECT_EQ(arc.end, next);
    return next;
}

std::vector<std::string> names(const SunburstLayout& layout, const std::vector<int32_t>& indexes) {
    std::vector<std::string> result;
    for (int32_t i : indexes) result.emplace_back(layout.arcs()[i].name);
    return result;
}

// A chain of `depth` folders below a root, built and torn down without recursion.
DiskNode chain(int depth) {
    // Builds from the leaf upwards, so the numbers fall on the way down: chain(3) is d2, d1, d0,
    // leaf. The root is d(depth - 1) and the tree has depth + 1 nodes.
    DiskNode bottom = file("leaf", 1);
    for (int i = 0; i < depth; ++i) {
        DiskNode above = node("d" + std::to_string(i), 1);
        above.children.push_back(std::move(bottom));
        bottom = std::move(above);
    }
    return bottom;
}

// Takes a chain apart from the top. The child is moved out before its parent's list is cleared,
// and moving it straight into `tree` would overwrite the node that still owns it. Each node is
// thus let go with no children left, so the teardown needs no deep call stack. It follows the last
// child, which suits chains where each node has at most one.
void dismantle(DiskNode tree) {
    while (!tree.children.empty()) {
        DiskNode next = std::move(tree.children.back());
        tree.children.clear();
        tree = std::move(next);
    }
}

// A home tree: /Users/ann/Library/Caches with a few siblings and a folded-away rest.
DiskNode home() {
    return node("", 100,
                {node("Users", 90,
                      {node("ann", 90,
                            {node("Library", 60, {node("Caches", 40), node("Logs", 20)}),
                             node("", 30, {}, Kind::smaller)})}),
                 node("Applications", 10, {node("Mail.app", 10, {}, Kind::bundle)})});
}

}  // namespace

TEST(SunburstLayout, RandomTreesKeepTheInvariants) {
    // The fixed seed makes a failing round repeatable with the same standard library.
    std::mt19937_64 rng(7);
    for (int round = 0; round < 300; ++round) {
        DiskNode tree = randomTree(rng, 5);
        SunburstLayout layout(tree);
        ASSERT_FALSE(layout.arcs().empty());
        const Arc& root = layout.arcs()[0];
        EXPECT_EQ(root.x0, 0.0);
        EXPECT_EQ(root.x1, 1.0);
        EXPECT_EQ(root.end, layout.count());
        // The walk must end exactly at the arc count, which also catches surplus arcs after the
        // last expected one.
        EXPECT_EQ(expectSubtree(layout, tree, 0, 0, -1), layout.count());
        for (const Arc& arc : layout.arcs()) {
            EXPECT_GE(arc.x0, 0.0);
            // The right edge is a running sum, so it may pass 1 by a rounding error.
            EXPECT_LE(arc.x1, 1.0 + 1e-9);
        }
        EXPECT_EQ(layout.stamp(), static_cast<int64_t>(layout.count()) ^ tree.size);
        // Stops at the first bad round and names it, since the expectations above do not end the
        // test themselves.
        ASSERT_FALSE(HasFailure()) << "round " << round;
    }
}

TEST(SunburstLayout, SpansOfSmallTrees) {
    struct Case {
        const char* what;
        DiskNode tree;
        std::vector<std::pair<double, double>> spans;
        std::vector<int32_t> ends;
    };
    // Spans and ends are listed in preorder. For sizes 3, 0 and 1 the total is 4, so the spans are
    // 0 to 0.75, an empty one at 0.75, and 0.75 to 1. These fractions are exact in binary, which
    // allows comparing with ==. In the overflow case both weights are equal as doubles, so each
    // child gets half.
    std::vector<Case> cases = {
        {"root only", node("", 5), {{0, 1}}, {1}},
        {"children of size 0 are left out", node("", 0, {node("a", 0), file("b", 0)}), {{0, 1}}, {1}},
        {"sizes 3, 0 and 1",
         node("", 4, {node("a", 3), node("b", 0), node("c", 1)}),
         {{0, 1}, {0, 0.75}, {0.75, 0.75}, {0.75, 1}},
         {4, 2, 3, 4}},
        {"an empty child keeps its sized subtree, without width",
         node("", 4, {node("a", 3), node("b", 0, {file("x", 2)}), node("c", 1)}),
         {{0, 1}, {0, 0.75}, {0.75, 0.75}, {0.75, 0.75}, {0.75, 1}},
         {5, 2, 4, 4, 5}},
        {"negative sizes weigh nothing",
         node("", 2, {node("a", -5), node("b", 2), node("c", -1, {file("y", 1)})}),
         {{0, 1}, {0, 0}, {0, 1}, {1, 1}, {1, 1}},
         {5, 2, 3, 5, 5}},
        {"sizes whose total overflows still fill the parent exactly once",
         node("", kInt64Max, {node("a", kInt64Max), node("b", kInt64Max)}),
         {{0, 1}, {0, 0.5}, {0.5, 1}},
         {3, 2, 3}},
    };
    for (const auto& c : cases) {
        SunburstLayout layout(c.tree);
        std::vector<std::pair<double, double>> spans;
        for (const Arc& arc : layout.arcs()) spans.emplace_back(arc.x0, arc.x1);
        EXPECT_EQ(spans, c.spans) << c.what;
        EXPECT_EQ(projected(layout.arcs(), &Arc::end), c.ends) << c.what;
    }
}

TEST(SunburstLayout, DefaultIsOneEmptyRoot) {
    SunburstLayout layout;
    ASSERT_EQ(layout.count(), 1);
    // The fields are x0, x1, size, name, depth, parent, end and kind. The root's parent is -1, and
    // an end of 1 means that nothing follows below it.
    EXPECT_EQ(layout.arcs()[0], (Arc{0, 1, 0, "", 0, -1, 1, Kind::folder}));
    EXPECT_EQ(layout, SunburstLayout(DiskNode()));
}

TEST(SunburstLayout, PathsAncestorsAndChildren) {
    SunburstLayout layout(home());
    // Preorder: 0 root, 1 Users, 2 ann, 3 Library, 4 Caches, 5 Logs, 6 smaller, 7 Applications, 8 Mail.app.
    ASSERT_EQ(layout.count(), 9);
    EXPECT_EQ(layout.path(0), "/");
    // An index below the array gives the root's path here, but an empty ancestor list further
    // down.
    EXPECT_EQ(layout.path(-1), "/");
    EXPECT_EQ(layout.path(4), "/Users/ann/Library/Caches");
    EXPECT_EQ(layout.path(6), "/Users/ann/") << "a smaller arc has no name of its own";
    EXPECT_EQ(layout.path(8), "/Applications/Mail.app");

    EXPECT_EQ(layout.ancestors(0), std::vector<int32_t>({0}));
    EXPECT_EQ(layout.ancestors(-1), std::vector<int32_t>());
    EXPECT_EQ(layout.ancestors(5), std::vector<int32_t>({0, 1, 2, 3, 5}));

    // Users ends at index 7, which is Applications, so the arcs 2 to 6 in between are skipped as
    // deeper descendants.
    EXPECT_EQ(layout.children(0), std::vector<int32_t>({1, 7}));
    EXPECT_EQ(layout.children(2), std::vector<int32_t>({3, 6}));
    EXPECT_EQ(layout.children(4), std::vector<int32_t>());
    EXPECT_EQ(layout.children(9), std::vector<int32_t>()) << "no arc, no children";
}

TEST(SunburstLayout, IndexOfFindsTheDeepestMatch) {
    DiskNode tree = home();
    // A hand-edited `smaller` node with a name must never be matched, even before a folder of that name.
    tree.children.push_back(node("x", 5, {}, Kind::smaller));
    // The additions take the indexes from 9 on: the smaller x is 9, the folder x 10, inner 11, y
    // 12 and the second Users 13. The two assertions on the paths of 10 and 11 guard this
    // numbering.
    tree.children.push_back(node("x", 5, {node("inner", 5)}));
    tree.children.push_back(node("y", 5, {}, Kind::smaller));
    tree.children.push_back(node("Users", 5));  // a second folder of a name: the first one wins
    SunburstLayout layout(tree);
    ASSERT_EQ(layout.path(10), "/x");
    ASSERT_EQ(layout.path(11), "/x/inner");

    struct Case {
        const char* path;
        std::string expected;
    };
    // Empty parts between slashes are skipped and the leading slash is optional. The search stops
    // at the first part without a match and returns the arc reached so far, so
    // "/Users/nobody/Library" gives Users and does not try Library there. Names are compared with
    // case, and "/y" ends at the root because that name belongs to a smaller node.
    for (const Case& c : std::vector<Case>{
             {"", "/"},
             {"/", "/"},
             {"//", "/"},
             {"/Users/ann/Library/Caches", "/Users/ann/Library/Caches"},
             {"//Users///ann/Library/Caches/", "/Users/ann/Library/Caches"},
             {"Users/ann", "/Users/ann"},
             {"/Users/nobody", "/Users"},
             {"/Users/nobody/Library", "/Users"},
             {"/Users/ann/Library/Caches/com.example/blob", "/Users/ann/Library/Caches"},
             {"/Nowhere", "/"},
             {"/x/inner", "/x/inner"},
             {"/y", "/"},
             {"/users", "/"},
         }) {
        int32_t index = layout.indexOf(c.path);
        EXPECT_EQ(layout.path(index), c.expected) << c.path;
        EXPECT_NE(layout.arcs()[index].kind, Kind::smaller) << c.path;
    }
    // Both folders have the path "/Users", so comparing paths as above cannot tell them apart; the
    // index can.
    EXPECT_EQ(layout.indexOf("/Users"), 1) << "the first of two folders with one name";
}

TEST(SunburstLayout, SizedChildrenAndSizeOrder) {
    SunburstLayout layout(node("", 30,
                               {file("a", 5), file("zero", 0), file("b", 9), file("c", 5), file("neg", -3),
                                file("d", 1), file("e", 9)}));
    struct Case {
        int32_t limit;
        std::vector<std::string> expected;
    };
    // Children of zero or negative size are left out before the limit matters, so 160 still gives
    // five names. Equal sizes keep tree order: b before e at 9, a before c at 5. A limit of zero
    // or less gives an empty list.
    for (const Case& c : std::vector<Case>{
             {0, {}},
             {-4, {}},
             {1, {"b"}},
             {3, {"b", "e", "a"}},
             {5, {"b", "e", "a", "c", "d"}},
             {160, {"b", "e", "a", "c", "d"}},
         }) {
        EXPECT_EQ(names(layout, layout.sizedChildren(0, c.limit)), c.expected) << c.limit;
    }
    EXPECT_TRUE(layout.sizedChildren(3, 10).empty()) << "a leaf";
    EXPECT_TRUE(layout.sizedChildren(42, 10).empty()) << "no arc";

    // Unlike sizedChildren, this sorts whatever indexes it is given and drops none, so zero and
    // neg come last.
    EXPECT_EQ(names(layout, layout.inSizeOrder(layout.children(0))),
              std::vector<std::string>({"b", "e", "a", "c", "d", "zero", "neg"}));
    // Indexes 4 and 1 are c and a, both of size 5. c comes first because it is first in the input,
    // although a is first in the tree.
    EXPECT_EQ(names(layout, layout.inSizeOrder({7, 4, 1, 2})),
              std::vector<std::string>({"e", "c", "a", "zero"}))
        << "equal sizes keep the order they came in";
}

TEST(SunburstLayout, CopiesOwnTheirNames) {
    // The tree from home() is a temporary that is gone after this statement, so the layout cannot
    // lean on the tree's strings either.
    std::optional<SunburstLayout> original(std::in_place, home());
    SunburstLayout copy = *original;
    SunburstLayout moved = std::move(*original);
    // Destroys the source before the names are read: a copy or a moved layout whose names still
    // pointed into it would dangle here.
    original.reset();
    EXPECT_EQ(copy.path(4), "/Users/ann/Library/Caches");
    EXPECT_EQ(moved.path(8), "/Applications/Mail.app");
    EXPECT_EQ(copy, moved);
}

namespace {

// Carries the input to the thread and the result back. The tree is borrowed and has to outlive the
// thread, and the layout may be read once the thread has been joined.
struct ChainRun {
    const DiskNode* tree;
    std::optional<SunburstLayout> layout;
};

void* buildOnSmallStack(void* argument) {
    auto* run = static_cast<ChainRun*>(argument);
    // The layout is built in place in the caller's struct, so what this thread's small stack has
    // to hold is the work of building it.
    run->layout.emplace(*run->tree);
    return nullptr;
}

}  // namespace

TEST(SunburstLayout, DeepTreesBuildOnASmallStack) {
    // 256 KiB over 20,000 levels leaves about 13 bytes per level, less than any real call frame.
    constexpr int kDepth = 20'000;
    DiskNode tree = chain(kDepth);
    ChainRun run{&tree, std::nullopt};
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    // Far too small for one frame per level, ample for a build that keeps its own stack.
    pthread_attr_setstacksize(&attributes, 256 * 1024);
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attributes, buildOnSmallStack, &run), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);

    ASSERT_TRUE(run.layout);
    const SunburstLayout& layout = *run.layout;
    ASSERT_EQ(layout.count(), kDepth + 1);
    const Arc& leaf = layout.arcs().back();
    EXPECT_EQ(leaf.name, "leaf");
    EXPECT_EQ(leaf.depth, kDepth);
    // Each node is its parent's only sized child, so the full width is handed down unchanged to
    // the leaf.
    EXPECT_EQ(leaf.x0, 0.0);
    EXPECT_EQ(leaf.x1, 1.0);
    EXPECT_EQ(layout.arcs()[1].end, kDepth + 1);
    EXPECT_EQ(layout.ancestors(kDepth).size(), static_cast<size_t>(kDepth + 1));
    std::string leafPath = layout.path(kDepth);
    // The root, d19999, adds no name to the path, so the first part is d19998.
    EXPECT_TRUE(leafPath.starts_with("/d" + std::to_string(kDepth - 2) + "/"));
    EXPECT_TRUE(leafPath.ends_with("/d0/leaf"));
    EXPECT_EQ(layout.indexOf(leafPath), kDepth);
    // Letting `tree` go out of scope as it is would leave the whole nested chain to be destroyed
    // at once.
    dismantle(std::move(tree));
}

TEST(MapMode, RawValuesTitlesAndTheStoredSetting) {
    EXPECT_EQ(projected(allCases<MapMode>(), [](MapMode m) { return std::string(rawValue(m)); }),
              std::vector<std::string>({"rings", "blocks", "city"}));
    EXPECT_EQ(projected(allCases<MapMode>(), [](MapMode m) { return std::string(title(m)); }),
              std::vector<std::string>({"Rings", "Blocks", "3D City"}));
    EXPECT_EQ(symbol(MapMode::city), "building.2");
    EXPECT_EQ(fromRaw<MapMode>("city"), MapMode::city);
    EXPECT_EQ(fromRaw<MapMode>("City"), std::nullopt);
    EXPECT_EQ(kMapModeSettingKey, "map.mode");

    struct Case {
        std::optional<std::string_view> stored;
        MapMode expected;
    };
    // Matching is exact, so a missing value, an empty string, another case, a trailing space or an
    // unknown mode all fall back to rings.
    for (const Case& c : std::vector<Case>{
             {std::nullopt, MapMode::rings},
             {"rings", MapMode::rings},
             {"blocks", MapMode::blocks},
             {"city", MapMode::city},
             {"", MapMode::rings},
             {"Blocks", MapMode::rings},
             {"treemap", MapMode::rings},
             {"city ", MapMode::rings},
         }) {
        EXPECT_EQ(mapModeFromSetting(c.stored), c.expected) << c.stored.value_or("(none)");
    }
}

TEST(MapHover, NotifiesOnlyRealChanges) {
    MapHover hover;
    int notified = 0;
    hover.observe([&] { ++notified; });
    EXPECT_EQ(hover.index(), std::nullopt);

    struct Step {
        std::optional<int32_t> write;
        std::optional<int32_t> stored;
        int notified;
    };
    // Each step builds on the value stored by the one before. With 10 arcs the valid indexes are 0
    // to 9, and others are stored as no index. Observers hear about changes of the stored value,
    // not of the written one: -1 after 4 notifies, while a following -1 or 10 does not, since the
    // stored value is already empty.
    for (const Step& s : std::vector<Step>{
             {std::nullopt, std::nullopt, 0},
             {3, 3, 1},
             {3, 3, 1},
             {4, 4, 2},
             {-1, std::nullopt, 3},
             {-1, std::nullopt, 3},
             {10, std::nullopt, 3},  // past the 10 arcs
             {9, 9, 4},
             {10, std::nullopt, 5},
         }) {
        hover.setIndex(s.write, 10);
        EXPECT_EQ(hover.index(), s.stored) << s.write.value_or(-99);
        EXPECT_EQ(notified, s.notified) << s.write.value_or(-99);
    }
    // The return value says whether the stored index changed. The last step left it empty, so
    // clearing it again gives false and setting 0 gives true.
    EXPECT_FALSE(hover.setIndex(std::nullopt, 10));
    EXPECT_TRUE(hover.setIndex(0, 10));
}
