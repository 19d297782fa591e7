/*
 * Builds the History page's four summary tiles, its subtitle and its scan count from data that the
 * caller has already cut to the range. The growth, rate and forecast tiles start with a dash and a
 * caption naming the data they need, and are overwritten once their figure exists. tiles()
 * computes the weekly growth once and hands it to both the rate tile and the forecast tile, so the
 * two cannot disagree. Scans are expected oldest first.
 */
#include "pages/history_summary.h"

#include <QStringList>

#include <algorithm>
#include <climits>
#include <cmath>

#include "analysis/trends.h"
#include "pages/usage_chart.h"
#include "support/saturating.h"
#include "support/size_text.h"
#include "support/texts.h"
#include "views/relative_date.h"

namespace corvalen::history_summary {
namespace {

// The English title-cased labels, so that the translation table offers them.
[[maybe_unused]] constexpr const char* kTitleCasedLabels[] = {
    QT_TRANSLATE_NOOP("Corvalen", "Past Week"),     QT_TRANSLATE_NOOP("Corvalen", "Past Month"),
    QT_TRANSLATE_NOOP("Corvalen", "Past 3 Months"), QT_TRANSLATE_NOOP("Corvalen", "Past 6 Months"),
    QT_TRANSLATE_NOOP("Corvalen", "Past Year"),     QT_TRANSLATE_NOOP("Corvalen", "All Time"),
};

const QString kNone = QStringLiteral("—");

}  // namespace

int64_t freed(const std::vector<TrashBatch>& cleanups) {
    return saturatedSum(cleanups, [](const TrashBatch& batch) { return batch.size; });
}

std::optional<double> weeklyGrowth(const std::vector<HistoryEntry>& entries) {
    const std::optional<double> perDay = Trends::growthPerDay(entries);
    if (!perDay) return std::nullopt;
    // The sign carries through: -2,000,000 bytes a day becomes -14,000,000 a week, which fullTile
    // reads as a disk that is not growing.
    return *perDay * 7;
}

QString weeklyText(double weekly, const QLocale& locale) {
    // The sign is read from the uncut number and the size from its magnitude, so -0.4 shows "−"
    // with a size of zero bytes.
    const int64_t magnitude = clampedInt64(std::fabs(weekly));
    return (weekly < 0 ? QStringLiteral("\u2212") : QStringLiteral("+")) + bytes(magnitude, locale);
}

QString titleCased(const QString& label, const QLocale& locale) {
    // Repeated spaces give empty words; they are kept, so the join below restores the original
    // spacing.
    QStringList words = label.split(QLatin1Char(' '));
    for (QString& word : words)
        if (!word.isEmpty()) word = locale.toUpper(word.left(1)) + word.mid(1);
    // The joined text has to match an entry of kTitleCasedLabels letter for letter to find its
    // translation. Without one, translate() returns the key itself, which is then the English
    // caption. A label changed in sourceLabel therefore needs the same change in that table.
    const QByteArray key = words.join(QLatin1Char(' ')).toUtf8();
    return QCoreApplication::translate("Corvalen", key.constData());
}

Tile grewTile(const std::vector<HistoryEntry>& entries, HistoryRange range, const QLocale& locale) {
    Tile tile{Corvalen::tr("Disk grew"), kNone, Corvalen::tr("Needs two scans"), QStringLiteral("green"),
              QStringLiteral("chart.line.uptrend.xyaxis")};
    if (const std::optional<int64_t> grew = usage_chart::change(entries)) {
        tile.value = usage_chart::signedBytes(*grew, locale);
        // Title-cased in English, then translated: a translation's own casing stays ("Gesamter Zeitraum").
        tile.caption = titleCased(QString::fromLatin1(history_range::sourceLabel(range)), locale);
        // Only real growth turns orange; an unchanged or shrunken disk keeps the green set above.
        if (*grew > 0) tile.tone = QStringLiteral("orange");
    }
    return tile;
}

Tile freedTile(const std::vector<TrashBatch>& cleanups, const QLocale& locale) {
    // Capped before the cast, since a size_t can hold values above the signed 64-bit range that
    // would turn negative.
    const auto count = static_cast<qint64>(std::min<size_t>(cleanups.size(), LLONG_MAX));
    // The closing `true` sets `actionable`, which the other three tiles leave false.
    return {Corvalen::tr("You freed"),
            bytes(freed(cleanups), locale),
            countText(QT_TRANSLATE_N_NOOP("Corvalen", "in %lld cleanups"), count),
            QStringLiteral("green"),
            QStringLiteral("trash"),
            true};
}

Tile rateTile(std::optional<double> weekly, const QLocale& locale) {
    Tile tile{Corvalen::tr("Growth rate"), kNone, Corvalen::tr("Needs 2+ days of scans"),
              QStringLiteral("primary"), QStringLiteral("speedometer")};
    if (weekly) {
        tile.value = weeklyText(*weekly, locale);
        tile.caption = Corvalen::tr("per week, on average");
    }
    return tile;
}

Tile fullTile(std::optional<double> forecast, std::optional<double> weekly, double now, const QTimeZone& zone,
              const QLocale& locale) {
    Tile tile{Corvalen::tr("Disk full"), kNone, Corvalen::tr("Forecast needs a few days of scans"),
              QStringLiteral("secondary"), QStringLiteral("hourglass")};
    // A forecast takes precedence; the growth rate is consulted only without one. With neither,
    // the tile keeps its dash and the caption asking for more scans.
    if (forecast) {
        tile.value = RelativeDate::text(*forecast, now, locale);
        tile.caption = Corvalen::tr("around %1 at this pace")
                           .arg(usage_chart::abbreviatedDate(
                               usage_chart::localDateTime(*forecast, zone).date(), locale));
        // A forecast 89 days ahead differs by 7,689,600 seconds and is red; at exactly 90 days the
        // tone is primary. A date already past gives a negative difference and is red too.
        tile.tone = *forecast - now < kUrgentSeconds ? QStringLiteral("red") : QStringLiteral("primary");
    } else if (weekly && *weekly <= 0) {
        tile.value = Corvalen::tr("Not growing");
        tile.caption = Corvalen::tr("Not filling up at this pace");
        tile.tone = QStringLiteral("green");
    } else if (weekly) {
        // Growing, but ten years or more from full.
        tile.caption = Corvalen::tr("Not filling up at this pace");
    }
    return tile;
}

std::array<Tile, 4> tiles(const std::vector<HistoryEntry>& entries, const std::vector<TrashBatch>& cleanups,
                          HistoryRange range, double now, const QTimeZone& zone, const QLocale& locale) {
    const std::optional<double> weekly = weeklyGrowth(entries);
    return {grewTile(entries, range, locale), freedTile(cleanups, locale), rateTile(weekly, locale),
            fullTile(Trends::fullDate(entries, now), weekly, now, zone, locale)};
}

QString subtitle(size_t historyCount, HistoryRange range) {
    // The count covers the whole history, so five scans that are all older than a week still get
    // the range's sentence when `week` is picked.
    if (historyCount > 1)
        return Corvalen::tr("Every scan and cleanup, %1. Hover the chart for details.")
            .arg(history_range::label(range));
    return Corvalen::tr(
        "Each scan adds a point here. Scan again later — or turn on weekly scans — to see trends.");
}

QString scansRecorded(size_t historyCount, size_t unreadable) {
    QString text = countText(QT_TRANSLATE_N_NOOP("Corvalen", "%lld scans recorded"),
                             static_cast<qint64>(std::min<size_t>(historyCount, LLONG_MAX)));
    if (unreadable == 0) return text;
    // Passing both texts to one arg() call fills the placeholders in a single pass, so a percent
    // sequence inside the first text is not replaced by the second.
    return Corvalen::tr("%1 · %2").arg(
        text, countText(QT_TRANSLATE_N_NOOP("Corvalen", "%lld records could not be read"),
                        static_cast<qint64>(std::min<size_t>(unreadable, LLONG_MAX))));
}

}  // namespace corvalen::history_summary
