/*
 * Derives all figures of the digest from one report in a single construction, using the same
 * hidden paths for suggestions and large files.
 */
#include "analysis/cleanup_digest.h"

#include "analysis/cleanup_summary.h"

namespace corvalen {

CleanupDigest::CleanupDigest(const std::vector<CleanupItem>& allItems,
                             const std::vector<LargeFile>& largeFiles, const HiddenPaths& hidden,
                             double now) {
    CleanupSummary summary(allItems, [&hidden](std::string_view path) { return hidden.contains(path); });
    // Searches all items, since the visible ones may already lack those that are kept.
    for (const CleanupItem& item : allItems)
        if (hidden.kept.contains(item.path)) keptItems.push_back(item);
    recommendations = Recommendation::top(summary.visible, now, kRecommendationLimit);
    for (const Recommendation& recommendation : recommendations)
        recommendedPaths.insert(recommendation.paths.begin(), recommendation.paths.end());
    for (const LargeFile& file : largeFiles)
        if (!hidden.contains(file.path)) ++visibleLargeFileCount;
    // Moved only after the recommendations have been made from this list; the totals are plain
    // numbers and unaffected.
    items = std::move(summary.visible);
    safeTotal = summary.safe;
    reviewTotal = summary.review;
}

const CleanupDigest& CleanupDigest::empty() {
    static const CleanupDigest digest({}, {}, HiddenPaths{}, 0);
    return digest;
}

}  // namespace corvalen
