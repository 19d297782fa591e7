// The mount points a scan must not enter. On Linux the data volume is "/" itself; every other mount point
// of /proc/self/mountinfo is marked by the directory reader and skipped by the walk. Any thread; no state.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scanning/path_set.h"

namespace corvalen {

namespace MountTable {

// The mount point of the data volume.
inline constexpr std::string_view dataVolume = "/";

// The machine's mount points (raw path bytes, octal escapes decoded), normalised. When no table can be
// read, the fallback set {"/System/Volumes/Data/home", "/System/Volumes/Data/Volumes"}. Never throws
// except on memory exhaustion.
PathSet current();

// The set used for marking: every path except "/" and the data volume. Linux needs no second spelling of
// a mount point under another root.
PathSet normalize(const std::vector<std::string>& mountPoints);

}  // namespace MountTable
}  // namespace corvalen
