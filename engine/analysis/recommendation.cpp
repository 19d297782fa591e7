/*
 * Sorts cleanup items into groups by category and turns each group that is big enough into a
 * recommendation with its texts, size and paths. An item lands in one group at most: the safe
 * group of its category, or the stale one when it has gone unused long enough. Both kinds pass
 * through the same builder, and the results are then ranked by size and cut to the limit.
 */
#include "analysis/recommendation.h"

#include <algorithm>
#include <map>

#include "analysis/de_nested_total.h"
#include "support/saturating.h"

namespace corvalen {

namespace {

using Groups = std::map<CleanupCategory, std::vector<const CleanupItem*>>;

std::string countedItems(size_t count) {
    return std::to_string(count) + (count == 1 ? " item" : " items");
}

void addGroups(const Groups& groups, Recommendation::Kind kind, std::vector<Recommendation>& out) {
    const bool safe = kind == Recommendation::Kind::safe;
    for (const auto& [category, items] : groups) {
        // Nested items count once towards the threshold and the shown size, though the item count
        // and the paths below still include them.
        int64_t size = deNestedTotal(items);
        if (size < (safe ? Recommendation::kSafeMinimum : Recommendation::kStaleMinimum)) continue;
        std::string label(corvalen::label(category));
        Recommendation recommendation;
        recommendation.id = (safe ? "safe-" : "stale-") + std::string(rawValue(category));
        recommendation.kind = kind;
        recommendation.category = category;
        recommendation.title = safe ? "Clear " + label : label + " unused for 6+ months";
        recommendation.detail =
            countedItems(items.size()) + (safe ? " that rebuild automatically — nothing to lose."
                                               : " you haven't touched in half a year. Check, then remove.");
        recommendation.size = size;
        for (const CleanupItem* item : items) recommendation.paths.push_back(item->path);
        out.push_back(std::move(recommendation));
    }
}

}  // namespace

std::vector<Recommendation> Recommendation::top(const std::vector<CleanupItem>& items, double now,
                                                int64_t limit) {
    // The clamp and the saturating subtraction keep an extreme `now` from overflowing. A `now` of
    // 1,700,000,000 gives a cutoff of 1,684,275,200.
    const int64_t cutoff = subtractingSaturated(clampedInt64(now), kStaleAge);
    Groups safeGroups, staleGroups;
    for (const CleanupItem& item : items) {
        if (!item.trashable) continue;
        if (item.safety == Safety::safe) {
            safeGroups[item.category].push_back(&item);
            continue;
        }
        // The modification time stands in for a missing last use. With neither, the item is left
        // out, and a time exactly at the cutoff is not yet stale.
        std::optional<int64_t> lastUse = item.lastUsed ? item.lastUsed : item.modified;
        if (lastUse && *lastUse < cutoff) staleGroups[item.category].push_back(&item);
    }

    std::vector<Recommendation> result;
    // Safe groups go in first: the stable sort below relies on this to put them ahead of stale
    // ones of equal size.
    addGroups(safeGroups, Kind::safe, result);
    addGroups(staleGroups, Kind::stale, result);
    std::stable_sort(result.begin(), result.end(),
                     [](const Recommendation& a, const Recommendation& b) { return a.size > b.size; });
    // Without this a negative limit would turn into a huge size in the cast below.
    if (limit < 0) limit = 0;
    if (static_cast<int64_t>(result.size()) > limit) result.resize(static_cast<size_t>(limit));
    return result;
}

}  // namespace corvalen
