/*
 * Merges scans and cleanups into one list of events by date, groups them into local days and turns
 * each into the texts of a row. The usual path is events(), a cut to shownCount(), days() over the
 * cut list, then scanRow or cleanupRow. An event holds an index into the vector it came from, and
 * a day holds indices into the shown list, so those vectors must stay unchanged while the events
 * and days are in use.
 */
#include "pages/history_timeline.h"

#include <QStringList>

#include <algorithm>
#include <climits>

#include "actions/zadiridur.h"
#include "pages/cleanup_list.h"
#include "pages/history_cards.h"
#include "pages/usage_chart.h"
#include "support/paths.h"
#include "support/saturating.h"
#include "support/size_text.h"
#include "support/spoken_name.h"
#include "support/texts.h"
#include "support/view_texts.h"

namespace corvalen::history_timeline {
namespace {

constexpr size_t kNamedEntries = 3;

qint64 count(size_t n) {
    return static_cast<qint64>(std::min<size_t>(n, LLONG_MAX));
}

}  // namespace

std::vector<Event> events(const std::vector<HistoryEntry>& entries, const std::vector<TrashBatch>& cleanups) {
    std::vector<Event> list;
    list.reserve(entries.size() + cleanups.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        std::optional<int64_t> delta;
        // The difference relies on entries being oldest first and is taken before the list is
        // sorted the other way. Used sizes of 100, 130 and 120 give no delta, then 30, then -10.
        // The guard also keeps `i - 1` from wrapping at zero.
        if (i > 0) delta = subtractingSaturated(entries[i].used, entries[i - 1].used);
        list.push_back({Event::Kind::scan, i, entries[i].date, delta});
    }
    // Cleanups are appended after all scans; the stable sort below turns that insertion order into
    // the tie rule for equal dates.
    for (size_t i = 0; i < cleanups.size(); ++i)
        list.push_back({Event::Kind::cleanup, i, cleanups[i].date, std::nullopt});
    std::stable_sort(list.begin(), list.end(),
                     [](const Event& a, const Event& b) { return a.date > b.date; });
    return list;
}

size_t shownCount(size_t total, bool showAll) {
    return showAll ? total : std::min(total, kShownEvents);
}

QString eventId(const Event& event, const std::vector<TrashBatch>& cleanups) {
    // The letter in front keeps a scan and a cleanup from sharing an id. The shortest form reads
    // back as the same double, so different dates give different ids, and the id does not depend
    // on the event's place in the list.
    if (event.kind == Event::Kind::scan)
        return QStringLiteral("s") + QString::number(event.date, 'g', QLocale::FloatingPointShortest);
    // An index beyond the cleanups yields an empty id instead of an out-of-range read. The
    // conditional produces a temporary string, whose life the reference extends to the end of the
    // function.
    const std::string& id = event.index < cleanups.size() ? cleanups[event.index].id : std::string();
    return QStringLiteral("c") + utf8Text(id);
}

std::vector<Day> days(const std::vector<Event>& shown, const QTimeZone& zone) {
    std::vector<Day> groups;
    for (size_t i = 0; i < shown.size(); ++i) {
        const double start = usage_chart::startOfDay(shown[i].date, zone);
        // Days are matched by exact equality, which relies on startOfDay returning the identical
        // double for events of the same local day.
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [start](const Day& day) { return day.start == start; });
        // insert() may reallocate the vector, so the iterator is replaced by the one it returns
        // before it is used.
        if (group == groups.end()) group = groups.insert(groups.end(), Day{start, {}});
        group->events.push_back(i);
    }
    // With input that is already newest first, this sort and the one below change nothing; they
    // keep the result's order independent of the caller's.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const Day& a, const Day& b) { return a.start > b.start; });
    for (Day& day : groups)
        std::stable_sort(day.events.begin(), day.events.end(),
                         [&shown](size_t a, size_t b) { return shown[a].date > shown[b].date; });
    return groups;
}

QString dayTitle(double dayStart, double now, const QTimeZone& zone, const QLocale& locale) {
    const QDate day = usage_chart::localDateTime(dayStart, zone).date();
    const QDate today = usage_chart::localDateTime(now, zone).date();
    if (day == today) return Corvalen::tr("Today");
    // Comparing calendar dates instead of subtracting 86,400 seconds keeps "Yesterday" right
    // across days of 23 or 25 hours.
    if (day == today.addDays(-1)) return Corvalen::tr("Yesterday");
    return locale.toString(day, QLocale::LongFormat);
}

QString dayHeader(double dayStart, double now, const QTimeZone& zone, const QLocale& locale) {
    return locale.toUpper(dayTitle(dayStart, now, zone, locale));
}

Row scanRow(const HistoryEntry& entry, std::optional<int64_t> delta, const QTimeZone& zone,
            const QLocale& locale) {
    const bool scheduled = entry.trigger == ScanTrigger::scheduled;
    Row row;
    row.symbol = scheduled ? QStringLiteral("clock.badge.checkmark") : QStringLiteral("arrow.clockwise");
    row.tone = scheduled ? QStringLiteral("purple") : QStringLiteral("accent");
    row.title = scheduled ? Corvalen::tr("Scheduled scan") : Corvalen::tr("Scan");
    // Both the path and its delta are needed for the sentence; if either is missing, the row falls
    // back to used and free space.
    if (entry.topChangePath && entry.topChangeDelta) {
        const int64_t change = *entry.topChangeDelta;
        // Builds the same sentence twice, once with the name as displayed and once as spoken. The
        // sign is written separately from the magnitude, which is taken with saturation because
        // the lowest 64-bit value has no positive counterpart.
        const auto detail = [&](const QString& name) {
            return Corvalen::tr("Biggest change: %1 (%2%3)")
                .arg(name, change < 0 ? QStringLiteral("\u2212") : QStringLiteral("+"),
                     bytes(magnitudeSaturated(change), locale));
        };
        row.detail = detail(history_cards::trendName(utf8Text(*entry.topChangePath)));
        row.spokenDetail = detail(spokenFolderName(*entry.topChangePath));
    } else {
        row.detail =
            Corvalen::tr("%1 used · %2 free").arg(bytes(entry.used, locale), bytes(entry.free, locale));
        row.spokenDetail = row.detail;
    }
    // The first scan of the range has no delta, so its amount and amount tone stay empty.
    if (delta) {
        row.amount = usage_chart::signedBytes(*delta, locale);
        row.amountTone =
            usage_chart::shrankOrSame(*delta) ? QStringLiteral("green") : QStringLiteral("orange");
    }
    row.time = usage_chart::shortTime(usage_chart::localDateTime(entry.date, zone).time(), locale);
    return row;
}

Row cleanupRow(const TrashBatch& batch, const QTimeZone& zone, const QLocale& locale) {
    const bool zadiridur = isZadiridur(batch);
    Row row;
    row.symbol = zadiridur ? QStringLiteral("wand.and.stars") : QStringLiteral("trash");
    row.tone = QStringLiteral("green");
    row.title = zadiridur
                    ? countText(QT_TRANSLATE_N_NOOP("Corvalen", "Zadiridur moved %lld items to the Trash"),
                                count(batch.entries.size()))
                    : countText(QT_TRANSLATE_N_NOOP("Corvalen", "Moved %lld items to the Trash"),
                                count(batch.entries.size()));
    row.detail = batchNames(batch);
    row.spokenDetail = batchNames(batch, true);
    // The minus sign is fixed: a cleanup's size is shown as space given back, in the same column
    // as a scan's signed change.
    row.amount = QStringLiteral("\u2212") + bytes(batch.size, locale);
    row.amountTone = QStringLiteral("green");
    row.time = usage_chart::shortTime(usage_chart::localDateTime(batch.date, zone).time(), locale);
    return row;
}

bool isZadiridur(const TrashBatch& batch) {
    const std::optional<std::string> label = batch.label();
    // A batch without a label counts as not moved by Zadiridur, and the test comes before the
    // dereference.
    return label && *label == Zadiridur::label;
}

QString batchNames(const TrashBatch& batch, bool spoken) {
    QStringList names;
    for (size_t i = 0; i < std::min(kNamedEntries, batch.entries.size()); ++i) {
        const std::string& path = batch.entries[i].path;
        names.append(spoken ? spokenLastComponent(path) : lastPathComponent(path));
    }
    QString text = names.join(QStringLiteral(", "));
    // Five entries give three names and " +2". The strict comparison keeps a batch of exactly
    // three from ending in " +0".
    if (batch.entries.size() > kNamedEntries)
        text += QStringLiteral(" +") + QString::number(count(batch.entries.size() - kNamedEntries));
    return text;
}

}  // namespace corvalen::history_timeline
