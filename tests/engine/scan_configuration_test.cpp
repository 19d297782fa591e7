/*
 * Pins down the settings a scan starts from and the small objects that carry its state while it
 * runs. The configuration tests build a plain scan and a whole-disk scan, then query the path sets
 * that decide which folders keep their children, stay as nodes or are split into separate tasks.
 * The progress and cancel tests cover what a running scan reports and how it is stopped. The
 * accumulator tests fill one accumulator per task and merge each into a run-wide one, checking the
 * caps on both levels and the order of the totals.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>
#include <algorithm>

#include "scanning/accumulator.h"
#include "scanning/cancel_token.h"
#include "scanning/scan_configuration.h"
#include "scanning/scan_progress.h"

namespace corvalen {
namespace {

TEST(ScanConfigurationTest, DefaultsOfAPlainConfiguration) {
    ScanConfiguration c("/data/root", std::nullopt, "/home/ann");
    EXPECT_EQ(c.root, "/data/root");
    EXPECT_EQ(c.displayRoot, "/data/root");
    EXPECT_EQ(c.home, "/home/ann");
    EXPECT_EQ(c.minNodeSize, 10 * MB);
    EXPECT_EQ(c.maxChildren, 60);
    EXPECT_EQ(c.largeFileThreshold, 100 * MB);
    EXPECT_TRUE(c.keepAll.empty());
    EXPECT_TRUE(c.keepAllParents.empty());
    EXPECT_TRUE(c.splitPoints.empty());
    EXPECT_TRUE(c.previousTimings.empty());
    EXPECT_EQ(c.splitSeconds, 2.0);
    EXPECT_TRUE(c.allowedDevices.empty());
    EXPECT_EQ(c.threads, 0);
    EXPECT_EQ(c.rootDisplayPath(), "/data/root");
    // An empty display root is not the same as none: nullopt falls back to the root itself, while
    // an empty string is shown as "/".
    EXPECT_EQ(ScanConfiguration("/x", std::string(), "/h").rootDisplayPath(), "/");
}

TEST(ScanConfigurationTest, WholeDiskCoversTheRootFileSystem) {
    auto c = ScanConfiguration::wholeDisk("/home/ann");
    EXPECT_EQ(c.root, "/");
    EXPECT_EQ(c.displayRoot, "");
    EXPECT_EQ(c.rootDisplayPath(), "/");
    // The sizes of the built-in lists are pinned, so adding or removing a folder there means
    // changing the number here as well.
    EXPECT_EQ(c.keepAll.size(), 25u);
    EXPECT_EQ(c.keepAllParents, (PathSet{"/home/ann/.lmstudio/models"}));
    // The System Data folders and the home folder stay as nodes, with the folders on the way to them; the
    // home folder's own folders do not.
    for (const char* path : {"/var/cache", "/var/log/journal", "/var/log", "/var", "/var/lib/docker", "/tmp",
                             "/boot", "/usr/lib/modules", "/home/ann", "/home"})
        EXPECT_TRUE(c.keptNodes.contains(path)) << path;
    EXPECT_FALSE(c.keptNodes.contains("/"));
    EXPECT_FALSE(c.keptNodes.contains("/home/ann/.cache"));
    // A sibling of the kept /usr/lib/modules: keeping one folder must not keep those beside it.
    EXPECT_FALSE(c.keptNodes.contains("/usr/lib/locale"));
    EXPECT_TRUE(c.keptNodeParents.contains("/var/lib"));
    EXPECT_EQ(c.splitPoints.size(), 28u);  // the given 27 and /home, the way to the home folder
    EXPECT_TRUE(c.splitPoints.contains("/home"));
    EXPECT_EQ(ScanConfiguration::wholeDisk("/srv/users/ann").splitPoints.count("/srv/users"), 1u);
    // The parent of /root is "/", which adds no split point, so the count stays at 27.
    EXPECT_EQ(ScanConfiguration::wholeDisk("/root").splitPoints.size(), 27u);
    EXPECT_TRUE(c.splitPoints.contains("/home/ann/Library/Developer/CoreSimulator/Devices"));
    EXPECT_TRUE(c.keepAll.contains("/Library/Caches"));
    EXPECT_FALSE(c.mounts.contains("/"));
    struct stat st {};
    ASSERT_EQ(::stat("/", &st), 0);
    // Only membership is checked, since the list may hold other devices on the machine running the
    // test.
    EXPECT_NE(std::find(c.allowedDevices.begin(), c.allowedDevices.end(), static_cast<int64_t>(st.st_dev)),
              c.allowedDevices.end());
}

TEST(ScanConfigurationTest, KeepsAllChildrenFollowsBothLists) {
    auto c = ScanConfiguration::wholeDisk("/home/ann");
    struct Case {
        const char* path;
        bool keeps;
    };
    // A parent entry reaches one level down: publisher sits directly in models and keeps all its
    // children, while model, one level deeper, does not.
    const Case cases[] = {
        {"/home/ann", true},
        {"/home/ann/.lmstudio/models/publisher", true},
        {"/home/ann/.lmstudio/models/publisher/model", false},
        {"/", false},
        {"/Applications", true},
        {"no-slash", false},
        {"/home/ann/Documents", false},
    };
    for (const auto& k : cases) EXPECT_EQ(c.keepsAllChildren(k.path), k.keeps) << k.path;
    // A path without a slash has the empty string as its parent, so it matches only once that is
    // listed.
    c.keepAllParents.insert("");
    EXPECT_TRUE(c.keepsAllChildren("no-slash"));
}

TEST(ScanProgressTest, FractionByPhase) {
    using P = ScanProgress::Phase;
    struct Case {
        ScanProgress progress;
        double fraction;
    };
    // Scanning runs from 0.03 to 0.93 in proportion to the tasks done: 5 of 10 gives 0.03 + 0.9 *
    // 0.5 = 0.48. A total of 0 gives the start of the range instead of dividing by zero, and
    // analyzing stays at 0.95 whatever its counts.
    const Case cases[] = {
        {{P::planning, 0, 0, "/"}, 0.02},  {{P::scanning, 0, 0, ""}, 0.03},  {{P::scanning, 5, 10, ""}, 0.48},
        {{P::scanning, 10, 10, ""}, 0.93}, {{P::analyzing, 3, 7, ""}, 0.95}, {{P::done, 0, 0, ""}, 1.0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(c.progress.fraction(), c.fraction);
    EXPECT_NE((ScanProgress{P::scanning, 1, 2, "a"}), (ScanProgress{P::scanning, 1, 2, "b"}));
}

TEST(ScanProgressTest, PhaseRawValuesAreExact) {
    using P = ScanProgress::Phase;
    EXPECT_EQ(rawValue(P::analyzing), "analyzing");
    EXPECT_EQ(fromRaw<P>("planning"), P::planning);
    EXPECT_EQ(fromRaw<P>("Planning"), std::nullopt);
    EXPECT_EQ(fromRaw<P>(""), std::nullopt);
    EXPECT_EQ(allCases<P>().size(), 4u);
}

TEST(CancelTokenTest, CancellingIsForGood) {
    CancelToken token;
    EXPECT_FALSE(token.isCancelled());
    token.cancel();
    token.cancel();
    EXPECT_TRUE(token.isCancelled());
}

TEST(AccumulatorTest, DeniedSamplesAreCappedPerTaskAndPerRun) {
    Accumulator run;
    // Ten tasks of 60 denials count 600 in full, but each hands over at most 50 samples. That
    // offers the run 500, more than its own cap of 400, so both limits are exercised.
    for (int t = 0; t < 10; ++t) {
        Accumulator task;
        for (int k = 0; k < 60; ++k) task.deny("/t" + std::to_string(t) + "/" + std::to_string(k));
        EXPECT_EQ(task.denied, 60);
        EXPECT_EQ(task.deniedSample.size(), 50u);
        // One link per task makes its table non-empty, so the check after absorb shows that it was
        // moved out and not copied.
        task.links.add({.folder = task.links.addFolder("/t")}, "x");
        run.absorb(task);
        EXPECT_TRUE(task.links.empty());
    }
    EXPECT_EQ(run.denied, 600);
    EXPECT_EQ(run.deniedSample.size(), 400u);
    EXPECT_EQ(run.deniedSample.front(), "/t0/0");
    // Each task's link table is taken over whole.
    EXPECT_EQ(run.linkRuns.size(), 10u);
}

TEST(AccumulatorTest, TypeTotalsLargestFirstThenRawValueOrder) {
    Accumulator acc;
    acc.addToKind(FileKind::images, 500);
    // Ties with images on 500 bytes and is added after it, yet must come out first, so the order
    // of insertion cannot decide.
    acc.addToKind(FileKind::video, 500);
    acc.addToKind(FileKind::dev, 900);
    acc.addToKind(FileKind::audio, 0);  // files without bytes are left out
    auto totals = acc.typeTotals();
    ASSERT_EQ(totals.size(), 3u);
    EXPECT_EQ(totals[0], (TypeTotal{FileKind::dev, 900, 1}));
    EXPECT_EQ(totals[1].kind, FileKind::video);
    EXPECT_EQ(totals[2].kind, FileKind::images);
    EXPECT_TRUE(Accumulator().typeTotals().empty());
}

}  // namespace
}  // namespace corvalen
