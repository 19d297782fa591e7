/*
 * Builds small trees in a temporary folder, walks them, and checks both the returned node tree and
 * the tallies the walk leaves in an Accumulator: large files, bytes per kind, denied folders, hard
 * links and project junk. Files live under the temporary folder, but expected paths are display
 * paths below /home/ann/code. Configuration and tree must be complete before a walk, since that is
 * when they are read. The prune tests skip the disk and pass invented nodes straight to
 * Walker::prune. The last tests repeat a walk through a WorkPool and demand the same result as a
 * plain walk on one thread.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <algorithm>
#include <numeric>

#include "fixtures/fixture_tree.h"
#include "fixtures/found.h"
#include "fixtures/temp_dir.h"
#include "scanning/walk_context.h"
#include "scanning/walker.h"
#include "scanning/work_pool.h"

namespace corvalen {
namespace {

using testing::FixtureTree;
using testing::found;
using testing::TempDir;
using Kind = DiskNode::Kind;

// Disk usage rather than length: st_blocks counts units of 512 bytes whatever the file system's
// block size, so a file of 10 bytes that occupies one 4 KiB block gives 4096. lstat measures a
// symbolic link itself, not its target. A path that can't be examined gives -1, which no real file
// can have.
int64_t allocatedOf(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? static_cast<int64_t>(st.st_blocks) * 512 : -1;
}

// Sets access and modification time alike, on the link itself if the path is a symbolic link. Call
// it after the tree is built: adding an entry to a folder later would move that folder's time to
// the present again. A failed ASSERT leaves only this helper, so the calling test is marked failed
// but runs on.
void setModified(const std::string& path, int64_t seconds) {
    struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// A fixture folder walked as /home/ann/code, inside the home folder /home/ann.
struct WalkFixture {
    // Must stay the first member: tree and config are initialised from dir.path(), and members are
    // initialised in the order they are declared.
    TempDir dir;
    FixtureTree tree{dir.path()};
    ScanConfiguration config{dir.path(), std::string("/home/ann/code"), "/home/ann"};
    CancelToken cancel;

    // The walker leaves out subfolders on a device the scan does not cover, so it is given the one
    // the temporary folder is on.
    int64_t device() const {
        struct stat st {};
        ::lstat(dir.path().c_str(), &st);
        return static_cast<int64_t>(st.st_dev);
    }
    // Each call makes a new reader and walker from the current config, so a test may change config
    // between two walks. Tallies go to the caller's Accumulator; pass a fresh one when the counts
    // of two walks must not add up.
    Walker::Result walk(Accumulator& acc) {
        DirectoryReader reader(config.mounts);
        Walker walker(config, device(), cancel);
        return walker.walk(dir.path(), config.displayRoot, 0, 0, std::nullopt, reader, acc);
    }
};

const DiskNode* childNamed(const DiskNode& node, const std::string& name) {
    return node.child(name);
}

// File nodes have a minimum of their own, 1 MiB, which holds even though minNodeSize is 1 here.
// Both limits are inclusive: a file of exactly 1 MiB gets a node, and one of exactly 2 MiB is a
// large file.
TEST(WalkerTest, FileNodesStartAtOneMebibyteAndLargeFilesAtTheThreshold) {
    WalkFixture f;
    f.config.minNodeSize = 1;
    f.config.largeFileThreshold = 2 * MB;
    f.tree.file("exact", MB).file("under", MB - 4096).file("large", 2 * MB).file("almost", 2 * MB - 4096);
    // Sizes are compared as allocated bytes, so a file system that compresses or rounds up
    // differently would miss the limits by a few blocks. The test can't say anything there and is
    // skipped.
    if (allocatedOf(f.tree / "exact") != MB || allocatedOf(f.tree / "large") != 2 * MB)
        GTEST_SKIP() << "this file system does not allocate exactly what is written";
    Accumulator acc;
    auto result = f.walk(acc);
    EXPECT_EQ(result.node.name, "code");
    EXPECT_EQ(result.node.files, 4);
    // 1 + 2 + 2 + 1 MiB, less 4096 bytes each for "under" and "almost". The file without a node
    // still counts in its folder's size and number of files.
    EXPECT_EQ(result.node.size, 6 * MB - 8192);
    ASSERT_NE(childNamed(result.node, "exact"), nullptr);
    EXPECT_EQ(childNamed(result.node, "exact")->kind, Kind::file);
    EXPECT_EQ(childNamed(result.node, "under"), nullptr);
    EXPECT_NE(childNamed(result.node, "almost"), nullptr);
    // "almost", one block short of the threshold, has a node but is no large file.
    ASSERT_EQ(acc.largeFiles.size(), 1u);
    EXPECT_EQ(acc.largeFiles[0].path, "/home/ann/code/large");
    EXPECT_EQ(acc.largeFiles[0].size, 2 * MB);
}

// A bundle shows as a single node, yet its contents are still walked: they give its size and file
// count, and a large file inside is reported under its own path.
TEST(WalkerTest, BundlesAreCountedWholeWithoutChildren) {
    WalkFixture f;
    f.config.minNodeSize = 1;
    f.config.largeFileThreshold = 2 * MB;
    f.tree.file("Tool.app/Contents/MacOS/tool", 3 * MB).file("Tool.app/Contents/Info.plist", 500);
    Accumulator acc;
    auto result = f.walk(acc);
    const DiskNode* bundle = childNamed(result.node, "Tool.app");
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->kind, Kind::bundle);
    EXPECT_TRUE(bundle->children.empty());
    EXPECT_EQ(bundle->files, 2);
    EXPECT_EQ(bundle->size, result.node.size);
    ASSERT_EQ(acc.largeFiles.size(), 1u);
    EXPECT_EQ(acc.largeFiles[0].path, "/home/ann/code/Tool.app/Contents/MacOS/tool");
    // The whole bundle goes to the apps kind, Info.plist included, rather than each file to the
    // kind its own name suggests.
    EXPECT_EQ(acc.typeBytes[static_cast<size_t>(FileKind::apps)], bundle->size);
    EXPECT_EQ(acc.typeFiles[static_cast<size_t>(FileKind::apps)], 2);
}

// a/f.json has three names in two folders. Its blocks exist once, so they must enter sizes, file
// counts and kinds once, whichever name the listing gives first.
TEST(WalkerTest, HardLinksWithinATaskCountOnce) {
    WalkFixture f;
    f.tree.file("a/f.json", 100000)
        .hardLink("a/f.json", "b/f.json")
        .hardLink("a/f.json", "a/g.json")
        .file("c.txt", 10);
    Accumulator acc;
    auto result = f.walk(acc);
    int64_t one = allocatedOf(f.tree / "a/f.json");
    // Two files for four names: the linked one and c.txt.
    EXPECT_EQ(result.node.files, 2);
    EXPECT_EQ(result.node.size, one + allocatedOf(f.tree / "c.txt"));
    // One record of the file, counted at one link, with every link met (what moving a folder frees depends
    // on each) and the folder that holds them all.
    ASSERT_EQ(acc.links.size(), 1u);
    const LinkRecord& record = acc.links.records[0];
    EXPECT_EQ(record.size, one);
    EXPECT_EQ(record.kind, FileKind::dev);
    EXPECT_EQ(record.linkCount, 3u);
    EXPECT_EQ(record.met, 3u);
    std::string scratch;
    // Links in both a and b have only the walked folder in common. Had b held none, the shared
    // folder would have been a.
    EXPECT_EQ(acc.links.shared(record, scratch), f.config.displayRoot);
    // The counted link (whichever the listing gave first) and its folder only; the links met add none.
    const std::string counted = acc.links.pathOf(record);
    EXPECT_TRUE(counted == f.config.displayRoot + "/a/f.json" ||
                counted == f.config.displayRoot + "/a/g.json" ||
                counted == f.config.displayRoot + "/b/f.json")
        << counted;
    EXPECT_EQ(acc.links.folders.size(), 1u);
    EXPECT_TRUE(acc.links.contains(record.id()));
    EXPECT_EQ(acc.typeBytes[static_cast<size_t>(FileKind::dev)], one);
    EXPECT_EQ(acc.typeFiles[static_cast<size_t>(FileKind::dev)], 1);
}

TEST(WalkerTest, PruningKeepsTheLargestChildrenAndFoldsTheRest) {
    WalkFixture f;
    // d1, d2 and d3 reach 64 KiB, but the limit of two cuts d3. "tiny" is below the minimum, and
    // "loose" is a file under 1 MiB, so it has no node at all. All three end up in the smaller
    // node.
    f.config.minNodeSize = 64 * 1024;
    f.config.maxChildren = 2;
    f.tree.file("d1/x", 300 * 1024).file("d2/x", 200 * 1024).file("d3/x", 100 * 1024).file("tiny/x", 4096);
    f.tree.file("loose", 50 * 1024);
    Accumulator acc;
    auto node = f.walk(acc).node;
    ASSERT_EQ(node.children.size(), 3u);
    EXPECT_EQ(node.children[0].name, "d1");
    EXPECT_EQ(node.children[1].name, "d2");
    const DiskNode& rest = node.children[2];
    EXPECT_EQ(rest.kind, Kind::smaller);
    EXPECT_EQ(rest.name, "");
    // The rest is the folder's total less the kept children, not a sum of the folded nodes; that
    // is how "loose", which never had a node, gets counted.
    EXPECT_EQ(rest.size, node.size - node.children[0].size - node.children[1].size);
    EXPECT_EQ(rest.files, 3);
    EXPECT_EQ(rest.modified, 0);

    // With no children allowed the smaller node stands for the entire folder: its full size and
    // all five files.
    f.config.maxChildren = 0;
    Accumulator none;
    auto folded = f.walk(none).node;
    EXPECT_EQ(folded.children,
              (std::vector<DiskNode>{DiskNode("", node.size, node.files, 0, Kind::smaller, {})}));
}

// Nodes c0, c1 and so on in the order given, each a childless folder with one file, so an expected
// file count can be read off the number of nodes.
std::vector<DiskNode> folders(std::initializer_list<int64_t> sizes) {
    std::vector<DiskNode> nodes;
    int k = 0;
    for (int64_t size : sizes)
        nodes.emplace_back("c" + std::to_string(k++), size, 1, 0, Kind::folder, std::vector<DiskNode>{});
    return nodes;
}

// Arguments are the children, the folder's total size and file count, its display path and the
// configuration. The totals may exceed the sum of the children, as they do when a folder has files
// without nodes.
TEST(WalkerTest, PruneRules) {
    ScanConfiguration c("/r", std::nullopt, "/h");
    // Nothing reaches the minimum: no children and no smaller node, however large the folder is.
    EXPECT_TRUE(Walker::prune(folders({5 * MB, 9 * MB}), 500 * MB, 10, "/r", c).empty());
    // One kept child of 60 MiB in a 100 MiB folder.
    auto kept = Walker::prune(folders({60 * MB, 1 * MB}), 100 * MB, 7, "/r", c);
    ASSERT_EQ(kept.size(), 2u);
    // 100 - 60 = 40 MiB and 7 - 1 = 6 files. The folded 1 MiB child is one part of that; the other
    // 39 MiB never had a node.
    EXPECT_EQ(kept[1], DiskNode("", 40 * MB, 6, 0, Kind::smaller, {}));
    // Equal sizes keep their given order.
    kept = Walker::prune(folders({20 * MB, 30 * MB, 20 * MB}), 70 * MB, 3, "/r", c);
    // 30 + 20 + 20 MiB is the whole folder, so the three nodes are all children and none is a
    // smaller node.
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0].name, "c1");
    EXPECT_EQ(kept[1].name, "c0");
    EXPECT_EQ(kept[2].name, "c2");
    // No rest: no smaller node.
    EXPECT_EQ(Walker::prune(folders({20 * MB}), 20 * MB, 1, "/r", c).size(), 1u);
    // With a limit of 0 children the ones that reach the minimum all fold into the smaller node.
    c.maxChildren = 0;
    EXPECT_EQ(Walker::prune(folders({20 * MB, 1 * MB}), 25 * MB, 4, "/r", c),
              (std::vector<DiskNode>{DiskNode("", 25 * MB, 4, 0, Kind::smaller, {})}));
    // A limit of 0 does not create a smaller node by itself: at least one child must have reached
    // the minimum, and 5 MiB does not.
    EXPECT_TRUE(Walker::prune(folders({5 * MB}), 25 * MB, 4, "/r", c).empty());
}

// The default limit is 60 children, and the smaller node comes on top of it, so both counts give
// 61 nodes. The folder has 5 bytes and one file beyond its children, to make a rest exist even
// when nothing is cut.
TEST(WalkerTest, SixtyChildrenStaySixtyOneFold) {
    ScanConfiguration c("/r", std::nullopt, "/h");
    for (size_t count : {60u, 61u}) {
        std::vector<DiskNode> nodes;
        for (size_t k = 0; k < count; ++k)
            nodes.emplace_back("c" + std::to_string(k), 20 * MB, 1, 0, Kind::folder, std::vector<DiskNode>{});
        int64_t size = static_cast<int64_t>(count) * 20 * MB + 5;
        auto kept = Walker::prune(nodes, size, static_cast<int64_t>(count) + 1, "/r", c);
        if (count == 60) {
            ASSERT_EQ(kept.size(), 61u);
            // The smaller node needs no minimum size: 5 bytes are enough.
            EXPECT_EQ(kept.back(), DiskNode("", 5, 1, 0, Kind::smaller, {}));
        } else {
            ASSERT_EQ(kept.size(), 61u);
            EXPECT_EQ(kept[59].name, "c59");
            // All sizes are equal and keep their order, so the last one, c60, is cut. Its 20 MiB
            // and one file join the 5 bytes and one file of the folder.
            EXPECT_EQ(kept.back(), DiskNode("", 20 * MB + 5, 2, 0, Kind::smaller, {}));
        }
    }
}

TEST(WalkerTest, KeepAllFoldersKeepEveryMebibyteChildUpTo4000) {
    ScanConfiguration c("/r", std::nullopt, "/h");
    // The match is on the folder's display path, the fourth argument of prune.
    c.keepAll.insert("/h/Downloads");
    std::vector<DiskNode> nodes;
    for (int k = 0; k < 4001; ++k)
        nodes.emplace_back("c" + std::to_string(k), MB, 1, 0, Kind::folder, std::vector<DiskNode>{});
    nodes.emplace_back("small", MB - 1, 1, 0, Kind::folder, std::vector<DiskNode>{});
    auto kept = Walker::prune(nodes, 4001 * MB + MB - 1, 4002, "/h/Downloads", c);
    ASSERT_EQ(kept.size(), 4001u);
    EXPECT_EQ(kept[3999].name, "c3999");
    // c4000 is cut by the limit and "small" is one byte below the minimum: 1 MiB + (1 MiB - 1),
    // two files.
    EXPECT_EQ(kept.back(), DiskNode("", 2 * MB - 1, 2, 0, Kind::smaller, {}));
    // The same children elsewhere are below the 10 MiB minimum.
    EXPECT_TRUE(Walker::prune(nodes, 4001 * MB, 4002, "/h/Other", c).empty());
}

// Kept nodes stay whatever their size, also unreadable ones and ones the limit would cut, in size order
// before the rest; elsewhere the same names fold as usual.
TEST(WalkerTest, KeptNodesStayWhateverTheirSize) {
    ScanConfiguration c("/r", std::nullopt, "/h");
    c.maxChildren = 1;
    c.keepNode("/var/log/journal");
    c.keepNode("/var/cache");
    // Keeping a path keeps the folders above it as well, otherwise the node would vanish along
    // with a folded ancestor. The root is only a parent: it has no node in a parent's list that
    // could be folded.
    EXPECT_TRUE(c.keptNodes.contains("/var") && c.keptNodes.contains("/var/log"));
    EXPECT_TRUE(c.keptNodeParents.contains("/") && c.keptNodeParents.contains("/var/log"));
    EXPECT_FALSE(c.keptNodes.contains("/"));

    std::vector<DiskNode> nodes = folders({30 * MB, 20 * MB, 1});
    nodes[1].name = "cache";
    nodes[2].name = "log";
    nodes.emplace_back("tmp", 0, 0, 0, Kind::unreadable, std::vector<DiskNode>{});
    nodes.emplace_back("crash", 0, 0, 0, Kind::unreadable, std::vector<DiskNode>{});
    c.keepNode("/var/crash");
    auto kept = Walker::prune(nodes, 60 * MB, 4, "/var", c);
    std::vector<std::string> names;
    for (const DiskNode& node : kept) names.push_back(node.name);
    EXPECT_EQ(names, (std::vector<std::string>{"c0", "cache", "log", "crash", ""}));
    // c0 takes the one place the limit allows; cache, log and crash stay because of their names.
    // That leaves 60 - 30 - 20 MiB less the 1 byte of log, and 4 - 3 = 1 file. tmp is as empty and
    // unreadable as crash but not named, so it folds.
    EXPECT_EQ(kept.back(), DiskNode("", 10 * MB - 1, 1, 0, Kind::smaller, {}));
    EXPECT_EQ(kept[3].kind, Kind::unreadable);

    // Below the minimum everywhere: only the kept nodes, and the rest in a smaller node.
    kept = Walker::prune(folders({5, 6}), 100, 2, "/var", c);
    EXPECT_TRUE(kept.empty());
    nodes = folders({5, 6});
    nodes[0].name = "log";
    kept = Walker::prune(nodes, 100, 2, "/var", c);
    // A child kept by name alone is enough to bring the smaller node: 100 - 5 = 95 bytes and one
    // file, with c1 among them.
    EXPECT_EQ(kept, (std::vector<DiskNode>{DiskNode("log", 5, 1, 0, Kind::folder, {}),
                                           DiskNode("", 95, 1, 0, Kind::smaller, {})}));
    EXPECT_TRUE(Walker::prune(nodes, 100, 2, "/usr", c).empty());
}

// The walk keeps them the same way, by their display paths.
TEST(WalkerTest, TheWalkKeepsKeptNodes) {
    WalkFixture f;
    // Under the default 10 MiB minimum only "big" would stay by size. "other" has the same content
    // as "small" and shows what happens without keepNode: it folds into the last, unnamed node.
    f.tree.file("small/x", 5000).file("other/x", 5000).file("big/x", 11 * MB);
    f.tree.folder("empty");
    f.config.keepNode("/home/ann/code/small");
    f.config.keepNode("/home/ann/code/empty");
    Accumulator acc;
    auto node = f.walk(acc).node;
    std::vector<std::string> names;
    for (const DiskNode& child : node.children) names.push_back(child.name);
    EXPECT_EQ(names, (std::vector<std::string>{"big", "small", "empty", ""}));
    EXPECT_EQ(found(node.child("small"), "small").size, allocatedOf(f.tree / "small/x"));
}

TEST(WalkerTest, FoldersBeyondDepth128AreDenied) {
    WalkFixture f;
    // With a minimum of 0 the cut-off folder, an unreadable node of size 0, still shows as a child
    // and can be checked below.
    f.config.minNodeSize = 0;
    std::string deepest = f.tree.chain("c", 130, 3);
    Accumulator acc;
    auto node = f.walk(acc).node;
    // One denial, not one per folder: nothing under the cut is opened, so the deeper folders are
    // never met.
    EXPECT_EQ(acc.denied, 1);
    // "c" is at depth 1, so the 128th name of the chain is at depth 129.
    auto parts = pathComponents(deepest);
    std::string denied = "/home/ann/code";
    for (size_t k = 0; k <= 128; ++k) denied += "/" + std::string(parts[k]);
    ASSERT_EQ(acc.deniedSample, std::vector<std::string>{denied});
    // Files f0 .. f127 sit in folders of depth 1 to 128.
    EXPECT_EQ(node.files, 128);
    const DiskNode* walked = &node;
    // Steps down through parts[0] to parts[127], at depths 1 to 128, which must all be ordinary
    // folders; parts[128] is the first one refused.
    for (size_t k = 0; k <= 127; ++k) {
        walked = walked->child(parts[k]);
        ASSERT_NE(walked, nullptr) << k;
        EXPECT_EQ(walked->kind, Kind::folder);
    }
    const DiskNode* cut = walked->child(parts[128]);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->kind, Kind::unreadable);
    EXPECT_EQ(cut->size, 0);
}

TEST(WalkerTest, UnreadableFolderIsDeniedAndItsSiblingsWalked) {
    WalkFixture f;
    f.config.minNodeSize = 0;
    // The walk below runs as another user, who must be able to enter the temporary folder itself.
    ASSERT_EQ(::chmod(f.dir.path().c_str(), 0755), 0);
    f.tree.file("open/a.txt", 5000).file("locked/secret.txt", 5000).chmod("locked", 0);
    int64_t openSize = allocatedOf(f.tree / "open/a.txt");
    // Root can read a folder of mode 0, so the walk runs without root's rights in a child process.
    // Expectations that fail in a child don't reach this process; the lambda therefore returns a
    // different number for each failed check, and 0 when all hold.
    int status = testing::runInChildAsNobody([&] {
        Accumulator acc;
        auto node = f.walk(acc).node;
        if (acc.denied != 1) return 1;
        if (acc.deniedSample != std::vector<std::string>{"/home/ann/code/locked"}) return 2;
        const DiskNode* locked = node.child("locked");
        if (!locked || locked->kind != Kind::unreadable || locked->size != 0) return 3;
        if (node.size != openSize || node.files != 1) return 4;
        return 0;
    });
    EXPECT_EQ(status, 0);
}

// A project's last change is its own files' and folders', never git's bookkeeping: `git status` rewrites the
// index (a shell prompt runs it in every folder it shows), and a linked worktree's .git file is git's too.
TEST(WalkerTest, GitBookkeepingIsNoProjectActivity) {
    WalkFixture f;
    f.tree.file("old/Cargo.toml", 100).file("old/target/debug/app", 2 * MB).file("old/.git/index", 100);
    f.tree.file("tree/Cargo.toml", 100).file("tree/target/debug/app", 2 * MB).file("tree/.git", 40);
    for (const char* project : {"old", "tree"}) {
        // Three distinct times per project, so the result shows which one was used: 1,000,000 is
        // the project's own file, 2,000,000 the build folder and 5,000,000 git's data. The newest
        // is the one that must not win.
        setModified(f.tree / (std::string(project) + "/Cargo.toml"), 1'000'000);
        setModified(f.tree / (std::string(project) + "/target"), 2'000'000);
        setModified(f.tree / (std::string(project) + "/.git"), 5'000'000);
    }
    setModified(f.tree / "old/.git/index", 5'000'000);

    Accumulator acc;
    f.walk(acc);
    ASSERT_EQ(acc.projectJunk.size(), 2u);
    for (const ProjectJunk& junk : acc.projectJunk) EXPECT_EQ(junk.projectModified, 1'000'000) << junk.path;
}

TEST(WalkerTest, VenvMarkerAndProjectJunk) {
    WalkFixture f;
    f.config.minNodeSize = 1;
    // Only a regular file named pyvenv.cfg marks a virtual environment; a folder of that name does
    // not.
    f.tree.file("env/pyvenv.cfg", 10).folder("fake/pyvenv.cfg");
    f.tree.file("app/package.json", 100).file("app/node_modules/pkg/big.js", 2 * MB);
    f.tree.file("lib/package.json", 100).file("lib/node_modules/pkg/small.js", 800 * 1024);
    setModified(f.tree / "app/package.json", 1'000'000);
    setModified(f.tree / "app/node_modules", 2'000'000);
    setModified(f.tree / "app", 3'000'000);

    DirectoryReader reader;
    Walker walker(f.config, f.device(), f.cancel);
    // Kept apart from acc below, so that these two walks add nothing to the tallies checked there.
    Accumulator scratch;
    EXPECT_TRUE(
        walker.walk(f.tree / "env", "/home/ann/code/env", 0, 1, std::nullopt, reader, scratch).isVenv);
    EXPECT_FALSE(
        walker.walk(f.tree / "fake", "/home/ann/code/fake", 0, 1, std::nullopt, reader, scratch).isVenv);

    Accumulator acc;
    auto node = f.walk(acc).node;
    // The venv folder and the 800 KiB node_modules are below 1 MiB: not listed.
    ASSERT_EQ(acc.projectJunk.size(), 1u);
    auto junk = acc.projectJunk.begin();
    EXPECT_EQ(junk->kind, ProjectJunkKind::nodeModules);
    EXPECT_EQ(junk->path, "/home/ann/code/app/node_modules");
    // Neither node_modules (2,000,000) nor the project folder itself (3,000,000) counts as
    // activity: installing packages changes both without any work on the project.
    EXPECT_EQ(junk->projectModified, 1'000'000);
    EXPECT_GE(junk->size, 2 * MB);
    // The 800 KiB one is not listed but stays a child node.
    EXPECT_NE(node.node("lib/node_modules"), nullptr);
    // The folder's time is the later of its own and the newest seen in it.
    EXPECT_EQ(found(node.child("app"), "app").modified, 3'000'000);
}

// Cancelling before the walk still yields a valid result: the root node with its name, but no
// sizes, files or children.
TEST(WalkerTest, CancelledWalkCountsNothing) {
    WalkFixture f;
    f.tree.file("a/b", 5000);
    f.cancel.cancel();
    Accumulator acc;
    auto result = f.walk(acc);
    EXPECT_EQ(result.node, DiskNode("code", 0, 0, 0, Kind::folder, {}));
    // The length must equal that of typeFiles, or the comparison does not compile.
    EXPECT_EQ(acc.typeFiles, (std::array<int64_t, 13>{}));
}

// A tree where links cross sibling subtrees and the folder's own files, so handed-out parts must be
// seeded and merged exactly in walk order.
void linkedTree(FixtureTree& tree) {
    for (int s = 0; s < 6; ++s) {
        std::string top = "s" + std::to_string(s);
        for (int d = 0; d < 4; ++d) {
            std::string sub = top + "/d" + std::to_string(d);
            for (int k = 0; k < 5; ++k)
                tree.file(sub + "/f" + std::to_string(k) + ".txt", 3000 * (k + 1) * (s + 1));
            tree.file(sub + "/deeper/more/x.js", 4096 * (d + 1));
        }
        tree.file(top + "/big.bin", (s + 1) * 300 * 1024);
    }
    // Seven links to three files: shared.bin has three, in s1, s3 and s5; top.bin has two, one
    // directly in the root and one in s4; twin.txt has two in different folders of s2. A new link
    // here changes the count of seven that a test below expects.
    tree.file("s1/d0/shared.bin", 90000).hardLink("s1/d0/shared.bin", "s3/d2/again.bin");
    tree.hardLink("s1/d0/shared.bin", "s5/d1/third.bin");
    tree.file("top.bin", 70000).hardLink("top.bin", "s4/d3/top-link.bin");
    tree.file("s2/d1/twin.txt", 12000).hardLink("s2/d1/twin.txt", "s2/d2/twin.txt");
    tree.file("package.json", 10).file("s0/package.json", 10).file("s0/node_modules/x/y.js", 2 * MB);
    // Only an empty folder: its mode is not changed, so it adds no denial.
    tree.folder("s2/locked");
}

// Compares tally by tally, so that a failure names the one that differs. Lists are compared in
// order too: parts finished by several workers must be merged in walk order, not in order of
// completion.
void expectSameTallies(const Accumulator& a, const Accumulator& b) {
    EXPECT_EQ(a.largeFiles, b.largeFiles);
    EXPECT_EQ(a.projectJunk, b.projectJunk);
    EXPECT_EQ(a.typeBytes, b.typeBytes);
    EXPECT_EQ(a.typeFiles, b.typeFiles);
    EXPECT_EQ(a.denied, b.denied);
    EXPECT_EQ(a.deniedSample, b.deniedSample);
    EXPECT_EQ(a.links, b.links);
    for (const LinkRecord& record : a.links.records) EXPECT_TRUE(b.links.contains(record.id()));
    EXPECT_EQ(a.metBefore, b.metBefore);
}

// Subfolders are examined when they are opened: one on a device the scan does not cover is left out with
// everything in it, whether it is walked in line or handed out; allowing its device takes it in.
TEST(WalkerTest, SubfoldersOnAnotherDeviceAreLeftOut) {
    WalkFixture f;
    f.config.minNodeSize = 1;
    f.tree.file("top.txt", 5000).file("sub/a.txt", 7000).file("sub/deeper/b.txt", 9000).file("other/c", 10);
    const int64_t top = allocatedOf(f.tree / "top.txt");
    for (bool pooled : {false, true}) {
        // A number the tree's folders don't have, so each subfolder counts as foreign. The start
        // folder is not tested this way, and its own top.txt is still counted.
        const int64_t elsewhere = f.device() + 1;
        // The pool is needed in both rounds because it provides the WalkContext; only the walker's
        // pointer to it decides whether subfolders are handed out.
        WorkPool pool(3, DirectoryReader::MountIndex::make(f.config.mounts), /*forceHandOut=*/true);
        Walker walker(f.config, elsewhere, f.cancel, pooled ? &pool : nullptr);
        Accumulator acc;
        DiskNode node;
        pool.run(1, [&](size_t, WalkContext& context) {
            context.real = f.dir.path();
            context.display = f.config.displayRoot;
            node = walker.walk(context, 0, 0, std::nullopt, acc).node;
        });
        EXPECT_EQ(node.files, 1) << pooled;
        EXPECT_EQ(node.size, top) << pooled;
        EXPECT_EQ(node.child("sub"), nullptr) << pooled;
        // A folder on another device is out of scope, not unreadable, so it must not show up as
        // denied.
        EXPECT_EQ(acc.denied, 0) << pooled;

        ScanConfiguration allowing = f.config;
        // The walker's own device stays the wrong one; the allowed list alone brings back sub,
        // sub/deeper and other, for four files in all.
        allowing.allowedDevices = {f.device()};
        Walker wide(allowing, elsewhere, f.cancel);
        Accumulator all;
        DirectoryReader reader(f.config.mounts);
        EXPECT_EQ(wide.walk(f.dir.path(), f.config.displayRoot, 0, 0, std::nullopt, reader, all).node.files,
                  4);
    }
}

TEST(WalkerTest, HandingOutSubfoldersGivesTheOneThreadResult) {
    WalkFixture f;
    // Limits chosen so that folding, cutting at three children and large files all occur within
    // handed-out parts; each big.bin, from 300 KiB up, is over the threshold.
    f.config.minNodeSize = 16 * 1024;
    f.config.maxChildren = 3;
    f.config.largeFileThreshold = 200 * 1024;
    linkedTree(f.tree);
    Accumulator plain;
    const DiskNode expected = f.walk(plain).node;
    // Three files, each counted once, with all seven of their links met.
    ASSERT_EQ(plain.links.size(), 3u);
    EXPECT_EQ(std::accumulate(plain.links.records.begin(), plain.links.records.end(), 0U,
                              [](uint32_t met, const LinkRecord& link) { return met + link.met; }),
              7u);

    // One thread checks splitting and merging on their own; four add parts that run at the same
    // time and finish in varying order.
    for (int threads : {1, 4}) {
        WorkPool pool(threads, DirectoryReader::MountIndex::make(f.config.mounts), /*forceHandOut=*/true);
        Walker walker(f.config, f.device(), f.cancel, &pool);
        Accumulator acc;
        DiskNode node;
        pool.run(1, [&](size_t, WalkContext& context) {
            context.real = f.dir.path();
            context.display = f.config.displayRoot;
            node = walker.walk(context, 0, 0, std::nullopt, acc).node;
        });
        EXPECT_EQ(node, expected) << threads << " threads";
        expectSameTallies(acc, plain);
    }
}

// Workers that join while a walk runs (as when the walk waits on a cold disk) take handed-out parts
// mid-walk; the result stays the one-thread result, with or without forced hand-outs.
TEST(WalkerTest, WorkersAddedDuringTheWalkGiveTheOneThreadResult) {
    WalkFixture f;
    f.config.minNodeSize = 16 * 1024;
    f.config.maxChildren = 3;
    f.config.largeFileThreshold = 200 * 1024;
    linkedTree(f.tree);
    Accumulator plain;
    const DiskNode expected = f.walk(plain).node;

    for (bool forceHandOut : {true, false}) {
        WorkPool pool(1, DirectoryReader::MountIndex::make(f.config.mounts), forceHandOut);
        // Called before run, so that the pool starts with one worker and takes on others while the
        // walk is under way.
        pool.growUpTo(6, /*always=*/true);
        Walker walker(f.config, f.device(), f.cancel, &pool);
        Accumulator acc;
        DiskNode node;
        pool.run(1, [&](size_t, WalkContext& context) {
            context.real = f.dir.path();
            context.display = f.config.displayRoot;
            node = walker.walk(context, 0, 0, std::nullopt, acc).node;
        });
        // Without this the comparison could pass with no worker ever having joined, and prove
        // nothing new.
        EXPECT_GT(pool.started(), 1) << forceHandOut;
        EXPECT_LE(pool.started(), 6) << forceHandOut;
        EXPECT_EQ(node, expected) << forceHandOut;
        expectSameTallies(acc, plain);
    }
}

}  // namespace
}  // namespace corvalen
