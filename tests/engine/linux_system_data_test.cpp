#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <map>

#include "fixtures/fixture_tree.h"
#include "fixtures/found.h"
#include "fixtures/system_data_tree.h"
#include "fixtures/temp_dir.h"
#include "platform/system_places.h"
#include "scanning/scanner.h"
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
    return report;
}

}  // namespace

// Every part of a machine that has all of them: sizes, order, actions; the folders the scan could not read
// are said to need administrator rights; app data leaves out what other parts count.
TEST(LinuxSystemData, EveryPartOfAFullMachine) {
    const auto parts = LinuxSystemData::parts(linuxSystemDataReport(kHome), linuxSystemFigures());
    EXPECT_EQ(partSizes(parts),
              (Sizes{{"reserved", 26'400'000'000},
                     // 21.5 + 2.6 + 4.1 GB less Flatpak 1.2, containers 8.3 and the Trash 2.0
                     {"appdata", 16'700'000'000},
                     {"vms", 15'700'000'000},
                     {"flatpak", 8'000'000'000},
                     {"swap", 4 * GB},
                     {"snap", 3'900'000'000},
                     {"caches", 2'400'000'000},
                     // the journal lies in /var/log and counts once
                     {"logs", 1'900'000'000},
                     {"kernels", 1'360'000'000},
                     {"crashes", 640'000'000},
                     {"temp", 330'000'000}}));

    std::map<std::string, Action> actions;
    for (const auto& part : parts) actions.emplace(part.id, part.action);
    EXPECT_EQ(actions, (std::map<std::string, Action>{
                           {"reserved", Action::none()},
                           {"appdata", Action::none()},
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
                         {"vms", "Part of it needs administrator rights to measure"},
                         {"swap", "1.50 GB in use"},
                     }));
    EXPECT_EQ(partOf(parts, "swap").notePhrase.pattern, "%1 in use");
    ASSERT_EQ(partOf(parts, "swap").notePhrase.args.size(), 1u);
    EXPECT_EQ(partOf(parts, "swap").notePhrase.args[0].text, "1.50 GB");
    EXPECT_EQ(partOf(parts, "swap").notePhrase.args[0].bytes, 1'500'000'000);
    EXPECT_EQ(partOf(parts, "vms").notePhrase.pattern, *partOf(parts, "vms").note);
    for (const auto& part : parts) {
        EXPECT_FALSE(part.title.empty());
        EXPECT_FALSE(part.detail.empty());
        EXPECT_FALSE(part.symbol.empty());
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
        {"flatpak", {"/var/lib/flatpak", kHome + "/.local/share/flatpak"}},
        {"snap", {"/var/lib/snapd", "/snap"}},
        {"vms",
         {"/var/lib/docker", "/var/lib/containers", kHome + "/.local/share/containers",
          "/var/lib/libvirt/images", kHome + "/.local/share/gnome-boxes", kHome + "/.colima",
          kHome + "/.android/avd"}},
        {"kernels", {"/boot", "/usr/lib/modules", "/lib/modules"}},
        {"appdata", {kHome + "/.local/share", kHome + "/.config", kHome + "/.var/app"}},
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
            auto present = LinuxSystemData::parts(reportWith({{c.folders[k], 7'000}}), figures);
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
        std::vector<TreeEntry> all;
        for (const auto& folder : c.folders) all.push_back({folder, 1'000});
        EXPECT_EQ(partOf(LinuxSystemData::parts(reportWith(all), figures), c.id).size,
                  static_cast<int64_t>(1'000 * c.folders.size()));
    }

    // Swap is present with swap areas on disk and absent without; the reserve with a reserve.
    Figures swap;
    swap.swaps = std::vector<SwapArea>{{"/dev/sda3", "partition", 8 * GB, 0}};
    EXPECT_EQ(partSizes(LinuxSystemData::parts(reportWith({}), swap)), (Sizes{{"swap", 8 * GB}}));
    swap.swaps = std::vector<SwapArea>{};
    EXPECT_TRUE(LinuxSystemData::parts(reportWith({}), swap).empty());
    EXPECT_EQ(partSizes(LinuxSystemData::parts(reportWith({}, 5'000), figures)),
              (Sizes{{"reserved", 5'000}}));
}

// What lies inside another folder of the same part counts with it, yet says when it could not be read;
// programs' own logs in the state folder count; app data does not count what other parts do.
TEST(LinuxSystemData, NestedFoldersAndProgramLogs) {
    const Figures figures;
    auto parts = LinuxSystemData::parts(reportWith({{"/var/log", 5'000},
                                                    {"/var/log/journal", 0, Kind::unreadable},
                                                    {kHome + "/.local/state/wireplumber/log", 300},
                                                    {kHome + "/.local/state/nvim", 900},
                                                    {kHome + "/.local/state/nvim/shada", 900}}),
                                        figures);
    const SystemDataPart& logs = partOf(parts, "logs");
    EXPECT_EQ(logs.size, 5'300);
    EXPECT_EQ(logs.note, "Part of it needs administrator rights to measure");
    EXPECT_EQ(logs.notePhrase, (Phrase{"Part of it needs administrator rights to measure", {}}));

    // A readable journal counts with /var/log.
    parts = LinuxSystemData::parts(reportWith({{"/var/log", 5'000}, {"/var/log/journal", 4'000}}), figures);
    EXPECT_EQ(partOf(parts, "logs").size, 5'000);
    EXPECT_FALSE(partOf(parts, "logs").note);

    // App data without the folders other parts count; nothing left leaves it out.
    parts = LinuxSystemData::parts(reportWith({{kHome + "/.local/share", 3'000},
                                               {kHome + "/.local/share/flatpak", 1'000},
                                               {kHome + "/.local/share/gnome-boxes", 500},
                                               {kHome + "/.local/share/Trash", 400}}),
                                   figures);
    EXPECT_EQ(partSizes(parts), (Sizes{{"appdata", 1'100}, {"flatpak", 1'000}, {"vms", 500}}));
    parts = LinuxSystemData::parts(
        reportWith({{kHome + "/.local/share", 1'000}, {kHome + "/.local/share/flatpak", 1'000}}), figures);
    EXPECT_EQ(partSizes(parts), (Sizes{{"flatpak", 1'000}}));
}

// Equal sizes keep the table's order; a part without a size (unmeasurable) comes last.
TEST(LinuxSystemData, OrderOfTheParts) {
    Figures figures;
    figures.swaps = std::vector<SwapArea>{{"/swap.img", "file", 2'000, 0}};
    auto parts = LinuxSystemData::parts(reportWith({{"/var/lib/docker", 0, Kind::unreadable},
                                                    {"/boot", 2'000},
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
                                       {"reserved", 2'000},
                                       {"vms", std::nullopt}}));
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
    EXPECT_TRUE(read.swapUsed);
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

    struct Case {
        std::vector<SwapArea> areas;
        std::optional<int64_t> used;
        std::optional<int64_t> size;
        std::optional<std::string> note;
    };
    const Case cases[] = {
        // Compressed swap in memory takes no disk space, and its use is not the disk's.
        {{{"/swapfile", "file", 4'000'000'000, 0}, {"/dev/zram0", "partition", 8'000'000'000, 700'000'000}},
         900'000'000,
         4'000'000'000,
         "200 MB in use"},
        {{{"/dev/zram0", "partition", 8'000'000'000, 700'000'000}}, 700'000'000, std::nullopt, std::nullopt},
        {{{"/swapfile", "file", 1'000'000'000, 0}}, 0, 1'000'000'000, "Not in use right now"},
        // More in use than there is (areas changed between the two readings): at most all of it.
        {{{"/swapfile", "file", 1'000'000'000, 0}}, 3'000'000'000, 1'000'000'000, "1.00 GB in use"},
        {{{"/swapfile", "file", 1'000'000'000, 0}}, std::nullopt, 1'000'000'000, std::nullopt},
    };
    for (const Case& c : cases) {
        Figures figures;
        figures.swaps = c.areas;
        figures.swapUsed = c.used;
        const auto parts = LinuxSystemData::parts(reportWith({}), figures);
        const SystemDataPart* swap = findPart(parts, "swap");
        EXPECT_EQ(swap ? swap->size : std::nullopt, c.size) << c.used.value_or(-1);
        EXPECT_EQ(swap ? swap->note : std::nullopt, c.note) << c.used.value_or(-1);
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
    for (const std::string& place : platform::SystemPlaces::all(kHome)) config.keepNode(place);

    const int status = runInChildAsNobody([&] {
        CancelToken cancel;
        ScanReport report;
        report.home = kHome;
        report.tree = Scanner(config).run(cancel).tree;
        const auto parts = LinuxSystemData::parts(report, Figures{});
        const SystemDataPart* caches = findPart(parts, "caches");
        const SystemDataPart* logs = findPart(parts, "logs");
        const SystemDataPart* vms = findPart(parts, "vms");
        const SystemDataPart* appdata = findPart(parts, "appdata");
        if (!caches || !caches->size || *caches->size < 20'000 || caches->note) return 1;
        if (!logs || !logs->size || *logs->size < 30'000 || *logs->size >= 70'000) return 2;
        if (logs->note != "Part of it needs administrator rights to measure") return 3;
        if (!vms || vms->size || vms->note != "Needs administrator rights to measure") return 4;
        if (!appdata || !appdata->size || *appdata->size < 5'000) return 5;
        // The rest of /var/lib is no part's.
        if (parts.size() != 4) return 6;
        return 0;
    });
    EXPECT_EQ(status, 0);
}
