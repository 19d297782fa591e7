// What the system's share of the disk holds on Linux, part by part: the "System & shared" figure of the
// Overview (everything outside the home folder that no other bucket names) split into package caches, logs
// and the journal, crash dumps, temporary files, swap files, Flatpak and Snap, containers and VMs, kernels,
// and a remainder of other system files, so that the parts add up to that figure. Sizes come from the saved
// scan's tree (the folders of platform/system_places.h, which the whole-disk scan keeps as nodes), each
// counting only what lies in that figure; besides the report, only the system knows the swap areas of
// /proc/swaps and which package tool is installed, which chooses the clean-up command. A folder the scan
// could not read makes its part say that it needs administrator rights to measure, rather than count as
// empty. The blocks the file system holds back are no used space: they come last, marked apart. Commands
// are only shown to copy: nothing here runs them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pipeline/scan_report.h"
#include "tools/system_data_part.h"

namespace corvalen::LinuxSystemData {

enum class PackageTool { none, apt, dnf, pacman };

// Where the system's figures are read and the tools looked for; tests point these at their own files.
struct Sources {
    std::string swaps = "/proc/swaps";
    std::string apt = "/usr/bin/apt";
    std::string dnf = "/usr/bin/dnf";
    std::string pacman = "/usr/bin/pacman";
    std::string journalctl = "/usr/bin/journalctl";
};

// One line of /proc/swaps: a swap file or partition with its size and the part of it in use, in bytes.
struct SwapArea {
    std::string name;  // the file or device, escapes decoded
    std::string type;  // "file" or "partition"
    int64_t size = 0;
    int64_t used = 0;
    bool operator==(const SwapArea&) const = default;
};

// What the parts need from the system besides the report.
struct Figures {
    std::optional<std::vector<SwapArea>> swaps;  // nothing when /proc/swaps could not be read
    PackageTool packageTool = PackageTool::none;
    bool journal = false;  // journalctl is installed
    bool operator==(const Figures&) const = default;
};

// The clean-up commands and hints; each one is also an English text of the translation tables.
inline constexpr std::string_view kAptClean = "sudo apt clean";
inline constexpr std::string_view kDnfClean = "sudo dnf clean all";
inline constexpr std::string_view kPacmanClean = "sudo pacman -Sc";
inline constexpr std::string_view kJournalVacuum = "sudo journalctl --vacuum-size=200M";
inline constexpr std::string_view kFlatpakUnused = "flatpak uninstall --unused";
inline constexpr std::string_view kSnapDisabled =
    "snap list --all | awk '/disabled/{print $1, $3}' | while read -r name rev; do sudo snap remove "
    "\"$name\" --revision=\"$rev\"; done";
inline constexpr std::string_view kNeedsRights = "Needs administrator rights to measure";
inline constexpr std::string_view kPartlyNeedsRights = "Part of it needs administrator rights to measure";

// Reads the figures: /proc/swaps and which tools exist. Never throws; any thread.
Figures figures(const Sources& sources = {});

// The areas of a /proc/swaps text (its header and lines without numbers for size and use are passed
// over). Never throws on bad input.
std::vector<SwapArea> parseSwaps(std::string_view text);

// The first of apt, dnf and pacman that is an executable file; none when there is none.
PackageTool packageTool(const Sources& sources);

// The free blocks only root may write ("Reserved for root"), or, when they are more than the usable disk,
// what holds them back ("Held back from you"); nothing without any. System Data lists it apart, and the
// Overview's tile shows the same figure under the same words.
std::optional<SystemDataPart> reservePart(const DiskInfo& disk);
inline constexpr std::string_view kReserveBeyondDisk = "Held back from you";

// The bytes of the report's "System & shared" bucket, as Analysis splits its tree.
int64_t systemAndShared(const ScanReport& report);

// The parts of the report with the figures: those of the used space in their fixed order arranged as
// SystemDataScanner::arranged does (left out when they have neither a size above 0 nor a note; largest
// first), then "other" with what they leave of "System & shared" (when anything), then the reserve, apart.
// The sizes of the parts before the reserve add up to systemAndShared(report): none counts what another
// counted or what lies outside that figure. Reads nothing but its arguments; any thread.
std::vector<SystemDataPart> parts(const ScanReport& report, const Figures& figures);

}  // namespace corvalen::LinuxSystemData
