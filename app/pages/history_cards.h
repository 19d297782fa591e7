// The figures and texts of History's clutter chart and growing-folders card: the stacked Safe and Review
// bands, the card's three states, the trend rows' texts and their sparklines' normalised points. Pure; any
// thread (texts use the installed translator and the given locale).
#pragma once

#include <QLocale>
#include <QPointF>
#include <QString>

#include <cstdint>
#include <vector>

#include "analysis/folder_trend.h"
#include "analysis/history_entry.h"
#include "pages/usage_chart.h"
#include "support/preferences.h"

namespace corvalen::history_cards {

// One scan of the clutter chart in GB: the Review band from 0 to `review`, the Safe band on top of it from
// `review` to `top` (Review plus Safe).
struct ClutterBand {
    double date = 0;
    double review = 0;
    double top = 0;
    bool operator==(const ClutterBand&) const = default;
};

std::vector<ClutterBand> clutterBands(const std::vector<HistoryEntry>& entries);
// 0 up to the next round mark above the highest band (and above 0 for an empty or negative history).
usage_chart::Domain clutterDomain(const std::vector<ClutterBand>& bands);

enum class GrowingState {
    collecting,  // fewer than three folder samples: progress towards three, and the schedule button
    stable,      // enough samples, nothing grows steadily
    growing      // one row per growing folder
};

inline constexpr int kTrendSamples = 3;

GrowingState growingState(int samples, int folders);
// "Trends appear after 3 scans — %lld so far."
QString collectingText(int samples);
// The "Turn on weekly scans" button: only while collecting and with no schedule set.
bool offersSchedule(GrowingState state, Preferences::Schedule schedule);
// The samples' share of three, within 0 ... 1.
double collectingProgress(int samples);

// The folder's readable name, else its last path component (the path itself when it has none).
QString trendName(const QString& path);
// "+" and the size of the growth (shown verbatim; "+0 B" for no growth or a shrink).
QString trendDelta(int64_t delta, const QLocale& locale = QLocale());
// "+%@/wk" with the growth per week truncated to whole bytes (clamped; NaN reads as 0).
QString trendPerWeek(double perWeek, const QLocale& locale = QLocale());
// The series as points within 0 ... 1: x from the first date to the last, y from the top (the largest
// size) to the bottom (the smallest), so the line fills its box. One point, or all dates or sizes equal,
// sit in the middle of that direction.
std::vector<QPointF> sparkline(const std::vector<FolderTrend::Point>& series);

}  // namespace corvalen::history_cards
