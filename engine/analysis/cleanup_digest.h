// The application's derived view of the current report: what is visible, what the user kept, the Safe and
// Review totals, the top recommendations and how many large files are still shown. Never stored; rebuilt
// whenever the report, the keep list or the removed paths change. Any thread.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "analysis/hidden_paths.h"
#include "analysis/recommendation.h"
#include "model/report_rows.h"
#include "rules/cleanup_item.h"

namespace corvalen {

struct CleanupDigest {
    std::vector<CleanupItem> items;      // the visible items, in input order
    std::vector<CleanupItem> keptItems;  // every input item whose path is kept, in input order
    int64_t safeTotal = 0;
    int64_t reviewTotal = 0;
    std::vector<Recommendation> recommendations;  // at most 4, over the visible items
    std::set<std::string> recommendedPaths;       // every path of those recommendations
    int64_t visibleLargeFileCount = 0;

    static constexpr int64_t kRecommendationLimit = 4;

    CleanupDigest() = default;
    // `now` is seconds since 1970 (it decides which Review items count as stale).
    CleanupDigest(const std::vector<CleanupItem>& items, const std::vector<LargeFile>& largeFiles,
                  const HiddenPaths& hidden, double now);

    // The digest of nothing: all lists empty, all figures 0. Built once, on first use.
    static const CleanupDigest& empty();

    bool operator==(const CleanupDigest&) const = default;
};

}  // namespace corvalen
