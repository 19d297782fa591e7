/*
 * Fits straight lines through the scan history to tell how fast used space and single folders
 * grow. Everything rests on one least-squares routine that needs its points in date order, so the
 * callers sort pointers to their records first and leave the input untouched. The full-disk date
 * divides the newest free space by the overall growth. The folder search runs the same fit on each
 * folder's own series, after cheaper tests have ruled most unsuitable ones out, and finally drops
 * parents whose growth comes from a folder inside them.
 */
#include "analysis/trends.h"

#include <algorithm>
#include <cmath>

#include "support/paths.h"
#include "support/saturating.h"

namespace corvalen::Trends {

namespace {
constexpr double kSecondsPerDay = 86'400;
constexpr size_t kWindow = 12;
}  // namespace

std::optional<double> slopePerDay(const std::vector<Point>& points, double minimumSpan) {
    if (points.size() < 2) return std::nullopt;
    const double first = points.front().date;
    // Written as a negated test so that a NaN span gives no slope.
    if (!(points.back().date - first >= minimumSpan)) return std::nullopt;
    const double n = static_cast<double>(points.size());
    double meanX = 0, meanY = 0;
    for (const Point& p : points) {
        // Days are counted from the first point, which keeps the numbers small and the squares
        // below precise.
        meanX += (p.date - first) / kSecondsPerDay;
        meanY += p.value;
    }
    meanX /= n;
    meanY /= n;
    // The values 10, 20, 30 on days 0, 1, 2 have means 1 and 20, so num is 20, den is 2 and the
    // slope is 10 per day.
    double num = 0, den = 0;
    for (const Point& p : points) {
        double dx = (p.date - first) / kSecondsPerDay - meanX;
        num += dx * (p.value - meanY);
        den += dx * dx;
    }
    // Equal dates leave den at 0, which a `minimumSpan` of 0 would let through to the division.
    if (!(den > 0)) return std::nullopt;
    return num / den;
}

std::optional<double> growthPerDay(const std::vector<HistoryEntry>& entries) {
    std::vector<const HistoryEntry*> sorted;
    for (const HistoryEntry& entry : entries) sorted.push_back(&entry);
    // slopePerDay takes its span from the first and last point, so unsorted entries could give a
    // negative span and no result.
    std::stable_sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->date < b->date; });
    std::vector<Point> points;
    for (const HistoryEntry* entry : sorted)
        points.push_back({entry->date, static_cast<double>(entry->used)});
    return slopePerDay(points, minimumSpan);
}

std::optional<double> fullDate(const std::vector<HistoryEntry>& entries, double /*now*/) {
    if (entries.empty()) return std::nullopt;
    const HistoryEntry* newest = &entries.front();
    for (const HistoryEntry& entry : entries)
        if (entry.date > newest->date) newest = &entry;
    std::optional<double> growth = growthPerDay(entries);
    if (!growth || !(*growth > 0)) return std::nullopt;
    // 100 GB free at a growth of 2 GB per day gives 50 days.
    double days = static_cast<double>(newest->free) / *growth;
    if (!std::isfinite(days) || !(days < 3650)) return std::nullopt;
    double date = newest->date + days * kSecondsPerDay;
    if (!std::isfinite(date)) return std::nullopt;
    return date;
}

std::vector<FolderTrend> growingFolders(const std::vector<FolderSample>& samples, int64_t minSamples,
                                        int64_t minDelta, int64_t limit) {
    std::vector<const FolderSample*> window;
    for (const FolderSample& sample : samples) window.push_back(&sample);
    std::stable_sort(window.begin(), window.end(), [](auto* a, auto* b) { return a->date < b->date; });
    // The window is sorted oldest first, so the surplus is erased from the front.
    if (window.size() > kWindow) window.erase(window.begin(), window.end() - kWindow);
    // The test for empty matters when `minSamples` is 0 or less, as window.back() is read next.
    if (window.empty() || static_cast<int64_t>(window.size()) < minSamples) return {};

    std::vector<FolderTrend> trends;
    // Only folders in the newest sample are candidates; one that has since dropped out is not
    // reported.
    for (const auto& candidate : window.back()->sizes) {
        const std::string& path = candidate.first;
        if (pathComponents(path).size() <= 2) continue;
        FolderTrend trend{path, {}, 0, 0};
        // A sample without the folder is skipped, not counted as size 0, so the steps below may
        // reach across a gap.
        for (const FolderSample* sample : window) {
            auto it = sample->sizes.find(path);
            if (it != sample->sizes.end()) trend.series.push_back({sample->date, it->second});
        }
        if (static_cast<int64_t>(trend.series.size()) < minSamples) continue;
        trend.delta = subtractingSaturated(trend.series.back().size, trend.series.front().size);
        if (trend.delta < minDelta) continue;
        size_t steady = 0;
        for (size_t i = 1; i < trend.series.size(); ++i)
            if (trend.series[i].size >= trend.series[i - 1].size) ++steady;
        // At least three quarters of the steps must not shrink: 5 points make 4 steps, of which 3
        // must hold, while with 3 steps all must.
        if (static_cast<double>(steady) < 0.75 * static_cast<double>(trend.series.size() - 1)) continue;
        std::vector<Point> points;
        for (const FolderTrend::Point& p : trend.series)
            points.push_back({p.date, static_cast<double>(p.size)});
        std::optional<double> slope = slopePerDay(points, minimumSpan);
        if (!slope || !(*slope > 0)) continue;
        trend.perWeek = *slope * 7;
        trends.push_back(std::move(trend));
    }
    std::stable_sort(trends.begin(), trends.end(),
                     [](const FolderTrend& a, const FolderTrend& b) { return a.delta > b.delta; });

    std::vector<FolderTrend> result;
    for (const FolderTrend& trend : trends) {
        // The slash keeps a sibling such as "/a/bc" from counting as inside "/a/b".
        const std::string below = trend.path + "/";
        // Compares with every trend, even one that is itself dropped. A parent that grew by 1000
        // goes when a nested folder grew by 750 or more, and stays at 749.
        bool explained = std::any_of(trends.begin(), trends.end(), [&](const FolderTrend& other) {
            return other.path.starts_with(below) &&
                   static_cast<double>(other.delta) >= 0.75 * static_cast<double>(trend.delta);
        });
        if (!explained) result.push_back(trend);
    }
    if (limit < 0) limit = 0;
    if (static_cast<int64_t>(result.size()) > limit) result.resize(static_cast<size_t>(limit));
    return result;
}

}  // namespace corvalen::Trends
