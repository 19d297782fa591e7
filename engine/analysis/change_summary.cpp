/*
 * Picks the leading change of a summary, either in any direction or among growth alone, and
 * converts the summary to and from JSON.
 */
#include "analysis/change_summary.h"

#include "support/saturating.h"

namespace corvalen {

std::optional<Change> ChangeSummary::topChange() const {
    const Change* best = nullptr;
    // For deltas -8 and 5 this picks -8, while topGrowth() picks 5.
    for (const Change& change : items)
        if (!best || magnitudeSaturated(change.delta) > magnitudeSaturated(best->delta)) best = &change;
    if (!best) return std::nullopt;
    return *best;
}

std::optional<Change> ChangeSummary::topGrowth() const {
    const Change* best = nullptr;
    for (const Change& change : items)
        if (change.delta > 0 && (!best || change.delta > best->delta)) best = &change;
    if (!best) return std::nullopt;
    return *best;
}

void to_json(Json& j, const ChangeSummary& summary) {
    j = Json{{"since", summary.since}, {"usedDelta", summary.usedDelta}, {"items", summary.items}};
}

void from_json(const Json& j, ChangeSummary& summary) {
    summary.since = json::number(j, "since");
    summary.usedDelta = json::int64(j, "usedDelta");
    const Json& items = json::member(j, "items");
    // Checked before converting, so that a wrong type is reported as a DecodeError that names the
    // field.
    if (!items.is_array()) throw DecodeError("items: expected a list");
    summary.items = items.get<std::vector<Change>>();
}

}  // namespace corvalen
