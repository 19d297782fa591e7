// What the Overview page shows of a report, decided without a window: the disk's figures and percentages,
// the header sentence, the storage bar's segments, the four tiles, the "Since last scan" texts and its
// chart's axes, the file-type donut's selection, the recommendations' total, the hotspots and the cleanup
// categories. Pure functions over engine values; any thread (the texts use the translator installed at
// start and the default locale unless one is given).
#pragma once

#include <QColor>
#include <QDateTime>
#include <QLocale>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTimeZone>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/change_summary.h"
#include "analysis/hidden_paths.h"
#include "analysis/history_entry.h"
#include "analysis/recommendation.h"
#include "model/report_rows.h"
#include "rules/cleanup_item.h"
#include "support/named_colors.h"
#include "views/disk_headline.h"

namespace corvalen::overview {

// --- The disk ---

struct DiskFigures {
    int64_t used = 0;           // total - free
    int64_t usedPercent = 0;    // of total, truncated
    int64_t freePercent = 0;    // what usedPercent leaves of 100
    int64_t protectedData = 0;  // in use on the scanned file systems but not measured by the scan
    int64_t systemVolumes = 0;  // in use outside the scanned file systems
    // The fourth tile's figure. Linux has no purgeable space (available for important use is the free
    // space), so the tile shows the blocks the file system holds back instead, as System Data shows them
    // (LinuxSystemData::reservePart); never below 0.
    int64_t purgeable = 0;
    // Those blocks are more than the usable disk: not the usual reserve for root (System Data's words).
    bool reserveBeyondDisk = false;
};

DiskFigures diskFigures(const DiskInfo& disk, int64_t scannedBytes);

// The first three buckets as "label (size)", joined with ", "; empty without buckets.
QString biggestAreas(std::span<const Bucket> buckets);
// "812 GB of 995 GB used. Biggest areas: …."
QString summaryLine(const DiskInfo& disk, std::span<const Bucket> buckets);
// The storage card's title ("812 GB used of 995 GB") and subtitle ("112 GB free").
QString storageTitle(const DiskInfo& disk);
QString storageSubtitle(const DiskInfo& disk);
// The disk's figures and areas are the scan's: moving to the Trash frees no disk space and moves bytes
// between areas that only the next scan can measure. Once anything went to the Trash since the scan, the
// header says so ("As scanned: …") and the storage card's subtitle reads "… free · as scanned"; empty and
// unchanged before.
QString asScannedNote(int64_t movedSinceScan);
QString storageSubtitle(const DiskInfo& disk, int64_t movedSinceScan);

struct Segment {
    QString id;
    QString label;
    int64_t size = 0;
    QColor color;
    bool operator==(const Segment&) const = default;
};

// One segment per bucket in report order, then protected data and system volumes, each only when at
// least 1 byte. Bucket colours are the scheme's (`dark`); the two greys are the same in both.
std::vector<Segment> storageSegments(std::span<const Bucket> buckets, const DiskFigures& figures, bool dark);

// Whether the Full Disk Access banner belongs on the page: only where the platform has that permission
// (Linux has none, so never here) and the report was made without it.
inline constexpr bool kPlatformHasFullDiskAccess = false;
bool showsAccessBanner(bool reportHadAccess, bool platformHasPermission = kPlatformHasFullDiskAccess);

// --- Tiles ---

enum class TileAction { showMap, cleanupSafe, cleanupReview, openHelp };

struct Tile {
    QString title;
    QString value;
    QString caption;
    QString tint;  // a named colour ("green"), empty for the primary text colour
    QString symbol;
    TileAction action = TileAction::showMap;
    bool operator==(const Tile&) const = default;
};

std::array<Tile, 4> tiles(const DiskFigures& figures, const DiskInfo& disk, int64_t safeTotal,
                          int64_t reviewTotal);

// The tiles stand in one row when four of at least 170 with three gaps of 12 fit `width`; else 2 x 2.
bool tilesInOneRow(double width);
// The Types card puts its legend beside the donut when the donut (180), the gap (18) and a legend of at
// least 230 fit `width`; else below it.
bool typesSideBySide(double width);

// --- Since last scan ---

// A sign and the size of the magnitude: "+" for a positive delta (and for 0 when `plusAtZero`), else the
// minus sign U+2212.
QString signedBytes(int64_t delta, bool plusAtZero);
// "Compared with 3 days ago", or "Rescan later to see what changed" without a summary.
QString changesSubtitle(const std::optional<ChangeSummary>& changes, const QDateTime& now,
                        const QLocale& locale = QLocale());

// The row's name: the readable name of a well-known folder, else the last path component.
QString displayName(std::string_view path);

struct ChangeRow {
    QString path;
    QString name;
    QString badge;  // "new" or "gone" as written; empty for folders that grew or shrank
    QString pathText;
    QString change;
    bool grew = false;  // orange when true, green otherwise
    // The name and the path as a screen reader reads them.
    QString spokenName;
    QString spokenPath;
    bool operator==(const ChangeRow&) const = default;
};

inline constexpr size_t kChangeRows = 5;
// The first five changes, in the summary's order.
std::vector<ChangeRow> changeRows(const ChangeSummary& changes, std::string_view home);

struct ChartTick {
    double value = 0;
    QString label;
    bool operator==(const ChartTick&) const = default;
};

// The used-space chart of the history: one point per entry (x: seconds since 1970, y: decimal GB), the
// area's floor 0.5 GB under the lowest point, the plotted ranges and the axes' labels.
struct UsageChart {
    std::vector<QPointF> points;
    double floor = 0;
    double top = 0;
    double start = 0;
    double end = 0;
    std::vector<ChartTick> yTicks;
    std::vector<ChartTick> xTicks;
};

// Used bytes in decimal gigabytes, not rounded.
double gigabytes(int64_t bytes);
// The lowest used value in GB minus 0.5; 0 for an empty history.
double chartFloor(std::span<const HistoryEntry> history);
// A y-axis label: the value truncated toward zero, "512 GB".
QString axisLabel(double gigabytes);
// At most four whole-numbered ticks in [low, high], evenly spaced by 1, 2 or 5 times a power of ten.
std::vector<double> valueTicks(double low, double high);
// Date labels in [start, end] (seconds since 1970) at month, week or day starts in `zone`, at most six.
std::vector<ChartTick> dateTicks(double start, double end, const QTimeZone& zone,
                                 const QLocale& locale = QLocale());
// None for a history of fewer than two entries.
std::optional<UsageChart> usageChart(std::span<const HistoryEntry> history,
                                     const QTimeZone& zone = QTimeZone::systemTimeZone(),
                                     const QLocale& locale = QLocale());

// --- By file type ---

inline constexpr size_t kShownTypes = 9;
// The first nine rows: the donut and the legend show only these.
std::span<const TypeTotal> shownTypes(std::span<const TypeTotal> types);
// The saturating sum of every row, the ones not shown included.
int64_t typesTotal(std::span<const TypeTotal> types);
// The selected row: the hovered legend row's kind when there is one, else the first row whose running sum
// of sizes reaches the chart's angle value; none when neither selects anything.
std::optional<size_t> selectedType(std::span<const TypeTotal> types, std::optional<FileKind> hovered,
                                   std::optional<int64_t> angle);
// The pointer left the legend row of `left`: the hover ends only if no other row took it meanwhile.
std::optional<FileKind> hoverAfterLeaving(std::optional<FileKind> hovered, FileKind left);
// Whole percent of `size` in `total` (a total below 1 counts as 1), rounded half away from zero.
int64_t share(int64_t size, int64_t total);
// The chart's angle value under `point` in a donut drawn in `plot` (centred, radius half the shorter side,
// the hole `holeRatio` of it), starting at 12 o'clock and running clockwise over `plotted` bytes; none
// outside the ring.
std::optional<int64_t> donutValue(QPointF point, const QRectF& plot, double holeRatio, int64_t plotted);
// The outline of the donut's sector from `start` to `end` (fractions of the turn, clockwise from 12
// o'clock) in the square inside `plot`, as an SVG path: a gap of `gap` points between neighbours and
// corners rounded by `corner` points (less where the sector is too thin). Empty when nothing is left.
QString donutSectorPath(double start, double end, const QRectF& plot, double holeRatio, double gap,
                        double corner);

// --- Recommendations ---

// The sizes added with saturation.
int64_t recommendationsTotal(std::span<const Recommendation> recommendations);

// --- Where your space went ---

struct HotspotRow {
    QString path;
    int64_t rank = 0;  // among the visible rows, from 1
    QString name;
    QString sizeText;
    QString pathText;
    double fraction = 0;  // the bar's share of its track, 0 ... 1
    // What the row hands back to name its folder (viewKey); the name and the path as a screen reader
    // reads them.
    QString key;
    QString spokenName;
    QString spokenPath;
    bool operator==(const HotspotRow&) const = default;
};

// The bar's share of the track: size ÷ reference (raised to 1), clamped to 0 ... 1 (an edited report may
// list a larger folder after the first).
double barFraction(int64_t size, int64_t reference);
// The hotspots not hidden, in the given order, each measured against the first hotspot as listed (hidden
// or not).
std::vector<HotspotRow> hotspotRows(std::span<const Hotspot> hotspots, const HiddenPaths& hidden,
                                    std::string_view home);

// --- Developer & AI clutter ---

struct CategoryTotal {
    CleanupCategory category = CleanupCategory::other;
    int64_t total = 0;  // de-nested
    int64_t count = 0;  // every item, nested ones included
    bool operator==(const CategoryTotal&) const = default;
};

// One row per category with items, in the order the categories first appear, then stably by total,
// largest first.
std::vector<CategoryTotal> categoryTotals(std::span<const CleanupItem> items);

}  // namespace corvalen::overview
