// One scan in "history.json" (a JSON array of these, oldest first): the volume's used and free bytes, the
// reclaimable totals and the scan's biggest change. Keys are the field names; the first five are required,
// the optional three are written only when present and read as absent when missing or null. Any thread.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "analysis/scan_trigger.h"
#include "support/json_coding.h"

namespace corvalen {

struct HistoryEntry {
    double date = 0;  // when the scan ran, seconds since 1970; the entry's identity
    int64_t used = 0;
    int64_t free = 0;
    int64_t reclaimableSafe = 0;
    int64_t reclaimableReview = 0;
    std::optional<ScanTrigger> trigger;
    std::optional<std::string> topChangePath;
    std::optional<int64_t> topChangeDelta;

    double id() const { return date; }
    // What an entry needs to decode at all.
    static constexpr std::array<json::Member, 5> kShape = {{{"date", json::Holds::number},
                                                            {"used", json::Holds::number},
                                                            {"free", json::Holds::number},
                                                            {"reclaimableSafe", json::Holds::number},
                                                            {"reclaimableReview", json::Holds::number}}};

    bool operator==(const HistoryEntry&) const = default;
};

void to_json(Json& j, const HistoryEntry& entry);
void from_json(const Json& j, HistoryEntry& entry);

}  // namespace corvalen
