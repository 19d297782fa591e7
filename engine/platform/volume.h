// Figures of the file systems a scan covers, read with statvfs, and the label of a file system.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvalen::platform {

struct VolumeFigures {
    int64_t total = 0;      // capacity in bytes: used + available (the blocks reserved for root left out)
    int64_t available = 0;  // bytes an unprivileged user can still write
    int64_t used = 0;       // bytes in use: all blocks but the free ones
    int64_t reserved = 0;   // free blocks only root may write: free blocks - available blocks
    bool operator==(const VolumeFigures&) const = default;
};

// A file system's block counts as statvfs gives them.
struct VolumeBlocks {
    uint64_t blocks = 0;           // f_blocks
    uint64_t freeBlocks = 0;       // f_bfree, the reserved ones included
    uint64_t availableBlocks = 0;  // f_bavail
    uint64_t blockSize = 0;        // f_frsize
};

// The figures as df computes them: used = blocks - free blocks, available = available blocks, total =
// used + available, so that used / total is df's percentage; reserved = free blocks - available blocks
// (0 when a file system reports more available than free; it may be more than total). Saturating; pure.
VolumeFigures figuresOf(const VolumeBlocks& blocks);

// The sum over the distinct file systems that hold the given paths (each counted once, by device);
// nothing when none of them answers. Any thread.
std::optional<VolumeFigures> volumeFigures(const std::vector<std::string>& paths);

// The label of the file system that holds `path` (from /dev/disk/by-label), or nothing.
// `labelFolder` is injectable for tests.
std::optional<std::string> volumeLabel(const std::string& path,
                                       const std::string& labelFolder = "/dev/disk/by-label");

}  // namespace corvalen::platform
