/*
 * Checks how a scan report, a snapshot count and a swap figure become the list of system data
 * parts, and how those two figures are obtained. The helpers build a report from four disk figures
 * and a map of paths to sizes, so the tests of the parts need no real scan. The snapshot tests
 * first feed text to the counter, then run a script in place of the tool to cover its exit status,
 * environment, output limit and time limit. The swap test reads the machine it runs on once and
 * then checks the arithmetic with fixed numbers.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include <cerrno>
#include <csignal>
#include <map>

#include "fixtures/found.h"
#include "fixtures/projections.h"
#include "fixtures/system_data_tree.h"
#include "fixtures/temp_dir.h"
#include "support/saturating.h"
#include "tools/system_data_scanner.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

const std::string kHome = "/Users/dev";

// A tree holding each path with its size (the folders on the way get size 0).
DiskNode treeOf(const std::map<std::string, int64_t>& sizes) {
    std::vector<TreeEntry> entries;
    for (const auto& [path, size] : sizes) entries.push_back({path, size});
    return treeWith(entries);
}

// Sets only what the tests vary. The home has to be kHome, because the folders under it are looked
// up from the report's home and those of other users are not counted.
ScanReport report(DiskInfo disk, const std::map<std::string, int64_t>& sizes) {
    ScanReport r;
    r.home = kHome;
    r.disk = disk;
    r.tree = treeOf(sizes);
    return r;
}

// Four int64_t arguments in a row are easy to swap by mistake: total, free, available for
// important use, then used on the data volume.
DiskInfo disk(int64_t total, int64_t free, int64_t important, int64_t dataUsed) {
    DiskInfo d;
    d.total = total;
    d.free = free;
    d.availableForImportant = important;
    d.dataVolumeUsed = dataUsed;
    return d;
}

using Sizes = PartSizes;

// The part `id`; the test fails (by an exception, never a null dereference) when there is none.
const SystemDataPart& found(const std::vector<SystemDataPart>& parts, const std::string& id) {
    // The qualified name reaches the fixture's helper instead of calling this function again.
    return corvalen::testing::found(findPart(parts, id), "part " + id);
}

}  // namespace

TEST(SystemData, EveryPartFromAFullReport) {
    // The disk figures give two parts: system is 1000 total - 300 free - 500 on the data volume =
    // 200, and purgeable is 400 available - 300 free = 100.
    auto r = report(disk(1'000, 300, 400, 500),
                    {
                        {"/System/Library/AssetsV2", 90},
                        {"/System/Library/AssetsV2/com_apple_MobileAsset_iOSSimulatorRuntime", 60},
                        {"/System/Library/AssetsV2/com_apple_MobileAsset_Font7", 30},
                        {"/Library/Developer/CoreSimulator", 40},
                        {kHome + "/Library/Caches", 70},
                        {"/private/var/folders", 5},
                        {"/private/var/log", 20},
                        {kHome + "/Library/Application Support", 150},
                        {kHome + "/Library/Application Support/MobileSync/Backup", 10},
                        {kHome + "/.colima", 80},
                        {kHome + "/Library/Group Containers/HUAQ24HBR6.dev.orbstack/data", 1},
                    });
    auto parts = SystemDataScanner::parts(r, 3, 50);
    // Parts come largest first, and the one without a size comes last. simruntimes is 60 from the
    // assets folder plus 40 from CoreSimulator, and assets keeps the remaining 90 - 60 = 30.
    // caches is 70 + 5 and vms is 80 + 1. The 10 of backups also lies inside the 150 of appdata
    // and is not taken off there, so the parts can overlap and their sizes must not be added up.
    EXPECT_EQ(partSizes(parts), (Sizes{{"system", 200},
                                       {"appdata", 150},
                                       {"purgeable", 100},  // equal sizes keep their fixed order
                                       {"simruntimes", 100},
                                       {"vms", 81},
                                       {"caches", 75},
                                       {"swap", 50},
                                       {"assets", 30},
                                       {"logs", 20},
                                       {"backups", 10},
                                       {"snapshots", std::nullopt}}));

    using Action = SystemDataPart::Action;
    // Keyed by id, so this comparison covers the action of each part without depending on the
    // order checked above.
    std::map<std::string, Action> actions;
    for (const auto& part : parts) actions.emplace(part.id, part.action);
    EXPECT_EQ(actions, (std::map<std::string, Action>{
                           {"system", Action::none()},
                           {"purgeable", Action::automatic()},
                           {"snapshots", Action::command("tmutil thinlocalsnapshots / 999999999999 4")},
                           {"swap", Action::manual("Restart the Mac to reset it")},
                           {"simruntimes", Action::cleanup(CleanupCategory::simulators)},
                           {"assets", Action::automatic()},
                           {"caches", Action::cleanup(CleanupCategory::appCaches)},
                           {"logs", Action::cleanup(CleanupCategory::logs)},
                           {"appdata", Action::manual("Explore ~/Library on the Disk Map")},
                           {"backups", Action::manual("Finder \u203a device \u203a Manage Backups")},
                           {"vms", Action::cleanup(CleanupCategory::containers)},
                       }));
    // Only snapshots carries a note, which stands in for the size it does not have.
    for (const auto& part : parts) EXPECT_EQ(part.note.has_value(), part.id == "snapshots") << part.id;
    EXPECT_EQ(found(parts, "snapshots").note, "3 snapshots \u2014 size is part of Purgeable");
    EXPECT_EQ(*findPart(parts, "system"),
              (SystemDataPart{"system", "macOS itself",
                              "The sealed, read-only system volume. Nothing to clean \u2014 it is what macOS "
                              "needs to run.",
                              "apple.logo", 200, std::nullopt, Action::none()}));
    EXPECT_EQ(
        found(parts, "simruntimes").detail,
        "iOS, watchOS and visionOS Simulator system images downloaded by Xcode. Often 8\u201310 GB each.");
    EXPECT_EQ(found(parts, "snapshots").symbol, "clock.arrow.trianglehead.counterclockwise.rotate.90");
}

TEST(SystemData, PartsFollowTheirFigures) {
    using Action = SystemDataPart::Action;
    // With all figures at 0 neither system nor purgeable appears, so a case using this disk shows
    // only the parts made from its tree, snapshots and swap.
    const DiskInfo noDisk = disk(0, 0, 0, 0);
    // An empty optional means the figure is unknown and yields no part. Zero differs between the
    // two: 0 snapshots still gives a part without a size, while swap of 0 gives none. Sizes that
    // come out at zero or below are left out too, as when 60 of assets are all runtimes (35 + 25).
    // The VM folders have sizes 1, 2, 4 and 8, so a wrong sum of 15 tells which folder was missed.
    struct Case {
        const char* name;
        DiskInfo disk;
        std::map<std::string, int64_t> tree;
        std::optional<int64_t> snapshots;
        std::optional<int64_t> swap;
        Sizes expected;
    } cases[] = {
        {"nothing known", noDisk, {}, std::nullopt, std::nullopt, {}},
        {"no snapshots right now", noDisk, {}, 0, std::nullopt, {{"snapshots", std::nullopt}}},
        {"swap 0 is left out", noDisk, {}, std::nullopt, 0, {}},
        {"swap in use", noDisk, {}, std::nullopt, 7, {{"swap", 7}}},
        {"used space within the data volume", disk(1'000, 400, 400, 600), {}, std::nullopt, std::nullopt, {}},
        {"used space beyond the data volume",
         disk(1'000, 400, 400, 599),
         {},
         std::nullopt,
         std::nullopt,
         {{"system", 1}}},
        {"less available than free", disk(0, 400, 300, 0), {}, std::nullopt, std::nullopt, {}},
        {"no assets folder: the simulator folder alone",
         noDisk,
         {{"/Library/Developer/CoreSimulator", 40}},
         std::nullopt,
         std::nullopt,
         {{"simruntimes", 40}}},
        {"assets that are all simulator runtimes",
         noDisk,
         {{"/System/Library/AssetsV2", 60},
          {"/System/Library/AssetsV2/com_apple_MobileAsset_watchOSSimulatorRuntime", 35},
          {"/System/Library/AssetsV2/com_apple_MobileAsset_iOSSimulatorRuntime", 25}},
         std::nullopt,
         std::nullopt,
         {{"simruntimes", 60}}},
        {"the runtime name is case-sensitive",
         noDisk,
         {{"/System/Library/AssetsV2", 60}, {"/System/Library/AssetsV2/simulatorruntime", 25}},
         std::nullopt,
         std::nullopt,
         {{"assets", 60}}},
        {"an empty assets folder",
         noDisk,
         {{"/System/Library/AssetsV2", 0}, {"/Library/Developer/CoreSimulator", 0}},
         std::nullopt,
         std::nullopt,
         {}},
        {"one of the cache folders",
         noDisk,
         {{"/Library/Caches", 12}},
         std::nullopt,
         std::nullopt,
         {{"caches", 12}}},
        {"caches before logs at the same size",
         noDisk,
         {{"/private/var/db/diagnostics", 9}, {kHome + "/Library/Logs", 1}, {"/private/var/folders", 10}},
         std::nullopt,
         std::nullopt,
         {{"caches", 10}, {"logs", 10}}},
        {"every VM folder",
         noDisk,
         {{kHome + "/Library/Containers/com.docker.docker", 1},
          {kHome + "/.android/avd", 2},
          {kHome + "/.local/share/containers/podman/machine", 4},
          {kHome + "/Library/Application Support/Claude/vm_bundles", 8}},
         std::nullopt,
         std::nullopt,
         {{"vms", 15}}},
        {"a folder of another home does not count",
         noDisk,
         {{"/Users/other/Library/Caches", 5}, {kHome + "/Library/Containers", 3}},
         std::nullopt,
         std::nullopt,
         {{"appdata", 3}}},
        {"sizes at the limits saturate",
         disk(kInt64Max, kInt64Min, kInt64Max, kInt64Min),
         {{"/System/Library/AssetsV2", kInt64Min},
          {"/System/Library/AssetsV2/xSimulatorRuntime", kInt64Max},
          {"/Library/Developer/CoreSimulator", kInt64Max}},
         std::nullopt,
         kInt64Max,
         {{"system", kInt64Max}, {"purgeable", kInt64Max}, {"swap", kInt64Max}, {"simruntimes", kInt64Max}}},
    };
    // In the last case kInt64Max - kInt64Min and the sum of two maxima would both overflow; they
    // stay at the maximum, and assets, which would fall below zero, drops out.
    for (const auto& c : cases) {
        auto parts = SystemDataScanner::parts(report(c.disk, c.tree), c.snapshots, c.swap);
        EXPECT_EQ(partSizes(parts), c.expected) << c.name;
    }

    // The note has its own wording for none, one and several, and the command to thin snapshots is
    // offered only when there is something to thin.
    struct Snapshot {
        std::optional<int64_t> count;
        std::optional<std::string> note;
        Action action;
    } snapshots[] = {
        {0, "None right now", Action::automatic()},
        {1, "1 snapshot \u2014 size is part of Purgeable",
         Action::command(std::string(SystemDataScanner::kThinCommand))},
        {12, "12 snapshots \u2014 size is part of Purgeable",
         Action::command(std::string(SystemDataScanner::kThinCommand))},
    };
    for (const auto& s : snapshots) {
        // This disk gives system 100 - 10 - 50 = 40 and no purgeable, since available equals free;
        // with swap at 5 and the snapshots that makes three parts.
        auto parts = SystemDataScanner::parts(report(disk(100, 10, 10, 50), {}), s.count, 5);
        // Has to stop the test on failure, because back() on an empty vector is undefined.
        ASSERT_EQ(parts.size(), 3u);
        EXPECT_EQ(parts.back().id, "snapshots");  // no size: always last
        EXPECT_EQ(parts.back().size, std::nullopt);
        EXPECT_EQ(parts.back().note, s.note);
        EXPECT_EQ(parts.back().action, s.action);
    }
}

// Counts lines, not names: a line counts once if it holds "com.apple.TimeMachine." anywhere, in
// exactly this case and with the final dot. Two names on one line are therefore one, and the
// header line and blank lines add nothing.
TEST(SystemData, CountSnapshots) {
    struct Case {
        std::string output;
        int64_t count;
    } cases[] = {
        {"Snapshots for disk /:\ncom.apple.TimeMachine.2024-05-01-101010.local\n"
         "com.apple.TimeMachine.2024-05-01-111010.local\ncom.apple.TimeMachine.2024-05-01-121010.local\n",
         3},
        {"", 0},
        {"Snapshots for disk /:\n", 0},
        {"com.apple.TimeMachine.a\r\n\n\nx com.apple.TimeMachine.b", 2},
        {"com.apple.timemachine.a\nCOM.APPLE.TIMEMACHINE.b\ncom.apple.TimeMachine\n", 0},
        {"com.apple.TimeMachine.a com.apple.TimeMachine.b\n", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(SystemDataScanner::countSnapshots(c.output), c.count) << c.output;
}

TEST(SystemData, LocalSnapshotCountThroughTheTool) {
    TempDir dir;
    ScopedEnv home("HOME", dir.path().c_str());
    // Set in this process only to show that it does not reach the tool: the script that checks its
    // environment below would then exit with 4 and yield no count.
    ScopedEnv parent("CORVALEN_PARENT_ONLY", "1");
    // The doubled backslashes leave \n for the shell's printf to turn into line breaks. The single
    // one at the end closes the script line, so further commands can be appended.
    const std::string names =
        "printf 'Snapshots for disk /:\\ncom.apple.TimeMachine.2024-05-01-101010.local\\n"
        "com.apple.TimeMachine.2024-05-02-101010.local\\n'\n";
    SystemDataScanner::SnapshotOptions options;
    // Writes the script anew for each call and holds options by reference, so limits changed
    // between calls apply to the next one.
    auto count = [&](const std::string& script) {
        writeScript(dir / "tmutil", script);
        options.tool = dir / "tmutil";
        return SystemDataScanner::localSnapshotCount(options);
    };

    EXPECT_EQ(count(names), 2);
    EXPECT_EQ(count("printf 'Snapshots for disk /:\\n'\n"), 0);
    // The output holds two full names, but a tool that fails gives no count at all, rather than a
    // partial one. The same goes for one ended by a signal.
    EXPECT_EQ(count(names + "exit 1\n"), std::nullopt);
    EXPECT_EQ(count("kill -9 $$\n"), std::nullopt);
    // Its arguments and nothing but its own environment.
    EXPECT_EQ(
        count("[ \"$*\" = 'listlocalsnapshots /' ] || exit 3\n"
              "[ \"$(env | grep -v '^PWD=' | sort | tr '\\n' ' ')\" = 'HOME=" +
              dir.path() + " LANG=en_US.UTF-8 PATH=/usr/bin:/bin:/usr/sbin:/sbin ' ] || exit 4\n" + names),
        2);
    // More than the output limit, or still writing at the time limit.
    options.maxOutput = 1'000;
    // One byte over the limit gives no count, while exactly 1000 bytes is still accepted. Those
    // are zero bytes without a snapshot name, hence 0 in the next check.
    EXPECT_EQ(count("head -c 1001 /dev/zero\n"), std::nullopt);
    EXPECT_EQ(count("head -c 1000 /dev/zero\n"), 0);
    // The output limit is raised again so that only the time limit can stop the next script.
    options.maxOutput = 64 * MB;
    options.timeout = 0.3;
    // The names are already written when time runs out, and still there is no count. With exec the
    // sleep takes the place of the shell, so no separate child is left holding the output open.
    EXPECT_EQ(count(names + "exec sleep 60\n"), std::nullopt);
    options.timeout = 10;

    ::chmod((dir / "tmutil").c_str(), 0644);
    // Called directly, since count() would write the script again. The file is there but no longer
    // executable, and a tool that cannot be started has to give no count instead of 0.
    EXPECT_EQ(SystemDataScanner::localSnapshotCount(options), std::nullopt);
    options.tool = dir / "missing";
    EXPECT_EQ(SystemDataScanner::localSnapshotCount(options), std::nullopt);
    // Without a snapshot tool at the system's path there is no count.
    if (::access("/usr/bin/tmutil", F_OK) != 0) {
        EXPECT_EQ(SystemDataScanner::localSnapshotCount(), std::nullopt);
    }
}

TEST(SystemData, SwapInUse) {
    auto swap = SystemDataScanner::swapUsed();
    // The value differs from machine to machine, so only its presence and sign can be checked; it
    // has to be present before it is dereferenced.
    ASSERT_TRUE(swap);
    EXPECT_GE(*swap, 0);

    // Used swap is (total - free) * unit: (10 - 4) * 4096 = 24576. More free than total gives 0
    // instead of wrapping around as unsigned numbers do, and results too large for int64_t stop at
    // its maximum. The last row fits exactly.
    struct Case {
        uint64_t total, free, unit;
        int64_t used;
    } cases[] = {
        {0, 0, 1, 0},
        {10, 4, 4'096, 24'576},
        {4, 10, 1, 0},
        {UINT64_MAX, 0, 2, kInt64Max},
        {UINT64_MAX, 0, 1, kInt64Max},
        {static_cast<uint64_t>(kInt64Max), 0, 1, kInt64Max},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SystemDataScanner::swapInUse(c.total, c.free, c.unit), c.used) << c.total << " " << c.free;
}
