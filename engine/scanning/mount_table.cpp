/*
 * Turns the machine's mount list into the set of paths to mark, with a fixed pair of paths when
 * the list is absent or empty.
 */
#include "scanning/mount_table.h"

#include "platform/mount_info.h"

namespace corvalen::MountTable {

PathSet current() {
    auto entries = platform::readMountInfo();
    if (!entries || entries->empty())
        return PathSet{"/System/Volumes/Data/home", "/System/Volumes/Data/Volumes"};
    std::vector<std::string> points;
    points.reserve(entries->size());
    for (auto& entry : *entries) points.push_back(std::move(entry.mountPoint));
    return normalize(points);
}

PathSet normalize(const std::vector<std::string>& mountPoints) {
    PathSet set;
    for (const auto& point : mountPoints) {
        if (point == "/" || point == dataVolume) continue;
        // A mount point listed twice is kept once, since the set ignores duplicates.
        set.insert(point);
    }
    return set;
}

}  // namespace corvalen::MountTable
