// The long view over the scan history: how fast used space grows, when the disk would be full at that
// pace, and which big folders keep growing. Pure functions over lists of records; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/folder_sample.h"
#include "analysis/folder_trend.h"
#include "analysis/history_entry.h"

namespace corvalen::Trends {

// The shortest stretch of time, in seconds, over which a growth rate is computed (2 days).
inline constexpr double minimumSpan = 172'800;

struct Point {
    double date = 0;  // seconds since 1970
    double value = 0;
};

// The least-squares slope in value units per day of points given in date order; nothing with fewer than
// 2 points, when last date - first date is below `minimumSpan` seconds, or when the dates do not spread.
std::optional<double> slopePerDay(const std::vector<Point>& points, double minimumSpan);

// Used bytes gained per day over the entries (any order; negative when usage shrinks), or nothing.
std::optional<double> growthPerDay(const std::vector<HistoryEntry>& entries);

// The date, seconds since 1970, on which the newest entry's free space runs out at the current growth;
// nothing without growth or when that lies 10 years or more ahead. Counts from the newest entry's date:
// `now` does not change the result.
std::optional<double> fullDate(const std::vector<HistoryEntry>& entries, double now);

// Folders of the newest sample (more than 2 components deep) that grew steadily by at least `minDelta`
// bytes over at least `minSamples` of the newest 12 samples, largest growth first, without parents whose
// growth a nested folder explains by 75 % or more; at most `limit` (none for a negative limit).
std::vector<FolderTrend> growingFolders(const std::vector<FolderSample>& samples, int64_t minSamples,
                                        int64_t minDelta, int64_t limit);

}  // namespace corvalen::Trends
