// The figures and texts of History's used-space chart, as pure functions over the range's scans (oldest
// first) and its trash batches: cleanups totalled by local day, the span, the y domain, the x-axis marks
// by span, the nearest and the previous scan, the header, badge, empty-state, legend and popover texts.
// Differences saturate and every domain is non-empty, also for a damaged history with negative or huge
// figures. Pure; any thread (texts use the installed translator and the given locale).
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <cstdint>
#include <optional>
#include <vector>

#include "actions/trash_batch.h"
#include "analysis/history_entry.h"
#include "pages/history_range.h"

namespace corvalen::usage_chart {

// Bytes moved to the Trash on one local day; `date` is the day's start plus 43,200 s, `last` the time of the
// day's latest move (where the chart marks the day).
struct DayTotal {
    double date = 0;
    int64_t size = 0;
    double last = 0;
    bool operator==(const DayTotal&) const = default;
};

// A closed range of the chart's y values, in GB.
struct Domain {
    double lower = 0;
    double upper = 0;
    bool operator==(const Domain&) const = default;
};

// One axis mark: where it stands and what it says.
struct Mark {
    double value = 0;
    QString label;
    bool operator==(const Mark&) const = default;
};

// How the x axis is labelled, by the span of the scans in days.
enum class AxisBand {
    hours,      // below 2: hour and minute, about 6 marks
    weekdays,   // 2 to below 10: weekday and day, a mark at every local midnight
    monthDays,  // 10 to below 150: month and day, about 6 marks
    monthYears  // 150 and more: month and two-digit year, about 6 marks
};

// Byte counts in decimal gigabytes.
double gigabytes(int64_t bytes);

// The date (seconds since 1970) in `zone`; dates beyond what QDateTime holds (a damaged file) count as 1970.
QDateTime localDateTime(double date, const QTimeZone& zone = QTimeZone::systemTimeZone());
// The start of the local day of `date` in `zone`, in seconds since 1970.
double startOfDay(double date, const QTimeZone& zone = QTimeZone::systemTimeZone());
// The abbreviated date ("Jun 12, 2025") in the locale's order: its long format without the weekday and with
// the month's short name.
QString abbreviatedDate(const QDate& date, const QLocale& locale = QLocale());
// Hour and minute in the locale's short order, without seconds.
QString shortTime(const QTime& time, const QLocale& locale = QLocale());

// The parts of a date a short label shows.
enum class DateParts {
    weekdayDay,  // "Sat 29", "Sa., 29.", "29日土"
    monthDay,    // "Mar 29", "29. März", "3月29日"
    monthYear    // "Mar 25", "März 25", "25年3月"
};
// A date format of only those parts, abbreviated (short weekday and month names, two-digit year), in the
// order and with the separators of the locale's long format.
QString partialDateFormat(DateParts parts, const QLocale& locale = QLocale());

// The batches grouped by the local day of their date in `zone`, one total per day (a saturating sum),
// earliest day first.
std::vector<DayTotal> dayTotals(const std::vector<TrashBatch>& batches,
                                const QTimeZone& zone = QTimeZone::systemTimeZone());

// Days from the first scan to the last; 0 without scans.
double spanDays(const std::vector<HistoryEntry>& entries);

// The used space's domain: the data padded by 35 % of its span (at least 8 GB each way), rounded out to
// steps of 10 GB (50 GB when the padded span passes 200), never below 0, never empty.
Domain yDomain(const std::vector<HistoryEntry>& entries);

AxisBand axisBand(double spanDays);

// The x axis: from the first scan to the last (half a day each way when all scans share one date, or
// around `fallback` without scans), and on to the latest move to the Trash when one came after the last
// scan; labelled by its span. Each cleanup day is marked at the time of its latest move: a day that ends
// before the axis begins is left out, one that began before it is kept at its start.
struct XAxis {
    Domain extent;
    AxisBand band = AxisBand::hours;
    std::vector<double> cleanups;   // where the shown cleanup days stand, earliest first
    std::vector<size_t> shownDays;  // the index into the day totals of each of those
};
XAxis xAxis(const std::vector<HistoryEntry>& entries, const std::vector<DayTotal>& cleanups, double fallback);

// The x marks inside `extent` for the band: a mark at each local midnight for `weekdays`, else about six
// marks at round local times (hours, days, months or years).
std::vector<Mark> xMarks(AxisBand band, Domain extent, const QTimeZone& zone = QTimeZone::systemTimeZone(),
                         const QLocale& locale = QLocale());

// About `desired` marks at round values (1, 2 or 5 times a power of ten) inside `domain`, labelled
// "%lld GB" when the step is whole gigabytes, else as a size ("500 MB", "1.50 GB"); no two labels alike.
std::vector<Mark> gigabyteMarks(Domain domain, int desired);

// The index of the scan nearest to `date`; the earlier one of two equally near; nothing without scans.
std::optional<size_t> nearest(const std::vector<HistoryEntry>& entries, double date);
// The index of the last scan dated before the scan at `index`; nothing for the range's first scan.
std::optional<size_t> previous(const std::vector<HistoryEntry>& entries, size_t index);
// The total of the local day of `date`; nothing when nothing was moved that day.
std::optional<int64_t> cleanedOn(const std::vector<DayTotal>& cleanups, double date,
                                 const QTimeZone& zone = QTimeZone::systemTimeZone());

// The centre of a cleanup day's mark `markWidth` wide on a plot `plotWidth` wide, for a day at `position`
// (0 ... 1 of the plot): at the day, moved in at either end so that the whole mark stands inside the plot
// (a move after the last scan ends the axis: its mark would stand half over the axis's labels).
double markCentre(double position, double plotWidth, double markWidth);

// What a cleanup day's mark says when pointed at: the date and time of its latest move, then what was moved
// to the Trash that day.
QString cleanupHelp(const DayTotal& day, const QTimeZone& zone = QTimeZone::systemTimeZone(),
                    const QLocale& locale = QLocale());

// The newest used minus the oldest (saturating); nothing with fewer than two scans.
std::optional<int64_t> change(const std::vector<HistoryEntry>& entries);
// "+" or "−" (U+2212) and the size of the magnitude; 0 takes the plus sign.
QString signedBytes(int64_t delta, const QLocale& locale = QLocale());
// Whether a change is shown green (no growth) rather than orange.
inline bool shrankOrSame(int64_t delta) {
    return delta <= 0;
}

// "of %1" with the capacity.
QString capacityText(int64_t capacity, const QLocale& locale = QLocale());
QString badgeHelp(HistoryRange range);
// "No scans in the %1." or "One scan in the %1 — the trend needs two."; empty from two scans on.
QString emptyText(int count, HistoryRange range);
QString scansText(int count);

// The popover of the scan at `index`: date, used, the change since the scan before (when there is one),
// what was moved to the Trash that day (when anything was), free and safe space.
struct Popover {
    QString date;
    QString used;
    QString change;  // empty without a previous scan
    bool changeGreen = true;
    QString cleaned;  // empty when nothing was moved that day
    QString space;
    bool scheduled = false;  // the selected dot's colour: purple for a scheduled scan, else the accent
};
Popover popover(const std::vector<HistoryEntry>& entries, size_t index, const std::vector<DayTotal>& cleanups,
                const QTimeZone& zone = QTimeZone::systemTimeZone(), const QLocale& locale = QLocale());

}  // namespace corvalen::usage_chart
