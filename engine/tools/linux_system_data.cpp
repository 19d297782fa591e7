/*
 * Turns a finished disk scan and a few facts about the machine into the list of parts that explain
 * the "System & shared" figure. The facts are gathered first, from the swap list and from probing
 * for tools; the parts are then computed from them and the scan tree without touching the disk
 * again. Swap files are settled before the folders are measured, because their bytes are taken out
 * of the folder that holds them. The sizes are then cut, in list order, to what the whole figure
 * has left, and the remainder becomes a closing part of its own.
 */
#include "tools/linux_system_data.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <span>

#include "analysis/analysis.h"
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
// The group whose share is asked for in each measurement here, so that the parts and the total
// they are cut against count the same bytes.
constexpr std::string_view kSystem = "system";

// Gives null both for a path the scan does not hold and for one it could not read, so a caller
// that must tell the two apart has to look at the node itself, as measured does.
const DiskNode* readable(const DiskNode& tree, std::string_view path) {
    const DiskNode* node = tree.node(path);
    return node && node->kind != DiskNode::Kind::unreadable ? node : nullptr;
}

// A swap file the swap part counts, with the bytes of "System & shared" it takes.
struct SwapFile {
    // Views the name held in the swap list of Figures, so the Figures must outlive this.
    std::string_view path;
    int64_t bytes = 0;
};

// What the scan found of a part's folders: the bytes of "System & shared" they hold, each folder once (one
// inside another listed folder counts with it) and without the swap files in them, which the swap part
// counts; and whether one of them could not be read.
struct Measured {
    // Empty when no folder was found and readable, which is different from zero: a readable folder
    // that holds nothing of the group gives zero.
    std::optional<int64_t> size;
    // Can be set together with a size, when some folders were readable and others were not.
    bool denied = false;
};

Measured measured(const ScanReport& report, const Analysis& analysis,
                  std::span<const std::string_view> places, const std::vector<SwapFile>& swapFiles) {
    Measured result;
    for (std::string_view path : places) {
        const DiskNode* node = report.tree.node(path);
        if (!node) continue;
        if (node->kind == DiskNode::Kind::unreadable) {
            result.denied = true;
            continue;
        }
        // An inner folder is left out only when the outer one is readable. If the outer one is
        // unreadable it adds no bytes, so the inner one has to be counted by itself. Paths are
        // told apart by their text, so the same path listed twice would be counted twice.
        const bool inOther = std::any_of(places.begin(), places.end(), [&](std::string_view other) {
            return other != path && isSameOrInside(path, other) && readable(report.tree, other);
        });
        if (inOther) continue;
        int64_t size = analysis.share(report.tree, path, kSystem);
        // With a share of 1000 bytes and a swap file of 300 inside, 700 stay with the folder. The
        // floor of zero covers a tree in which the file is larger than the share of its folder.
        for (const SwapFile& file : swapFiles)
            if (isSameOrInside(file.path, path))
                size = std::max<int64_t>(subtractingSaturated(size, file.bytes), 0);
        result.size = addingSaturated(result.size.value_or(0), size);
    }
    return result;
}

// The text has no placeholders, so the pattern is already the finished note and part can copy it
// as it stands.
Phrase fixedNote(std::string_view text) {
    return {std::string(text), {}};
}

SystemDataPart part(std::string id, std::string title, std::string detail, std::string symbol,
                    const Measured& measure, Action action) {
    SystemDataPart result{std::move(id), std::move(title), std::move(detail), std::move(symbol),
                          measure.size,  std::nullopt,     std::move(action), {}};
    // A denied folder with some bytes measured elsewhere gets the note for a partial figure; an
    // empty or zero size gets the one saying that rights are needed.
    if (measure.denied) {
        result.notePhrase = fixedNote(measure.size.value_or(0) > 0 ? kPartlyNeedsRights : kNeedsRights);
        result.note = result.notePhrase.pattern;
    }
    return result;
}

// The switch has no default, so a compiler that checks enumerations can point out a newly added
// tool; none leaves the switch and reaches the general advice below.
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
Action crashAction(const DiskNode& tree) {
    // The pattern is left for the shell that runs the command to expand, and -f keeps rm quiet
    // when a folder is empty and the pattern matches nothing. The test is for presence only, so a
    // folder the scan found but could not read is named too.
    std::string command = "sudo rm -f";
    for (std::string_view folder : Places::crashes)
        if (tree.node(folder)) command.append(" ").append(folder).append("/*");
    return Action::command(command);
}

// The swap files of /proc/swaps that lie in "System & shared", each once. A partition, or a file on a file
// system the scan did not cover, is none of the used space the parts explain; what a file takes is what
// the scan found of it, however large the line says it is.
std::vector<SwapFile> swapFiles(const ScanReport& report, const Analysis& analysis, const Figures& figures) {
    std::vector<SwapFile> files;
    if (!figures.swaps) return files;
    std::set<std::string_view> counted;
    for (const SwapArea& area : *figures.swaps) {
        // The type is tested first, so a line that is not a file does not use up its name in the
        // set.
        if (area.type != "file" || !counted.insert(area.name).second) continue;
        const DiskNode* node = report.tree.node(area.name);
        if (!node || node->kind != DiskNode::Kind::file) continue;
        const int64_t bytes = analysis.share(report.tree, area.name, kSystem);
        // A file with no bytes in the group is dropped here, so it neither reduces a folder nor
        // shows up in the swap part.
        if (bytes > 0) files.push_back({area.name, bytes});
    }
    return files;
}

// The swap files with the part of them in use.
SystemDataPart swapPart(const Figures& figures, const std::vector<SwapFile>& files) {
    SystemDataPart swap{
        "swap",
        "Swap",
        "Swap files on the scanned disk: space the system sets aside to move memory out of RAM "
        "when it runs short. It stays taken whether it is in use or not.",
        "memorychip",
        std::nullopt,
        std::nullopt,
        Action::none(),
        {}};
    // Without a swap list the size stays empty, meaning unknown; a list that was read but yields
    // no counted file gives a size of zero below.
    if (!figures.swaps) return swap;
    int64_t size = 0, used = 0;
    for (const SwapFile& file : files) {
        // The result is used without a check for the end, which holds because swapFiles took these
        // paths from the same list. Pass only files built from these figures.
        const auto area = std::find_if(figures.swaps->begin(), figures.swaps->end(),
                                       [&](const SwapArea& each) { return each.name == file.path; });
        size = addingSaturated(size, file.bytes);
        // Usage is held to the bytes counted for the file: 800 in use of a file counted with 500
        // adds 500, so the note cannot exceed the size shown beside it.
        used = addingSaturated(used, std::clamp<int64_t>(area->used, 0, file.bytes));
    }
    swap.size = size;
    if (size == 0) return swap;
    swap.notePhrase =
        used > 0 ? Phrase{"%1 in use", {Format::sizeArg(used)}} : fixedNote("Not in use right now");
    swap.note = swap.notePhrase.filled();
    return swap;
}

// The swap part's note after its size was cut: what is in use is at most what is left, and a part cut to
// nothing says nothing.
void boundSwapNote(SystemDataPart& swap) {
    const int64_t size = swap.size.value_or(0);
    if (size <= 0) {
        swap.note.reset();
        swap.notePhrase = {};
        return;
    }
    // A note without arguments is the "not in use" one and stays true at a smaller size. With 300
    // in use, a cut to 400 leaves the note alone and a cut to 200 makes it say 200.
    if (swap.notePhrase.args.empty() || !swap.notePhrase.args[0].bytes ||
        *swap.notePhrase.args[0].bytes <= size)
        return;
    swap.notePhrase = Phrase{"%1 in use", {Format::sizeArg(size)}};
    swap.note = swap.notePhrase.filled();
}

}  // namespace

// Gives nothing for a reserve of zero or less. These blocks are not used space, so parts adds the
// result after the sizes have been shared out and does not subtract it from the total.
std::optional<SystemDataPart> reservePart(const DiskInfo& disk) {
    if (disk.reservedForRoot <= 0) return std::nullopt;
    SystemDataPart reserve{
        "reserved",
        "Reserved for root",
        "Blocks the file system keeps back for the administrator, so the system still works "
        "when the disk is full. They are neither used nor free for you; tune2fs -m sets how "
        "many.",
        "lock.shield",
        disk.reservedForRoot,
        std::nullopt,
        Action::none(),
        {},
        true};
    // A reserve larger than the whole disk cannot be the usual one, so the title and explanation
    // are replaced while the size stays as reported.
    if (disk.reservedForRoot > disk.total) {
        reserve.title = std::string(kReserveBeyondDisk);
        reserve.detail =
            "Free blocks of the file system you can't write to, more than the usable size of the disk: not "
            "the usual reserve for root but a limit set for this machine, such as a quota. They are neither "
            "used nor free for you.";
    }
    return reserve;
}

// Reads one area per line from the columns name, type, size and used, the last two in KiB.
// "/swapfile file 2097148 0 -2" gives a size of 2147479552 bytes with 0 used. The heading line
// needs no special case: its "Size" is not a number, so it is skipped like other lines that do not
// fit.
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
        // Stops after four fields, so the priority column is not looked at.
        while (at < line.size() && fields.size() < 4) {
            at = line.find_first_not_of(" \t", at);
            if (at == std::string_view::npos) break;
            // At the last field the search finds nothing and returns npos, the largest size_t,
            // which min turns into the end of the line.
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
            // The whole field must be a number that fits and is not negative; "12x" or an
            // overflowing value drops the line rather than giving a partial figure.
            numbers = numbers && error == std::errc() && ptr == field.data() + field.size() && kib[k] >= 0;
        }
        if (!numbers) continue;
        // The name is decoded only after the split, since a space in a path is written as an
        // escape and would otherwise cut the name in two.
        areas.push_back({platform::decodeMountEscapes(fields[0]), std::string(fields[1]),
                         multipliedSaturated(kib[0], 1024), multipliedSaturated(kib[1], 1024)});
    }
    return areas;
}

// The first tool found wins, so a machine with both apt and dnf is treated as an apt one.
PackageTool packageTool(const Sources& sources) {
    if (ToolProbe::isExecutableFile(sources.apt)) return PackageTool::apt;
    if (ToolProbe::isExecutableFile(sources.dnf)) return PackageTool::dnf;
    if (ToolProbe::isExecutableFile(sources.pacman)) return PackageTool::pacman;
    return PackageTool::none;
}

Figures figures(const Sources& sources) {
    Figures result;
    // When the read fails, swaps stays unset, and swapPart then shows an unknown size instead of
    // zero.
    if (auto text = platform::readSmallFile(sources.swaps, kSwapsLimit, platform::Links::follow))
        result.swaps = parseSwaps(*text);
    result.packageTool = packageTool(sources);
    result.journal = ToolProbe::isExecutableFile(sources.journalctl);
    return result;
}

int64_t systemAndShared(const ScanReport& report) {
    // The floor of zero matters to parts, which uses this as the upper bound of a clamp from zero;
    // a bound below zero would be undefined behaviour there.
    return std::max<int64_t>(Analysis(report.home).share(report.tree, "/", kSystem), 0);
}

std::vector<SystemDataPart> parts(const ScanReport& report, const Figures& figures) {
    const Analysis analysis(report.home);
    // A swap file in /tmp, /var/cache or the like counts in Swap alone.
    const std::vector<SwapFile> swaps = swapFiles(report, analysis, figures);
    const auto measure = [&](std::span<const std::string_view> places) {
        return measured(report, analysis, places, swaps);
    };

    // The order here decides who claims first when the total is too small, so moving an entry can
    // change the sizes shown for a damaged tree.
    std::vector<SystemDataPart> list = {
        part("caches", "System caches",
             "Packages the package manager downloaded and other caches the system keeps in /var/cache. They "
             "are fetched or rebuilt when needed.",
             "archivebox", measure(Places::caches), cacheAction(figures.packageTool)),
        part("logs", "Logs and the journal",
             "System logs and the systemd journal in /var/log. The journal limits its own size; you can "
             "shrink it now.",
             "doc.plaintext", measure(Places::logs),
             figures.journal ? Action::command(std::string(kJournalVacuum)) : Action::none()),
        part("crashes", "Crash reports and core dumps",
             "Memory images and reports saved when programs crashed, in /var/lib/systemd/coredump and "
             "/var/crash. coredumpctl list shows which programs they came from.",
             "exclamationmark.triangle", measure(Places::crashes), crashAction(report.tree)),
        part("temp", "Temporary files",
             "Files programs left in /tmp and /var/tmp. The system empties /tmp when it starts and removes "
             "old "
             "files from /var/tmp after a while.",
             "hourglass", measure(Places::temporary), Action::automatic()),
        swapPart(figures, swaps),
        part("flatpak", "Flatpak runtimes",
             "Apps and the runtimes they share, installed with Flatpak for everyone in /var/lib/flatpak. "
             "Runtimes no app uses any more can go.",
             "shippingbox", measure(Places::flatpak), Action::command(std::string(kFlatpakUnused))),
        part("snap", "Snap revisions",
             "Snap packages in /var/lib/snapd. After an update Snap keeps the previous revision of each "
             "package, disabled.",
             "square.stack.3d.up", measure(Places::snap), Action::command(std::string(kSnapDisabled))),
        part("vms", "Containers and VMs",
             "Images, containers and volumes of Docker and Podman, and the disks of libvirt machines, kept "
             "for the whole system in /var/lib.",
             "server.rack", measure(Places::containers), Action::cleanup(CleanupCategory::containers)),
        part("kernels", "Kernels and modules",
             "Installed Linux kernels in /boot and their modules. Keep the running kernel and the one before "
             "it; older ones can go.",
             "cpu", measure(Places::kernels), kernelAction(figures.packageTool)),
    };

    // No part may claim more than "System & shared" has left: a damaged tree whose folders hold more than
    // their parents must not make the parts outgrow the figure they explain.
    int64_t left = systemAndShared(report);
    // With 100 left, caches of 70 and logs of 50 become 70 and 30, and later parts with a known
    // size get 0. Each cut size is at most what is left, so the remainder cannot fall below zero.
    for (SystemDataPart& each : list) {
        // An unknown size claims nothing and stays unknown rather than turning into zero.
        if (!each.size) continue;
        const int64_t claimed = *each.size;
        each.size = std::clamp<int64_t>(claimed, 0, left);
        left -= *each.size;
        // Only the swap note carries a figure that depends on the size, so it alone has to follow
        // the cut.
        if (*each.size < claimed && each.id == "swap") boundSwapNote(each);
    }
    // Arranging comes after the cutting, so the order of display has no influence on which part
    // gets the bytes. The remainder and the reserve are appended afterwards and therefore stay at
    // the end.
    std::vector<SystemDataPart> result = SystemDataScanner::arranged(std::move(list));
    if (left > 0)
        result.push_back(
            {"other",
             "Other system files",
             "Programs and libraries in /usr, software in /opt and everything else outside your home "
             "folder that no part above names.",
             "ellipsis.circle",
             left,
             std::nullopt,
             Action::none(),
             {}});
    if (auto reserve = reservePart(report.disk)) result.push_back(std::move(*reserve));
    return result;
}

}  // namespace corvalen::LinuxSystemData
