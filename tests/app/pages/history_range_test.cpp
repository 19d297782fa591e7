/*
 * Checks the rules of history_range: how a range is read from its stored text and named, where its
 * time window starts, and which scans and cleanups fall into it. The time is passed in as a
 * number, so the window tests do not depend on the clock. Just the last test touches the
 * preferences; it writes a text and reads it back as a range, with all time as the fallback.
 */
#include <QtTest/QtTest>

#include <limits>

#include "pages/history_range.h"
#include "support/app_test.h"
#include "support/preferences.h"
#include "support/settings_folder.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace history_range_test {

// The used size serves as a tag: the window test reads it back to see which entries were kept and
// in what order.
HistoryEntry scan(double date, int64_t used = 0) {
    HistoryEntry entry;
    entry.date = date;
    entry.used = used;
    return entry;
}

class HistoryRangeTest : public QObject {
    Q_OBJECT

  private slots:
    void rawValuesMatchExactly_data() {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<int>("expected");  // -1: no range
        QTest::newRow("1W") << "1W" << int(HistoryRange::week);
        QTest::newRow("1M") << "1M" << int(HistoryRange::month);
        QTest::newRow("3M") << "3M" << int(HistoryRange::quarter);
        QTest::newRow("6M") << "6M" << int(HistoryRange::half);
        QTest::newRow("1Y") << "1Y" << int(HistoryRange::year);
        QTest::newRow("All") << "All" << int(HistoryRange::all);
        // The match is exact: neither case nor blanks are forgiven, and -1 in the table stands for
        // an empty optional.
        QTest::newRow("lower case") << "1w" << -1;
        QTest::newRow("all") << "all" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("blank around") << " 1W" << -1;
    }
    void rawValuesMatchExactly() {
        QFETCH(QString, raw);
        QFETCH(int, expected);
        const std::optional<HistoryRange> range = history_range::fromRaw(raw);
        QCOMPARE(range ? int(*range) : -1, expected);
        // A text that was accepted must come back unchanged, since the same text is what gets
        // stored.
        if (range) QCOMPARE(history_range::raw(*range), raw);
    }

    void casesInPickerOrderWithTexts() {
        // The three lists are built from one pass over the cases, so a place in one list means the
        // same range in the others.
        const auto cases = allCases<HistoryRange>();
        QStringList shorts, spoken, labels;
        for (HistoryRange range : cases) {
            shorts << history_range::shortText(range);
            spoken << history_range::spokenText(range);
            labels << history_range::label(range);
        }
        QCOMPARE(shorts, (QStringList{"1W", "1M", "3M", "6M", "1Y", "All"}));
        // A reader says the abbreviations as words, never "1W.".
        QCOMPARE(spoken, (QStringList{"1 week", "1 month", "3 months", "6 months", "1 year", "All time"}));
        QCOMPARE(labels, (QStringList{"past week", "past month", "past 3 months", "past 6 months",
                                      "past year", "all time"}));
    }

    void windowsStartExactlyTheirDaysBeforeNow_data() {
        QTest::addColumn<int>("range");
        QTest::addColumn<double>("seconds");
        // Windows are fixed numbers of days, not calendar steps: 7 * 86'400 = 604'800. The rows
        // below come to 31, 92, 183 and 366 days.
        QTest::newRow("week") << int(HistoryRange::week) << 604'800.0;
        QTest::newRow("month") << int(HistoryRange::month) << 2'678'400.0;
        QTest::newRow("quarter") << int(HistoryRange::quarter) << 7'948'800.0;
        QTest::newRow("half") << int(HistoryRange::half) << 15'811'200.0;
        QTest::newRow("year") << int(HistoryRange::year) << 31'622'400.0;
    }
    void windowsStartExactlyTheirDaysBeforeNow() {
        QFETCH(int, range);
        QFETCH(double, seconds);
        const double now = 1'749'722'400;
        QCOMPARE(history_range::windowStart(HistoryRange(range), now), now - seconds);
    }

    void entriesOfAWindow() {
        const double now = 1'749'722'400;
        const double week = 604'800;
        // Out of order, two with one date, one exactly at the window's start, one a second older, and a
        // damaged date.
        const std::vector<HistoryEntry> history = {
            scan(now - 10, 1), scan(now - week, 2), scan(now - week - 1, 3),
            scan(now - 10, 4), scan(-1e18, 5),      scan(std::numeric_limits<double>::quiet_NaN(), 6)};
        auto used = [](const std::vector<HistoryEntry>& entries) {
            QList<int64_t> list;
            for (const HistoryEntry& entry : entries) list << entry.used;
            return list;
        };
        // Entries come back oldest first. Tag 2 stands exactly on the start and is kept, tag 3 is
        // a second too old, and tags 1 and 4 share a date and keep their given order. A NaN date
        // fails each comparison with the start, so tag 6 is out.
        QCOMPARE(used(history_range::entriesIn(history, HistoryRange::week, now)), (QList<int64_t>{2, 1, 4}));
        // All time keeps everything, also the damaged date.
        QCOMPARE(history_range::entriesIn(history, HistoryRange::all, now).size(), history.size());

        TrashBatch older, newer, edge;
        older.date = now - week - 1;
        edge.date = now - week;
        newer.date = now;
        const std::vector<TrashBatch> kept =
            history_range::batchesIn({newer, older, edge}, HistoryRange::week, now);
        QCOMPARE(kept.size(), size_t(2));
        // Unlike entries, cleanups are not put in order of date: newer stays ahead of edge, as it
        // was passed in.
        QCOMPARE(kept[0].date, newer.date);
        QCOMPARE(kept[1].date, edge.date);
        QCOMPARE(history_range::batchesIn({newer, older, edge}, HistoryRange::all, now).size(), size_t(3));
    }

    void storedRangeReadsUnknownTextsAsAll_data() {
        QTest::addColumn<QString>("stored");  // null: nothing stored
        QTest::addColumn<int>("expected");
        QTest::newRow("nothing") << QString() << int(HistoryRange::all);
        QTest::newRow("6M") << "6M" << int(HistoryRange::half);
        QTest::newRow("unknown") << "fortnight" << int(HistoryRange::all);
        QTest::newRow("lower case") << "1w" << int(HistoryRange::all);
    }
    void storedRangeReadsUnknownTextsAsAll() {
        QFETCH(QString, stored);
        QFETCH(int, expected);
        SettingsFolder folder;
        Preferences preferences;
        // A null string writes nothing, which is not the same as storing an empty text.
        if (!stored.isNull()) preferences.setValue(QStringLiteral("history.range"), stored);
        // Read through a second Preferences object, so the value comes from the settings and not
        // from the object that wrote it.
        QCOMPARE(int(history_range::stored(Preferences())), expected);
    }
};

CORVALEN_APP_TEST(HistoryRangeTest)
}  // namespace history_range_test

#include "history_range_test.moc"
