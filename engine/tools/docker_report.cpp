/*
 * Totals the bytes a report's rows could free, and hashes single rows and disks.
 */
#include "tools/docker_report.h"

#include "support/hashing.h"
#include "support/saturating.h"

namespace corvalen {

int64_t DockerReport::reclaimable() const {
    return saturatedSum(usage, [](const Usage& row) { return row.reclaimable; });
}

// Takes every field the defaulted == compares, so equal rows hash alike; unequal rows may still
// collide.
size_t hashValue(const DockerReport::Usage& usage) {
    return hashFields(usage.type, usage.count, usage.active, usage.size, usage.reclaimable);
}

size_t hashValue(const DockerReport::VMDisk& disk) {
    return hashFields(disk.name, disk.path, disk.logical, disk.allocated, disk.shrinkCommand);
}

}  // namespace corvalen
