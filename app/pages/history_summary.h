// The History page's own figures and texts: the four summary tiles over the range's scans and cleanups
// (how much the used space grew, what was freed, the weekly growth, when the disk will be full), the
// header's subtitle and the count of recorded scans. Pure; any thread (texts use the installed translator
// and the given locale).
#pragma once

#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "actions/trash_batch.h"
#include "analysis/history_entry.h"
#include "pages/history_range.h"

namespace corvalen::history_summary {

// Under this many seconds to a forecast date (90 days), or past it, the "Disk full" tile is red.
inline constexpr double kUrgentSeconds = 7'776'000;

// One summary tile. `tone` names its colour: "primary", "secondary" or a named colour ("green", "orange",
// "red").
struct Tile {
    QString title;
    QString value;
    QString caption;
    QString tone;
    QString symbol;
    bool actionable = false;
    bool operator==(const Tile&) const = default;
};

// The bytes the cleanups freed: their sizes added with saturation.
int64_t freed(const std::vector<TrashBatch>& cleanups);
// The least-squares growth of the used space per day, times seven; nothing under two days of scans.
std::optional<double> weeklyGrowth(const std::vector<HistoryEntry>& entries);

// "+" or "−" (U+2212) and the size of the weekly growth's magnitude cut to whole bytes; "+" from 0 up.
QString weeklyText(double weekly, const QLocale& locale = QLocale());
// The range's English label with the first letter of every word upper-cased by the locale's rules, then
// looked up as a key of its own ("past 3 months" reads "Past 3 Months", in German "Letzte 3 Monate").
QString titleCased(const QString& label, const QLocale& locale = QLocale());

// The tiles from left to right: "Disk grew", "You freed", "Growth rate", "Disk full". `entries` are the
// range's scans oldest first, `cleanups` its batches; `now` is the app clock's time.
Tile grewTile(const std::vector<HistoryEntry>& entries, HistoryRange range,
              const QLocale& locale = QLocale());
Tile freedTile(const std::vector<TrashBatch>& cleanups, const QLocale& locale = QLocale());
Tile rateTile(std::optional<double> weekly, const QLocale& locale = QLocale());
Tile fullTile(std::optional<double> forecast, std::optional<double> weekly, double now,
              const QTimeZone& zone = QTimeZone::systemTimeZone(), const QLocale& locale = QLocale());
std::array<Tile, 4> tiles(const std::vector<HistoryEntry>& entries, const std::vector<TrashBatch>& cleanups,
                          HistoryRange range, double now, const QTimeZone& zone = QTimeZone::systemTimeZone(),
                          const QLocale& locale = QLocale());

// The line under the page title: the range's sentence once the whole history holds two scans, else how
// trends come about.
QString subtitle(size_t historyCount, HistoryRange range);
// "%lld scans recorded" over the whole history, then how many stored records could not be read, if any.
QString scansRecorded(size_t historyCount, size_t unreadable = 0);

}  // namespace corvalen::history_summary
