// What "System Data" is made of: a fixed list of parts sized from the saved scan (the folder tree and the
// disk figures), plus the two figures that only the system knows, the number of local snapshots (from the
// snapshot tool, run as a child) and the swap in use. Nothing here throws; a figure that cannot be had is
// absent and its part is left out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pipeline/scan_report.h"
#include "support/paths.h"
#include "tools/system_data_part.h"

namespace corvalen::SystemDataScanner {

inline constexpr std::string_view kSnapshotMarker = "com.apple.TimeMachine.";
inline constexpr std::string_view kThinCommand = "tmutil thinlocalsnapshots / 999999999999 4";

// Where the snapshot tool lives and how long it may take; tests point these at small scripts.
struct SnapshotOptions {
    std::string tool = "/usr/bin/tmutil";
    double timeout = 10;          // seconds for the whole output
    int64_t maxOutput = 64 * MB;  // bytes of output kept
};

// The number of local snapshots of the startup volume that `tmutil listlocalsnapshots /` lists; nothing
// when the tool is missing or not executable, cannot start, runs too long, prints too much or does not
// exit with status 0. Blocks up to the time limit plus the reaping; any thread, off the GUI thread.
std::optional<int64_t> localSnapshotCount();
std::optional<int64_t> localSnapshotCount(const SnapshotOptions& options);

// The non-empty lines of the tool's output that hold the snapshot marker. Any thread.
int64_t countSnapshots(std::string_view text);

// Bytes of swap in use, from sysinfo(2); nothing when the call fails. Any thread.
std::optional<int64_t> swapUsed();

// (total − free) × unit of the swap figures, 0 when free exceeds total, clamped at the Int64 maximum.
int64_t swapInUse(uint64_t total, uint64_t free, uint64_t unit);

// The parts of the report, sizes taken from its tree and disk figures and the two system figures; parts
// without a size (or of size 0) and without a note are left out; largest first, equal sizes in their fixed
// order, a part without a size last. Reads nothing but its arguments; any thread.
std::vector<SystemDataPart> parts(const ScanReport& report, std::optional<int64_t> snapshotCount,
                                  std::optional<int64_t> swapUsed);

// The parts to show, from a table in its fixed order: without those that have neither a size above 0 nor a
// note, largest first, equal sizes in table order, a part without a size last. Any thread.
std::vector<SystemDataPart> arranged(std::vector<SystemDataPart> list);

}  // namespace corvalen::SystemDataScanner
