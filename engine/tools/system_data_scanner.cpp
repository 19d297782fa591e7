/*
 * Builds the list of "System Data" parts from a scan report, a snapshot count and a swap figure.
 * The count comes from running a tool and counting marked lines in its output, the swap figure
 * from sysinfo; parts takes both as arguments and starts no probe itself. It looks up folder sizes
 * in the report's tree, and arranged then drops the parts with nothing to show and sorts the rest.
 * An absent value means unknown throughout and is kept distinct from zero until arranged, and sums
 * saturate instead of overflowing.
 */
#include "tools/system_data_scanner.h"

#include <sys/sysinfo.h>

#include <algorithm>
#include <initializer_list>

#include "platform/utf8.h"
#include "rules/tool_probe.h"
#include "support/saturating.h"
#include "tools/docker_probe.h"

namespace corvalen::SystemDataScanner {

namespace {

// The total size of the paths the scan kept, or nothing when it kept none of them.
std::optional<int64_t> sizeOf(const DiskNode& tree, std::initializer_list<std::string> paths) {
    // Stays absent until a path is found, so a kept folder of size 0 gives 0, not nothing. With
    // sizes 5 and 7 and a third path missing, the result is 12. The paths given must not contain
    // one another, or the inner one would be counted twice.
    std::optional<int64_t> total;
    for (const auto& path : paths)
        if (const DiskNode* node = tree.node(path)) total = addingSaturated(total.value_or(0), node->size);
    return total;
}

// Zero returns early without the remark on size; 1 gives "1 snapshot" and 3 gives "3 snapshots",
// each followed by that remark.
std::string snapshotNote(int64_t count) {
    if (count == 0) return "None right now";
    std::string note = std::to_string(count) + " snapshot";
    if (count != 1) note += 's';
    return note + " \u2014 size is part of Purgeable";
}

}  // namespace

std::optional<int64_t> localSnapshotCount() {
    return localSnapshotCount(SnapshotOptions{});
}

std::optional<int64_t> localSnapshotCount(const SnapshotOptions& options) {
    auto output = ToolProbe::run(options.tool, {"listlocalsnapshots", "/"}, options.timeout,
                                 options.maxOutput, {}, true);
    // Without output the count stays unknown rather than 0, because parts shows a note for 0 but
    // none for an unknown count.
    if (!output) return std::nullopt;
    return countSnapshots(platform::repairedUtf8(*output));
}

// Counts lines holding the marker, not occurrences, so a line with it twice adds one. A last line
// without a newline is counted too: end becomes the text's size, and start then passes it and ends
// the loop.
int64_t countSnapshots(std::string_view text) {
    int64_t count = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        if (text.substr(start, end - start).find(kSnapshotMarker) != std::string_view::npos) ++count;
        start = end + 1;
    }
    return count;
}

std::optional<int64_t> swapUsed() {
    struct sysinfo info {};
    if (::sysinfo(&info) != 0) return std::nullopt;
    // sysinfo reports swap in units of mem_unit bytes, so the unit has to go along with both
    // figures.
    return swapInUse(info.totalswap, info.freeswap, info.mem_unit);
}

int64_t swapInUse(uint64_t total, uint64_t free, uint64_t unit) {
    // The values are unsigned, so a free figure above the total would wrap to a huge number in the
    // subtraction. For total 1,000, free 600 and unit 4,096 the result is 400 × 4,096 = 1,638,400
    // bytes.
    if (free >= total) return 0;
    uint64_t bytes = 0;
    // Two cases end at the cap: a product that overflows 64 bits, and one that fits unsigned but
    // not the signed result.
    if (__builtin_mul_overflow(total - free, unit, &bytes) || bytes > static_cast<uint64_t>(kInt64Max))
        return kInt64Max;
    return static_cast<int64_t>(bytes);
}

std::vector<SystemDataPart> parts(const ScanReport& report, std::optional<int64_t> snapshotCount,
                                  std::optional<int64_t> swapUsed) {
    using Action = SystemDataPart::Action;
    const std::string& home = report.home;
    const DiskInfo& disk = report.disk;
    const DiskNode& tree = report.tree;

    // Simulator runtimes are also kept among the downloaded system assets; they count as simulators.
    const DiskNode* assets = tree.node("/System/Library/AssetsV2");
    // Only direct children of the assets folder are matched, by name. Their bytes move from one
    // part to another: with assets of 30 GB holding runtimes of 8 and 7 GB, 15 GB go to the
    // simulators and 15 GB remain as assets, so nothing is counted in both.
    int64_t runtimesInAssets = 0;
    if (assets)
        for (const auto& child : assets->children)
            if (child.name.find("SimulatorRuntime") != std::string::npos)
                runtimesInAssets = addingSaturated(runtimesInAssets, child.size);
    const int64_t simulators =
        addingSaturated(runtimesInAssets, sizeOf(tree, {"/Library/Developer/CoreSimulator"}).value_or(0));

    // Each part is listed here whether or not it has a size; arranged removes the empty ones.
    // Differences are clamped at 0, since disk figures need not agree: total 500, free 100 and
    // data volume 380 give 20 for the system, while data volume 420 gives 0. The snapshots part
    // never has a size and depends on its note: an unknown count leaves no note and the part
    // disappears, 0 keeps it with an automatic action, and 1 or more offers the thinning command.
    std::vector<SystemDataPart> list = {
        {"system", "macOS itself",
         "The sealed, read-only system volume. Nothing to clean \u2014 it is what macOS needs to run.",
         "apple.logo",
         std::max<int64_t>(
             subtractingSaturated(subtractingSaturated(disk.total, disk.free), disk.dataVolumeUsed), 0),
         std::nullopt, Action::none()},
        {"purgeable", "Purgeable space",
         "Space macOS can reclaim on demand: iCloud files kept offline, caches and local snapshots. It's "
         "counted "
         "as used but frees itself when needed.",
         "icloud.and.arrow.down",
         std::max<int64_t>(subtractingSaturated(disk.availableForImportant, disk.free), 0), std::nullopt,
         Action::automatic()},
        {"snapshots", "Local Time Machine snapshots",
         "Hourly snapshots Time Machine keeps on this disk while the backup drive is away. macOS deletes "
         "them as "
         "space runs low; you can thin them now.",
         "clock.arrow.trianglehead.counterclockwise.rotate.90", std::nullopt,
         snapshotCount ? std::optional<std::string>(snapshotNote(*snapshotCount)) : std::nullopt,
         snapshotCount && *snapshotCount >= 1 ? Action::command(std::string(kThinCommand))
                                              : Action::automatic()},
        {"swap", "Virtual memory (swap)",
         "Memory macOS moved to disk because RAM was full. It shrinks after a restart, or when you quit "
         "memory-hungry apps.",
         "memorychip", swapUsed, std::nullopt, Action::manual("Restart the Mac to reset it")},
        {"simruntimes", "Simulator runtimes",
         "iOS, watchOS and visionOS Simulator system images downloaded by Xcode. Often 8\u201310 GB each.",
         "iphone.gen3", simulators >= 1 ? std::optional<int64_t>(simulators) : std::nullopt, std::nullopt,
         Action::cleanup(CleanupCategory::simulators)},
        {"assets", "Downloaded system assets",
         "Fonts, voices, Apple Intelligence and dictionary data macOS downloads as needed. Managed by macOS.",
         "shippingbox",
         assets ? std::optional<int64_t>(
                      std::max<int64_t>(subtractingSaturated(assets->size, runtimesInAssets), 0))
                : std::nullopt,
         std::nullopt, Action::automatic()},
        {"caches", "Caches and temporary files",
         "App and system caches plus per-user temporary files. They rebuild themselves.", "bolt",
         sizeOf(tree, {home + "/Library/Caches", "/Library/Caches", "/private/var/folders"}), std::nullopt,
         Action::cleanup(CleanupCategory::appCaches)},
        {"logs", "Logs and diagnostics", "Logs, crash reports and diagnostic data.", "doc.plaintext",
         sizeOf(tree,
                {home + "/Library/Logs", "/Library/Logs", "/private/var/log", "/private/var/db/diagnostics"}),
         std::nullopt, Action::cleanup(CleanupCategory::logs)},
        {"appdata", "App data in your Library",
         "Settings, databases and downloads apps keep in ~/Library (Application Support, Containers, Group "
         "Containers). The biggest share of System Data on most Macs \u2014 explore it on the Disk Map.",
         "folder.badge.gearshape",
         sizeOf(tree, {home + "/Library/Application Support", home + "/Library/Containers",
                       home + "/Library/Group Containers"}),
         std::nullopt, Action::manual("Explore ~/Library on the Disk Map")},
        {"backups", "iPhone and iPad backups",
         "Local device backups made by Finder. Delete old ones in Finder \u203a your device \u203a Manage "
         "Backups.",
         "iphone.and.arrow.forward", sizeOf(tree, {home + "/Library/Application Support/MobileSync/Backup"}),
         std::nullopt, Action::manual("Finder \u203a device \u203a Manage Backups")},
        {"vms", "Virtual machine disks",
         "Docker, Colima, OrbStack, Podman, Android emulators and other VMs store whole disks as single big "
         "files.",
         "server.rack",
         sizeOf(tree, {home + "/.colima", home + "/Library/Containers/com.docker.docker",
                       home + "/.android/avd", home + "/" + std::string(DockerProbe::orbStackData),
                       home + "/" + std::string(DockerProbe::podmanMachines),
                       home + "/Library/Application Support/Claude/vm_bundles"}),
         std::nullopt, Action::cleanup(CleanupCategory::containers)},
    };

    return arranged(std::move(list));
}

std::vector<SystemDataPart> arranged(std::vector<SystemDataPart> list) {
    // An absent size and a size of 0 are treated alike here, and a note alone is enough to keep a
    // part.
    std::erase_if(list, [](const SystemDataPart& part) { return part.size.value_or(0) == 0 && !part.note; });
    // Largest first, with an absent size ranked as -1, below a part of size 0 kept for its note.
    // Sizes 5, absent and 9 come out as 9, 5, absent. The sort is stable, so equal sizes keep the
    // order in which they were listed.
    std::stable_sort(list.begin(), list.end(), [](const SystemDataPart& a, const SystemDataPart& b) {
        return a.size.value_or(-1) > b.size.value_or(-1);
    });
    return list;
}

}  // namespace corvalen::SystemDataScanner
