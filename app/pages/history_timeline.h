// History's timeline: every scan and cleanup of the range as one list, newest first (scans before cleanups
// on equal dates), cut to the newest 25 until the user asks for all, grouped by local day, with each row's
// symbol, colour, title, detail line, amount and time. Pure; any thread (texts use the installed translator
// and the given locale and time zone).
#pragma once

#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <cstdint>
#include <optional>
#include <vector>

#include "actions/trash_batch.h"
#include "analysis/history_entry.h"

namespace corvalen::history_timeline {

// Events shown until "Show all" is pressed.
inline constexpr size_t kShownEvents = 25;

// One scan (an index into the entries, with the change of used bytes since the entry before it; nothing
// for the first) or one cleanup (an index into the batches).
struct Event {
    enum class Kind { scan, cleanup };
    Kind kind = Kind::scan;
    size_t index = 0;
    double date = 0;
    std::optional<int64_t> delta;
    bool operator==(const Event&) const = default;
};

// The scans (oldest first, as the page passes them) and the cleanups (any order) as one list, newest first;
// a stable sort, so equal dates keep scans before cleanups, each in their given order.
std::vector<Event> events(const std::vector<HistoryEntry>& entries, const std::vector<TrashBatch>& cleanups);
// How many of `total` events are listed: all when `showAll` or at most 25, else the newest 25.
size_t shownCount(size_t total, bool showAll);

// The event's identity in lists: "s" and the scan date in its shortest decimal form, or "c" and the batch id.
QString eventId(const Event& event, const std::vector<TrashBatch>& cleanups);

// The shown events (a prefix of the sorted list) grouped by the start of their local day, newest day first;
// each day's events as indices into `shown`, newest first.
struct Day {
    double start = 0;
    std::vector<size_t> events;
    bool operator==(const Day&) const = default;
};
std::vector<Day> days(const std::vector<Event>& shown, const QTimeZone& zone = QTimeZone::systemTimeZone());

// "Today", "Yesterday" (by the calendar of `zone` at `now`) or the full date without time; the view shows
// it upper-cased (`dayHeader`).
QString dayTitle(double dayStart, double now, const QTimeZone& zone = QTimeZone::systemTimeZone(),
                 const QLocale& locale = QLocale());
QString dayHeader(double dayStart, double now, const QTimeZone& zone = QTimeZone::systemTimeZone(),
                  const QLocale& locale = QLocale());

// What one row shows. `tone` and `amountTone` name colours: "accent", "purple", "green", "orange".
struct Row {
    QString symbol;
    QString tone;
    QString title;
    QString detail;
    QString spokenDetail;  // the detail as a screen reader reads it: the names in it as spokenName does
    QString amount;        // empty for a scan without a delta
    QString amountTone;
    QString time;
    bool operator==(const Row&) const = default;
};

Row scanRow(const HistoryEntry& entry, std::optional<int64_t> delta,
            const QTimeZone& zone = QTimeZone::systemTimeZone(), const QLocale& locale = QLocale());
Row cleanupRow(const TrashBatch& batch, const QTimeZone& zone = QTimeZone::systemTimeZone(),
               const QLocale& locale = QLocale());

// A batch moved by Zadiridur: its label is exactly Zadiridur's.
bool isZadiridur(const TrashBatch& batch);
// The last path components of the batch's first three entries joined by ", ", then " +N" for the rest;
// `spoken`: each as a screen reader reads it (spokenName).
QString batchNames(const TrashBatch& batch, bool spoken = false);

}  // namespace corvalen::history_timeline
