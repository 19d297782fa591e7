// The History page's time range: six cases with their raw values (stored under "history.range"), the
// picker's short texts, the labels the page and its charts put into sentences, and the window each case
// looks back over. Pure; any thread (the texts use the installed translator).
#pragma once

#include <QString>

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "actions/trash_batch.h"
#include "analysis/history_entry.h"
#include "support/raw_values.h"

namespace corvalen {

class Preferences;

enum class HistoryRange { week, month, quarter, half, year, all };

template <>
struct RawValues<HistoryRange> {
    static constexpr std::array<std::pair<HistoryRange, std::string_view>, 6> table = {{
        {HistoryRange::week, "1W"},
        {HistoryRange::month, "1M"},
        {HistoryRange::quarter, "3M"},
        {HistoryRange::half, "6M"},
        {HistoryRange::year, "1Y"},
        {HistoryRange::all, "All"},
    }};
};

namespace history_range {

inline constexpr const char* kSettingKey = "history.range";

// The case whose raw value is exactly `raw`; nothing for any other text.
std::optional<HistoryRange> fromRaw(const QString& raw);
QString raw(HistoryRange range);

// The picker's segment text ("1W") and the label ("past week"), in the interface language.
QString shortText(HistoryRange range);
// The segment as a screen reader says it ("1 week"): the short text is an abbreviation it would spell out.
QString spokenText(HistoryRange range);
QString label(HistoryRange range);
// The label as written in the code, before translation ("past week").
const char* sourceLabel(HistoryRange range);

// The days the range looks back; nothing for `all`.
std::optional<int> windowDays(HistoryRange range);
// The earliest date (seconds since 1970) the range keeps at `now`: `now` minus the window, or the lowest
// finite double for `all`, so every date is on or after it.
double windowStart(HistoryRange range, double now);

// The scans dated on or after the range's start at `now`, oldest first (a stable sort: equal dates keep
// their order); `all` keeps every scan, whatever its date.
std::vector<HistoryEntry> entriesIn(const std::vector<HistoryEntry>& history, HistoryRange range, double now);
// The batches dated on or after the range's start, in the given order.
std::vector<TrashBatch> batchesIn(const std::vector<TrashBatch>& batches, HistoryRange range, double now);

// The stored range; a missing key or a text that is no raw value reads as `all`.
HistoryRange stored(const Preferences& preferences);

}  // namespace history_range
}  // namespace corvalen
