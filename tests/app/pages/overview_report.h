// Reports for the Overview's tests and pictures: the page fixture's report cut down to a number of
// recommendations.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "pipeline/scan_report.h"

namespace corvalen::testing::overview_report {

// Leaves the report's Safe suggestions that can be moved, of its first `count` categories: the Overview
// recommends `count` things.
inline void keepRecommendations(ScanReport& report, size_t count) {
    std::vector<CleanupCategory> categories;
    std::vector<CleanupItem> kept;
    for (const CleanupItem& item : report.items) {
        if (item.safety != Safety::safe || !item.trashable) continue;
        if (std::ranges::find(categories, item.category) == categories.end()) {
            if (categories.size() == count) continue;
            categories.push_back(item.category);
        }
        kept.push_back(item);
    }
    report.items = std::move(kept);
}

}  // namespace corvalen::testing::overview_report
