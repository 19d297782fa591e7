// The volume figures every report carries and the Full Disk Access test. Neither fails: whatever the
// system does not answer gets its fallback. Any thread.
#pragma once

#include <string>

#include "model/report_rows.h"

namespace corvalen {

// Without a label, the volume is called by its mount's root path, as file managers do.
inline constexpr const char* kFallbackVolumeName = "/";

// Capacity and free space of the file systems holding "/" and the home folder (as df gives them: the
// blocks reserved for root count neither as used nor as capacity), that reserve on its own, the bytes in
// use on the file systems the scan of `root` covers, the label of the root file system, and Full Disk
// Access. `labelFolder` is injectable for tests.
DiskInfo diskInfo(const std::string& home, const std::string& root,
                  const std::string& labelFolder = "/dev/disk/by-label");

// Linux has no such permission: granted when the home folder can be listed.
bool hasFullDiskAccess(const std::string& home);

}  // namespace corvalen
