#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <map>

#include "analysis/analysis.h"
#include "fixtures/fixture_tree.h"
#include "fixtures/found.h"
#include "fixtures/system_data_tree.h"
#include "fixtures/temp_dir.h"
#include "platform/system_places.h"
#include "scanning/scanner.h"
#include "support/saturating.h"
#include "tools/linux_system_data.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

const std::string kHome = "/home/dev";
using Action = SystemDataPart::Action;
using Kind = DiskNode::Kind;
using LinuxSystemData::Figures;
using LinuxSystemData::PackageTool;
using LinuxSystemData::SwapArea;

using Sizes = PartSizes;

const SystemDataPart& partOf(const std::vector<SystemDataPart>& parts, const std::string& id) {
    return found(findPart(parts, id), "part " + id);
}

ScanReport reportWith(const std::vector<TreeEntry>& entries, int64_t reserved = 0) {
    ScanReport report;
    report.home = kHome;
    report.disk.reservedForRoot = reserved;
    report.tree = treeWith(entries);
    growToHold(report.tree);
    return report;
}

}  // namespace

// Every part of a machine that has all of them: sizes, order, actions; the folders the scan could not read
// are said to need administrator rights; the rest of "System & shared" is the remainder, and the reserve
// comes last, apart.
TEST(LinuxSystemData, EveryPartOfAFullMachine) {
    const auto parts = LinuxSystemData::parts(linuxSystemDataReport(kHome), linuxSystemFigures());
    EXPECT_EQ(partSizes(parts), (Sizes{{"flatpak", 6'800'000'000},
                                       {"swap", 4 * GB},
                                       {"snap", 3'900'000'000},
                                       {"caches", 2'400'000'000},
                                       // the journal lies in /var/log and counts once
                                       {"logs", 1'900'000'000},
                                       {"kernels", 1'360'000'000},
                                       {"crashes", 640'000'000},
                                       {"temp", 330'000'000},
                                       {"vms", std::nullopt},
                                       // /usr without its modules, and /var's own files
                                       {"other", 11'740'000'000},
                                       {"reserved", 26'400'000'000}}));
    for (const auto& part : parts) EXPECT_EQ(part.apart, part.id == "reserved") << part.id;

    std::map<std::string, Action> actions;
    for (const auto& part : parts) actions.emplace(part.id, part.action);
    EXPECT_EQ(actions, (std::map<std::string, Action>{
                           {"reserved", Action::none()},
                           {"other", Action::none()},
                           {"vms", Action::cleanup(CleanupCategory::containers)},
                           {"flatpak", Action::command("flatpak uninstall --unused")},
                           {"swap", Action::none()},
                           {"snap", Action::command(std::string(LinuxSystemData::kSnapDisabled))},
                           {"caches", Action::command("sudo apt clean")},
                           {"logs", Action::command("sudo journalctl --vacuum-size=200M")},
                           {"kernels", Action::manual("Remove old kernels with sudo apt autoremove")},
                           {"crashes", Action::command("sudo rm -f /var/lib/systemd/coredump/*")},
                           {"temp", Action::automatic()},
                       }));

    std::map<std::string, std::string> notes;
    for (const auto& part : parts)
        if (part.note) notes.emplace(part.id, *part.note);
    EXPECT_EQ(notes, (std::map<std::string, std::string>{
                         {"vms", "Needs administrator rights to measure"},
                         {"swap", "1.50 GB in use"},
                     }));
    EXPECT_EQ(partOf(parts, "swap").notePhrase.pattern, "%1 in use");
    ASSERT_EQ(partOf(parts, "swap").notePhrase.args.size(), 1u);
    EXPECT_EQ(partOf(parts, "swap").notePhrase.args[0].text, "1.50 GB");
    EXPECT_EQ(partOf(parts, "swap").notePhrase.args[0].bytes, 1'500'000'000);
    EXPECT_EQ(partOf(parts, "vms").notePhrase.pattern, *partOf(parts, "vms").note);
    EXPECT_EQ(partOf(parts, "reserved").title, "Reserved for root");
    for (const auto& part : parts) {
        EXPECT_FALSE(part.title.empty());
        EXPECT_FALSE(part.detail.empty());
        EXPECT_FALSE(part.symbol.empty());
    }
}

// The parts and the remainder add up to the Overview's "System & shared", whatever the machine: swap on
// other disks or in the home folder, /proc/swaps lines beyond any disk, a home folder inside a system
// folder, a tree whose folders claim more than their parents; the reserve is never part of the sum.
TEST(LinuxSystemData, ThePartsAddUpToSystemAndShared) {
    struct Case {
        const char* name;
        ScanReport report;
        Figures figures;
        std::optional<int64_t> swap;  // the swap part's size
    };
    ScanReport machine = linuxSystemDataReport(kHome);
    Figures elsewhere = linuxSystemFigures();
    // A partition of 64 GB on another drive, a file on a disk the scan did not cover, compressed swap in
    // memory, a swap file in the home folder, and a line no disk could hold: none of it is counted.
    elsewhere.swaps->push_back({"/dev/sdb2", "partition", 64'000'000'000, 2'000'000'000});
    elsewhere.swaps->push_back({"/mnt/data/swapfile", "file", 16 * GB, 0});
    elsewhere.swaps->push_back({"/dev/zram0", "partition", 8 * GB, 1 * GB});
    elsewhere.swaps->push_back({kHome + "/.swap", "file", 2 * GB, 0});
    elsewhere.swaps->push_back({"/odd", "file", kInt64Max, kInt64Max});
    machine.tree = treeWith({{"/var", 16'400'000'000},
                             {"/var/cache", 2'400'000'000},
                             {"/swapfile", 4 * GB, Kind::file},
                             {kHome + "/.swap", 2 * GB, Kind::file}});
    growToHold(machine.tree);
    // What /proc/swaps says of the one file the parts count does not change its size: the scan's does.
    Figures lying = linuxSystemFigures();
    lying.swaps = std::vector<SwapArea>{{"/swapfile", "file", kInt64Max, kInt64Max}};

    // A home folder in /tmp (as tests and some machines have it): its bytes are the user's, not the system's.
    ScanReport tmpHome;
    tmpHome.home = "/tmp/home";
    tmpHome.tree = treeWith({{"/tmp", 6'000}, {"/tmp/home", 5'000}, {"/var/log", 1'000}, {"/etc", 3'000}});
    growToHold(tmpHome.tree);
    // A damaged tree: folders larger than the folders that hold them.
    ScanReport damaged;
    damaged.home = kHome;
    damaged.tree = treeWith({{"/", 3'000},
                             {"/var", 2'000},
                             {"/var/cache", 5'000},
                             {"/var/log", 9'000},
                             {"/boot", 1'000},
                             {"/swapfile", kInt64Max, Kind::file}});
    Figures damagedSwap;
    damagedSwap.swaps = std::vector<SwapArea>{{"/swapfile", "file", 1'000, 10}};

    Case cases[] = {
        {"a full machine", linuxSystemDataReport(kHome), linuxSystemFigures(), 4 * GB},
        {"swap elsewhere", machine, elsewhere, 4 * GB},
        {"a swap line beyond any disk", linuxSystemDataReport(kHome), lying, 4 * GB},
        {"home in /tmp", tmpHome, Figures{}, std::nullopt},
        {"a damaged tree", damaged, damagedSwap, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parts = LinuxSystemData::parts(c.report, c.figures);
        int64_t sum = 0;
        for (const auto& part : parts) {
            if (part.apart) continue;
            ASSERT_TRUE(!part.size || *part.size >= 0) << part.id;
            sum = addingSaturated(sum, part.size.value_or(0));
        }
        const int64_t shared = LinuxSystemData::systemAndShared(c.report);
        EXPECT_EQ(sum, shared);
        int64_t bucket = 0;
        for (const Bucket& b : Analysis(c.report.home).buckets(c.report.tree))
            if (b.key == "system") bucket = b.size;
        EXPECT_EQ(shared, bucket);
        const SystemDataPart* swap = findPart(parts, "swap");
        if (c.swap) {
            ASSERT_TRUE(swap);
            EXPECT_EQ(swap->size, c.swap);
            EXPECT_LE(*swap->notePhrase.args.at(0).bytes, *swap->size);
        } else if (swap) {
            EXPECT_LE(swap->size.value_or(0), shared);
        }
    }

    // /tmp counts without the home folder in it.
    EXPECT_EQ(partOf(LinuxSystemData::parts(tmpHome, Figures{}), "temp").size, 1'000);
    // The damaged tree's parts stop at what "System & shared" holds, the first of them taking all of it.
    EXPECT_EQ(LinuxSystemData::systemAndShared(damaged), 3'000);
    EXPECT_EQ(partSizes(LinuxSystemData::parts(damaged, damagedSwap)), (Sizes{{"caches", 3'000}}));
}

// A swap file inside another part's folder (temporary files, caches, containers) counts in Swap alone; the
// remainder keeps what no part names, and the parts still add up to "System & shared".
TEST(LinuxSystemData, ASwapFileInAnotherPartsFolderCountsOnce) {
    const ScanReport report = reportWith({{"/var/cache", 5'000},
                                          {"/var/cache/swap", 1'000, Kind::file},
                                          {"/var/tmp", 2'000},
                                          {"/var/tmp/swap", 500, Kind::file},
                                          {"/tmp", 3'000},
                                          {"/tmp/swapfile", 2'000, Kind::file},
                                          {"/var/lib/docker", 4'000},
                                          {"/var/lib/docker/swap", 1'500, Kind::file},
                                          {"/var/log", 700},
                                          {"/usr", 9'000}});
    Figures figures;
    figures.swaps = std::vector<SwapArea>{{"/var/cache/swap", "file", 1'000, 0},
                                          {"/var/tmp/swap", "file", 500, 0},
                                          {"/tmp/swapfile", "file", 2'000, 0},
                                          {"/var/lib/docker/swap", "file", 1'500, 100}};
    const auto parts = LinuxSystemData::parts(report, figures);
    std::map<std::string, std::optional<int64_t>> sizes;
    for (const auto& [id, size] : partSizes(parts)) sizes.emplace(id, size);
    EXPECT_EQ(sizes, (std::map<std::string, std::optional<int64_t>>{{"swap", 5'000},
                                                                    {"caches", 4'000},
                                                                    {"temp", 2'500},
                                                                    {"vms", 2'500},
                                                                    {"logs", 700},
                                                                    {"other", 9'000}}));
    int64_t sum = 0;
    for (const auto& part : parts) sum += part.size.value_or(0);
    EXPECT_EQ(sum, LinuxSystemData::systemAndShared(report));
    EXPECT_EQ(partOf(parts, "swap").note, "100 B in use");
}

// The reserve is no used space: it comes last, apart, with the file system's own figure; one larger than
// the usable disk is not called a reserve for root.
TEST(LinuxSystemData, TheReserveIsShownApart) {
    struct Case {
        int64_t reserved;
        int64_t total;
        const char* title;  // nullptr: no reserve part
    };
    const Case cases[] = {
        {0, 100 * GB, nullptr},
        {5 * GB, 100 * GB, "Reserved for root"},
        {100 * GB, 100 * GB, "Reserved for root"},
        // 167.8 GB held back beside 103 GB of used and available space.
        {167'800'000'000, 103'000'000'000, "Held back from you"},
        {kInt64Max, 103'000'000'000, "Held back from you"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reserved);
        ScanReport report = reportWith({{"/var/cache", 2'000}}, c.reserved);
        report.disk.total = c.total;
        const auto parts = LinuxSystemData::parts(report, Figures{});
        const SystemDataPart* reserve = findPart(parts, "reserved");
        if (!c.title) {
            EXPECT_EQ(reserve, nullptr);
            continue;
        }
        ASSERT_TRUE(reserve);
        EXPECT_EQ(&parts.back(), reserve);
        EXPECT_TRUE(reserve->apart);
        EXPECT_EQ(reserve->size, c.reserved);
        EXPECT_EQ(reserve->title, c.title);
        EXPECT_EQ(reserve->action, Action::none());
    }
}

// A part is present with what the scan kept of its folders, absent (left out) when none of them is in the
// tree or they hold nothing, and said to need administrator rights, without a size, when the scan could not
// read them.
TEST(LinuxSystemData, PresentAbsentAndUnreadableFolders) {
    struct Case {
        std::string id;
        std::vector<std::string> folders;  // where the part is measured
    };
    const Case cases[] = {
        {"caches", {"/var/cache"}},
        {"logs", {"/var/log"}},
        {"crashes", {"/var/lib/systemd/coredump", "/var/crash"}},
        {"temp", {"/tmp", "/var/tmp"}},
        {"flatpak", {"/var/lib/flatpak"}},
        {"snap", {"/var/lib/snapd", "/snap"}},
        {"vms", {"/var/lib/docker", "/var/lib/containers", "/var/lib/libvirt/images"}},
        {"kernels", {"/boot", "/usr/lib/modules", "/lib/modules"}},
    };
    const Figures figures;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_TRUE(LinuxSystemData::parts(reportWith({}), figures).empty());
        // Folders that hold nothing leave the part out too.
        std::vector<TreeEntry> empty;
        for (const auto& folder : c.folders) empty.push_back({folder, 0});
        EXPECT_EQ(findPart(LinuxSystemData::parts(reportWith(empty), figures), c.id), nullptr);

        for (size_t k = 0; k < c.folders.size(); ++k) {
            SCOPED_TRACE(c.folders[k]);
            auto present = LinuxSystemData::parts(reportWith({{"/", 7'000}, {c.folders[k], 7'000}}), figures);
            ASSERT_EQ(present.size(), 1u);
            EXPECT_EQ(present[0].id, c.id);
            EXPECT_EQ(present[0].size, 7'000);
            EXPECT_FALSE(present[0].note);

            auto unreadable =
                LinuxSystemData::parts(reportWith({{c.folders[k], 0, Kind::unreadable}}), figures);
            ASSERT_EQ(unreadable.size(), 1u);
            EXPECT_EQ(unreadable[0].id, c.id);
            EXPECT_EQ(unreadable[0].size, std::nullopt);
            EXPECT_EQ(unreadable[0].note, "Needs administrator rights to measure");
        }
        // All of them: each counts once.
        const auto count = static_cast<int64_t>(c.folders.size());
        std::vector<TreeEntry> all = {{"/", 1'000 * count}};
        for (const auto& folder : c.folders) all.push_back({folder, 1'000});
        EXPECT_EQ(partOf(LinuxSystemData::parts(reportWith(all), figures), c.id).size, 1'000 * count);
    }

    // What lies in the home folder is the user's share, not the system's: no part counts it.
    EXPECT_TRUE(LinuxSystemData::parts(reportWith({{"/", 9'000},
                                                   {kHome + "/.local/share/flatpak", 3'000},
                                                   {kHome + "/.local/share/containers", 3'000},
                                                   {kHome + "/.config", 3'000}}),
                                       figures)
                    .empty());
}

// What lies inside another folder of the same part counts with it, yet says when it could not be read.
TEST(LinuxSystemData, NestedFolders) {
    const Figures figures;
    auto parts = LinuxSystemData::parts(
        reportWith({{"/", 5'000}, {"/var/log", 5'000}, {"/var/log/journal", 0, Kind::unreadable}}), figures);
    const SystemDataPart& logs = partOf(parts, "logs");
    EXPECT_EQ(logs.size, 5'000);
    EXPECT_EQ(logs.note, "Part of it needs administrator rights to measure");
    EXPECT_EQ(logs.notePhrase, (Phrase{"Part of it needs administrator rights to measure", {}}));

    // A readable journal counts with /var/log.
    parts = LinuxSystemData::parts(
        reportWith({{"/", 5'000}, {"/var/log", 5'000}, {"/var/log/journal", 4'000}}), figures);
    EXPECT_EQ(partSizes(parts), (Sizes{{"logs", 5'000}}));
    EXPECT_FALSE(partOf(parts, "logs").note);
}

// Equal sizes keep the table's order; a part without a size (unmeasurable) comes after the sized ones, then
// the remainder, then the reserve.
TEST(LinuxSystemData, OrderOfTheParts) {
    Figures figures;
    figures.swaps = std::vector<SwapArea>{{"/swap.img", "file", 2'000, 0}};
    auto parts = LinuxSystemData::parts(reportWith({{"/", 20'000},
                                                    {"/var/lib/docker", 0, Kind::unreadable},
                                                    {"/boot", 2'000},
                                                    {"/swap.img", 2'000, Kind::file},
                                                    {"/var/tmp", 2'000},
                                                    {"/var/cache", 2'000},
                                                    {"/var/log", 3'000}},
                                                   2'000),
                                        figures);
    EXPECT_EQ(partSizes(parts), (Sizes{{"logs", 3'000},
                                       {"caches", 2'000},
                                       {"temp", 2'000},
                                       {"swap", 2'000},
                                       {"kernels", 2'000},
                                       {"vms", std::nullopt},
                                       {"other", 9'000},
                                       {"reserved", 2'000}}));
}

// The clean-up command of the caches and the kernels' hint follow the package tool; the journal's command
// needs journalctl; the crash command names the folders there are.
TEST(LinuxSystemData, CommandsFollowTheToolsThatExist) {
    const ScanReport report =
        reportWith({{"/var/cache", 10}, {"/boot", 10}, {"/var/log", 10}, {"/var/crash", 10}});
    const std::pair<PackageTool, std::pair<Action, Action>> cases[] = {
        {PackageTool::apt,
         {Action::command("sudo apt clean"), Action::manual("Remove old kernels with sudo apt autoremove")}},
        {PackageTool::dnf,
         {Action::command("sudo dnf clean all"),
          Action::manual("Remove old kernels with sudo dnf remove --oldinstallonly")}},
        {PackageTool::pacman,
         {Action::command("sudo pacman -Sc"),
          Action::manual("Remove kernel packages you no longer boot with sudo pacman -R")}},
        {PackageTool::none,
         {Action::manual("Clear it with your package manager's clean command"),
          Action::manual("Remove old kernels with your package manager")}},
    };
    for (const auto& [tool, expected] : cases) {
        Figures figures;
        figures.packageTool = tool;
        const auto parts = LinuxSystemData::parts(report, figures);
        EXPECT_EQ(partOf(parts, "caches").action, expected.first);
        EXPECT_EQ(partOf(parts, "kernels").action, expected.second);
        EXPECT_EQ(partOf(parts, "logs").action, Action::none());
        EXPECT_EQ(partOf(parts, "crashes").action, Action::command("sudo rm -f /var/crash/*"));
    }
    Figures journal;
    journal.journal = true;
    EXPECT_EQ(partOf(LinuxSystemData::parts(report, journal), "logs").action,
              Action::command("sudo journalctl --vacuum-size=200M"));

    // Which tool exists: the first of apt, dnf and pacman that is an executable file.
    TempDir dir;
    LinuxSystemData::Sources sources;
    sources.apt = dir / "apt";
    sources.dnf = dir / "dnf";
    sources.pacman = dir / "pacman";
    sources.journalctl = dir / "journalctl";
    sources.swaps = dir / "swaps";
    EXPECT_EQ(LinuxSystemData::packageTool(sources), PackageTool::none);
    writeScript(sources.pacman, "");
    EXPECT_EQ(LinuxSystemData::packageTool(sources), PackageTool::pacman);
    writeFile(sources.apt, "#!/bin/sh\n");  // not executable
    EXPECT_EQ(LinuxSystemData::packageTool(sources), PackageTool::pacman);
    makeDirs(sources.dnf);  // a folder
    ::chmod(sources.dnf.c_str(), 0755);
    EXPECT_EQ(LinuxSystemData::packageTool(sources), PackageTool::pacman);
    ::chmod(sources.apt.c_str(), 0755);
    EXPECT_EQ(LinuxSystemData::packageTool(sources), PackageTool::apt);

    Figures read = LinuxSystemData::figures(sources);
    EXPECT_EQ(read.packageTool, PackageTool::apt);
    EXPECT_FALSE(read.journal);
    EXPECT_EQ(read.swaps, std::nullopt);
    writeFile(sources.swaps, "Filename\tType\tSize\tUsed\tPriority\n/swapfile file 1024 512 -2\n");
    writeScript(sources.journalctl, "");
    read = LinuxSystemData::figures(sources);
    EXPECT_TRUE(read.journal);
    EXPECT_EQ(read.swaps, (std::vector<SwapArea>{{"/swapfile", "file", 1'048'576, 524'288}}));
}

TEST(LinuxSystemData, SwapAreasAndTheSwapInUse) {
    EXPECT_EQ(
        LinuxSystemData::parseSwaps("Filename\t\t\t\tType\t\tSize\t\tUsed\t\tPriority\n"
                                    "/swap\\040file\t\t\t\tfile\t\t2097148\t\t1024\t\t-2\n"
                                    "/dev/nvme0n1p3                          partition\t8388604\t0\t-3\n"
                                    "/dev/zram0 partition 4000000 300000 100\n"
                                    "/bad file -1 0 1\n"
                                    "/bad file 12x 0 1\n"
                                    "/short file 12\n"
                                    "/huge file 9223372036854775807 0 1"),
        (std::vector<SwapArea>{{"/swap file", "file", 2'147'479'552, 1'048'576},
                               {"/dev/nvme0n1p3", "partition", 8'589'930'496, 0},
                               {"/dev/zram0", "partition", 4'096'000'000, 307'200'000},
                               {"/huge", "file", kInt64Max, 0}}));
    EXPECT_TRUE(LinuxSystemData::parseSwaps("").empty());

    // The swap files the scan found in "System & shared" (here /swapfile, 1 GB, and /swap2, 3 GB) count with
    // the scan's size, and the part of each in use at most that size; nothing else counts.
    struct Case {
        const char* name;
        std::vector<SwapArea> areas;
        std::optional<int64_t> size;
        std::optional<std::string> note;
    };
    const Case cases[] = {
        {"one file", {{"/swapfile", "file", 1'000'000'000, 200'000'000}}, 1'000'000'000, "200 MB in use"},
        {"not in use", {{"/swapfile", "file", 1'000'000'000, 0}}, 1'000'000'000, "Not in use right now"},
        {"two files",
         {{"/swapfile", "file", 1'000'000'000, 0}, {"/swap2", "file", 3'000'000'000, 1'000'000'000}},
         4'000'000'000,
         "1.00 GB in use"},
        {"a file listed twice",
         {{"/swapfile", "file", 1'000'000'000, 0}, {"/swapfile", "file", 1'000'000'000, 0}},
         1'000'000'000,
         "Not in use right now"},
        // The line's own figures do not count: more in use than the file holds is all of it.
        {"more in use than there is",
         {{"/swapfile", "file", 9'000'000'000, 3'000'000'000}},
         1'000'000'000,
         "1.00 GB in use"},
        {"partitions and memory",
         {{"/dev/sda3", "partition", 8'000'000'000, 700'000'000},
          {"/dev/zram0", "partition", 8'000'000'000, 700'000'000}},
         std::nullopt,
         std::nullopt},
        {"a file the scan did not see",
         {{"/mnt/other/swapfile", "file", 8'000'000'000, 0}},
         std::nullopt,
         std::nullopt},
        {"a folder of that name", {{"/var/log", "file", 8'000'000'000, 0}}, std::nullopt, std::nullopt},
        {"in the home folder", {{kHome + "/swapfile", "file", 8'000'000'000, 0}}, std::nullopt, std::nullopt},
        {"a relative name", {{"swapfile", "file", 8'000'000'000, 0}}, std::nullopt, std::nullopt},
    };
    const ScanReport report = reportWith({{"/swapfile", 1'000'000'000, Kind::file},
                                          {"/swap2", 3'000'000'000, Kind::file},
                                          {"/var/log", 1'000},
                                          {kHome + "/swapfile", 8'000'000'000, Kind::file}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Figures figures;
        figures.swaps = c.areas;
        const auto parts = LinuxSystemData::parts(report, figures);
        const SystemDataPart* swap = findPart(parts, "swap");
        EXPECT_EQ(swap ? swap->size : std::nullopt, c.size);
        EXPECT_EQ(swap ? swap->note : std::nullopt, c.note);
    }
}

// The whole-disk scan keeps the folders the parts are measured from however small they are, and keeps the
// ones it cannot read as such: a scan of a fixture machine, run as another user where root could read all,
// gives caches and logs their sizes and says that Docker's folder and the journal need administrator
// rights to measure.
TEST(LinuxSystemData, AScanKeepsTheFoldersItCouldNotRead) {
    // Another user than the folders' owner, whom their modes keep out, is only to be had as root.
    if (::getuid() != 0) GTEST_SKIP() << "needs root to scan as another user";
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    FixtureTree tree(dir.path());
    tree.file("var/cache/fontconfig/a.cache", 20'000)
        .file("var/log/syslog", 30'000)
        .file("var/log/journal/abc/system.journal", 40'000)
        .file("var/lib/docker/overlay2/layer", 50'000)
        .file("var/lib/dpkg/status", 60'000)
        .file("home/dev/.config/app/settings", 5'000)
        .chmod("var/log/journal", 0700)
        .chmod("var/lib/docker", 0700);
    ScanConfiguration config(dir.path(), std::string(), kHome);
    for (const std::string& place : platform::SystemPlaces::all()) config.keepNode(place);

    const int status = runInChildAsNobody([&] {
        CancelToken cancel;
        ScanReport report;
        report.home = kHome;
        report.tree = Scanner(config).run(cancel).tree;
        const auto parts = LinuxSystemData::parts(report, Figures{});
        const SystemDataPart* caches = findPart(parts, "caches");
        const SystemDataPart* logs = findPart(parts, "logs");
        const SystemDataPart* vms = findPart(parts, "vms");
        const SystemDataPart* other = findPart(parts, "other");
        if (!caches || !caches->size || *caches->size < 20'000 || caches->note) return 1;
        if (!logs || !logs->size || *logs->size < 30'000 || *logs->size >= 70'000) return 2;
        if (logs->note != "Part of it needs administrator rights to measure") return 3;
        if (!vms || vms->size || vms->note != "Needs administrator rights to measure") return 4;
        // The rest of /var/lib is no part's but the remainder's.
        if (!other || !other->size || *other->size < 60'000) return 5;
        if (parts.size() != 4) return 6;
        return 0;
    });
    EXPECT_EQ(status, 0);
}
