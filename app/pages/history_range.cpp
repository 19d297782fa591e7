/*
 * Turns a history range into its stored text, its display texts and a cut-off date, and filters
 * scans and cleanup batches by that date. Both filters take their cut-off from windowStart, which
 * gets its length in days from windowDays. Stored text and shown text are kept apart: raw values
 * come from the untranslated RawValues table, while the picker's texts and label go through the
 * translator. A stored setting passes through fromRaw and falls back to the whole history.
 */
#include "pages/history_range.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

#include "support/preferences.h"
#include "support/texts.h"

namespace corvalen::history_range {

std::optional<HistoryRange> fromRaw(const QString& raw) {
    // The string_view below only points into this buffer, so the bytes need a named local that
    // lives through the call and supplies both pointer and size.
    const QByteArray utf8 = raw.toUtf8();
    return corvalen::fromRaw<HistoryRange>(
        std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

QString raw(HistoryRange range) {
    const std::string_view text = rawValue(range);
    // The raw values are plain ASCII, so Latin-1 decoding reproduces them exactly. The length is
    // passed along because a string_view need not end in a null byte.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString shortText(HistoryRange range) {
    switch (range) {
        case HistoryRange::week:
            //: History range: one week
            return Corvalen::tr("1W");
        case HistoryRange::month:
            //: History range: one month
            return Corvalen::tr("1M");
        case HistoryRange::quarter:
            //: History range: three months
            return Corvalen::tr("3M");
        case HistoryRange::half:
            //: History range: six months
            return Corvalen::tr("6M");
        case HistoryRange::year:
            //: History range: one year
            return Corvalen::tr("1Y");
        case HistoryRange::all:
            //: History range: all time
            return Corvalen::tr("All");
    }
    // Reached only by a value outside the six enumerators, such as a cast integer. With no default
    // case above, a compiler that checks enum switches can report a new enumerator left out here.
    return QString();
}

QString spokenText(HistoryRange range) {
    switch (range) {
        case HistoryRange::week:
            return Corvalen::tr("1 week");
        case HistoryRange::month:
            return Corvalen::tr("1 month");
        case HistoryRange::quarter:
            return Corvalen::tr("3 months");
        case HistoryRange::half:
            return Corvalen::tr("6 months");
        case HistoryRange::year:
            return Corvalen::tr("1 year");
        case HistoryRange::all:
            return Corvalen::tr("All time");
    }
    return QString();
}

// QT_TRANSLATE_NOOP only marks the literal for extraction and yields it unchanged, so the result
// stays English. label() looks it up under the same "Corvalen" context.
const char* sourceLabel(HistoryRange range) {
    switch (range) {
        case HistoryRange::week:
            return QT_TRANSLATE_NOOP("Corvalen", "past week");
        case HistoryRange::month:
            return QT_TRANSLATE_NOOP("Corvalen", "past month");
        case HistoryRange::quarter:
            return QT_TRANSLATE_NOOP("Corvalen", "past 3 months");
        case HistoryRange::half:
            return QT_TRANSLATE_NOOP("Corvalen", "past 6 months");
        case HistoryRange::year:
            return QT_TRANSLATE_NOOP("Corvalen", "past year");
        case HistoryRange::all:
            return QT_TRANSLATE_NOOP("Corvalen", "all time");
    }
    return "";
}

QString label(HistoryRange range) {
    return QCoreApplication::translate("Corvalen", sourceLabel(range));
}

// The windows are fixed lengths, not calendar months: on 31 March of a common year, `month`
// reaches back 31 days to 28 February.
std::optional<int> windowDays(HistoryRange range) {
    switch (range) {
        case HistoryRange::week:
            return 7;
        case HistoryRange::month:
            return 31;
        case HistoryRange::quarter:
            return 92;
        case HistoryRange::half:
            return 183;
        case HistoryRange::year:
            return 366;
        case HistoryRange::all:
            return std::nullopt;
    }
    return std::nullopt;
}

double windowStart(HistoryRange range, double now) {
    const std::optional<int> days = windowDays(range);
    if (!days) return std::numeric_limits<double>::lowest();
    // 86,400 is the seconds in a day, so `week` subtracts 604,800. A daylight-saving change inside
    // the window moves the start's local clock time by the size of the shift.
    return now - *days * 86'400.0;
}

std::vector<HistoryEntry> entriesIn(const std::vector<HistoryEntry>& history, HistoryRange range,
                                    double now) {
    const double start = windowStart(range, now);
    std::vector<HistoryEntry> kept;
    // `all` is tested by itself because a date of negative infinity would still fall below the
    // lowest finite double. There is no upper bound, so entries dated after `now` are kept.
    for (const HistoryEntry& entry : history)
        if (range == HistoryRange::all || entry.date >= start) kept.push_back(entry);
    // Later steps read neighbouring entries as consecutive scans, so the order has to be by date
    // whatever order the history came in.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const HistoryEntry& a, const HistoryEntry& b) { return a.date < b.date; });
    return kept;
}

std::vector<TrashBatch> batchesIn(const std::vector<TrashBatch>& batches, HistoryRange range, double now) {
    const double start = windowStart(range, now);
    std::vector<TrashBatch> kept;
    for (const TrashBatch& batch : batches)
        if (range == HistoryRange::all || batch.date >= start) kept.push_back(batch);
    return kept;
}

HistoryRange stored(const Preferences& preferences) {
    const std::optional<QString> text = preferences.text(QString::fromLatin1(kSettingKey));
    // A key that was never written and a text that fromRaw rejects end in the same default, so the
    // caller has no error case to handle.
    if (!text) return HistoryRange::all;
    return fromRaw(*text).value_or(HistoryRange::all);
}

}  // namespace corvalen::history_range
