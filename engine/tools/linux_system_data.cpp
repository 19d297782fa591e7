#include "tools/linux_system_data.h"

#include <algorithm>
#include <charconv>
#include <span>

#include "notify/format.h"
#include "platform/mount_info.h"
#include "platform/small_files.h"
#include "platform/system_places.h"
#include "rules/tool_probe.h"
#include "support/paths.h"
#include "support/saturating.h"
#include "tools/system_data_scanner.h"

namespace corvalen::LinuxSystemData {

namespace {

namespace Places = platform::SystemPlaces;
using Action = SystemDataPart::Action;

constexpr size_t kSwapsLimit = 1 << 20;

std::vector<std::string> resolvedAll(std::span<const std::string_view> places, std::string_view home) {
    std::vector<std::string> paths;
    paths.reserve(places.size());
    for (std::string_view place : places) paths.push_back(Places::resolved(place, home));
    return paths;
}

const DiskNode* readable(const DiskNode& tree, std::string_view path) {
    const DiskNode* node = tree.node(path);
    return node && node->kind != DiskNode::Kind::unreadable ? node : nullptr;
}

// What the scan found of a part's folders: their bytes, each folder once (one inside another listed folder
// counts with it), and whether one of them could not be read.
struct Measured {
    std::optional<int64_t> size;
    bool denied = false;

    void add(const DiskNode& node) {
        if (node.kind == DiskNode::Kind::unreadable)
            denied = true;
        else
            size = addingSaturated(size.value_or(0), node.size);
    }
};

Measured measured(const DiskNode& tree, const std::vector<std::string>& paths) {
    Measured result;
    for (const std::string& path : paths) {
        const DiskNode* node = tree.node(path);
        if (!node) continue;
        const bool inOther = std::any_of(paths.begin(), paths.end(), [&](const std::string& other) {
            return other != path && isSameOrInside(path, other) && readable(tree, other);
        });
        if (node->kind == DiskNode::Kind::unreadable || !inOther) result.add(*node);
    }
    return result;
}

// The "log" each program keeps in its folder of the state folder.
void addProgramLogs(const DiskNode& tree, std::string_view home, Measured& logs) {
    const DiskNode* state = readable(tree, Places::resolved(Places::userState, home));
    if (!state) return;
    for (const DiskNode& program : state->children)
        if (program.kind == DiskNode::Kind::folder)
            if (const DiskNode* log = program.child("log")) logs.add(*log);
}

Phrase fixedNote(std::string_view text) {
    return {std::string(text), {}};
}

SystemDataPart part(std::string id, std::string title, std::string detail, std::string symbol,
                    const Measured& measure, Action action) {
    SystemDataPart result{std::move(id), std::move(title), std::move(detail), std::move(symbol),
                          measure.size,  std::nullopt,     std::move(action), {}};
    if (measure.denied) {
        result.notePhrase = fixedNote(measure.size.value_or(0) > 0 ? kPartlyNeedsRights : kNeedsRights);
        result.note = result.notePhrase.pattern;
    }
    return result;
}

Action cacheAction(PackageTool tool) {
    switch (tool) {
        case PackageTool::apt:
            return Action::command(std::string(kAptClean));
        case PackageTool::dnf:
            return Action::command(std::string(kDnfClean));
        case PackageTool::pacman:
            return Action::command(std::string(kPacmanClean));
        case PackageTool::none:
            break;
    }
    return Action::manual("Clear it with your package manager's clean command");
}

Action kernelAction(PackageTool tool) {
    switch (tool) {
        case PackageTool::apt:
            return Action::manual("Remove old kernels with sudo apt autoremove");
        case PackageTool::dnf:
            return Action::manual("Remove old kernels with sudo dnf remove --oldinstallonly");
        case PackageTool::pacman:
            return Action::manual("Remove kernel packages you no longer boot with sudo pacman -R");
        case PackageTool::none:
            break;
    }
    return Action::manual("Remove old kernels with your package manager");
}

// Removes the files of the crash folders the scan found.
Action crashAction(const DiskNode& tree, const std::vector<std::string>& folders) {
    std::string command = "sudo rm -f";
    for (const std::string& folder : folders)
        if (tree.node(folder)) command += " " + folder + "/*";
    return Action::command(command);
}

// The swap files and partitions on disk, with the part of them in use.
SystemDataPart swapPart(const Figures& figures) {
    SystemDataPart swap{
        "swap",
        "Swap",
        "Swap files and partitions: disk space the system sets aside to move memory out of RAM "
        "when it runs short. The space stays reserved whether it is in use or not.",
        "memorychip",
        std::nullopt,
        std::nullopt,
        Action::none(),
        {}};
    if (!figures.swaps) return swap;
    int64_t size = 0, inMemoryUsed = 0;
    for (const SwapArea& area : *figures.swaps) {
        if (area.inMemory())
            inMemoryUsed = addingSaturated(inMemoryUsed, area.used);
        else
            size = addingSaturated(size, area.size);
    }
    swap.size = size;
    if (size == 0 || !figures.swapUsed) return swap;
    // The swap in use counts every area; what lies in memory is not on the disk.
    const int64_t used = std::clamp<int64_t>(subtractingSaturated(*figures.swapUsed, inMemoryUsed), 0, size);
    swap.notePhrase =
        used > 0 ? Phrase{"%1 in use", {Format::sizeArg(used)}} : fixedNote("Not in use right now");
    swap.note = swap.notePhrase.filled();
    return swap;
}

}  // namespace

bool SwapArea::inMemory() const {
    return name.starts_with("/dev/zram");
}

std::vector<SwapArea> parseSwaps(std::string_view text) {
    std::vector<SwapArea> areas;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;

        std::vector<std::string_view> fields;
        size_t at = 0;
        while (at < line.size() && fields.size() < 4) {
            at = line.find_first_not_of(" \t", at);
            if (at == std::string_view::npos) break;
            const size_t stop = std::min(line.find_first_of(" \t", at), line.size());
            fields.push_back(line.substr(at, stop - at));
            at = stop;
        }
        if (fields.size() < 4) continue;
        int64_t kib[2] = {0, 0};
        bool numbers = true;
        for (int k = 0; k < 2; ++k) {
            const std::string_view field = fields[2 + static_cast<size_t>(k)];
            const auto [ptr, error] = std::from_chars(field.data(), field.data() + field.size(), kib[k]);
            numbers = numbers && error == std::errc() && ptr == field.data() + field.size() && kib[k] >= 0;
        }
        if (!numbers) continue;
        areas.push_back({platform::decodeMountEscapes(fields[0]), std::string(fields[1]),
                         multipliedSaturated(kib[0], 1024), multipliedSaturated(kib[1], 1024)});
    }
    return areas;
}

PackageTool packageTool(const Sources& sources) {
    if (ToolProbe::isExecutableFile(sources.apt)) return PackageTool::apt;
    if (ToolProbe::isExecutableFile(sources.dnf)) return PackageTool::dnf;
    if (ToolProbe::isExecutableFile(sources.pacman)) return PackageTool::pacman;
    return PackageTool::none;
}

Figures figures(const Sources& sources) {
    Figures result;
    if (auto text = platform::readSmallFile(sources.swaps, kSwapsLimit, platform::Links::follow))
        result.swaps = parseSwaps(*text);
    result.swapUsed = SystemDataScanner::swapUsed();
    result.packageTool = packageTool(sources);
    result.journal = ToolProbe::isExecutableFile(sources.journalctl);
    return result;
}

std::vector<SystemDataPart> parts(const ScanReport& report, const Figures& figures) {
    const std::string& home = report.home;
    const DiskNode& tree = report.tree;

    Measured logs = measured(tree, resolvedAll(Places::logs, home));
    addProgramLogs(tree, home, logs);
    const std::vector<std::string> crashFolders = resolvedAll(Places::crashes, home);

    // App data is what the other parts do not count already: Flatpak, containers and the Trash also lie in
    // ~/.local/share.
    const std::vector<std::string> appFolders = resolvedAll(Places::appData, home);
    Measured appData = measured(tree, appFolders);
    std::vector<std::string> elsewhere = resolvedAll(Places::flatpak, home);
    for (auto& path : resolvedAll(Places::containers, home)) elsewhere.push_back(std::move(path));
    elsewhere.push_back(Places::resolved(Places::trash, home));
    for (const std::string& path : elsewhere) {
        const DiskNode* node = readable(tree, path);
        const bool inside = std::any_of(appFolders.begin(), appFolders.end(), [&](const std::string& folder) {
            return path != folder && isSameOrInside(path, folder) && readable(tree, folder);
        });
        if (node && inside && appData.size)
            appData.size = std::max<int64_t>(subtractingSaturated(*appData.size, node->size), 0);
    }

    Measured reserved;
    if (report.disk.reservedForRoot > 0) reserved.size = report.disk.reservedForRoot;

    std::vector<SystemDataPart> list = {
        part("caches", "System caches",
             "Packages the package manager downloaded and other caches the system keeps in /var/cache. They "
             "are fetched or rebuilt when needed.",
             "archivebox", measured(tree, resolvedAll(Places::caches, home)),
             cacheAction(figures.packageTool)),
        part("logs", "Logs and the journal",
             "System logs and the systemd journal in /var/log, and the logs programs keep in ~/.local/state. "
             "The journal limits its own size; you can shrink it now.",
             "doc.plaintext", logs,
             figures.journal ? Action::command(std::string(kJournalVacuum)) : Action::none()),
        part("crashes", "Crash reports and core dumps",
             "Memory images and reports saved when programs crashed, in /var/lib/systemd/coredump and "
             "/var/crash. coredumpctl list shows which programs they came from.",
             "exclamationmark.triangle", measured(tree, crashFolders), crashAction(tree, crashFolders)),
        part("temp", "Temporary files",
             "Files programs left in /tmp and /var/tmp. The system empties /tmp when it starts and removes "
             "old "
             "files from /var/tmp after a while.",
             "hourglass", measured(tree, resolvedAll(Places::temporary, home)), Action::automatic()),
        swapPart(figures),
        part(
            "flatpak", "Flatpak runtimes",
            "Apps and the runtimes they share, installed with Flatpak for everyone (/var/lib/flatpak) or for "
            "you (~/.local/share/flatpak). Runtimes no app uses any more can go.",
            "shippingbox", measured(tree, resolvedAll(Places::flatpak, home)),
            Action::command(std::string(kFlatpakUnused))),
        part("snap", "Snap revisions",
             "Snap packages in /var/lib/snapd. After an update Snap keeps the previous revision of each "
             "package, disabled.",
             "square.stack.3d.up", measured(tree, resolvedAll(Places::snap, home)),
             Action::command(std::string(kSnapDisabled))),
        part("vms", "Containers and VMs",
             "Images, containers and volumes of Docker and Podman, and the disks of libvirt, GNOME Boxes, "
             "Colima and Android emulator machines.",
             "server.rack", measured(tree, resolvedAll(Places::containers, home)),
             Action::cleanup(CleanupCategory::containers)),
        part("kernels", "Kernels and modules",
             "Installed Linux kernels in /boot and their modules. Keep the running kernel and the one before "
             "it; older ones can go.",
             "cpu", measured(tree, resolvedAll(Places::kernels, home)), kernelAction(figures.packageTool)),
        part("appdata", "App data",
             "Settings, databases and downloads apps keep in ~/.local/share, ~/.config and ~/.var/app. An "
             "app's own data goes with it when you uninstall it on the Apps page.",
             "folder.badge.gearshape", appData, Action::none()),
        part("reserved", "Reserved for root",
             "Blocks the file system keeps back for the administrator, so the system still works when the "
             "disk "
             "is full. They are neither used nor free for you; tune2fs -m sets how many.",
             "lock.shield", reserved, Action::none()),
    };
    return SystemDataScanner::arranged(std::move(list));
}

}  // namespace corvalen::LinuxSystemData
