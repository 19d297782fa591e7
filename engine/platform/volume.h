// Figures of the file systems a scan covers, read with statvfs, and the label of a file system.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvalen::platform {

struct VolumeFigures {
    int64_t total = 0;      // capacity in bytes
    int64_t available = 0;  // bytes an unprivileged user can still write
    int64_t used = 0;       // bytes in use (all free blocks count as free)
};

// The sum over the distinct file systems that hold the given paths (each counted once, by device);
// nothing when none of them answers. Any thread.
std::optional<VolumeFigures> volumeFigures(const std::vector<std::string>& paths);

// The label of the file system that holds `path` (from /dev/disk/by-label), or nothing.
// `labelFolder` is injectable for tests.
std::optional<std::string> volumeLabel(const std::string& path,
                                       const std::string& labelFolder = "/dev/disk/by-label");

}  // namespace corvalen::platform
