// The mount table of Linux, read from /proc/self/mountinfo. Any thread; no state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvalen::platform {

struct MountInfoEntry {
    std::string mountPoint;  // raw bytes, octal escapes (\040 and the like) decoded
    uint64_t device = 0;     // makedev(major, minor) of the line's third field
    bool operator==(const MountInfoEntry&) const = default;
};

// "\ooo" escapes (three octal digits) turned back into their bytes; anything else is kept as it is.
std::string decodeMountEscapes(std::string_view field);

// The entries of a mountinfo text in line order. Lines with fewer than five fields, or whose device field
// is not major:minor, are skipped. Never throws on bad input (only on memory exhaustion).
std::vector<MountInfoEntry> parseMountInfo(std::string_view text);

// The entries of /proc/self/mountinfo, or nothing when it cannot be read.
std::optional<std::vector<MountInfoEntry>> readMountInfo();

// Whether a mount point of `entries` is `path` itself or lies anywhere below it (byte for byte; `path` is
// absolute, without a trailing "/"). Pure.
bool hasMountAtOrBelow(const std::vector<MountInfoEntry>& entries, std::string_view path);

}  // namespace corvalen::platform
