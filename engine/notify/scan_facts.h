// The figures of one finished scan that the notification policy judges, filled by the scan pipeline.
// Plain value; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "analysis/change.h"

namespace corvalen {

struct ScanFacts {
    struct Category {
        std::string label;  // the cleanup category's display label
        int64_t size = 0;   // its de-nested Safe bytes
        bool operator==(const Category&) const = default;
    };

    int64_t total = 0;                    // the volume's total bytes
    int64_t free = 0;                     // the volume's free bytes
    std::optional<int64_t> usedDelta;     // used bytes since the previous scan; absent without one
    int64_t reclaimableSafe = 0;          // bytes the Safe suggestions would free
    int64_t reclaimableTotal = 0;         // bytes of all suggestions (not read by the policy)
    std::optional<Change> topGrowth;      // the folder that grew most since the previous scan
    std::optional<Category> topCategory;  // the category with the most Safe bytes

    bool operator==(const ScanFacts&) const = default;
};

}  // namespace corvalen
