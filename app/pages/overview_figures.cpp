/*
 * Turns a disk's figures and a report's lists into the texts, numbers and outlines that a page can
 * show as they are. diskFigures works out the amounts that storageSegments and tiles then take, so
 * all three must be given the same disk. usageChart combines chartFloor, valueTicks and dateTicks
 * into one chart, and donutValue turns a pointer position into the angle value that selectedType
 * looks up. No function keeps state between calls, so each result depends on its arguments and on
 * the texts and colours it looks up.
 */
#include "pages/overview_figures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "analysis/de_nested_total.h"
#include "notify/format.h"
#include "pages/usage_chart.h"
#include "support/paths.h"
#include "support/raw_values.h"
#include "support/saturating.h"
#include "support/size_text.h"
#include "support/spoken_name.h"
#include "support/texts.h"
#include "support/view_texts.h"
#include "tools/linux_system_data.h"
#include "views/relative_date.h"

namespace corvalen::overview {

namespace {

constexpr double kTileMinWidth = 170;
constexpr double kTileSpacing = 12;
constexpr double kDonutSize = 180;
constexpr double kTypesSpacing = 18;
constexpr double kLegendMinWidth = 230;
constexpr size_t kBiggestAreas = 3;
constexpr double kDay = 86'400;
// How far below its lowest point the chart's area starts, in GB.
constexpr double kFloorMargin = 0.5;
constexpr size_t kMostTicks = 4;
constexpr size_t kMostDateTicks = 6;

QDateTime dateOf(double seconds, const QTimeZone& zone) {
    // Scaled to milliseconds as a double and passed through clampedInt64, since a plain cast of a
    // double outside the range of int64_t is undefined.
    return QDateTime::fromMSecsSinceEpoch(clampedInt64(seconds * 1000), zone);
}

double secondsOf(const QDateTime& date) {
    // Cast before the division, so that the milliseconds survive: 1500 ms gives 1.5, where an
    // integer division would give 1.
    return static_cast<double>(date.toMSecsSinceEpoch()) / 1000;
}

}  // namespace

DiskFigures diskFigures(const DiskInfo& disk, int64_t scannedBytes) {
    DiskFigures figures;
    figures.used = disk.used();
    const DiskShares shares = diskShares(figures.used, disk.total);
    figures.usedPercent = shares.used;
    figures.freePercent = shares.free;
    // With 500 GB in use on the data volume and 480 GB scanned, 20 GB are left for this figure.
    // Where the scan measured as much as the volume reports or more, nothing of at least 1 byte
    // remains and storageSegments leaves the segment out.
    figures.protectedData = subtractingSaturated(disk.dataVolumeUsed, scannedBytes);
    figures.systemVolumes = subtractingSaturated(figures.used, disk.dataVolumeUsed);
    // The figure and words System Data shows for the same blocks, also where they pass the disk beside them
    // (a quota, a machine's limit).
    if (const std::optional<SystemDataPart> reserve = LinuxSystemData::reservePart(disk)) {
        // A part without a size counts as 0, and a negative size is raised to 0.
        figures.purgeable = std::max<int64_t>(reserve->size.value_or(0), 0);
        // The two cases are told apart by the title alone, so reservePart and this comparison have
        // to use the same constant; tiles picks its wording by the result.
        figures.reserveBeyondDisk = reserve->title == LinuxSystemData::kReserveBeyondDisk;
    }
    return figures;
}

QString biggestAreas(std::span<const Bucket> buckets) {
    QStringList areas;
    // The count is cut to the buckets there are, because first() with more than the span holds is
    // undefined.
    for (const Bucket& bucket : buckets.first(std::min(buckets.size(), kBiggestAreas)))
        areas.append(Corvalen::tr("%1 (%2)").arg(kitText(bucket.label), bytes(bucket.size)));
    return areas.join(QStringLiteral(", "));
}

QString summaryLine(const DiskInfo& disk, std::span<const Bucket> buckets) {
    // One arg call fills all three places in a single pass, so a "%1" inside an area's label stays
    // as it is; chained calls would replace it.
    return Corvalen::tr("%1 of %2 used. Biggest areas: %3.")
        .arg(bytes(disk.used()), bytes(disk.total), biggestAreas(buckets));
}

QString storageTitle(const DiskInfo& disk) {
    return Corvalen::tr("%1 used of %2").arg(bytes(disk.used()), bytes(disk.total));
}

QString storageSubtitle(const DiskInfo& disk) {
    return Corvalen::tr("%1 free").arg(bytes(disk.free));
}

QString asScannedNote(int64_t movedSinceScan) {
    if (movedSinceScan <= 0) return {};
    return Corvalen::tr("As scanned: %1 has moved to the Trash since.").arg(bytes(movedSinceScan));
}

QString storageSubtitle(const DiskInfo& disk, int64_t movedSinceScan) {
    // Until something has moved, this gives exactly the text of the overload without the second
    // argument.
    if (movedSinceScan <= 0) return storageSubtitle(disk);
    return Corvalen::tr("%1 free · as scanned").arg(bytes(disk.free));
}

std::vector<Segment> storageSegments(std::span<const Bucket> buckets, const DiskFigures& figures, bool dark) {
    std::vector<Segment> segments;
    for (const Bucket& bucket : buckets) {
        // The bucket's key is both the segment's id and what its colour is looked up by; the label
        // goes through kitText and plays no part in either.
        const QString key = utf8Text(bucket.key);
        segments.push_back({key, kitText(bucket.label), bucket.size, shade(bucketColor(key), dark)});
    }
    if (figures.protectedData >= 1)
        segments.push_back({QStringLiteral("hidden"), Corvalen::tr("Protected / unreadable data"),
                            figures.protectedData, QColor::fromRgbF(0.35f, 0.35f, 0.35f)});
    // Looked up like every other label, so that the English for Linux can name what this is here.
    if (figures.systemVolumes >= 1)
        segments.push_back({QStringLiteral("macos"), Corvalen::tr("macOS system volumes"),
                            figures.systemVolumes, QColor::fromRgbF(0.25f, 0.25f, 0.25f)});
    return segments;
}

bool showsAccessBanner(bool reportHadAccess, bool platformHasPermission) {
    return platformHasPermission && !reportHadAccess;
}

std::array<Tile, 4> tiles(const DiskFigures& figures, const DiskInfo& disk, int64_t safeTotal,
                          int64_t reviewTotal) {
    // The order is the order on the page. The last tile switches its title and its caption on the
    // same flag, so the two must be changed together.
    return {{
        {Corvalen::tr("Free right now"), bytes(disk.free),
         countText(QT_TRANSLATE_N_NOOP("Corvalen", "%lld% of your disk"), figures.freePercent), QString(),
         QStringLiteral("internaldrive"), TileAction::showMap},
        {Corvalen::tr("Safe to clean"), bytes(safeTotal), Corvalen::tr("Rebuilds automatically"),
         QStringLiteral("green"), QStringLiteral("checkmark.seal"), TileAction::cleanupSafe},
        {Corvalen::tr("Worth reviewing"), bytes(reviewTotal), Corvalen::tr("Models, simulators, VMs"),
         QStringLiteral("orange"), QStringLiteral("eye"), TileAction::cleanupReview},
        {figures.reserveBeyondDisk ? kitText(LinuxSystemData::kReserveBeyondDisk) : Corvalen::tr("Purgeable"),
         bytes(figures.purgeable),
         figures.reserveBeyondDisk ? Corvalen::tr("Neither used nor free for you")
                                   : Corvalen::tr("macOS frees this on its own"),
         // A lock, not the cloud of another system's purgeable space: blocks only root may write.
         QString(), QStringLiteral("lock"), TileAction::openHelp},
    }};
}

bool tilesInOneRow(double width) {
    // Four tiles need 4 * 170 + 3 * 12 = 716; a width of exactly 716 still gives one row.
    return 4 * kTileMinWidth + 3 * kTileSpacing <= width;
}

bool typesSideBySide(double width) {
    // The smallest width for both is 180 + 18 + 230 = 428, itself included.
    return kDonutSize + kTypesSpacing + kLegendMinWidth <= width;
}

QString signedBytes(int64_t delta, bool plusAtZero) {
    const bool plus = delta > 0 || (plusAtZero && delta == 0);
    // The sign is written here, so only the magnitude is formatted. A plain negation would
    // overflow for the lowest int64_t, which has no positive counterpart.
    return (plus ? QStringLiteral("+") : QStringLiteral("\u2212")) + bytes(magnitudeSaturated(delta));
}

QString changesSubtitle(const std::optional<ChangeSummary>& changes, const QDateTime& now,
                        const QLocale& locale) {
    if (!changes) return Corvalen::tr("Rescan later to see what changed");
    // Put in the time zone of `now`, so that both dates are compared by the same calendar days.
    const QDateTime since = dateOf(changes->since, now.timeZone());
    return Corvalen::tr("Compared with %1").arg(RelativeDate::text(since, now, locale));
}

QString displayName(std::string_view path) {
    if (std::optional<QString> friendly = friendlyName(utf8Text(path))) return *friendly;
    return lastPathComponent(path);
}

std::vector<ChangeRow> changeRows(const ChangeSummary& changes, std::string_view home) {
    std::vector<ChangeRow> rows;
    // Cut to the items there are, as a summary may hold fewer than kChangeRows.
    for (const Change& change : std::span(changes.items).first(std::min(changes.items.size(), kChangeRows))) {
        // Only these two statuses get a badge; for the others the sign of the change tells enough.
        const bool marked = change.status == Change::Status::new_ || change.status == Change::Status::gone;
        const std::string_view status = rawValue(change.status);
        // A delta of 0 gets the minus sign and leaves `grew` false, so the sign and the colour
        // never disagree.
        rows.push_back(
            {utf8Text(change.path), displayName(change.path),
             marked ? QString::fromLatin1(status.data(), static_cast<qsizetype>(status.size())) : QString(),
             utf8Text(Format::shortPath(change.path, home)), signedBytes(change.delta, false),
             change.delta > 0, spokenFolderName(change.path),
             spokenName(Format::shortPath(change.path, home))});
    }
    return rows;
}

double gigabytes(int64_t bytes) {
    return static_cast<double>(bytes) / 1'000'000'000;
}

double chartFloor(std::span<const HistoryEntry> history) {
    // min_element would return end() for an empty history, which must not be dereferenced.
    if (history.empty()) return 0;
    const auto lowest = std::min_element(history.begin(), history.end(),
                                         [](const auto& a, const auto& b) { return a.used < b.used; });
    // May fall below zero: a lowest point of 0.2 GB gives -0.3.
    return gigabytes(lowest->used) - kFloorMargin;
}

QString axisLabel(double gigabytes) {
    // The ticks from valueTicks are whole numbers, so the truncation loses nothing on them.
    return countText(QT_TRANSLATE_N_NOOP("Corvalen", "%lld GB"), clampedInt64(gigabytes));
}

std::vector<double> valueTicks(double low, double high) {
    // An infinite or NaN bound would make the tick counts below meaningless.
    if (!std::isfinite(low) || !std::isfinite(high) || high < low) return {};
    // Tries the steps 1, 2, 5, 10, 20, 50 and so on and takes the first that leaves few enough
    // ticks. For 511.5 to 518.2, step 1 gives seven (512 to 518) and is passed over; step 2 gives
    // 512, 514, 516 and 518.
    for (double power = 1; power < 1e18; power *= 10) {
        for (double multiple : {1.0, 2.0, 5.0}) {
            const double step = multiple * power;
            const double first = std::ceil(low / step);
            const double last = std::floor(high / step);
            // The count can also be 0: 3.2 to 3.8 holds no whole number, so step 1 is accepted and
            // the list comes back empty. usageChart's range is at least 1 GB high.
            if (last - first + 1 > static_cast<double>(kMostTicks)) continue;
            std::vector<double> ticks;
            for (double at = first; at <= last; ++at) ticks.push_back(at * step);
            return ticks;
        }
    }
    return {};
}

std::vector<ChartTick> dateTicks(double start, double end, const QTimeZone& zone, const QLocale& locale) {
    std::vector<ChartTick> ticks;
    // Written as a negation so that a NaN bound ends here too.
    if (!(end > start)) return ticks;
    const QDate first = dateOf(start, zone).date();
    const double span = end - start;
    // Month starts for a season, Mondays for some weeks, else days.
    QDate date;
    // Stays 0 for months, which differ in length; the loop below then steps by addMonths.
    int days = 0;
    QString format = usage_chart::partialDateFormat(usage_chart::DateParts::monthDay, locale);
    if (span >= 60 * kDay) {
        // Usually before `start`; the loop skips it and begins with the next month.
        date = QDate(first.year(), first.month(), 1);
        format = QStringLiteral("MMM");
    } else if (span >= 14 * kDay) {
        // Days to the next Monday, with Monday as day 1: a Wednesday gives (8 - 3) % 7 = 5, a
        // Monday gives 0 and stays.
        date = first.addDays((8 - first.dayOfWeek()) % 7);
        days = 7;
    } else {
        date = first;
        days = 1;
    }
    for (;; date = days ? date.addDays(days) : date.addMonths(1)) {
        // Each midnight is worked out from its date in `zone`. Adding 86,400 seconds instead would
        // drift by an hour where daylight saving time begins or ends.
        const double at = secondsOf(QDateTime(date, QTime(0, 0), zone));
        if (at > end) break;
        if (at >= start) ticks.push_back({at, locale.toString(date, format)});
    }
    if (ticks.size() > kMostDateTicks) {
        // Rounded up, so that the limit holds: 13 ticks give (13 + 5) / 6 = 3, which keeps the
        // indices 0, 3, 6, 9 and 12.
        const size_t every = (ticks.size() + kMostDateTicks - 1) / kMostDateTicks;
        std::vector<ChartTick> thinned;
        for (size_t i = 0; i < ticks.size(); i += every) thinned.push_back(ticks[i]);
        ticks = std::move(thinned);
    }
    return ticks;
}

std::optional<UsageChart> usageChart(std::span<const HistoryEntry> history, const QTimeZone& zone,
                                     const QLocale& locale) {
    if (history.size() < 2) return std::nullopt;
    UsageChart chart;
    chart.floor = chartFloor(history);
    double highest = chart.floor;
    // The range is gathered over all entries below, so it is right even if the history is not
    // sorted by date; the points keep the history's order.
    chart.start = history.front().date;
    chart.end = history.front().date;
    for (const HistoryEntry& entry : history) {
        chart.points.emplace_back(entry.date, gigabytes(entry.used));
        highest = std::max(highest, gigabytes(entry.used));
        chart.start = std::min(chart.start, entry.date);
        chart.end = std::max(chart.end, entry.date);
    }
    // Room above the highest point and beside the first and last, so that their marks are not cut.
    chart.top = highest + std::max(kFloorMargin, (highest - chart.floor) * 0.06);
    for (double value : valueTicks(chart.floor, chart.top)) chart.yTicks.push_back({value, axisLabel(value)});
    // Has to come before the margins are added, so that no label lands outside the time the
    // entries cover.
    chart.xTicks = dateTicks(chart.start, chart.end, zone, locale);
    // At least an hour on each side, so entries that share one date still get a range two hours
    // wide instead of an empty one.
    const double margin = std::max((chart.end - chart.start) * 0.02, 3600.0);
    chart.start -= margin;
    chart.end += margin;
    return chart;
}

std::span<const TypeTotal> shownTypes(std::span<const TypeTotal> types) {
    // A view into the caller's rows, valid only as long as they are.
    return types.first(std::min(types.size(), kShownTypes));
}

int64_t typesTotal(std::span<const TypeTotal> types) {
    return saturatedSum(types, [](const TypeTotal& row) { return row.size; });
}

std::optional<size_t> selectedType(std::span<const TypeTotal> types, std::optional<FileKind> hovered,
                                   std::optional<int64_t> angle) {
    // A hovered legend row wins over the angle. If its kind is not among `types`, nothing is
    // selected; the angle is not tried instead.
    if (hovered) {
        for (size_t i = 0; i < types.size(); ++i)
            if (types[i].kind == *hovered) return i;
        return std::nullopt;
    }
    if (!angle) return std::nullopt;
    int64_t running = 0;
    for (size_t i = 0; i < types.size(); ++i) {
        running = addingSaturated(running, types[i].size);
        // For sizes 50, 30 and 20, the angle values up to 50 select the first row, 51 to 80 the
        // second and 81 to 100 the third; 101 selects none.
        if (running >= *angle) return i;
    }
    return std::nullopt;
}

std::optional<FileKind> hoverAfterLeaving(std::optional<FileKind> hovered, FileKind left) {
    // When the pointer moves straight to another row, that row may already have set the hover
    // before this one reports its leaving; clearing it then would lose the new selection.
    return hovered == left ? std::nullopt : hovered;
}

int64_t share(int64_t size, int64_t total) {
    const double fraction = static_cast<double>(size) / static_cast<double>(std::max<int64_t>(total, 1));
    // std::round takes halves away from zero.
    return clampedInt64(std::round(fraction * 100));
}

std::optional<int64_t> donutValue(QPointF point, const QRectF& plot, double holeRatio, int64_t plotted) {
    const double outer = std::min(plot.width(), plot.height()) / 2;
    // An empty plot or nothing plotted leaves no ring to hit.
    if (!(outer > 0) || plotted < 1) return std::nullopt;
    const QPointF offset = point - plot.center();
    const double distance = std::hypot(offset.x(), offset.y());
    if (distance > outer || distance < outer * holeRatio) return std::nullopt;
    // The arguments are swapped from the usual (y, x), and y is negated because it grows downward,
    // so the angle starts at the top and grows clockwise: a point right of the centre gives a
    // quarter turn.
    double angle = std::atan2(offset.x(), -offset.y());
    // atan2 gives negative angles for the left half: 9 o'clock comes as -π/2 and becomes 3π/2,
    // three quarters of `plotted`.
    if (angle < 0) angle += 2 * std::numbers::pi;
    // Rounded up, so that a point just past a sector's end never selects that sector.
    return clampedInt64(std::ceil(angle / (2 * std::numbers::pi) * static_cast<double>(plotted)));
}

QString donutSectorPath(double start, double end, const QRectF& plot, double holeRatio, double gap,
                        double corner) {
    const double outer = std::min(plot.width(), plot.height()) / 2;
    // The upper limit keeps the ring at least a twentieth of the radius thick.
    const double inner = outer * std::clamp(holeRatio, 0.0, 0.95);
    if (!(outer > 0) || !std::isfinite(start) || !std::isfinite(end) || !(end > start)) return {};
    constexpr double kTurn = 2 * std::numbers::pi;
    const double a0 = std::clamp(start, 0.0, 1.0) * kTurn;
    const double a1 = std::clamp(end, 0.0, 1.0) * kTurn;
    const QPointF centre = plot.center();
    const auto at = [&](double radius, double angle) {
        // Sine for x and minus cosine for y put angle 0 at the top and run clockwise, as in
        // donutValue.
        return QPointF(centre.x() + radius * std::sin(angle), centre.y() - radius * std::cos(angle));
    };
    // The gap keeps the edges parallel: half of it on each side, as an angle at each radius.
    const double half = std::max(gap, 0.0) / 2;
    const double span = a1 - a0;
    // Angle times radius is the arc's length. After the gap, more than half a point must remain at
    // both radii: with a gap of 2 and an inner radius of 50, the sector needs over 2.5 / 50 = 0.05
    // radians. Past this check `inner` is above 0, so the divisions by it below are defined.
    if (span * inner <= 2 * half + 0.5 || span * outer <= 2 * half + 0.5) return {};
    // Two corners share each straight side and each arc, hence the halves; the inner arc is the
    // shorter one, so what fits there fits outside. For radii 90 and 54, a span of 0.1 and a gap
    // of 2, it is min(18, 1.7) = 1.7, and a corner of 4 shrinks to that.
    const double room = std::min({(outer - inner) / 2, (span * inner - 2 * half) / 2});
    const double c = std::clamp(corner, 0.0, std::max(room, 0.0));
    const auto edge = [&](double radius, bool atStart) {
        const double turn = half / radius;
        return at(radius, atStart ? a0 + turn : a1 - turn);
    };
    // The points where straight or curved edges meet the rounded corners, in drawing order: along
    // the outer arc, in along the end side, back along the inner arc and out along the start side.
    const QPointF p1 = at(outer, a0 + (half + c) / outer);
    const QPointF p2 = at(outer, a1 - (half + c) / outer);
    const QPointF p4 = edge(inner + c, false);
    const QPointF p5 = at(inner, a1 - (half + c) / inner);
    const QPointF p6 = at(inner, a0 + (half + c) / inner);
    const QPointF p8 = edge(outer - c, true);
    // QString::number ignores the locale, so the decimal separator is a point, as SVG requires,
    // even where numbers are written with a comma.
    const auto n = [](double v) { return QString::number(v, 'f', 2); };
    const auto pt = [&](const QPointF& p) { return n(p.x()) + QStringLiteral(",") + n(p.y()); };
    // SVG's large-arc flag. Two points on a circle are joined by a short and a long arc, and
    // without the flag a sector of more than half a turn would get the short one.
    const int large = a1 - a0 - (2 * half + 2 * c) / outer > std::numbers::pi ? 1 : 0;
    QString path = QStringLiteral("M") + pt(p1);
    // The 1 before the end point makes the outer arc run clockwise; the inner arc has 0 there, as
    // it is drawn back toward the start.
    path += QStringLiteral(" A%1,%1 0 %2 1 %3").arg(n(outer)).arg(large).arg(pt(p2));
    // Each corner is a quadratic curve with the sharp corner as its control point, so it bends
    // toward that corner without reaching it.
    path += QStringLiteral(" Q") + pt(edge(outer, false)) + QStringLiteral(" ") + pt(edge(outer - c, false));
    path += QStringLiteral(" L") + pt(p4);
    path += QStringLiteral(" Q") + pt(edge(inner, false)) + QStringLiteral(" ") + pt(p5);
    if (inner > 0) path += QStringLiteral(" A%1,%1 0 %2 0 %3").arg(n(inner)).arg(large).arg(pt(p6));
    path += QStringLiteral(" Q") + pt(edge(inner, true)) + QStringLiteral(" ") + pt(edge(inner + c, true));
    path += QStringLiteral(" L") + pt(p8);
    path +=
        QStringLiteral(" Q") + pt(edge(outer, true)) + QStringLiteral(" ") + pt(p1) + QStringLiteral(" Z");
    return path;
}

int64_t recommendationsTotal(std::span<const Recommendation> recommendations) {
    return saturatedSum(recommendations, [](const Recommendation& r) { return r.size; });
}

double barFraction(int64_t size, int64_t reference) {
    const double fraction = static_cast<double>(size) / static_cast<double>(std::max<int64_t>(reference, 1));
    return std::isnan(fraction) ? 0 : std::clamp(fraction, 0.0, 1.0);
}

std::vector<HotspotRow> hotspotRows(std::span<const Hotspot> hotspots, const HiddenPaths& hidden,
                                    std::string_view home) {
    // Taken before hiding: with the first one kept, none of the others is full.
    const int64_t reference = hotspots.empty() ? 1 : hotspots.front().size;
    std::vector<HotspotRow> rows;
    for (const Hotspot& hotspot : hotspots) {
        if (hidden.contains(hotspot.path)) continue;
        // The rank counts the rows already added, so hiding leaves no gap. With sizes 100, 60 and
        // 30 and the first one hidden, the rows get ranks 1 and 2 and bars of 0.6 and 0.3.
        rows.push_back({utf8Text(hotspot.path), static_cast<int64_t>(rows.size()) + 1,
                        displayName(hotspot.path), bytes(hotspot.size),
                        utf8Text(Format::shortPath(hotspot.path, home)), barFraction(hotspot.size, reference),
                        viewKey(hotspot.path), spokenFolderName(hotspot.path),
                        spokenName(Format::shortPath(hotspot.path, home))});
    }
    return rows;
}

std::vector<CategoryTotal> categoryTotals(std::span<const CleanupItem> items) {
    // Holds pointers into `items`, good for this call only. A vector searched from the front, not
    // a map, keeps the categories in the order they first appear.
    std::vector<std::pair<CleanupCategory, std::vector<const CleanupItem*>>> groups;
    for (const CleanupItem& item : items) {
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const auto& g) { return g.first == item.category; });
        // The iterator is taken from insert because growing the vector can invalidate the earlier
        // ones.
        if (group == groups.end()) group = groups.insert(groups.end(), {item.category, {}});
        group->second.push_back(&item);
    }
    std::vector<CategoryTotal> totals;
    for (const auto& [category, members] : groups)
        totals.push_back({category, deNestedTotal(std::span<const CleanupItem* const>(members)),
                          static_cast<int64_t>(members.size())});
    // A stable sort keeps categories with equal totals in their order of first appearance;
    // std::sort could swap them.
    std::stable_sort(totals.begin(), totals.end(),
                     [](const auto& a, const auto& b) { return a.total > b.total; });
    return totals;
}

}  // namespace corvalen::overview
