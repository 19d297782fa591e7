// One entry of a directory listing, as the directory reader returns it. Plain value; any thread.
#pragma once

#include <cstdint>
#include <string>

namespace corvalen {

struct DirEntry {
    std::string name;  // display text: the name's bytes as UTF-8, invalid sequences replaced by U+FFFD
    bool isDirectory = false;  // never true for a symbolic link (links are not followed)
    int64_t device = 0;        // the file system's device number; -1 for a directory that is a mount point
    int64_t modified = 0;      // whole seconds since 1970
    int64_t accessed = 0;      // whole seconds since 1970
    uint64_t inode = 0;
    uint32_t linkCount = 0;     // 1 for a directory listed in bulk
    int64_t logicalSize = 0;    // 0 for a directory
    int64_t allocatedSize = 0;  // blocks x 512; 0 for a directory
    std::string rawName;        // the name's bytes as on disk: join these to open the entry

    bool operator==(const DirEntry&) const = default;
};

}  // namespace corvalen
