// A suggestion list filtered through a hidden test and totalled without counting nested items twice.
// Never stored. Any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "rules/cleanup_item.h"

namespace corvalen {

struct CleanupSummary {
    std::vector<CleanupItem> visible;  // the items the test does not hide, in input order
    int64_t safe = 0;                  // de-nested total of the visible Safe items
    int64_t review = 0;                // de-nested total of all visible items minus `safe`, at least 0

    CleanupSummary() = default;
    // Filters with `hidden` (true = hide the item with that path) and totals what stays.
    CleanupSummary(const std::vector<CleanupItem>& items,
                   const std::function<bool(std::string_view)>& hidden);
    // The same with exact membership in the kept paths as the test (nothing below a kept path is hidden).
    CleanupSummary(const std::vector<CleanupItem>& items, const std::set<std::string>& keep);

    bool operator==(const CleanupSummary&) const = default;
};

}  // namespace corvalen
