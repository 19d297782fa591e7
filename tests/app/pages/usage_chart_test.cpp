/*
 * Checks the functions behind the usage chart by feeding them small hand-built histories and
 * comparing the results with worked-out values. Scans and Trash batches are made by the helpers at
 * the top; batches are first folded into per-day totals, and those totals then feed the lookups,
 * the axis and the popover under test. Dates are seconds since the epoch, sizes are bytes, and the
 * vertical domains and marks are in decimal gigabytes. Time zone and locale are passed in where a
 * result depends on a calendar day or a date's wording, and the default locale is set before the
 * first test for the calls that take none.
 */
#include <QtTest/QtTest>

#include <cmath>
#include <limits>
#include <set>

#include "pages/usage_chart.h"
#include "support/app_test.h"
#include "support/saturating.h"
#include "support/size_text.h"

using namespace corvalen;
using namespace corvalen::testing;
using namespace corvalen::usage_chart;

namespace usage_chart_test {

// Twenty-four hours in seconds. A local day can be an hour shorter or longer, so the tests around
// a clock change spell out their instants instead of adding this.
constexpr double kDay = 86'400;

HistoryEntry scan(double date, int64_t used) {
    HistoryEntry entry;
    entry.date = date;
    entry.used = used;
    return entry;
}

// Turns gigabyte readings into scans one day apart, in ascending date order. The date is advanced
// before it is used, so the first scan lies one day after the base date. Gigabytes are decimal:
// 123.4 becomes about 123,400,000,000 bytes.
std::vector<HistoryEntry> scansOf(const QList<double>& usedGB) {
    std::vector<HistoryEntry> entries;
    double date = 1'700'000'000;
    for (double gb : usedGB) entries.push_back(scan(date += kDay, static_cast<int64_t>(gb * 1e9)));
    return entries;
}

TrashBatch batch(double date, int64_t size) {
    TrashBatch b;
    b.date = date;
    b.size = size;
    return b;
}

// Reads an ISO date and time as epoch seconds. The trailing Z in the argument is what makes it
// UTC; without it Qt would take the text as local time and the result would depend on the machine.
double utc(const char* iso) {
    return static_cast<double>(
        QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate).toSecsSinceEpoch());
}

class UsageChartTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs once before the first test. The expected texts use American number forms such as "1.20
    // GB", so the default locale must not come from the machine running the tests.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // The batches are handed over out of order and across a clock change, yet the totals must come
    // back ascending, one per local day that had a batch.
    void dayTotalsByLocalDay() {
        const QTimeZone berlin("Europe/Berlin");
        // Without the system's zone data the local days below would be meaningless, so the test
        // stops here instead of failing on a confusing date.
        QVERIFY(berlin.isValid());
        // 30 March 2025 is 23 hours long in Berlin: 00:30 and 23:30 local are one day, 00:10 the next.
        const std::vector<DayTotal> totals =
            dayTotals({batch(utc("2025-03-30T21:30:00Z"), 2'000), batch(utc("2025-03-30T22:10:00Z"), 7),
                       batch(utc("2025-03-29T23:30:00Z"), 1'000),
                       batch(utc("2025-01-05T12:00:00Z"), kInt64Max), batch(utc("2025-01-05T13:00:00Z"), 5)},
                      berlin);
        // Five batches fall on three local days: two on 5 January, two on 30 March and one on 31
        // March.
        QCOMPARE(totals.size(), size_t(3));
        // Noon CET, saturated; each day also knows its latest move.
        QCOMPARE(totals[0], (DayTotal{utc("2025-01-05T11:00:00Z"), kInt64Max, utc("2025-01-05T13:00:00Z")}));
        // The local day starts at 23:00 UTC on the 29th. Twelve elapsed hours later is 11:00 UTC,
        // which is 13:00 on the clock because the hour from 02:00 to 03:00 was skipped. The total
        // is 2,000 + 1,000, and the latest move is the 21:30 batch although it was passed in
        // first.
        QCOMPARE(totals[1],
                 (DayTotal{utc("2025-03-29T23:00:00Z") + 43'200, 3'000, utc("2025-03-30T21:30:00Z")}));
        // Summer time is now in force, so 31 March starts at 22:00 UTC and the batch ten minutes
        // later belongs to it.
        QCOMPARE(totals[2], (DayTotal{utc("2025-03-30T22:00:00Z") + 43'200, 7, utc("2025-03-30T22:10:00Z")}));
        // The lookup goes by local day, not by exact time: 05:00 UTC is 07:00 on 30 March in
        // Berlin, a time at which nothing was moved.
        QCOMPARE(cleanedOn(totals, utc("2025-03-30T05:00:00Z"), berlin), std::optional<int64_t>(3'000));
        // 21:59 UTC is 23:59 local, the last minute of 31 March.
        QCOMPARE(cleanedOn(totals, utc("2025-03-31T21:59:00Z"), berlin), std::optional<int64_t>(7));
        // A day without a cleanup gives no value at all, which callers can tell apart from a total
        // of zero.
        QCOMPARE(cleanedOn(totals, utc("2025-03-28T12:00:00Z"), berlin), std::nullopt);
    }

    // The readings and the expected bounds are both in gigabytes. The bounds are round tens, the
    // lower one never goes below zero, and the domain has a height even when there is nothing to
    // spread over.
    void yDomainPadsAndRounds_data() {
        QTest::addColumn<QList<double>>("used");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        // Equal readings have no spread of their own; the domain still opens 30 GB around them, so
        // a flat line does not collapse the axis.
        QTest::newRow("all 123.4") << QList<double>{123.4, 123.4, 123.4} << 110.0 << 140.0;
        QTest::newRow("240 to 262") << QList<double>{240, 251, 262} << 230.0 << 270.0;
        QTest::newRow("50 to 400") << QList<double>{50, 400} << 0.0 << 550.0;
        QTest::newRow("3 to 5") << QList<double>{3, 5} << 0.0 << 20.0;
        // No scans at all must still give a usable range.
        QTest::newRow("none") << QList<double>{} << 0.0 << 10.0;
        QTest::newRow("negative used") << QList<double>{-50, -20} << 0.0 << 10.0;
        // The upper end of 350 lies far above the largest reading of 5, while readings of 3 and 5
        // end at 20: the negative reading still widens the domain although the lower end stays at
        // zero.
        QTest::newRow("one far below zero") << QList<double>{-900, 5} << 0.0 << 350.0;
    }
    void yDomainPadsAndRounds() {
        QFETCH(QList<double>, used);
        QFETCH(double, lower);
        QFETCH(double, upper);
        QCOMPARE(yDomain(scansOf(used)), (Domain{lower, upper}));
    }

    // Feeds in the two extremes of a 64-bit integer, where a plain subtraction or negation would
    // overflow, which is undefined behaviour in C++.
    void damagedHistoryKeepsEveryFigureDefined() {
        const std::vector<HistoryEntry> entries = {scan(1, kInt64Min), scan(2, kInt64Max)};
        const Domain domain = yDomain(entries);
        QVERIFY(std::isfinite(domain.upper));
        QVERIFY(domain.upper > domain.lower);
        // The true difference is about twice the largest 64-bit value, so it saturates at the
        // maximum; the reversed pair on the next line saturates at the minimum.
        QCOMPARE(change(entries), std::optional<int64_t>(kInt64Max));
        QCOMPARE(change({scan(1, kInt64Max), scan(2, kInt64Min)}), std::optional<int64_t>(kInt64Min));
        // The smallest 64-bit value has no positive counterpart, so its size is written as that of
        // the largest value, behind a real minus sign (U+2212) and not a hyphen.
        QCOMPARE(signedBytes(kInt64Min), QStringLiteral("\u2212") + bytes(kInt64Max));
        const Popover last = popover(entries, 1, {});
        QCOMPARE(last.change, "+" + bytes(kInt64Max) + " since the scan before");
        // Growth is not shown in green, even when the figure is saturated.
        QVERIFY(!last.changeGreen);
        QVERIFY(!gigabyteMarks(domain, 4).empty());
    }

    // Pins both sides of each limit. The limits belong to the longer band: exactly 2 days is
    // already weekdays, exactly 10 is month days and exactly 150 is month and year.
    void xPolicyBySpan_data() {
        QTest::addColumn<double>("days");
        QTest::addColumn<int>("band");
        QTest::newRow("0") << 0.0 << int(AxisBand::hours);
        QTest::newRow("just under 2") << 1.999 << int(AxisBand::hours);
        QTest::newRow("2") << 2.0 << int(AxisBand::weekdays);
        QTest::newRow("just under 10") << 9.999 << int(AxisBand::weekdays);
        QTest::newRow("10") << 10.0 << int(AxisBand::monthDays);
        QTest::newRow("149") << 149.0 << int(AxisBand::monthDays);
        QTest::newRow("150") << 150.0 << int(AxisBand::monthYears);
    }
    void xPolicyBySpan() {
        QFETCH(double, days);
        QFETCH(int, band);
        // The two scans are placed the wanted number of days apart, so the span is measured from
        // their dates as the chart would do it. Bands are compared as int so that a failure prints
        // both numbers.
        QCOMPARE(int(axisBand(spanDays({scan(1e9, 0), scan(1e9 + days * kDay, 0)}))), band);
    }

    void xMarksByBand() {
        const QTimeZone berlin("Europe/Berlin");
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        // The daily band marks every local midnight, also across the change to summer time.
        const std::vector<Mark> days = xMarks(
            AxisBand::weekdays, {utc("2025-03-28T08:00:00Z"), utc("2025-03-31T15:00:00Z")}, berlin, english);
        // Berlin's midnights inside the extent are 23:00 UTC on the 28th and 29th but 22:00 UTC on
        // the 30th, so the last two marks are 23 hours apart. A fixed step of 86,400 seconds would
        // put the last one at 01:00 on Monday.
        QCOMPARE(days.size(), size_t(3));
        QCOMPARE(days[0], (Mark{utc("2025-03-28T23:00:00Z"), "Sat 29"}));
        QCOMPARE(days[1], (Mark{utc("2025-03-29T23:00:00Z"), "Sun 30"}));
        QCOMPARE(days[2], (Mark{utc("2025-03-30T22:00:00Z"), "Mon 31"}));

        // The other bands: at most six marks at round local times, in order, inside the extent.
        struct Case {
            AxisBand band;
            Domain extent;
            QString firstLabel;
        };
        // The first extent starts at 10:10 Berlin time, and its first mark is at noon rather than
        // at the extent's edge. In the last case "Jul 23" means July 2023, the month after the
        // start, not a day in July.
        const Case cases[] = {
            {AxisBand::hours, {utc("2025-06-12T08:10:00Z"), utc("2025-06-12T20:00:00Z")}, "12:00\u202fPM"},
            {AxisBand::monthDays, {utc("2025-03-14T08:00:00Z"), utc("2025-06-12T08:00:00Z")}, "Mar 23"},
            {AxisBand::monthYears, {utc("2023-06-12T08:00:00Z"), utc("2025-06-12T08:00:00Z")}, "Jul 23"},
        };
        for (const Case& c : cases) {
            const std::vector<Mark> marks = xMarks(c.band, c.extent, berlin, english);
            // Stops before front() is called on an empty list, and sends the actual count to the
            // failure message.
            QVERIFY2(marks.size() >= 2 && marks.size() <= 6, qPrintable(QString::number(marks.size())));
            // Locale data may put either a plain or a narrow no-break space before PM. Both sides
            // are brought to the narrow one, on copies because replace() changes its string in
            // place.
            QCOMPARE(QString(marks.front().label).replace(' ', QChar(0x202f)),
                     QString(c.firstLabel).replace(' ', QChar(0x202f)));
            for (size_t i = 0; i < marks.size(); ++i) {
                QVERIFY(marks[i].value >= c.extent.lower && marks[i].value <= c.extent.upper);
                if (i > 0) QVERIFY(marks[i].value > marks[i - 1].value);
            }
        }
    }

    // Axis dates in the order and with the separators of each language, not American English everywhere.
    void partialDatesFollowTheLocale_data() {
        // The columns show 29 March 2025, a Saturday, in three shortened forms. In monthYear, "Mar
        // 25" is the month with a two-digit year; in monthDay the number is the day.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("weekdayDay");
        QTest::addColumn<QString>("monthDay");
        QTest::addColumn<QString>("monthYear");
        QTest::addRow("en_US") << "en_US"
                               << "Sat 29"
                               << "Mar 29"
                               << "Mar 25";
        QTest::addRow("en_GB") << "en_GB"
                               << "Sat, 29"
                               << "29 Mar"
                               << "Mar 25";
        QTest::addRow("de_DE") << "de_DE"
                               << "Sa., 29."
                               << "29. März"
                               << "März 25";
        QTest::addRow("ja_JP") << "ja_JP"
                               << "29日土"
                               << "3月29日"
                               << "25年3月";
        QTest::addRow("zh_CN") << "zh_CN"
                               << "29日周六"
                               << "3月29日"
                               << "25年3月";
        QTest::addRow("tr_TR") << "tr_TR"
                               << "29 Cmt"
                               << "29 Mar"
                               << "Mar 25";
    }
    void partialDatesFollowTheLocale() {
        QFETCH(QString, locale);
        const QLocale chosen(locale);
        const QDate date(2025, 3, 29);
        // partialDateFormat returns a pattern, not a text. Formatting it with the same locale
        // checks the order and separators together with that locale's month and weekday names.
        const auto shown = [&](DateParts parts) {
            return chosen.toString(date, partialDateFormat(parts, chosen));
        };
        QFETCH(QString, weekdayDay);
        QFETCH(QString, monthDay);
        QFETCH(QString, monthYear);
        QCOMPARE(shown(DateParts::weekdayDay), weekdayDay);
        QCOMPARE(shown(DateParts::monthDay), monthDay);
        QCOMPARE(shown(DateParts::monthYear), monthYear);
        // The German axis of a season, as History draws it.
        if (locale == QLatin1String("de_DE")) {
            const QTimeZone berlin("Europe/Berlin");
            const std::vector<Mark> marks =
                xMarks(AxisBand::monthDays, {utc("2025-03-14T08:00:00Z"), utc("2025-06-12T08:00:00Z")},
                       berlin, chosen);
            // front() needs at least one mark.
            QVERIFY(!marks.empty());
            QCOMPARE(marks.front().label, QStringLiteral("1. Apr."));
        }
    }

    // The axis runs from the first scan to the last, and on to a move made after the last scan; each cleanup
    // day is marked at the time of its latest move. A day that ended before the first scan is left out. A
    // move after the last scan was once marked at the axis's start (its noon lay before the scans of its
    // day), or not at all.
    void axisEndsAtTheLastScanOrTheLatestMove() {
        // The moments in the table are offsets from 08:00 on this local day, in the machine's own
        // zone, so the cases that depend on which day a move belongs to hold wherever the test
        // runs.
        const QTimeZone zone = QTimeZone::systemTimeZone();
        const double m = startOfDay(1'749'722'400, zone) + 8 * 3600;  // 08:00 on a day in June
        struct Case {
            // The scans and cleanups are the input; extent, band and drawn are what the axis
            // should make of them, with drawn holding the positions of the marks that remain.
            const char* name;
            std::vector<double> scans;
            std::vector<double> cleanups;
            Domain extent;
            AxisBand band;
            std::vector<double> drawn;
        };
        // A move at 08:00 with the first scan at 09:00 is drawn at 09:00: its day had not ended,
        // so the mark is pulled to the axis's start. Scans one day apart would use hours, but a
        // move four days later stretches the extent to five days and so to weekdays. A single
        // scan, or several at one date, gets half a day on either side. With no scans, a cleanup
        // neither stretches the axis nor is drawn.
        const std::vector<Case> cases = {
            {"scans only", {m + 180, m + 960}, {}, {m + 180, m + 960}, AxisBand::hours, {}},
            {"a morning's scans, cleaned between them and weeks before",
             {m + 180, m + 420, m + 960},
             {m + 600, m - 35 * kDay, m - 20 * kDay},
             {m + 180, m + 960},
             AxisBand::hours,
             {m + 600}},
            {"afternoon scans, cleaned after the last",
             {m + 5 * 3600, m + 6 * 3600},
             {m + 7 * 3600},
             {m + 5 * 3600, m + 7 * 3600},
             AxisBand::hours,
             {m + 7 * 3600}},
            {"cleaned before the first scan of its day",
             {m + 3600, m + 7200},
             {m},
             {m + 3600, m + 7200},
             AxisBand::hours,
             {m + 3600}},
            {"a week, cleaned inside and weeks before",
             {m - 3 * kDay, m - kDay, m + 960},
             {m - 2 * kDay, m - 30 * kDay},
             {m - 3 * kDay, m + 960},
             AxisBand::weekdays,
             {m - 2 * kDay}},
            {"a season, cleaned before, inside and after the last scan",
             {m - 60 * kDay, m - 30 * kDay, m},
             {m - 90 * kDay, m - 40 * kDay, m + 5 * kDay},
             {m - 60 * kDay, m + 5 * kDay},
             AxisBand::monthDays,
             {m - 40 * kDay, m + 5 * kDay}},
            {"two days of scans, cleaned four days later: the axis becomes a week",
             {m - kDay, m},
             {m + 4 * kDay},
             {m - kDay, m + 4 * kDay},
             AxisBand::weekdays,
             {m + 4 * kDay}},
            {"a year, cleaned only long before",
             {m - 300 * kDay, m},
             {m - 400 * kDay},
             {m - 300 * kDay, m},
             AxisBand::monthYears,
             {}},
            {"one scan, cleaned weeks before",
             {m},
             {m - 21 * kDay},
             {m - kDay / 2, m + kDay / 2},
             AxisBand::hours,
             {}},
            {"scans at one date", {m, m}, {m - 2 * kDay}, {m - kDay / 2, m + kDay / 2}, AxisBand::hours, {}},
            {"no scans", {}, {m - 2 * kDay}, {4 * kDay - kDay / 2, 4 * kDay + kDay / 2}, AxisBand::hours, {}},
        };
        for (const Case& c : cases) {
            std::vector<HistoryEntry> entries;
            // The same size for each scan, since the horizontal axis depends on dates alone.
            for (double date : c.scans) entries.push_back(scan(date, 100'000'000'000));
            std::vector<TrashBatch> batches;
            for (double date : c.cleanups) batches.push_back(batch(date, 5));
            // The last argument matters when there are no scans: the axis is then one day wide
            // around it, from 3.5 to 4.5 days after the epoch. The extents of the other rows
            // follow from their own dates.
            const XAxis axis = xAxis(entries, dayTotals(batches, zone), 4 * kDay);
            // The case's name goes with each check, because a bare failure inside the loop would
            // not say which row broke.
            QVERIFY2(axis.extent == c.extent, c.name);
            QVERIFY2(axis.band == c.band, c.name);
            QVERIFY2(axis.cleanups == c.drawn, c.name);
            // The days and the mark positions are parallel lists, so an index into one must be
            // valid in the other.
            QVERIFY2(axis.shownDays.size() == axis.cleanups.size(), c.name);
        }

        // The mark says when and how much.
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        // In UTC both moves fall on 12 June. The help shows the time of the later one, 16:40, with
        // the sum of both: 100 MB + 57 MB.
        const QTimeZone utcZone = QTimeZone::utc();
        const std::vector<DayTotal> days = dayTotals(
            {batch(utc("2025-06-12T14:05:00Z"), 100'000'000), batch(utc("2025-06-12T16:40:00Z"), 57'000'000)},
            utcZone);
        QCOMPARE(cleanupHelp(days.front(), utcZone, english),
                 QStringLiteral("Jun 12, 2025, 4:40 PM\n157 MB moved to the Trash that day"));
    }

    // A cleanup's mark stands wholly inside the plot: at its day, moved in at the ends (a move after the
    // last scan ends the axis), centred on a plot narrower than itself.
    void cleanupMarksStandInsideThePlot() {
        constexpr double nan = std::numeric_limits<double>::quiet_NaN();
        constexpr double inf = std::numeric_limits<double>::infinity();
        struct Case {
            const char* name;
            double position, plot, mark, centre;
        };
        // The position is a fraction of the plot's width. A mark 15 wide in a plot of 600 can be
        // centred from 7.5 to 592.5, so position 0.995, which would be 597, moves in to 592.5. A
        // position that is not a number falls back to the start, and an infinite plot gives 0 so
        // that no infinite coordinate reaches the drawing.
        const Case cases[] = {
            {"inside", 0.5, 600, 15, 300},
            {"at the axis's end", 1, 600, 15, 592.5},
            {"at its start", 0, 600, 15, 7.5},
            {"just inside the end", 0.995, 600, 15, 592.5},
            {"a plot narrower than the mark", 1, 10, 15, 5},
            {"no plot yet", 1, 0, 15, 0},
            {"a position out of range", 3, 600, 15, 592.5},
            {"no position", nan, 600, 15, 7.5},
            {"an endless plot", 0.5, inf, 15, 0},
        };
        // qFuzzyCompare compares relative to the size of its arguments and does not work against
        // zero, which some cases expect; adding 1 to both sides avoids that.
        for (const Case& c : cases)
            QVERIFY2(qFuzzyCompare(1 + markCentre(c.position, c.plot, c.mark), 1 + c.centre),
                     qPrintable(QStringLiteral("%1: %2")
                                    .arg(QLatin1String(c.name))
                                    .arg(markCentre(c.position, c.plot, c.mark))));
    }

    void gigabyteMarksAreRound() {
        const std::vector<Mark> marks = gigabyteMarks({110, 140}, 4);
        // Both ends of the domain are marked: 110, 120, 130 and 140.
        QCOMPARE(marks.size(), size_t(4));
        QCOMPARE(marks.front(), (Mark{110, "110 GB"}));
        QCOMPARE(marks.back(), (Mark{140, "140 GB"}));
        // A domain without height has no step to divide it by, so there are no marks.
        QVERIFY(gigabyteMarks({5, 5}, 4).empty());
    }

    // Every mark of every range reads as the value it stands at, and no two alike: whole gigabytes as such,
    // a finer step (History's clutter chart of a few GB) as sizes. 0.5 GB steps once read "2 GB, 1 GB, 1 GB,
    // 0 GB, 0 GB".
    void gigabyteMarksAreDistinctAndTrue() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Five marks over 2 GB are 0.5 GB apart. Below a whole-gigabyte step the labels switch to
        // sizes, which is why zero reads "0 B" and one gigabyte "1.00 GB".
        const std::vector<Mark> clutter = gigabyteMarks({0, 2}, 5);
        QStringList labels;
        for (const Mark& mark : clutter) labels << mark.label;
        QCOMPARE(labels, (QStringList{"0 B", "500 MB", "1.00 GB", "1.50 GB", "2.00 GB"}));
        // The domains run from 4e-6 GB, which is 4,000 bytes, up to 550 GB, and one of them does
        // not start at zero.
        for (const Domain& domain :
             {Domain{0, 0.5}, Domain{0, 1}, Domain{0, 2.2}, Domain{0, 0.03}, Domain{0, 4e-6}, Domain{0, 12},
              Domain{110, 140}, Domain{0, 550}, Domain{3.2, 3.9}}) {
            for (int desired : {4, 5}) {
                const std::vector<Mark> marks = gigabyteMarks(domain, desired);
                QVERIFY(marks.size() >= 2);
                // The spacing of the first two marks decides which kind of label is expected for
                // the whole axis; the size check above keeps marks[1] in range.
                const double step = marks[1].value - marks[0].value;
                std::set<QString> seen;
                for (const Mark& mark : marks) {
                    // insert() reports false in second when the label is already in the set, which
                    // means two marks read alike.
                    QVERIFY2(seen.insert(mark.label).second, qPrintable(mark.label));
                    // Rounded, not truncated: a mark such as 0.3 may be stored slightly below its
                    // value and would otherwise lose a byte.
                    const QString expected =
                        step >= 1 ? QStringLiteral("%1 GB").arg(qlonglong(std::llround(mark.value)))
                                  : bytes(std::llround(mark.value * 1e9));
                    QCOMPARE(mark.label, expected);
                }
            }
        }
    }

    // Two scans share the date 200 on purpose. Halfway between two dates the earlier scan wins
    // (150 gives index 0, 300 gives index 1), the first of the equal dates is chosen, and dates
    // outside the history give its first or last scan.
    void nearestAndPrevious() {
        const std::vector<HistoryEntry> entries = {scan(100, 1), scan(200, 2), scan(200, 3), scan(400, 4)};
        struct Case {
            double date;
            size_t nearest;
        };
        for (const Case& c :
             {Case{-5, 0}, Case{150, 0}, Case{151, 1}, Case{300, 1}, Case{301, 3}, Case{1e9, 3}})
            QCOMPARE(nearest(entries, c.date), std::optional<size_t>(c.nearest));
        QCOMPARE(nearest({}, 5), std::nullopt);

        // The range's first scan has none before it; equal dates are not "before".
        QCOMPARE(previous(entries, 0), std::nullopt);
        // Index 2 has the same date as index 1, so the search passes over index 1 and both lead
        // back to index 0. From index 3 the later of the twins, index 2, is the closest earlier
        // scan.
        QCOMPARE(previous(entries, 1), std::optional<size_t>(0));
        QCOMPARE(previous(entries, 2), std::optional<size_t>(0));
        QCOMPARE(previous(entries, 3), std::optional<size_t>(2));
        // An index beyond the end gives no value instead of reading past the list.
        QCOMPARE(previous(entries, 9), std::nullopt);
    }

    void badgeTexts_data() {
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("last");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("green");
        QTest::newRow("grew") << 100e9 << 101.2e9 << "+1.20 GB" << false;
        QTest::newRow("same") << 100e9 << 100e9 << "+0 B" << true;
        QTest::newRow("shrank") << 100e9 << 95e9 << "\u22125.00 GB" << true;
    }
    void badgeTexts() {
        QFETCH(double, first);
        QFETCH(double, last);
        QFETCH(QString, text);
        QFETCH(bool, green);
        // The middle scan of 7 bytes must not matter: the change runs from the first scan to the
        // last, here 101.2 GB - 100 GB = 1.2 GB in the first row.
        const std::optional<int64_t> delta =
            change({scan(1, static_cast<int64_t>(first)), scan(2, 7), scan(3, static_cast<int64_t>(last))});
        QVERIFY(delta);
        QCOMPARE(signedBytes(*delta), text);
        // Zero counts as good news: "+0 B" carries a plus sign and is still green.
        QCOMPARE(shrankOrSame(*delta), green);
        // A change needs two scans; one alone gives no value, not zero.
        QCOMPARE(change({scan(1, 5)}), std::nullopt);
    }

    void headerAndEmptyTexts() {
        // Decimal gigabytes rounded to a whole number: 994.66 becomes 995.
        QCOMPARE(capacityText(994'662'584'320), QStringLiteral("of 995 GB"));
        QCOMPARE(badgeHelp(HistoryRange::month), QStringLiteral("Change over the past month"));
        QCOMPARE(emptyText(0, HistoryRange::week), QStringLiteral("No scans in the past week."));
        QCOMPARE(emptyText(1, HistoryRange::all),
                 QStringLiteral("One scan in the all time — the trend needs two."));
        // With two scans there is a trend to draw, so the text is empty.
        QCOMPARE(emptyText(2, HistoryRange::week), QString());
        QCOMPARE(scansText(30), QStringLiteral("30 scans"));
    }

    void popoverLines() {
        const QTimeZone zone = QTimeZone::utc();
        // The first and third scans set date and size alone; the second also has the free space,
        // the reclaimable size and the trigger that the fuller popover lines need.
        HistoryEntry first = scan(utc("2025-06-10T09:00:00Z"), 500'000'000'000);
        HistoryEntry second = scan(utc("2025-06-11T14:30:00Z"), 498'000'000'000);
        second.free = 112'400'000'000;
        second.reclaimableSafe = 3'100'000'000;
        second.trigger = ScanTrigger::scheduled;
        HistoryEntry third = scan(utc("2025-06-12T08:00:00Z"), 498'000'000'000);
        const std::vector<HistoryEntry> entries = {first, second, third};
        // Both batches fall on 11 June in UTC, the day of the second scan, and add up to 2 GB. The
        // other two days stay without a cleanup.
        const std::vector<DayTotal> cleanups = dayTotals({batch(utc("2025-06-11T08:00:00Z"), 1'500'000'000),
                                                          batch(utc("2025-06-11T20:00:00Z"), 500'000'000)},
                                                         zone);

        const Popover p =
            popover(entries, 1, cleanups, zone, QLocale(QLocale::English, QLocale::UnitedStates));
        // The first 13 characters are exactly the date with its comma. The rest is checked in
        // pieces, because the spacing around the time can differ between versions of the locale
        // data.
        QCOMPARE(p.date.left(13), QStringLiteral("Jun 11, 2025,"));
        QVERIFY(p.date.contains("2:30"));
        // The time is shown to the minute, without seconds.
        QVERIFY(!p.date.contains("2:30:00"));
        QCOMPARE(p.used, QStringLiteral("498 GB used"));
        QCOMPARE(p.change, QStringLiteral("\u22122.00 GB since the scan before"));
        QVERIFY(p.changeGreen);
        QCOMPARE(p.cleaned, QStringLiteral("2.00 GB moved to the Trash that day"));
        QCOMPARE(p.space, QStringLiteral("112 GB free · 3.10 GB safe to clean"));
        QVERIFY(p.scheduled);

        // The range's first scan: no change line; no cleanup that day; a manual or unknown trigger.
        const Popover firstPopover = popover(entries, 0, cleanups, zone);
        // A line with nothing to say is an empty string, not a zero.
        QCOMPARE(firstPopover.change, QString());
        QCOMPARE(firstPopover.cleaned, QString());
        QVERIFY(!firstPopover.scheduled);
        const Popover unchanged = popover(entries, 2, cleanups, zone);
        // Same size as the scan before, so the line stays and reads as no change; it is absent
        // when there is no earlier scan.
        QCOMPARE(unchanged.change, QStringLiteral("+0 B since the scan before"));
        QVERIFY(unchanged.changeGreen);
    }
};

CORVALEN_APP_TEST(UsageChartTest)
}  // namespace usage_chart_test

#include "usage_chart_test.moc"
