/*
 * Turns scan history and Trash batches into what a usage chart shows: axis ranges, axis marks, and
 * the texts for labels, help and a popover. Dates are seconds since 1970 held in doubles, and the
 * time zone passed in decides where a day begins. dayTotals groups the batches by local day;
 * xAxis, cleanedOn and popover read that result, and the band and extent from xAxis have the form
 * xMarks takes. The functions keep no state between calls. Several of them rely on entries being
 * sorted oldest first, and cleanedOn needs the zone the day totals were made with.
 */
#include "pages/usage_chart.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>

#include "support/saturating.h"
#include "support/size_text.h"
#include "support/texts.h"

namespace corvalen::usage_chart {
namespace {

// Both are in seconds. kHalfDay also links dayTotals and xAxis: one adds it to a day's start, the
// other takes it off again.
constexpr double kDay = 86'400;
constexpr double kHalfDay = 43'200;

// The date must have passed through usable or be known to be in range, because std::llround has no
// defined result for NaN or for a value that does not fit.
QDateTime at(double date, const QTimeZone& zone) {
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::llround(date * 1000.0)), zone);
}

double seconds(const QDateTime& dateTime) {
    return static_cast<double>(dateTime.toMSecsSinceEpoch()) / 1000.0;
}

// Dates beyond what QDateTime holds (a damaged journal) count as 1970.
double usable(double date) {
    // The limit of 1e13 seconds becomes 1e16 milliseconds in at(), well inside 64 bits. NaN and
    // infinity also become 0.
    return std::isfinite(date) && std::fabs(date) < 1e13 ? date : 0;
}

}  // namespace

QDateTime localDateTime(double date, const QTimeZone& zone) {
    return at(usable(date), zone);
}

double startOfDay(double date, const QTimeZone& zone) {
    // Asks the zone for the first moment of the local date instead of rounding down to a multiple
    // of 86,400, since local days can last 23 or 25 hours and some do not begin at midnight.
    return seconds(at(usable(date), zone).date().startOfDay(zone));
}

QString abbreviatedDate(const QDate& date, const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::LongFormat);
    // Works on the locale's own pattern, so the order of the parts stays local: "dddd, MMMM d,
    // yyyy" becomes "MMM d, yyyy", shown as "Mar 29, 2025". The trim below removes the space left
    // over when the weekday stood last.
    format.remove(QRegularExpression(QStringLiteral("dddd[,.]?\\s*")));
    format.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    return locale.toString(date, format.trimmed());
}

QString shortTime(const QTime& time, const QLocale& locale) {
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // Drops the seconds together with the separator before them, so "HH:mm:ss" becomes "HH:mm"; a
    // format without seconds is unchanged.
    format.remove(QRegularExpression(QStringLiteral("[:.]ss?")));
    return locale.toString(time, format);
}

// Builds a shorter format by cutting the locale's long one into pieces, picking the fields wanted
// and joining them with the locale's own separators. From "dddd, MMMM d, yyyy", weekdayDay gives
// "ddd d", monthDay gives "MMM d" and monthYear gives "MMM yy".
QString partialDateFormat(DateParts parts, const QLocale& locale) {
    // The long format as fields (runs of d, M or y) and the literal text between them, quotes kept.
    struct Piece {
        QChar field;  // 'd', 'M' or 'y'; null for literal text
        qsizetype count = 0;
        QString text;
    };
    std::vector<Piece> pieces;
    const QString format = locale.dateFormat(QLocale::LongFormat);
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        qsizetype end = i + 1;
        if (c == u'd' || c == u'M' || c == u'y') {
            while (end < format.size() && format[end] == c) ++end;
            pieces.push_back({c, end - i, {}});
        } else {
            // Letters inside quotes are not fields: in "d 'de' MMMM" the d of "de" belongs to the
            // text. The quotes stay in the piece because the result is itself a format, where a
            // bare "de" would be read as a day.
            bool quoted = false;
            for (end = i; end < format.size(); ++end) {
                const QChar e = format[end];
                if (e == u'\'')
                    quoted = !quoted;
                else if (!quoted && (e == u'd' || e == u'M' || e == u'y'))
                    break;
            }
            if (pieces.empty() || !pieces.back().field.isNull()) pieces.push_back({QChar(), 0, {}});
            pieces.back().text += format.mid(i, end - i);
        }
        i = end;
    }
    const auto kept = [parts](const Piece& piece) {
        // The letter d stands for two things: three or more are the weekday's name, one or two the
        // day of the month.
        const bool weekday = piece.field == u'd' && piece.count >= 3;
        const bool day = piece.field == u'd' && piece.count < 3;
        switch (parts) {
            case DateParts::weekdayDay:
                return weekday || day;
            case DateParts::monthDay:
                return piece.field == u'M' || day;
            case DateParts::monthYear:
                return piece.field == u'M' || piece.field == u'y';
        }
        return false;
    };
    // Gives an empty text when the index is out of range or holds a field, so callers can ask for
    // the neighbours of the first and last piece, or of two fields with nothing between them.
    const auto literalAt = [&pieces](qsizetype i) {
        return i >= 0 && i < qsizetype(pieces.size()) && pieces[size_t(i)].field.isNull()
                   ? pieces[size_t(i)].text
                   : QString();
    };
    std::vector<qsizetype> fields;
    for (qsizetype i = 0; i < qsizetype(pieces.size()); ++i)
        if (!pieces[size_t(i)].field.isNull() && kept(pieces[size_t(i)])) fields.push_back(i);

    QString result;
    for (size_t k = 0; k < fields.size(); ++k) {
        const Piece& piece = pieces[size_t(fields[k])];
        // Names are cut to their short form, while numeric days and months keep their digit count,
        // so "dd" stays two digits. The year is always written with two.
        if (piece.field == u'd')
            result += piece.count >= 3 ? QStringLiteral("ddd") : QString(piece.count, u'd');
        else if (piece.field == u'M')
            result += piece.count >= 3 ? QStringLiteral("MMM") : QString(piece.count, u'M');
        else
            result += QStringLiteral("yy");
        const QString after = literalAt(fields[k] + 1);
        if (k + 1 < fields.size()) {
            // Between two parts that stood apart, the shorter of the separators that stood beside them
            // ("Sat 29" from "Saturday, March 29, 2025").
            const QString before = literalAt(fields[k + 1] - 1);
            // Fields exactly two pieces apart were neighbours and keep the one separator between
            // them. For "dddd" and "d" in "dddd, MMMM d, yyyy" the candidates are ", " after the
            // weekday and " " before the day, and the shorter one wins.
            result += fields[k + 1] == fields[k] + 2 || after.size() <= before.size() ? after : before;
        } else {
            // What closes the last part stays ("29." in German, "29日"), a comma or space before a dropped
            // part does not.
            QString closing = after;
            while (!closing.isEmpty() && (closing.back().isSpace() || closing.back() == u','))
                closing.chop(1);
            result += closing;
        }
    }
    return result;
}

// Decimal gigabytes, a thousand million bytes each; gigabyteMarks multiplies by the same factor to
// get back to bytes.
double gigabytes(int64_t bytes) {
    return static_cast<double>(bytes) / 1'000'000'000.0;
}

std::vector<DayTotal> dayTotals(const std::vector<TrashBatch>& batches, const QTimeZone& zone) {
    // Keyed by the start of the local day, so batches may come in any order and the totals still
    // come out oldest first.
    std::map<double, DayTotal> days;
    for (const TrashBatch& batch : batches) {
        const double start = startOfDay(batch.date, zone);
        // The day's date is put twelve hours after its start, so that it stays inside the same
        // local day even when that day has 23 or 25 hours. The size starts at 0 because the next
        // line adds the batch whether the day is new or not.
        auto [day, added] = days.try_emplace(start, DayTotal{start + kHalfDay, 0, batch.date});
        day->second.size = addingSaturated(day->second.size, batch.size);
        if (!added) day->second.last = std::max(day->second.last, batch.date);
    }
    std::vector<DayTotal> totals;
    totals.reserve(days.size());
    for (const auto& [start, day] : days) totals.push_back(day);
    return totals;
}

// Takes the last entry minus the first without searching, so the entries must be sorted oldest
// first; a single entry gives 0.
double spanDays(const std::vector<HistoryEntry>& entries) {
    if (entries.empty()) return 0;
    return (entries.back().date - entries.front().date) / kDay;
}

// Pads the range of used space by 35 %, at least 8 GB, and rounds outwards to steps of 10 GB, or
// 50 GB when the padded range exceeds 200 GB. For 400 to 420 GB the pad is 8, giving 392 to 428
// and so 390 to 430. Without entries the 0 to 1 GB start gives 0 to 10.
Domain yDomain(const std::vector<HistoryEntry>& entries) {
    double lo = 0;
    double hi = 1;
    if (!entries.empty()) {
        const auto [low, high] =
            std::minmax_element(entries.begin(), entries.end(),
                                [](const HistoryEntry& a, const HistoryEntry& b) { return a.used < b.used; });
        lo = gigabytes(low->used);
        hi = gigabytes(high->used);
    }
    const double span = hi - lo;
    double pad = span * 0.35;
    if (pad <= 8) pad = 8;
    const double step = span + 2 * pad > 200 ? 50 : 10;
    double lower = step * std::floor((lo - pad) / step);
    if (lower < 0) lower = 0;
    double upper = step * std::ceil((hi + pad) / step);
    // Used space below zero (a damaged history) would leave nothing above the raised lower bound.
    if (!(upper > lower)) upper = lower + step;
    return {lower, upper};
}

AxisBand axisBand(double spanDays) {
    if (spanDays < 2) return AxisBand::hours;
    if (spanDays < 10) return AxisBand::weekdays;
    if (spanDays < 150) return AxisBand::monthDays;
    return AxisBand::monthYears;
}

// Spans the finite scan dates, then stretches the end to later cleanups. The band is chosen after
// that, so it fits the final width. The fallback date is used only when no scan has a finite date.
XAxis xAxis(const std::vector<HistoryEntry>& entries, const std::vector<DayTotal>& cleanups,
            double fallback) {
    double lo = std::numeric_limits<double>::infinity();
    double hi = -std::numeric_limits<double>::infinity();
    for (const HistoryEntry& entry : entries) {
        if (!std::isfinite(entry.date)) continue;
        lo = std::min(lo, entry.date);
        hi = std::max(hi, entry.date);
    }
    XAxis axis;
    // False for no scans and also for scans that all share one moment; a range of zero width could
    // not be drawn, so a day centred on that moment is used.
    if (lo < hi) {
        axis.extent = {lo, hi};
    } else {
        const double middle = std::isfinite(lo) ? lo : fallback;
        axis.extent = {middle - kHalfDay, middle + kHalfDay};
    }
    // What was moved after the last scan is the newest thing the chart can show: the axis runs on to it.
    if (std::isfinite(lo))
        for (const DayTotal& day : cleanups)
            if (std::isfinite(day.last)) axis.extent.upper = std::max(axis.extent.upper, day.last);
    axis.band = axisBand((axis.extent.upper - axis.extent.lower) / kDay);
    for (size_t index = 0; index < cleanups.size(); ++index) {
        const DayTotal& day = cleanups[index];
        const double start = day.date - kHalfDay;
        // Keeps a day if any part of it touches the extent, not only if its last batch does. The
        // second test is negated so that a NaN start is dropped too.
        if (start > axis.extent.upper || !(start + kDay > axis.extent.lower) || !std::isfinite(day.last))
            continue;
        // A cleanup made on the first scan's day but before that scan is drawn at the left edge.
        // The two lists grow together: shownDays[i] is the index in cleanups of the day drawn at
        // axis.cleanups[i].
        axis.cleanups.push_back(std::clamp(day.last, axis.extent.lower, axis.extent.upper));
        axis.shownDays.push_back(index);
    }
    return axis;
}

// Chooses moments that are round in local time and labels them in the style of the band. Returns
// nothing when the extent is reversed or not finite.
std::vector<Mark> xMarks(AxisBand band, Domain extent, const QTimeZone& zone, const QLocale& locale) {
    std::vector<Mark> marks;
    if (!(extent.upper >= extent.lower) || !std::isfinite(extent.lower) || !std::isfinite(extent.upper))
        return marks;
    extent = {usable(extent.lower), usable(extent.upper)};

    auto label = [&](const QDateTime& when) {
        switch (band) {
            case AxisBand::hours:
                return shortTime(when.time(), locale);
            case AxisBand::weekdays:
                return locale.toString(when.date(), partialDateFormat(DateParts::weekdayDay, locale));
            case AxisBand::monthDays:
                return locale.toString(when.date(), partialDateFormat(DateParts::monthDay, locale));
            case AxisBand::monthYears:
                return locale.toString(when.date(), partialDateFormat(DateParts::monthYear, locale));
        }
        return QString();
    };

    // Strides from the shortest; the first that gives at most six marks is taken.
    enum class Unit { minute, day, month };
    struct Stride {
        Unit unit;
        int count;
    };
    static constexpr std::array<Stride, 24> kStrides = {{
        {Unit::minute, 1},   {Unit::minute, 2},   {Unit::minute, 5},   {Unit::minute, 10},
        {Unit::minute, 15},  {Unit::minute, 30},  {Unit::minute, 60},  {Unit::minute, 120},
        {Unit::minute, 180}, {Unit::minute, 360}, {Unit::minute, 720}, {Unit::day, 1},
        {Unit::day, 2},      {Unit::day, 7},      {Unit::day, 14},     {Unit::month, 1},
        {Unit::month, 2},    {Unit::month, 3},    {Unit::month, 6},    {Unit::month, 12},
        {Unit::month, 24},   {Unit::month, 60},   {Unit::month, 120},  {Unit::month, 1200},
    }};

    // Collects the stride's moments inside the extent and stops once it has one more than the
    // limit. That extra mark tells the caller the stride is too fine, without walking the whole
    // range.
    auto walk = [&](Stride stride, size_t limit) {
        std::vector<QDateTime> found;
        const QDateTime first = at(extent.lower, zone);
        QDateTime day = first.date().startOfDay(zone);
        if (stride.unit == Unit::minute) {
            // Round times of each local day.
            for (; seconds(day) <= extent.upper && found.size() <= limit;
                 day = day.date().addDays(1).startOfDay(zone)) {
                for (int minute = 0; minute < 24 * 60; minute += stride.count) {
                    const QDateTime when(day.date(), QTime(minute / 60, minute % 60), zone);
                    const double value = seconds(when);
                    if (value >= extent.lower && value <= extent.upper) found.push_back(when);
                    if (found.size() > limit) break;
                }
            }
        } else if (stride.unit == Unit::day) {
            if (stride.count % 7 == 0) {
                // Weeks start on the locale's first weekday; fortnights on every other one since 1970.
                const int back = (day.date().dayOfWeek() - int(locale.firstDayOfWeek()) + 7) % 7;
                QDate start = day.date().addDays(-back);
                // 5 January 1970 was a Monday; the shift moves it to the locale's first weekday,
                // so the distance to start is a whole number of weeks.
                const QDate epoch = QDate(1970, 1, 5).addDays(int(locale.firstDayOfWeek()) - 1);
                const qint64 weeks = epoch.daysTo(start) / 7;
                const int weeksPerStride = stride.count / 7;
                // Moves back to a fixed grid, so fortnight marks keep their dates when the extent
                // shifts: an odd week number steps back 7 days. Adding weeksPerStride before the
                // second remainder keeps the result from being negative for weeks before 1970.
                start = start.addDays(-7 * ((weeks % weeksPerStride + weeksPerStride) % weeksPerStride));
                day = start.startOfDay(zone);
            }
            for (; found.size() <= limit; day = day.date().addDays(stride.count).startOfDay(zone)) {
                const double value = seconds(day);
                if (value > extent.upper) break;
                if (value >= extent.lower) found.push_back(day);
            }
        } else {
            const QDate start = first.date();
            // Counts months from year 0 and rounds down to a multiple of the stride. May 2025 with
            // a stride of 3 is 24304, rounded to 24303, which is April 2025; a stride of 12 lands
            // on January. A start before the extent is skipped in the loop.
            int month = (start.year() * 12 + start.month() - 1) / stride.count * stride.count;
            for (; found.size() <= limit; month += stride.count) {
                const QDateTime when = QDate(month / 12, month % 12 + 1, 1).startOfDay(zone);
                const double value = seconds(when);
                if (value > extent.upper) break;
                if (value >= extent.lower) found.push_back(when);
            }
        }
        return found;
    };

    std::vector<QDateTime> chosen;
    if (band == AxisBand::weekdays) {
        // This band marks each day whatever the count; the limit only bounds the walk when the
        // extent is far longer than the band is meant for.
        chosen = walk({Unit::day, 1}, 400);
    } else {
        constexpr size_t kDesired = 6;
        // From 10:00 to 16:00, for example, the 60-minute stride gives seven marks and is refused,
        // and the 120-minute one gives four and is taken.
        for (const Stride& stride : kStrides) {
            // Hour and minute labels need strides within a day; the others need whole days.
            if ((band == AxisBand::hours) != (stride.unit == Unit::minute)) continue;
            chosen = walk(stride, kDesired);
            if (chosen.size() <= kDesired) break;
        }
    }
    for (const QDateTime& when : chosen) marks.push_back({seconds(when), label(when)});
    return marks;
}

std::vector<Mark> gigabyteMarks(Domain domain, int desired) {
    std::vector<Mark> marks;
    const double span = domain.upper - domain.lower;
    if (!std::isfinite(span) || span <= 0 || desired < 1) return marks;
    // The round step whose number of marks comes nearest the wish (the finer one on a tie).
    double best = 0;
    double bestMiss = std::numeric_limits<double>::infinity();
    // The power of ten at or below the ideal step. Trying 1, 2 and 5 times it and its two
    // neighbours goes through the steps in rising order, which is why the strict comparison below
    // leaves a tie with the finer step.
    const double base = std::pow(10.0, std::floor(std::log10(span / desired)));
    for (double scale : {base / 10, base, base * 10}) {
        for (double factor : {1.0, 2.0, 5.0}) {
            const double step = scale * factor;
            // Counts the multiples of the step within the domain. For 390 to 430 with 5 desired,
            // step 10 gives 43 - 39 + 1 = 5, a miss of 0.
            const double count = std::floor(domain.upper / step) - std::ceil(domain.lower / step) + 1;
            const double miss = std::fabs(count - desired);
            if (miss < bestMiss) {
                bestMiss = miss;
                best = step;
            }
        }
    }
    // Whole gigabytes read as such; a finer step (a clutter chart of a few GB) is written as the sizes are
    // everywhere else, so that no two marks read alike and none rounds to a value it is not.
    const bool whole = best >= 1;
    // Multiplies a counter instead of adding the step repeatedly, so rounding errors do not build
    // up. The small allowance keeps the top mark: 3 * 0.1 comes out slightly above 0.3 in floating
    // point.
    for (double k = std::ceil(domain.lower / best); k * best <= domain.upper + best * 1e-9; k += 1) {
        const double value = k * best;
        marks.push_back(
            {value, whole ? countText(QT_TRANSLATE_N_NOOP("Corvalen", "%lld GB"), clampedInt64(value))
                          : bytes(clampedInt64(std::round(value * 1e9)))});
    }
    return marks;
}

// Compares all entries, so their order matters only on a tie, where the earlier index wins. The
// result is empty only for an empty list.
std::optional<size_t> nearest(const std::vector<HistoryEntry>& entries, double date) {
    std::optional<size_t> found;
    double best = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < entries.size(); ++i) {
        const double distance = std::fabs(entries[i].date - date);
        if (distance < best) {
            best = distance;
            found = i;
        }
    }
    if (!found && !entries.empty()) found = 0;  // every distance was NaN
    return found;
}

std::optional<size_t> previous(const std::vector<HistoryEntry>& entries, size_t index) {
    if (index >= entries.size()) return std::nullopt;
    // Searches from the end for the first entry with a strictly earlier date, which is the closest
    // one when the list is sorted oldest first. Scans with the same date as the given one are
    // passed over.
    for (size_t i = entries.size(); i-- > 0;)
        if (entries[i].date < entries[index].date) return i;
    return std::nullopt;
}

std::optional<int64_t> cleanedOn(const std::vector<DayTotal>& cleanups, double date, const QTimeZone& zone) {
    const double day = startOfDay(date, zone);
    // Both sides go through startOfDay, so the comparison is between exact day starts; this works
    // because dayTotals places each date within its own day. No match gives nullopt, which is
    // different from a total of 0.
    for (const DayTotal& total : cleanups)
        if (startOfDay(total.date, zone) == day) return total.size;
    return std::nullopt;
}

// Newest used space minus oldest, so a positive result means the disk filled up. One scan alone
// has no change to report.
std::optional<int64_t> change(const std::vector<HistoryEntry>& entries) {
    if (entries.size() < 2) return std::nullopt;
    return subtractingSaturated(entries.back().used, entries.front().used);
}

QString signedBytes(int64_t delta, const QLocale& locale) {
    // The sign is written separately, as a true minus sign, and the size is formatted from the
    // magnitude; plain negation would overflow for the lowest int64_t. A change of 0 gets a plus.
    return (delta < 0 ? QStringLiteral("\u2212") : QStringLiteral("+")) +
           bytes(magnitudeSaturated(delta), locale);
}

QString capacityText(int64_t capacity, const QLocale& locale) {
    return Corvalen::tr("of %1").arg(bytes(capacity, locale));
}

QString badgeHelp(HistoryRange range) {
    return Corvalen::tr("Change over the %1").arg(history_range::label(range));
}

// Empty from two scans on, when there is a trend to draw.
QString emptyText(int count, HistoryRange range) {
    if (count >= 2) return QString();
    const QString text = count == 1 ? Corvalen::tr("One scan in the %1 — the trend needs two.")
                                    : Corvalen::tr("No scans in the %1.");
    return text.arg(history_range::label(range));
}

QString scansText(int count) {
    return countText(QT_TRANSLATE_N_NOOP("Corvalen", "%lld scans"), count);
}

// The position is a fraction of the plot's width; the centre is kept half a mark away from both
// ends so that the mark is not cut off. With a plot of 100 and a mark of 20, position 0 gives 10
// and position 1 gives 90. A position that is not finite counts as 0.
double markCentre(double position, double plotWidth, double markWidth) {
    if (!std::isfinite(plotWidth) || !(plotWidth > 0)) return 0;
    const double centre = std::isfinite(position) ? position * plotWidth : 0;
    const double half = std::isfinite(markWidth) ? std::max(0.0, markWidth / 2) : 0;
    // A plot narrower than the mark centres it.
    if (2 * half >= plotWidth) return plotWidth / 2;
    return std::clamp(centre, half, plotWidth - half);
}

QString cleanupHelp(const DayTotal& day, const QTimeZone& zone, const QLocale& locale) {
    // Shows the time of the day's last batch, while the size below covers the whole day. That time
    // is the batch's raw date, so it must pass through usable first.
    const QDateTime when = at(usable(day.last), zone);
    return abbreviatedDate(when.date(), locale) + QStringLiteral(", ") + shortTime(when.time(), locale) +
           QLatin1Char('\n') + Corvalen::tr("%1 moved to the Trash that day").arg(bytes(day.size, locale));
}

// The change line is filled only when an earlier scan exists, and the cleaned line only when
// something was moved on the scan's local day; otherwise those fields keep their defaults. An
// index out of range returns an untouched Popover.
Popover popover(const std::vector<HistoryEntry>& entries, size_t index, const std::vector<DayTotal>& cleanups,
                const QTimeZone& zone, const QLocale& locale) {
    Popover result;
    if (index >= entries.size()) return result;
    const HistoryEntry& entry = entries[index];
    const QDateTime when = at(usable(entry.date), zone);
    result.date =
        abbreviatedDate(when.date(), locale) + QStringLiteral(", ") + shortTime(when.time(), locale);
    result.used = Corvalen::tr("%1 used").arg(bytes(entry.used, locale));
    if (const std::optional<size_t> before = previous(entries, index)) {
        const int64_t delta = subtractingSaturated(entry.used, entries[*before].used);
        result.change = Corvalen::tr("%1%2 since the scan before")
                            .arg(delta < 0 ? QStringLiteral("\u2212") : QStringLiteral("+"),
                                 bytes(magnitudeSaturated(delta), locale));
        result.changeGreen = shrankOrSame(delta);
    }
    if (const std::optional<int64_t> cleaned = cleanedOn(cleanups, entry.date, zone))
        result.cleaned = Corvalen::tr("%1 moved to the Trash that day").arg(bytes(*cleaned, locale));
    result.space = Corvalen::tr("%1 free · %2 safe to clean")
                       .arg(bytes(entry.free, locale), bytes(entry.reclaimableSafe, locale));
    result.scheduled = entry.trigger == ScanTrigger::scheduled;
    return result;
}

}  // namespace corvalen::usage_chart
