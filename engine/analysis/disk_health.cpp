/*
 * Grades a disk by its free share and gives the used share in percent, both computed in floating
 * point.
 */
#include "analysis/disk_health.h"

#include <algorithm>

#include "support/saturating.h"

namespace corvalen {

std::optional<DiskHealth> diskHealth(const DiskInfo& disk) {
    if (disk.total < 1) return std::nullopt;
    double ratio = static_cast<double>(disk.free) / static_cast<double>(disk.total);
    if (ratio > 0.2) return DiskHealth::healthy;
    if (ratio > 0.1) return DiskHealth::gettingFull;
    return DiskHealth::critical;
}

int64_t percentUsed(const DiskInfo& disk) {
    double total = static_cast<double>(std::max<int64_t>(disk.total, 1));
    // With total 0 and free 0 the divisor is 1 and the result 100.
    return clampedInt64((1.0 - static_cast<double>(disk.free) / total) * 100.0);
}

}  // namespace corvalen
