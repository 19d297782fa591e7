/*
 * Runs the scanner over small trees on the real file system and checks what it measures, how it
 * plans tasks, what it reports and how it stops. Most tests set up a ScanFixture, adjust its
 * config, call run, and read the returned RawScan along with the collected progress reports.
 * Expected sizes come from lstat or from FixtureTree's own tally, since allocated space depends on
 * the file system. Anchoring and hard link removal are also tested directly on hand-built trees.
 * Tests that need other permissions or limits for the process run the scan in a child.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <algorithm>
#include <climits>
#include <mutex>
#include <set>
#include <span>
#include <utility>

#include "fixtures/fixture_tree.h"
#include "fixtures/found.h"
#include "fixtures/temp_dir.h"
#include "rules/cleanup_rules.h"
#include "scanning/scan_cancelled.h"
#include "scanning/scanner.h"

namespace corvalen {
namespace {

using testing::FixtureTree;
using testing::found;
using testing::TempDir;
using Kind = DiskNode::Kind;
using Phase = ScanProgress::Phase;

// Allocated bytes, with a symbolic link measured as itself and not as its target. A failed lstat
// gives -1, so a missing path does not pass for an empty file.
int64_t allocatedOf(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? static_cast<int64_t>(st.st_blocks) * 512 : -1;
}

// A fixture folder scanned as the home folder /home/ann.
struct ScanFixture {
    // Must stay the first member: tree and config are built from its path, and members are
    // initialised in the order they are declared.
    TempDir dir;
    FixtureTree tree{dir.path()};
    // Files are read below the temporary folder but shown below /home/ann. Split points, timings
    // and results therefore use /home/ann paths, while root and mounts use real ones.
    ScanConfiguration config{dir.path(), std::string("/home/ann"), "/home/ann"};
    // Guards reports while a scan runs, so the callback may come from any scan thread. The tests
    // read reports without it, after run has returned.
    std::mutex mutex;
    // Not cleared between runs: a second run on the same fixture appends to the reports of the
    // first.
    std::vector<ScanProgress> reports;
    std::function<void(const ScanProgress&)> onReport;

    RawScan run(CancelToken& cancel) {
        return Scanner(config).run(cancel, [this](const ScanProgress& p) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                reports.push_back(p);
            }
            // Called after the lock is released, so a hook that locks the mutex itself does not
            // deadlock.
            if (onReport) onReport(p);
        });
    }
    RawScan run() {
        CancelToken cancel;
        return run(cancel);
    }
    // Paths of the finished tasks, in the order they were reported. The scanning report with done
    // 0 only announces the total and has no path, so it is left out.
    std::vector<std::string> taskReports() {
        std::vector<std::string> paths;
        for (const auto& p : reports)
            if (p.phase == Phase::scanning && p.done > 0) paths.push_back(p.current);
        return paths;
    }
};

// Files lying directly in the root belong to no task, yet they are counted. The scanning and
// analyzing phases are still reported, with a total of 0.
TEST(ScannerTest, RootWithoutSubfoldersHasNoTasks) {
    ScanFixture f;
    f.tree.file("a.txt", 5000).file("b.txt", 3000);
    RawScan scan = f.run();
    EXPECT_EQ(f.reports, (std::vector<ScanProgress>{{Phase::planning, 0, 0, f.dir.path()},
                                                    {Phase::scanning, 0, 0, ""},
                                                    {Phase::analyzing, 0, 0, ""}}));
    EXPECT_EQ(scan.taskCount, 0);
    EXPECT_EQ(scan.tree.name, "/");
    const DiskNode* ann = scan.tree.node("home/ann");
    ASSERT_NE(ann, nullptr);
    EXPECT_EQ(ann->files, 2);
    EXPECT_EQ(scan.scannedBytes(), allocatedOf(f.tree / "a.txt") + allocatedOf(f.tree / "b.txt"));
    EXPECT_EQ(scan.fileCount(), 2);
    EXPECT_EQ(found(scan.tree.node("home"), "home").size, scan.tree.size);
}

TEST(ScannerTest, ProgressReportsEveryTask) {
    ScanFixture f;
    f.config.threads = 4;
    f.tree.file("a/x", 10).file("b/x", 10).file("c/x", 10);
    RawScan scan = f.run();
    EXPECT_EQ(scan.taskCount, 3);
    // One planning report, one that opens the scanning phase, one for each of the three tasks, and
    // one for analyzing.
    ASSERT_EQ(f.reports.size(), 6u);
    EXPECT_EQ(f.reports.front(), (ScanProgress{Phase::planning, 0, 0, f.dir.path()}));
    EXPECT_EQ(f.reports[1], (ScanProgress{Phase::scanning, 0, 3, ""}));
    EXPECT_EQ(f.reports.back(), (ScanProgress{Phase::analyzing, 3, 3, ""}));
    // Four threads may finish the tasks in any order, so the reports are gathered in sets: the
    // counts 1, 2 and 3 must each turn up once, with whatever path.
    std::set<int64_t> done;
    std::set<std::string> paths;
    for (size_t k = 2; k < 5; ++k) {
        EXPECT_EQ(f.reports[k].phase, Phase::scanning);
        EXPECT_EQ(f.reports[k].total, 3);
        done.insert(f.reports[k].done);
        paths.insert(f.reports[k].current);
    }
    EXPECT_EQ(done, (std::set<int64_t>{1, 2, 3}));
    EXPECT_EQ(paths, (std::set<std::string>{"/home/ann/a", "/home/ann/b", "/home/ann/c"}));
}

TEST(ScannerTest, MissingRootThrowsBeforeAnyReport) {
    ScanFixture f;
    f.config.root = f.tree / "missing";
    CancelToken cancel;
    // Caught by hand because the error itself is compared, with its real path and ENOENT, and not
    // just its type.
    try {
        f.run(cancel);
        FAIL();
    } catch (const DirectoryReadError& error) {
        EXPECT_EQ(error, DirectoryReadError(f.tree / "missing", ENOENT));
    }
    EXPECT_TRUE(f.reports.empty());
}

// Unlike a missing root, a root that exists but cannot be listed is no error: the scan ends
// normally with an unreadable node of size 0 and one denied path.
TEST(ScannerTest, UnreadableRootIsOneDeniedNode) {
    ScanFixture f;
    f.tree.file("sub/x", 10);
    ASSERT_EQ(::chmod(f.dir.path().c_str(), 0711), 0);
    ASSERT_EQ(::chmod(f.dir.path().c_str(), 0), 0);
    // The scan runs as an unprivileged user because root may list a folder whatever its mode. A
    // failed expectation inside the child would not count in this process, so the child tells by
    // its exit code which check failed.
    int status = testing::runInChildAsNobody([&] {
        RawScan scan = f.run();
        if (scan.taskCount != 0 || scan.deniedCount != 1) return 1;
        if (scan.deniedSample != std::vector<std::string>{"/home/ann"}) return 2;
        const DiskNode* ann = scan.tree.node("home/ann");
        if (!ann || ann->kind != Kind::unreadable || ann->size != 0 || scan.tree.size != 0) return 3;
        return 0;
    });
    ::chmod(f.dir.path().c_str(), 0700);
    EXPECT_EQ(status, 0);
}

TEST(ScannerTest, PlanningSplitsSlowFoldersAndSplitPoints) {
    struct Case {
        // The limit includes its own value: slow took 5.0 s and is split at 5.0, but not at 5.01,
        // where p and q become one task and 8 drops to 7.
        double splitSeconds;
        // At 2.0, big gives x, y and z, slow gives p and q, and the two bundles and plain give one
        // each: 3 + 2 + 3 = 8. At 0.0 each ordinary folder is split down to its files, which
        // planning measures itself, so only the two bundles remain as tasks.
        int64_t tasks;
    };
    // big: split point (3 tasks); slow: 5 s before (2 tasks); bundle-named folders stay one task each
    // whatever the lists say; plain took 1 s (one task).
    for (const Case& c : {Case{2.0, 8}, Case{5.0, 8}, Case{5.01, 7}, Case{0.0, 2}}) {
        ScanFixture f;
        f.config.threads = 3;
        f.tree.file("big/x/1", 10).file("big/y/1", 10).file("big/z/1", 10).file("big/loose", 10);
        f.tree.file("slow/p/1", 10).file("slow/q/1", 10);
        f.tree.file("Photos.photoslibrary/m/1", 10).file("Tool.app/n/1", 10).file("plain/r/1", 10);
        f.config.splitPoints = {"/home/ann/big", "/home/ann/Photos.photoslibrary"};
        f.config.previousTimings = {{"/home/ann/slow", 5.0},
                                    {"/home/ann/Tool.app", 100.0},
                                    {"/home/ann/plain", 1.0},
                                    {"/home/ann/big", 1.0}};
        f.config.splitSeconds = c.splitSeconds;
        RawScan scan = f.run();
        EXPECT_EQ(scan.taskCount, c.tasks) << c.splitSeconds;
        // The same 4 + 2 + 3 files are counted however the work is split, including big/loose,
        // which lies in a split folder and in no task.
        EXPECT_EQ(scan.fileCount(), 9);
        EXPECT_EQ(f.taskReports().size(), static_cast<size_t>(c.tasks));
        // Every folder, split or not, is timed by this scan: none of these took 0.2 s.
        EXPECT_TRUE(scan.timings.empty()) << c.splitSeconds;
    }
}

// A folder that was slow once (a cold disk) is split in the next scan, which times it by its parts; from
// then on it is planned by what it costs now. Its measure does not depend on the split.
TEST(ScannerTest, TimingsFollowTheLatestScan) {
    ScanFixture f;
    f.config.threads = 2;
    f.tree.file("slow/p/1", 5000).file("slow/q/deep/2", 7000).file("slow/loose", 3000).file("other/r", 10);
    // Without this the few kilobytes in slow could be too small for a node of their own, and the
    // lookup below would find nothing.
    f.config.minNodeSize = 1;
    f.config.previousTimings = {{"/home/ann/slow", 50.0}, {"/home/ann/slow/q", 20.0}};
    std::vector<int64_t> tasks;
    // A set, so that equal measures fall together: if splitting changed the size or the file
    // count, it would end up with more than one element.
    std::set<std::pair<int64_t, int64_t>> measured;  // (size, files) of slow
    for (int k = 0; k < 3; ++k) {
        RawScan scan = f.run();
        tasks.push_back(scan.taskCount);
        const DiskNode& slow = found(scan.tree.node("home/ann/slow"), "home/ann/slow");
        measured.emplace(slow.size, slow.files);
        EXPECT_FALSE(scan.timings.contains("/home/ann/slow")) << k;
        EXPECT_FALSE(scan.timings.contains("/home/ann/slow/q")) << k;
        // Replaces the old list instead of adding to it. The first scan records neither slow nor
        // slow/q, so the old 50 s are gone and the second scan no longer splits them.
        f.config.previousTimings = scan.timings;
    }
    // slow and slow/q split: p, deep and other; then slow and other.
    EXPECT_EQ(tasks, (std::vector<int64_t>{3, 2, 2}));
    ASSERT_EQ(measured.size(), 1u);
    EXPECT_EQ(measured.begin()->second, 3);
}

TEST(ScannerTest, LongestTasksRunFirst) {
    ScanFixture f;
    // With a single thread, the order of the reports is the order in which the tasks ran.
    f.config.threads = 1;
    f.tree.file("a/1", 10).file("b/1", 10).file("c/1", 10).file("d/1", 10);
    // c has the longest known time and goes first. a and d have no known time and run before b,
    // which is known to be short. All four are still single tasks, so 1.5 s is below the default
    // limit for splitting.
    f.config.previousTimings = {{"/home/ann/b", 0.01}, {"/home/ann/c", 1.5}};
    f.run();
    auto order = f.taskReports();
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order.front(), "/home/ann/c");
    EXPECT_EQ(order.back(), "/home/ann/b");
}

TEST(ScannerTest, HardLinksAcrossTasksCountOnce) {
    ScanFixture f;
    f.config.threads = 3;
    f.tree.file("c/f", 10 * MB).hardLink("c/f", "a/f").hardLink("c/f", "b/f");
    f.tree.file("g1", 50000).hardLink("g1", "g2");
    const int64_t big = allocatedOf(f.tree / "c/f"), small = allocatedOf(f.tree / "g1");
    RawScan scan = f.run();
    EXPECT_EQ(scan.taskCount, 3);
    // Of three links to the 10 MB file two are taken off, and of the two links to g1 one: 2 * big
    // + small.
    EXPECT_EQ(scan.hardlinkBytesDeduped, 2 * big + small);
    EXPECT_EQ(scan.scannedBytes(), big + small);
    EXPECT_EQ(scan.fileCount(), 2);
    // The bytes stay with a/f, the first by path, although the file was created as c/f. The tasks
    // run in parallel, so the choice must not depend on which of them ends first.
    EXPECT_EQ(found(scan.tree.node("home/ann/a"), "home/ann/a").size, big);
    EXPECT_EQ(found(scan.tree.node("home/ann/a/f"), "home/ann/a/f").size, big);
    EXPECT_EQ(found(scan.tree.node("home/ann/b"), "home/ann/b").size, 0);
    EXPECT_EQ(found(scan.tree.node("home/ann/c"), "home/ann/c").files, 0);
    // Kind totals count the file once, like the tree.
    ASSERT_EQ(scan.types.size(), 1u);
    EXPECT_EQ(scan.types[0], (TypeTotal{FileKind::other, big + small, 2}));

    // Each task lists its link as a large file, known as one file of three links: moving all three frees
    // it, two of them nothing.
    f.config.largeFileThreshold = MB;
    scan = f.run();
    // g1 and g2 are far below the threshold, so the three entries are the links of c/f.
    ASSERT_EQ(scan.largeFiles.size(), 3u);
    for (const LargeFile& file : scan.largeFiles) {
        EXPECT_EQ(file.links, 3u) << file.path;
        // Device and inode are compared together because an inode number is unique only within its
        // device.
        EXPECT_EQ(std::pair(file.device, file.inode),
                  std::pair(scan.largeFiles[0].device, scan.largeFiles[0].inode));
    }
    // Fields left at zero would pass the comparisons above, so one of them must hold a real
    // number.
    EXPECT_NE(scan.largeFiles[0].inode, 0u);
    EXPECT_EQ(largeFilesFreed(scan.largeFiles), big);
    EXPECT_EQ(largeFilesFreed(std::span(scan.largeFiles).first(2)), 0);
}

// anchor gives the tree the last name of the path, dropping its own name x, and puts a folder with
// the same totals above it for each step on the way. An empty path means the same as "/".
TEST(ScannerTest, AnchoringHangsTheTreeUnderItsDisplayPath) {
    DiskNode tree("x", 5, 2, 7, Kind::folder, {});
    EXPECT_EQ(Scanner::anchor(tree, "/"), DiskNode("/", 5, 2, 7, Kind::folder, {}));
    EXPECT_EQ(Scanner::anchor(tree, ""), DiskNode("/", 5, 2, 7, Kind::folder, {}));
    EXPECT_EQ(Scanner::anchor(tree, "/Users"),
              DiskNode("/", 5, 2, 7, Kind::folder, {DiskNode("Users", 5, 2, 7, Kind::folder, {})}));
    DiskNode deep = Scanner::anchor(tree, "/Users/ann/Projects");
    ASSERT_NE(deep.node("Users/ann/Projects"), nullptr);
    EXPECT_EQ(found(deep.node("Users/ann"), "Users/ann").size, 5);
    EXPECT_EQ(found(deep.node("Users/ann"), "Users/ann").children.size(), 1u);
}

TEST(ScannerTest, DedupeTakesBytesFromTheDeepestKeptNode) {
    // Builds a fresh tree for each part of the test, because dedupeHardlinks changes the tree it
    // is given.
    auto tree = [] {
        DiskNode a("a", 100, 10, 0, Kind::folder,
                   {DiskNode("big", 50, 1, 0, Kind::file, {}), DiskNode("", 30, 8, 0, Kind::smaller, {})});
        DiskNode b("b", 15, 1, 0, Kind::folder, {});
        return DiskNode("/", 115, 11, 0, Kind::folder, {a, b});
    };
    // A pruned-away file: off the ancestors and the smaller node.
    DiskNode t = tree();
    // The first link keeps its 20 bytes and the second gives them up. /a/gone/k has no node, so
    // they come off / (115 to 95), off a (100 to 80) and off the unnamed node in a that stands for
    // smaller files (30 to 10), with one file less on each.
    EXPECT_EQ(Scanner::dedupeHardlinks(
                  t, {{1, 20, "/0-first", 0, FileKind::other}, {1, 20, "/a/gone/k", 0, FileKind::other}}),
              20);
    EXPECT_EQ(t.size, 95);
    EXPECT_EQ(t.files, 10);
    EXPECT_EQ(found(t.node("a"), "a").size, 80);
    ASSERT_EQ(found(t.node("a"), "a").children.size(), 2u);
    EXPECT_EQ(found(t.node("a"), "a").children[1], DiskNode("", 10, 7, 0, Kind::smaller, {}));
    EXPECT_EQ(found(t.node("b"), "b").size, 15);
    // Its own node when it has one; a folder smaller than the link ends at 0.
    t = tree();
    Accumulator tallies;
    // Counts one video of 20 bytes, which is what the second link below would have added. Taking
    // that link off must bring both bytes and files back to 0.
    tallies.addToKind(FileKind::video, 20);
    // /a/big comes first and keeps its bytes, so a stays at 100. /b/z is taken off b, which holds
    // only 15 of the 20 bytes and stops at 0 instead of going negative. Inode 3 has a single link
    // and loses nothing.
    Scanner::dedupeHardlinks(t,
                             {{2, 20, "/a/big", 0, FileKind::video},
                              {2, 20, "/b/z", 0, FileKind::video},
                              {3, 7, "/x", 0, FileKind::other}},
                             &tallies);
    EXPECT_EQ(found(t.node("a"), "a").size, 100);
    EXPECT_EQ(found(t.node("b"), "b").size, 0);
    EXPECT_EQ(found(t.node("b"), "b").files, 0);
    EXPECT_EQ(tallies.typeBytes[static_cast<size_t>(FileKind::video)], 0);
    EXPECT_EQ(tallies.typeFiles[static_cast<size_t>(FileKind::video)], 0);
    // The same inode on two devices is two files.
    t = tree();
    EXPECT_EQ(
        Scanner::dedupeHardlinks(t, {{4, 9, "/a/1", 1, FileKind::other}, {4, 9, "/a/2", 2, FileKind::other}}),
        0);
}

TEST(ScannerTest, CancelledBeforeTheLoopSkipsEveryTask) {
    ScanFixture f;
    f.tree.file("a/1", 10).file("b/1", 10);
    CancelToken cancel;
    cancel.cancel();
    EXPECT_THROW(f.run(cancel), ScanCancelled);
    EXPECT_TRUE(f.taskReports().empty());
    // Planning still finishes and announces the two tasks; the cancellation takes effect before
    // the first of them runs.
    ASSERT_EQ(f.reports.size(), 2u);
    EXPECT_EQ(f.reports[1], (ScanProgress{Phase::scanning, 0, 2, ""}));
}

TEST(ScannerTest, CancelledDuringTheLoopThrows) {
    ScanFixture f;
    // With more threads a second task could already be under way when the first one reports, and
    // the count of exactly one report below would not hold.
    f.config.threads = 1;
    f.tree.file("a/1", 10).file("b/1", 10).file("c/1", 10);
    CancelToken cancel;
    // Cancels from inside the progress callback, that is, while the scan is still running.
    f.onReport = [&](const ScanProgress& p) {
        if (p.phase == Phase::scanning && p.done == 1) cancel.cancel();
    };
    EXPECT_THROW(f.run(cancel), ScanCancelled);
    EXPECT_EQ(f.taskReports().size(), 1u);
    // A cancelled scan must not go on to analyze the part it has measured.
    for (const auto& p : f.reports) EXPECT_NE(p.phase, Phase::analyzing);
}

TEST(ScannerTest, MountPointsAreLeftOut) {
    ScanFixture f;
    // mnt lies directly in the root, where planning meets it, while keep/inner-mount lies inside a
    // task, where the walk meets it; both must skip it. They are ordinary folders that the config
    // merely lists as mounts, so the test needs no real mount.
    f.tree.file("mnt/disk/x", 50000).file("keep/x", 5000).folder("keep/inner-mount");
    f.tree.file("keep/inner-mount/y", 50000);
    f.config.mounts = {f.tree / "mnt", f.tree / "keep/inner-mount"};
    RawScan scan = f.run();
    EXPECT_EQ(scan.taskCount, 1);
    EXPECT_EQ(scan.fileCount(), 1);
    EXPECT_EQ(scan.scannedBytes(), allocatedOf(f.tree / "keep/x"));
    // A mount point gets no node at all, not even an empty one.
    EXPECT_EQ(scan.tree.node("home/ann/mnt"), nullptr);
}

// A home folder smaller than the smallest node of an ordinary folder (and the folders on the way to it,
// here below /tmp as a test's home is) stays in the whole-disk tree, so the rules still find what is in it:
// a single cache folder of 3 MB is suggested next to the npm project found while walking.
TEST(ScannerTest, ASmallHomeStaysInTheWholeDiskTree) {
    TempDir dir;
    FixtureTree tree(dir.path());
    const std::string home = "/tmp/run/home";
    tree.file("tmp/run/home/.cache/tool0/blob", 3 * MB)
        .file("tmp/run/home/code/app/package.json", 100)
        .file("tmp/run/home/code/app/node_modules/x/index.js", 2 * MB)
        .file("usr/bin/tool", 20 * MB);
    ScanConfiguration config = ScanConfiguration::wholeDisk(home);
    // Keeps the settings of a whole-disk scan but points it at the fixture. Mounts and allowed
    // devices describe the real machine and could shut the temporary folder out, so both lists are
    // emptied.
    config.root = dir.path();
    config.mounts.clear();
    config.allowedDevices.clear();
    CancelToken cancel;
    const RawScan scan = Scanner(config).run(cancel);
    // home begins with a slash here while other tests pass "home/ann": node takes a path either
    // way.
    ASSERT_NE(scan.tree.node(home), nullptr);
    EXPECT_NE(scan.tree.node(home + "/.cache/tool0"), nullptr);

    std::vector<std::string> suggested;
    for (const auto& item : CleanupRules(home).items(scan.tree, scan.projectJunk, {}))
        suggested.push_back(item.path);
    // Sorted because the order in which the rules return their items is not what is tested.
    std::sort(suggested.begin(), suggested.end());
    EXPECT_EQ(suggested, (std::vector<std::string>{home + "/.cache/tool0", home + "/code/app/node_modules"}));
}

TEST(ScannerTest, ProjectJunkBelowAPlannedFolder) {
    ScanFixture f;
    // As split points, both projects are listed by planning and not by a task, so package.json and
    // node_modules must be recognised there too.
    f.config.splitPoints = {"/home/ann/proj", "/home/ann/small"};
    f.config.minNodeSize = 1;
    f.tree.file("proj/package.json", 10).file("proj/node_modules/m/x.js", MB);
    // One 4096-byte block short of 1 MB. Only proj, with exactly 1 MB, is reported, so the
    // smallest size that counts includes 1 MB itself.
    f.tree.file("small/package.json", 10).file("small/node_modules/m/x.js", MB - 4096);
    // Where the file system does not allocate exactly 1 MB for the file, the limit is not hit
    // precisely and the test would prove nothing.
    if (allocatedOf(f.tree / "proj/node_modules/m/x.js") != MB) GTEST_SKIP() << "inexact allocation";
    struct timespec times[2] = {{1'234'567, 0}, {1'234'567, 0}};
    // Done after the files are in place, since creating an entry in proj would set its time anew.
    // The junk item below carries this time of the project folder, not that of node_modules.
    ASSERT_EQ(::utimensat(AT_FDCWD, (f.tree / "proj").c_str(), times, 0), 0);
    RawScan scan = f.run();
    ASSERT_EQ(scan.projectJunk.size(), 1u);
    EXPECT_EQ(scan.projectJunk[0],
              (ProjectJunk{"/home/ann/proj/node_modules", MB, 1'234'567, ProjectJunkKind::nodeModules}));
    // A planned folder keeps its own time.
    ASSERT_NE(scan.tree.node("home/ann/proj"), nullptr);
    EXPECT_EQ(scan.tree.node("home/ann/proj")->modified, 1'234'567);
}

TEST(ScannerTest, MeasuresToTheByte) {
    ScanFixture f;
    // Links to a.pdf lie in another folder and in the same one, so a repeat must be found both
    // across tasks and within one.
    f.tree.file("docs/a.pdf", 123456).file("docs/b.txt", 10).hardLink("docs/a.pdf", "other/a-link.pdf");
    f.tree.hardLink("docs/a.pdf", "docs/a-again.pdf")
        .file("top.bin", 40000)
        .hardLink("top.bin", "other/top.bin");
    // Sparse files have a great length but hardly any blocks; counting lengths would add more than
    // 3 GB. The LL is needed because 3 << 30 does not fit in an int.
    f.tree.sparse("vm/disk.img", 3LL << 30).sparse("vm/empty.img", 1 << 20);
    f.tree.file("caf\xE9/na\xEFve.txt", 7000).folder("\xFF\xFE/\x80");
    // The first two links point at each other, and the others lead up to a parent folder and to
    // the real root. Following them would loop or measure files outside the fixture.
    f.tree.symlink("loop-b", "links/loop-a").symlink("loop-a", "links/loop-b").symlink("..", "links/up");
    f.tree.symlink("/", "links/root");
    std::string deep = f.tree.chain("deep", 45, 100, 700);
    f.tree.file(deep + "/bottom.bin", 30000).hardLink(deep + "/bottom.bin", "bottom-link.bin");
    // The full path is too long to be passed to a system call, so the bottom can only be reached
    // in steps from folders already open. The check makes sure the fixture really is that deep.
    ASSERT_GT((f.tree / deep).size(), static_cast<size_t>(PATH_MAX));
    for (int s = 0; s < 8; ++s)
        for (int k = 0; k < 12; ++k)
            f.tree.file("spread/s" + std::to_string(s) + "/f" + std::to_string(k), 1000 * k);
    const auto expected = f.tree.expected();

    for (int threads : {1, 4}) {
        // A limit of 0.0 makes planning list the ordinary folders itself, while 2.0 with no
        // earlier timings leaves them to the tasks. All four combinations must give the same
        // totals.
        for (double split : {2.0, 0.0}) {
            f.config.threads = threads;
            f.config.splitSeconds = split;
            RawScan scan = f.run();
            EXPECT_EQ(scan.scannedBytes(), expected.bytes) << threads << " " << split;
            EXPECT_EQ(scan.fileCount(), expected.files) << threads << " " << split;
            EXPECT_EQ(scan.deniedCount, 0);
            // The totals by kind are kept apart from the tree, so they are added up to show that
            // repeated links were taken off there as well.
            int64_t typed = 0, typedFiles = 0;
            for (const auto& t : scan.types) {
                typed += t.size;
                typedFiles += t.files;
            }
            EXPECT_EQ(typed, expected.bytes);
            EXPECT_EQ(typedFiles, expected.files);
        }
    }
}

// Names that are not UTF-8 keep their bytes in the folders planning lists itself as in the walked ones: the
// folders on the way to a home whose own name is not UTF-8, what lies directly in it, in a split point
// below it and in a folder that was slow before.
TEST(ScannerTest, PlannedFoldersKeepNamesThatAreNotUtf8) {
    TempDir dir;
    FixtureTree tree(dir.path());
    const std::string home = "/home/j\xE9r";
    // With an empty display path the temporary folder stands for the root of the disk, so its home
    // folder is shown as /home.
    ScanConfiguration config(dir.path(), std::string(), home);
    config.minNodeSize = 1;
    config.largeFileThreshold = MB;
    config.splitPoints = {"/home", home, home + "/.cache"};
    config.previousTimings = {{home + "/slow\xFF", 5.0}};
    // Further down one name is written as two string literals: a hex escape runs on through any
    // hex digits, so the c that follows \xE9 would otherwise become part of it.
    tree.file("home/j\xE9r/loose\xFE.bin", 2 * MB)
        .file("home/j\xE9r/bad\xFF/blob", 2 * MB)
        .file(
            "home/j\xE9r/.cache/c\xE9"
            "che/data",
            2 * MB)
        .file("home/j\xE9r/slow\xFF/top\xFD.bin", 2 * MB)
        .file("home/j\xE9r/slow\xFF/inner\xFE/x", 2 * MB)
        .hardLink("home/j\xE9r/loose\xFE.bin", "home/j\xE9r/slow\xFF/link\xFC");
    CancelToken cancel;
    const RawScan scan = Scanner(config).run(cancel);

    for (const std::string& path : {home, home + "/loose\xFE.bin", home + "/bad\xFF", home + "/bad\xFF/blob",
                                    home + "/.cache/c\xE9"
                                           "che",
                                    home + "/slow\xFF/top\xFD.bin", home + "/slow\xFF/inner\xFE"})
        EXPECT_NE(scan.tree.node(path), nullptr) << path;
    std::set<std::string> large;
    // Both links of the loose file are expected here: removing repeated links takes bytes off the
    // tree but no entry off this list.
    for (const LargeFile& file : scan.largeFiles) large.insert(file.path);
    EXPECT_EQ(large, (std::set<std::string>{home + "/loose\xFE.bin", home + "/bad\xFF/blob",
                                            home + "/.cache/c\xE9"
                                                   "che/data",
                                            home + "/slow\xFF/top\xFD.bin", home + "/slow\xFF/inner\xFE/x",
                                            home + "/slow\xFF/link\xFC"}));
    // The second link is taken off the folder its path names.
    EXPECT_EQ(scan.hardlinkBytesDeduped, allocatedOf(tree / "home/j\xE9r/loose\xFE.bin"));
    // The link in slow has given up its bytes to loose, which comes first by path, so only the two
    // other files are left.
    EXPECT_EQ(found(scan.tree.node(home + "/slow\xFF"), "slow").size,
              allocatedOf(tree / "home/j\xE9r/slow\xFF/top\xFD.bin") +
                  allocatedOf(tree / "home/j\xE9r/slow\xFF/inner\xFE/x"));
    EXPECT_EQ(scan.scannedBytes(), tree.expected().bytes);
}

// Descriptors this process has open now.
int openDescriptors() {
    // Counts the entries of /proc/self/fd, one for each open descriptor, without . and .. among
    // them. The result is 0 if that folder cannot be opened.
    int count = 0;
    if (DIR* dir = ::opendir("/proc/self/fd")) {
        while (dirent* d = ::readdir(dir))
            if (d->d_name[0] != '.') ++count;
        ::closedir(dir);
        --count;  // the listing's own
    }
    return count;
}

TEST(ScannerTest, FewFreeDescriptorsStillMeasureEveryFolder) {
    ScanFixture f;
    // A walk that kept a descriptor open for each level on its way down would run out of them in
    // these chains, above all with four threads at once.
    for (int s = 0; s < 4; ++s) f.tree.chain("c" + std::to_string(s), 40, 8);
    const auto expected = f.tree.expected();
    // Under a low descriptor limit (a small default limit shared by many cores), deep folders must still
    // be listed, not reported as denied.
    int status = testing::runInChild([&] {
        struct rlimit limit {};
        // Exit code 9 means that the limit could not be set up, which keeps it apart from a wrong
        // scan result, 1 or 2.
        if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return 9;
        // Descriptors already open count towards the limit, so the 12 spare ones are added to
        // them. Only the child's soft limit is lowered, and it ends with the child.
        limit.rlim_cur = static_cast<rlim_t>(openDescriptors() + 12);
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) return 9;
        f.config.threads = 4;
        RawScan scan = f.run();
        // A folder that cannot be opened for want of descriptors would show up here as denied.
        if (scan.deniedCount != 0) return 1;
        if (scan.scannedBytes() != expected.bytes || scan.fileCount() != expected.files) return 2;
        return 0;
    });
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace corvalen
