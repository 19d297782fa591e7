/*
 * Checks Analysis against small hand-built DiskNode trees whose sizes can be added up on paper. A
 * tree goes in and buckets, shares, hotspots or a snapshot come out; changes() then compares two
 * path-to-size maps and asks a callback about paths missing from the newer one. A node's path
 * comes from its place in the tree, so the root is "/" whatever it is named. The tests share one
 * const Analysis for the home /Users/ann, and its rules decide the expected values. The last test
 * leaves the trees and works on a real temporary directory.
 */
#include <gtest/gtest.h>

#include "fixtures/projections.h"

#include <sys/stat.h>
#include <unistd.h>

#include <map>

#include "analysis/analysis.h"
#include "fixtures/temp_dir.h"
#include "support/paths.h"
#include "support/saturating.h"

using namespace corvalen;

namespace {

using Kind = DiskNode::Kind;

// The size is passed in and not summed from the children, so a test can leave a remainder in a
// folder or give it sizes that contradict each other.
DiskNode folder(std::string name, int64_t size, std::vector<DiskNode> children = {}) {
    return DiskNode(std::move(name), size, 0, 0, Kind::folder, std::move(children));
}
DiskNode file(std::string name, int64_t size) {
    return DiskNode(std::move(name), size, 1, 0, Kind::file, {});
}
DiskNode bundle(std::string name, int64_t size, std::vector<DiskNode> children = {}) {
    return DiskNode(std::move(name), size, 0, 0, Kind::bundle, std::move(children));
}
// Folded items have no name, so no path can be built for them: their bytes count toward buckets,
// but they never appear as a hotspot or in a snapshot.
DiskNode smaller(int64_t size) {
    return DiskNode("", size, 3, 0, Kind::smaller, {});
}

// The expected values depend on this home: /Users/ann/Library is split by rules, while the same
// folder under another user is not.
const Analysis ann("/Users/ann");

// Keeps the order of the buckets, so a comparison checks the sorting as well as the sizes; labels
// are left out.
std::vector<std::pair<std::string, int64_t>> bucketPairs(const std::vector<Bucket>& buckets) {
    std::vector<std::pair<std::string, int64_t>> pairs;
    for (const Bucket& bucket : buckets) pairs.emplace_back(bucket.key, bucket.size);
    return pairs;
}

std::vector<std::string> hotspotPaths(const std::vector<Hotspot>& hotspots) {
    return corvalen::testing::projected(hotspots, &Hotspot::path);
}

}  // namespace

TEST(Analysis, TablesAreBuiltFromHome) {
    auto rules = ann.bucketRules();
    // ASSERT rather than EXPECT, because the fixed indexes below would read past the end of a
    // shorter table.
    ASSERT_EQ(rules.size(), 42u);
    EXPECT_EQ(rules[1].prefix, "/Users/ann/Applications");
    EXPECT_EQ(rules[25].prefix, "/Users/ann/Library/Group Containers/HUAQ24HBR6.dev.orbstack/data");
    // The home folder and "/" sit last in the table, after the more specific prefixes that lie
    // inside them.
    EXPECT_EQ(rules[40].prefix, "/Users/ann");
    EXPECT_EQ(rules[40].label, "Other in home folder");
    EXPECT_EQ(rules[41].prefix, "/");
    EXPECT_EQ(rules[41].key, "system");
    std::map<std::string_view, std::string_view> labels;
    for (const auto& rule : rules) {
        // emplace keeps the label already stored for a key, so each later rule with that key is
        // compared with the first one seen.
        auto [it, fresh] = labels.emplace(rule.key, rule.label);
        EXPECT_EQ(it->second, rule.label) << "one label per key: " << rule.key;
    }
    EXPECT_EQ(labels.size(), 14u);

    auto generic = ann.genericFolders();
    EXPECT_EQ(generic.size(), 23u);
    for (const char* path : {"/", "/Users", "/private/var", "/Users/ann", "/Users/ann/.cache",
                             "/Users/ann/Library/Developer/Xcode"})
        EXPECT_TRUE(generic.contains(path)) << path;
    EXPECT_FALSE(generic.contains("/Users/ann/Movies"));
}

TEST(Analysis, BucketsWorkedExample) {
    DiskNode root =
        folder("Macintosh HD", 100,
               {folder("Applications", 20, {folder("Xcode.app", 20)}),
                folder("Users", 60,
                       {folder("ann", 55,
                               {folder("Library", 30, {folder("Caches", 10), folder("Developer", 12)}),
                                folder("Movies", 8), file("notes.txt", 17)}),
                        folder("Shared", 5, {folder("x", 5)})}),
                folder("System", 15), file("loose", 3), smaller(2)});
    // Each folder with a rule takes its bytes out of the folder above. "system" is System 15 +
    // loose 3 + folded 2 + Shared 5 = 25; "home" is 55 - 30 - 8 = 17; "appdata" is 30 - 10 - 12 =
    // 8. The seven buckets add up to the root's 100. The order is by falling size, and the tie at
    // 8 has a fixed order too.
    EXPECT_EQ(bucketPairs(ann.buckets(root)), (std::vector<std::pair<std::string, int64_t>>{{"system", 25},
                                                                                            {"apps", 20},
                                                                                            {"home", 17},
                                                                                            {"xcode", 12},
                                                                                            {"caches", 10},
                                                                                            {"appdata", 8},
                                                                                            {"media", 8}}));
    EXPECT_EQ(ann.buckets(root)[0].label, "System & shared");
    EXPECT_EQ(ann.buckets(root)[3].label, "Xcode & simulators");
}

TEST(Analysis, BucketsOtherCases) {
    // Another user's home counts whole toward "system"; an empty prefix folder gives no bucket.
    DiskNode root = folder("/", 50,
                           {folder("Users", 50,
                                   {folder("bob", 30, {folder("Library", 30, {folder("Caches", 30)})}),
                                    folder("ann", 20, {folder("Downloads", 0), folder("Music", 20)})})});
    // The home folder is used up by Music (20 - 0 - 20 = 0), so "home" gets no bucket either.
    EXPECT_EQ(bucketPairs(ann.buckets(root)),
              (std::vector<std::pair<std::string, int64_t>>{{"system", 30}, {"media", 20}}));

    // Files and folded items directly inside a descended folder stay with that folder's key.
    DiskNode library = folder(
        "/", 10,
        {folder("Users", 10,
                {folder("ann", 10,
                        {folder("Library", 10, {file("Caches", 4), smaller(3), folder("Logs", 3)})})})});
    // Caches is a file here, so the rule for that path does not claim it: 4 + 3 + 3 = 10 all goes
    // to "appdata", and there is no "caches" bucket.
    EXPECT_EQ(bucketPairs(ann.buckets(library)),
              (std::vector<std::pair<std::string, int64_t>>{{"appdata", 10}}));

    // Damaged sizes: remainders may go negative and totals saturate, without overflow.
    DiskNode damaged =
        folder("/", kInt64Max,
               {folder("Applications", kInt64Max), folder("Library", -5, {folder("Caches", kInt64Max)})});
    auto buckets = ann.buckets(damaged);
    // Stops the test on an empty result, since reading buckets[0] would then be undefined.
    ASSERT_FALSE(buckets.empty());
    EXPECT_EQ(buckets[0].size, kInt64Max);
}

// A place's share of a bucket is what the whole walk gives that bucket from the place's subtree, whichever
// rule holds the place and whatever rules lie inside it.
TEST(Analysis, ShareOfAPlace) {
    DiskNode root =
        folder("/", 100,
               {folder("Users", 60,
                       {folder("ann", 55,
                               {folder("Library", 30, {folder("Caches", 10), folder("Developer", 12)}),
                                file("notes.txt", 17)}),
                        folder("Shared", 5, {folder("x", 5)})}),
                folder("private", 25, {folder("var", 25, {folder("log", 9)})}), file("swapfile", 15)});
    struct Case {
        const char* path;
        const char* key;
        int64_t share;
    };
    // The share is what remains after inner rules take their part: /Users gives "system" 60 - 55 =
    // 5, and /Users/ann/Library gives "appdata" 30 - 10 - 12 = 8 but "system" nothing. From "/",
    // "system" is 5 + 25 + 15 = 45. A path that is not in the tree, or lacks the leading slash,
    // gives 0.
    const Case cases[] = {
        {"/", "system", 45},
        {"/", "caches", 10},
        {"/private/var/log", "system", 9},
        {"/swapfile", "system", 15},
        {"/Users", "system", 5},  // the home folder inside it is another bucket's
        {"/Users/Shared/x", "system", 5},
        {"/Users/ann/Library", "system", 0},
        {"/Users/ann/Library", "appdata", 8},
        {"/Users/ann/Library/Caches", "caches", 10},
        {"/Users/ann/notes.txt", "home", 17},
        {"/nowhere", "system", 0},
        {"private/var/log", "system", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ann.share(root, c.path, c.key), c.share) << c.path << " " << c.key;
    // Ties share() to buckets(): the share of the root must equal the whole bucket. If the bucket
    // were missing, the 0 here would fail against the 45 expected above.
    int64_t system = 0;
    for (const Bucket& bucket : ann.buckets(root))
        if (bucket.key == "system") system = bucket.size;
    EXPECT_EQ(ann.share(root, "/", "system"), system);
}

TEST(Analysis, Hotspots) {
    const int64_t G = GB;
    struct Case {
        const char* name;
        DiskNode root;
        int64_t limit;
        std::vector<Hotspot> expected;
    };
    // Besides the 3/4 rule, the cases fix the minimum as inclusive (a "rest" of exactly 1 GB is
    // named) and the order as largest first. Movies stays whole because its largest child holds
    // only 3 of 5 GB, while Library is looked through although its children are even. The last
    // field of a Hotspot is true for a file.
    std::vector<Case> cases = {
        {"a folder whose largest child holds exactly 3/4 is opened",
         folder("/", 4 * G, {folder("data", 4 * G, {folder("big", 3 * G), folder("rest", G)})}),
         15,
         {{"/data/big", 3 * G, false}, {"/data/rest", G, false}}},
        {"one byte less and the folder is named itself",
         folder("/", 4 * G, {folder("data", 4 * G, {folder("big", 3 * G - 1), folder("rest", G + 1)})}),
         15,
         {{"/data", 4 * G, false}}},
        {"a bundle is named whole however dominant its child",
         folder("/", 10 * G,
                {folder("Applications", 10 * G, {bundle("Big.app", 10 * G, {folder("Contents", 10 * G)})})}),
         15,
         {{"/Applications/Big.app", 10 * G, false}}},
        {"generic folders are looked through, other folders are not",
         folder(
             "/", 9 * G,
             {folder("Users", 9 * G,
                     {folder("ann", 9 * G,
                             {folder("Movies", 5 * G, {folder("a", 2 * G), folder("b", 3 * G)}),
                              folder("Library", 4 * G, {folder("Mail", 2 * G), folder("Logs", 2 * G)})})})}),
         15,
         {{"/Users/ann/Movies", 5 * G, false},
          {"/Users/ann/Library/Mail", 2 * G, false},
          {"/Users/ann/Library/Logs", 2 * G, false}}},
        {"equal sizes: the first in the frontier goes first; the limit cuts",
         folder("/", 6 * G, {folder("b", 2 * G), folder("a", 2 * G), folder("c", 2 * G)}),
         2,
         {{"/b", 2 * G, false}, {"/a", 2 * G, false}}},
        {"a generic folder with only small children vanishes; a big file is a hotspot",
         folder("/", 5 * G,
                {folder("Library", 2 * G, {folder("x", G - 1), smaller(G + 1)}), file("disk.img", 3 * G),
                 smaller(10 * G)}),
         15,
         {{"/disk.img", 3 * G, true}}},
        {"a root below the minimum gives nothing", folder("/", G - 1, {folder("a", G - 1)}), 15, {}},
        {"limit 0 gives nothing", folder("/", 2 * G, {folder("a", 2 * G)}), 0, {}},
        {"a negative limit gives nothing", folder("/", 2 * G, {folder("a", 2 * G)}), -3, {}},
        {"a root without candidates is reported",
         folder("/", 2 * G, {smaller(2 * G)}),
         15,
         {{"/", 2 * G, false}}},
    };
    for (const Case& c : cases) EXPECT_EQ(ann.hotspots(c.root, c.limit, GB), c.expected) << c.name;

    // A bundle at a generic path is still opened.
    Analysis weird("/Users/ann");
    // The larger child holds only 2/3, below the 3/4 needed to open an ordinary folder, so it is
    // the generic path alone that gets this bundle opened.
    DiskNode root = folder("/", 3 * G, {bundle("Applications", 3 * G, {folder("a", 2 * G), folder("b", G)})});
    EXPECT_EQ(hotspotPaths(weird.hotspots(root, 15, GB)),
              (std::vector<std::string>{"/Applications/a", "/Applications/b"}));
}

TEST(Analysis, Snapshot) {
    const int64_t M = MB;
    DiskNode root = folder(
        "Macintosh HD", 1000 * M,
        {folder("Users", 700 * M,
                {folder("ann", 600 * M,
                        {folder("small", 99 * M, {folder("inner", 99 * M)}), file("big.iso", 300 * M)})}),
         bundle("Tool.app", 200 * M, {folder("Contents", 200 * M)}), smaller(100 * M)});
    // The arguments after the tree are the minimum size and the greatest depth. "small" misses the
    // minimum by 1 MB and takes "inner" with it. Tool.app is recorded but its Contents is not,
    // although that is large enough, because a bundle is not entered. The folded 100 MB has no
    // path to be stored under.
    EXPECT_EQ(Analysis::snapshot(root, 100 * M, 8), (SizeMap{{"/", 1000 * M},
                                                             {"/Users", 700 * M},
                                                             {"/Users/ann", 600 * M},
                                                             {"/Users/ann/big.iso", 300 * M},
                                                             {"/Tool.app", 200 * M}}));
    // Depth counts from the root: 0 keeps only "/", and 1 adds its direct children.
    EXPECT_EQ(Analysis::snapshot(root, 100 * M, 0), (SizeMap{{"/", 1000 * M}}));
    EXPECT_EQ(Analysis::snapshot(root, 100 * M, 1),
              (SizeMap{{"/", 1000 * M}, {"/Users", 700 * M}, {"/Tool.app", 200 * M}}));
    EXPECT_TRUE(Analysis::snapshot(root, 1001 * M, 8).empty());
}

TEST(Analysis, ChangesNestingExample) {
    const int64_t G = GB;
    // Throws if called, which proves that the existence check is not made for paths still present
    // in the current snapshot.
    auto never = [](const std::string&) -> bool { throw std::logic_error("not asked"); };
    SizeMap previous{{"/Users/ann/code", 2 * G}};

    SizeMap current{{"/Users/ann/code", 6 * G}, {"/Users/ann/code/app", 5 * G}};
    // The parent grew by 4 GB and the new child by 5 GB, so the child explains the parent's growth
    // and only the child is reported.
    EXPECT_EQ(ann.changes(previous, current, {}, never, 300 * MB, 12),
              (std::vector<Change>{{"/Users/ann/code/app", 5 * G, 0, 5 * G, Change::Status::new_}}));

    // Now the child accounts for 2.5 of the parent's 4 GB, or 62.5 percent. That is not enough to
    // hide the parent, so both are listed, larger change first.
    current["/Users/ann/code/app"] = 5 * G / 2;
    EXPECT_EQ(ann.changes(previous, current, {}, never, 300 * MB, 12),
              (std::vector<Change>{{"/Users/ann/code", 4 * G, 2 * G, 6 * G, Change::Status::grew},
                                   {"/Users/ann/code/app", 5 * G / 2, 0, 5 * G / 2, Change::Status::new_}}));
}

TEST(Analysis, ChangesNestingRules) {
    const int64_t G = GB;
    auto yes = [](const std::string&) { return true; };
    struct Case {
        const char* name;
        SizeMap previous, current;
        std::vector<std::string> expected;
    };
    // In the first case the grandchild's change is one byte over 70 percent of the top folder's 10
    // GB, and it hides both folders above it. Results are ordered by the size of the change
    // regardless of sign, so a loss of 6 GB comes before a gain of 4 GB.
    std::vector<Case> cases = {
        {"a grandchild hides both when the child between vanishes too",
         {{"/x/a", 0}, {"/x/a/b", 0}, {"/x/a/b/c", 0}},
         {{"/x/a", 10 * G}, {"/x/a/b", 6 * G}, {"/x/a/b/c", 7 * G + 1}},
         {"/x/a/b/c"}},
        {"a parent that grew and a child that shrank never hide each other",
         {{"/x/a", 10 * G}, {"/x/a/b", 8 * G}},
         {{"/x/a", 14 * G}, {"/x/a/b", 2 * G}},
         {"/x/a/b", "/x/a"}},
        {"two shrinking folders: the nested one explains the parent",
         {{"/x/a", 10 * G}, {"/x/a/b", 8 * G}},
         {{"/x/a", 6 * G}, {"/x/a/b", 4 * G}},
         {"/x/a/b"}},
        {"a sibling that shares the prefix is not nested",
         {{"/x/a", 0}, {"/x/ab", 0}},
         {{"/x/a", 2 * G}, {"/x/ab", 5 * G}},
         {"/x/ab", "/x/a"}},
        {"generic folders are never reported",
         {{"/", 100 * G}, {"/Users", 50 * G}, {"/Users/ann", 50 * G}, {"/Users/ann/Library", 10 * G}},
         {{"/", 200 * G}, {"/Users", 90 * G}, {"/Users/ann", 90 * G}, {"/Users/ann/Library", 30 * G}},
         {}},
        {"exactly the minimum is reported, one byte less is not",
         {{"/x/a", G}, {"/x/b", G}},
         {{"/x/a", G + 300 * MB}, {"/x/b", G + 300 * MB - 1}},
         {"/x/a"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> paths;
        for (const Change& change : ann.changes(c.previous, c.current, {}, yes, 300 * MB, 12))
            paths.push_back(change.path);
        EXPECT_EQ(paths, c.expected) << c.name;
    }
}

TEST(Analysis, ChangesUnreadableGoneAndLimit) {
    const int64_t G = GB;
    // An unreadable folder covers itself and what lies below it, matched by whole path components:
    // Private/x is skipped, but Privateer is still reported.
    std::set<std::string> unreadable{"/Users/ann/Private", "/opt/locked/"};
    SizeMap previous{{"/Users/ann/Private", G}, {"/opt/locked/data", G}, {"/Users/ann/old", 2 * G}};
    SizeMap current{{"/Users/ann/Private/x", 5 * G},
                    {"/Users/ann/Private", 9 * G},
                    {"/Users/ann/Privateer", 3 * G},
                    {"/opt/locked", 9 * G}};
    std::vector<std::string> asked;
    // Answers that the path no longer exists, and records each question so the test can check
    // which paths were asked about.
    auto gone = [&](const std::string& path) {
        asked.push_back(path);
        return false;
    };
    // /opt/locked itself lies inside the prefix "/opt/locked/" once "/" is appended to it.
    EXPECT_EQ(ann.changes(previous, current, unreadable, gone, 300 * MB, 12),
              (std::vector<Change>{{"/Users/ann/Privateer", 3 * G, 0, 3 * G, Change::Status::new_},
                                   {"/Users/ann/old", -2 * G, 2 * G, 0, Change::Status::gone}}));
    // /opt/locked/data is missing from the current snapshot too, but it lies under an unreadable
    // folder, so it is dropped without asking.
    EXPECT_EQ(asked, (std::vector<std::string>{"/Users/ann/old"}));

    // Still there but below the snapshot's minimum: shrank to 0.
    auto there = [](const std::string&) { return true; };
    EXPECT_EQ(ann.changes(previous, current, unreadable, there, 300 * MB, 12)[1],
              (Change{"/Users/ann/old", -2 * G, 2 * G, 0, Change::Status::shrank}));

    // Negative stored sizes count as 0 for the delta but are reported as stored.
    EXPECT_EQ(ann.changes({{"/x/a", -5}}, {{"/x/a", G}}, {}, there, 300 * MB, 12),
              (std::vector<Change>{{"/x/a", G, -5, G, Change::Status::grew}}));

    SizeMap many;
    // Map order puts f10 before f2, so getting f20 to f18 back shows that the ranking uses the
    // change and that the limit is applied after sorting. /x/f1 is also a text prefix of /x/f10
    // without being its parent.
    for (int i = 1; i <= 20; ++i) many["/x/f" + std::to_string(i)] = i * G;
    auto top = ann.changes({}, many, {}, there, 300 * MB, 3);
    EXPECT_EQ(top.size(), 3u);
    EXPECT_EQ(top[0].path, "/x/f20");
    EXPECT_EQ(top[2].path, "/x/f18");
    EXPECT_TRUE(ann.changes({}, many, {}, there, 300 * MB, 0).empty());
    EXPECT_TRUE(ann.changes({}, many, {}, there, 300 * MB, -1).empty());
}

TEST(Analysis, ExistsOnDisk) {
    corvalen::testing::TempDir dir;
    corvalen::testing::writeFile(dir / "file", "x");
    ASSERT_EQ(::symlink((dir / "file").c_str(), (dir / "link").c_str()), 0);
    ASSERT_EQ(::symlink((dir / "missing").c_str(), (dir / "dangling").c_str()), 0);
    EXPECT_TRUE(Analysis::existsOnDisk(dir / "file"));
    EXPECT_TRUE(Analysis::existsOnDisk(dir / "link"));
    // Links are followed, so a link counts as existing only while its target does.
    EXPECT_FALSE(Analysis::existsOnDisk(dir / "dangling"));
    EXPECT_FALSE(Analysis::existsOnDisk(dir / "missing"));
    // A path that runs through a regular file cannot exist, so this failure counts as gone, unlike
    // the permission failure below.
    EXPECT_FALSE(Analysis::existsOnDisk(dir / "file/below"));

    // A folder we may not look into has not gone.
    corvalen::testing::makeDirs(dir / "closed/inner", 0700);
    ASSERT_EQ(::chmod((dir / "closed").c_str(), 0700), 0);
    // The outer directory must be open to other users, so that the lookup is refused at "closed"
    // and not before it.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    std::string inner = dir / "closed/inner";
    // Permission bits do not hold back root, so the check runs as an unprivileged user, in a child
    // process that leaves this one's identity alone. The lambda returns 0 when the path is
    // reported as existing.
    EXPECT_EQ(corvalen::testing::runInChildAsNobody([&] { return Analysis::existsOnDisk(inner) ? 0 : 1; }),
              0);
}
