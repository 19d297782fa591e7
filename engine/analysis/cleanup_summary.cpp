/*
 * Filters the suggestions first and then totals what is left, so a hidden item neither counts nor
 * hides items nested in it.
 */
#include "analysis/cleanup_summary.h"

#include <algorithm>

#include "analysis/de_nested_total.h"
#include "support/saturating.h"

namespace corvalen {

CleanupSummary::CleanupSummary(const std::vector<CleanupItem>& items,
                               const std::function<bool(std::string_view)>& hidden) {
    for (const CleanupItem& item : items)
        if (!hidden(item.path)) visible.push_back(item);
    // Pointers into `visible` stay valid because the list no longer grows.
    std::vector<const CleanupItem*> safeItems;
    for (const CleanupItem& item : visible)
        if (item.safety == Safety::safe) safeItems.push_back(&item);
    safe = deNestedTotal(safeItems);
    int64_t all = deNestedTotal(visible);
    // A Safe item recorded larger than the Review folder around it must not make review negative.
    review = std::max<int64_t>(0, subtractingSaturated(all, safe));
}

CleanupSummary::CleanupSummary(const std::vector<CleanupItem>& items, const std::set<std::string>& keep)
    : CleanupSummary(items, [&keep](std::string_view path) { return keep.contains(std::string(path)); }) {}

}  // namespace corvalen
