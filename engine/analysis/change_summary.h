// What changed since the previous scan: the report's optional `changes`. Plain value; JSON keys are the
// field names, all three required on reading. Any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/change.h"
#include "support/json_coding.h"

namespace corvalen {

struct ChangeSummary {
    double since = 0;           // date of the previous snapshot, seconds since 1970
    int64_t usedDelta = 0;      // used bytes now minus used bytes at the previous snapshot
    std::vector<Change> items;  // largest |delta| first

    bool operator==(const ChangeSummary&) const = default;

    // The item with the largest |delta| (the earlier one on ties), or nothing when there are no items.
    // The history entry records it as the scan's top change.
    std::optional<Change> topChange() const;

    // Among the items with a positive delta, the one with the largest delta (the earlier one on ties),
    // or nothing. The notification policy names it as the biggest growth.
    std::optional<Change> topGrowth() const;
};

void to_json(Json& j, const ChangeSummary& summary);
void from_json(const Json& j, ChangeSummary& summary);

}  // namespace corvalen
