/*
 * Turns history entries and folder trends into the numbers and texts that the clutter chart and
 * the growing-folders card draw. The bands made from the entries are also the input for the
 * chart's vertical range, so the range fits what is drawn. The number of samples picks the card's
 * state, and that state decides whether the schedule button is offered. Nothing is kept between
 * calls.
 */
#include "pages/history_cards.h"

#include <algorithm>
#include <cmath>

#include "support/saturating.h"
#include "support/size_text.h"
#include "support/texts.h"
#include "support/view_texts.h"

namespace corvalen::history_cards {

// Keeps the order of the entries. With 2 GB to review and 3 GB safe, a band has review 2 and top
// 5.
std::vector<ClutterBand> clutterBands(const std::vector<HistoryEntry>& entries) {
    std::vector<ClutterBand> bands;
    bands.reserve(entries.size());
    for (const HistoryEntry& entry : entries) {
        const double review = usage_chart::gigabytes(entry.reclaimableReview);
        bands.push_back({entry.date, review, review + usage_chart::gigabytes(entry.reclaimableSafe)});
    }
    return bands;
}

usage_chart::Domain clutterDomain(const std::vector<ClutterBand>& bands) {
    double high = 0;
    for (const ClutterBand& band : bands) high = std::max({high, band.review, band.top});
    // `high` starts at 0, so empty or negative bands end here and the axis still has a span to
    // divide by.
    if (!(high > 0)) return {0, 1};
    const std::vector<usage_chart::Mark> marks = usage_chart::gigabyteMarks({0, high}, 5);
    const double step = marks.size() >= 2 ? marks[1].value - marks[0].value : high;
    // Rounds up to a whole number of steps: a high of 7 with marks 2 apart gives 8, while 6 stays
    // 6. With fewer than two marks the step is `high` itself.
    return {0, step * std::ceil(high / step)};
}

GrowingState growingState(int samples, int folders) {
    // Tested first, so two samples count as collecting even when folders are passed in.
    if (samples < kTrendSamples) return GrowingState::collecting;
    return folders > 0 ? GrowingState::growing : GrowingState::stable;
}

QString collectingText(int samples) {
    return countText(QT_TRANSLATE_N_NOOP("Corvalen", "Trends appear after 3 scans — %lld so far."), samples);
}

bool offersSchedule(GrowingState state, Preferences::Schedule schedule) {
    return state == GrowingState::collecting && schedule == Preferences::Schedule::off;
}

double collectingProgress(int samples) {
    return std::clamp(static_cast<double>(samples) / kTrendSamples, 0.0, 1.0);
}

// "/a/b//" is trimmed to "/a/b" and gives "b". "/" is kept by the size check, has no last
// component and is returned whole.
QString trendName(const QString& path) {
    if (const std::optional<QString> name = friendlyName(path)) return *name;
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/'))) trimmed.chop(1);
    const QString last = trimmed.section(QLatin1Char('/'), -1);
    return last.isEmpty() ? path : last;
}

QString trendDelta(int64_t delta, const QLocale& locale) {
    return QStringLiteral("+") + bytes(delta, locale);
}

QString trendPerWeek(double perWeek, const QLocale& locale) {
    return Corvalen::tr("+%1/wk").arg(bytes(clampedInt64(perWeek), locale));
}

std::vector<QPointF> sparkline(const std::vector<FolderTrend::Point>& series) {
    std::vector<QPointF> points;
    if (series.empty()) return points;
    // The extremes are searched for, so the series need not be sorted by date.
    const auto [firstDate, lastDate] = std::minmax_element(
        series.begin(), series.end(), [](const auto& a, const auto& b) { return a.date < b.date; });
    const auto [smallest, largest] = std::minmax_element(
        series.begin(), series.end(), [](const auto& a, const auto& b) { return a.size < b.size; });
    const double x0 = firstDate->date;
    const double width = lastDate->date - x0;
    const double low = static_cast<double>(smallest->size);
    const double height = static_cast<double>(largest->size) - low;
    points.reserve(series.size());
    for (const FolderTrend::Point& point : series) {
        const double x = width > 0 && std::isfinite(width) ? (point.date - x0) / width : 0.5;
        // Flipped because y grows downwards: sizes 10, 20 and 30 give 1, 0.5 and 0.
        const double y = height > 0 ? 1.0 - (static_cast<double>(point.size) - low) / height : 0.5;
        points.emplace_back(std::isfinite(x) ? std::clamp(x, 0.0, 1.0) : 0.5, y);
    }
    return points;
}

}  // namespace corvalen::history_cards
