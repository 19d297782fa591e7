/*
 * Picks the suggestions old enough to be cleaned up unasked: items pass the filters, are sorted by
 * path, and those lying inside an already chosen folder are dropped, so the result is in path
 * order.
 */
#include "actions/zadiridur.h"

#include <algorithm>

#include "support/saturating.h"

namespace corvalen::Zadiridur {

std::vector<CleanupItem> select(const std::vector<CleanupItem>& items, const std::set<std::string>& keep,
                                const AutopilotSettings& settings, double now) {
    if (!settings.enabled) return {};
    // A damaged minAgeDays saturates instead of overflowing.
    const int64_t cutoff =
        subtractingSaturated(clampedInt64(now), multipliedSaturated(settings.minAgeDays, 86'400));

    struct Candidate {
        std::string key;  // the path with "/" appended
        const CleanupItem* item;
    };
    std::vector<Candidate> candidates;
    for (const CleanupItem& item : items) {
        if (item.safety != Safety::safe || !item.trashable) continue;
        if (keep.contains(item.path) || !item.path.starts_with('/')) continue;
        if (item.category == CleanupCategory::downloads) continue;
        // `age` is a point in time, not a duration. A present lastUsed wins even when it is zero
        // or negative, which then rules the item out without trying modified.
        std::optional<int64_t> age = item.lastUsed ? item.lastUsed : item.modified;
        // With minAgeDays 30 and now 10,000,000 the cutoff is 7,408,000; an item dated exactly
        // then is left out.
        if (!age || *age <= 0 || *age >= cutoff) continue;
        candidates.push_back({item.path + "/", &item});
    }
    // Byte order of UTF-8 is code-point order; the appended "/" puts a folder right before its insides.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.key < b.key; });

    std::vector<CleanupItem> chosen;
    const std::string* lastKept = nullptr;
    for (const Candidate& candidate : candidates) {
        // One remembered key is enough because a folder's insides sort contiguously after it:
        // "/a-b/", "/a/", "/a/c/" drops "/a/c", while bare paths would put "/a-b" between "/a" and
        // "/a/c".
        if (lastKept && candidate.item->path.starts_with(*lastKept)) continue;
        lastKept = &candidate.key;
        chosen.push_back(*candidate.item);
    }
    return chosen;
}

}  // namespace corvalen::Zadiridur
