/*
 * Checks the history timeline in layers, from plain functions up to the item model. Scans and
 * cleanups made by small builders are merged by events() into one list, which is cut to a length
 * and then grouped into days; other tests turn single entries into rows of text. The last two
 * tests run HistoryTimeline over a page fixture, where the app model feeds a HistoryScope and the
 * scope feeds the timeline. Events and day groups hold indices, so they have meaning only beside
 * the vectors they were built from.
 */
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <cmath>
#include <ctime>

#include "app_model.h"
#include "pages/history_page.h"
#include "pages/history_timeline.h"
#include "pages/usage_chart.h"
#include "support/app_test.h"
#include "support/page_fixture.h"

using namespace corvalen;
using namespace corvalen::testing;
using namespace corvalen::history_timeline;

namespace history_timeline_test {

// Decimal megabytes, as in the expected texts: 1500 * MB reads "1.50 GB", not a value in steps of
// 1024.
constexpr int64_t MB = 1'000'000;
// The typographic minus U+2212, which shrunk amounts are expected to use; an ASCII hyphen in an
// expected text would not compare equal.
const QString kMinus = QStringLiteral("\u2212");

// Sets date, used and free only. Trigger and biggest change keep their defaults, which the rows
// for a plain scan depend on.
HistoryEntry scanAt(double date, int64_t used = 0) {
    HistoryEntry entry;
    entry.date = date;
    entry.used = used;
    entry.free = 1000 * MB;
    return entry;
}

// Each entry gets a folder of its own, as in /home/u/folder0/item0, so an expected name such as
// "item0" shows that only the last path component is listed. All entries of a batch share one
// label.
TrashBatch batchOf(const std::string& id, double date, size_t entries,
                   std::optional<std::string> label = {}) {
    TrashBatch batch;
    batch.id = id;
    batch.date = date;
    for (size_t i = 0; i < entries; ++i) {
        JournalEntry entry;
        entry.path = "/home/u/folder" + std::to_string(i) + "/item" + std::to_string(i);
        entry.label = label;
        batch.entries.push_back(entry);
    }
    // The same size for any number of entries, so each batch built here shows the amount 1.50 GB;
    // a test that replaces entry paths does not change it.
    batch.size = 1500 * MB;
    return batch;
}

// Seconds since 1970 of a local time in `zone`.
double local(const QTimeZone& zone, int year, int month, int day, int hour, int minute) {
    return static_cast<double>(
        QDateTime(QDate(year, month, day), QTime(hour, minute), zone).toSecsSinceEpoch());
}

class HistoryTimelineTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs once before the other tests. Month names, decimal points and time formats in the
    // expected texts would otherwise follow the locale of the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Newest first; the first scan has no delta (the others the plain difference); a scan and a cleanup
    // with the same date list the scan first; the cleanups' own order does not matter.
    void eventsNewestFirst() {
        // Oldest first, the reverse of the result. The positions in this vector are the indices
        // the scan events carry.
        const std::vector<HistoryEntry> entries = {scanAt(100, 5 * MB), scanAt(200, 3 * MB),
                                                   scanAt(300, 3 * MB)};
        const std::vector<TrashBatch> cleanups = {batchOf("x", 150, 1), batchOf("y", 300, 1),
                                                  batchOf("z", 400, 1)};
        const std::vector<Event> list = events(entries, cleanups);
        using K = Event::Kind;
        // The fields are kind, index into the matching input vector, date and delta. Used space
        // going from 5 MB to 3 MB gives -2 MB; the next scan, still at 3 MB, gives 0, which is a
        // present value and differs from the nullopt of the first scan and of cleanups.
        const std::vector<Event> expected = {
            {K::cleanup, 2, 400, std::nullopt}, {K::scan, 2, 300, 0},
            {K::cleanup, 1, 300, std::nullopt}, {K::scan, 1, 200, -2 * MB},
            {K::cleanup, 0, 150, std::nullopt}, {K::scan, 0, 100, std::nullopt}};
        QCOMPARE(list, expected);
        // A cleanup is identified by "c" and its batch id, looked up through the event's index:
        // list[0] has index 2, which is batch "z". A scan is identified by "s" and its date.
        QCOMPARE(eventId(list[0], cleanups), QStringLiteral("cz"));
        QCOMPARE(eventId(list[1], cleanups), QStringLiteral("s300"));
        // The fraction of a second has to survive in full: a number format with six significant
        // digits would give many different scans the same id.
        QCOMPARE(eventId({K::scan, 0, 1749722400.25, {}}, cleanups), QStringLiteral("s1749722400.25"));
        QVERIFY(events({}, {}).empty());
    }

    void cutAtTwentyFive_data() {
        QTest::addColumn<int>("total");
        QTest::addColumn<bool>("showAll");
        QTest::addColumn<int>("shown");
        QTest::newRow("none") << 0 << false << 0;
        // 25 is the last total that fits without a cut; at 26 the limit takes effect and one event
        // is held back.
        QTest::newRow("25: all, no button") << 25 << false << 25;
        QTest::newRow("26: the newest 25") << 26 << false << 25;
        QTest::newRow("26, all asked for") << 26 << true << 26;
    }
    void cutAtTwentyFive() {
        QFETCH(int, total);
        QFETCH(bool, showAll);
        QFETCH(int, shown);
        QCOMPARE(shownCount(size_t(total), showAll), size_t(shown));
    }

    // Local midnights in a zone with summer time: the short day in spring and the long one in autumn each
    // hold their own events, and the titles follow the calendar, not 24-hour steps.
    void dayGroupsInAFixedZone() {
        // The zone comes from the system's time zone data; without it the dates below would mean
        // nothing, so the test stops here.
        const QTimeZone berlin("Europe/Berlin");
        QVERIFY(berlin.isValid());
        // 30 March 2025 has 23 hours, 26 October 2025 has 25.
        const std::vector<HistoryEntry> entries = {
            scanAt(local(berlin, 2025, 3, 29, 23, 58)),  scanAt(local(berlin, 2025, 3, 30, 0, 2)),
            scanAt(local(berlin, 2025, 3, 30, 23, 59)),  scanAt(local(berlin, 2025, 3, 31, 0, 1)),
            scanAt(local(berlin, 2025, 10, 25, 23, 59)), scanAt(local(berlin, 2025, 10, 26, 0, 1)),
            scanAt(local(berlin, 2025, 10, 26, 23, 59))};
        const std::vector<Event> list = events(entries, {});
        const std::vector<Day> groups = days(list, berlin);
        // Seven scans fall on five dates, some only two to four minutes apart across midnight, so
        // an error in finding a day's start moves a scan to the wrong group.
        QCOMPARE(groups.size(), size_t(5));
        const std::vector<QDate> starts = {QDate(2025, 10, 26), QDate(2025, 10, 25), QDate(2025, 3, 31),
                                           QDate(2025, 3, 30), QDate(2025, 3, 29)};
        const std::vector<size_t> sizes = {2, 1, 1, 2, 1};
        for (size_t i = 0; i < groups.size(); ++i) {
            // A group starts at the local midnight of its date, not at its first event.
            QCOMPARE(groups[i].start, static_cast<double>(starts[i].startOfDay(berlin).toSecsSinceEpoch()));
            QCOMPARE(groups[i].events.size(), sizes[i]);
        }
        // A group's events index the merged list, not the scans: index 0 of the list is the newest
        // scan, which is entries[6].
        QCOMPARE(list[groups[0].events[0]].date, entries[6].date);  // newest first inside a day

        // Shortly after midnight, the evening before is yesterday, however many hours that day had.
        const double now = local(berlin, 2025, 10, 27, 0, 10);
        // The header is the title in capitals; both forms are checked for 25 October below.
        QCOMPARE(dayHeader(groups[0].start, now, berlin), QStringLiteral("YESTERDAY"));
        QCOMPARE(dayTitle(groups[1].start, now, berlin), QStringLiteral("Saturday, October 25, 2025"));
        QCOMPARE(dayHeader(groups[1].start, now, berlin), QStringLiteral("SATURDAY, OCTOBER 25, 2025"));
        // 23:30 on the short day is only 22.5 hours after its midnight.
        QCOMPARE(dayTitle(groups[3].start, local(berlin, 2025, 3, 30, 23, 30), berlin),
                 QStringLiteral("Today"));
        // Here 23 hours and 5 minutes have passed since the short day began. Dividing by 24 hours
        // would give 0 and still call it today; comparing calendar dates gives yesterday.
        QCOMPARE(dayTitle(groups[3].start, local(berlin, 2025, 3, 31, 0, 5), berlin),
                 QStringLiteral("Yesterday"));
    }

    // The cut comes before the grouping: the oldest day shown may hold only some of its events.
    void cutBeforeGrouping() {
        std::vector<HistoryEntry> entries;
        for (int i = 0; i < 26; ++i) entries.push_back(scanAt(1000.0 + i));  // one day, 26 scans
        const std::vector<Event> list = events(entries, {});
        const std::vector<Event> shown(list.begin(), list.begin() + 25);
        // The indices in the groups now refer to the shortened list, so they must be looked up in
        // `shown`.
        const std::vector<Day> groups = days(shown, QTimeZone::utc());
        QCOMPARE(groups.size(), size_t(1));
        QCOMPARE(groups[0].events.size(), size_t(25));
        // The dates run from 1000 to 1025. Newest first, the 25 kept are 1025 down to 1001, and
        // the scan at 1000 is the one cut.
        QCOMPARE(shown[groups[0].events.back()].date, 1001.0);
    }

    void scanRows_data() {
        QTest::addColumn<HistoryEntry>("entry");
        QTest::addColumn<std::optional<int64_t>>("delta");
        QTest::addColumn<QStringList>("expected");  // symbol, tone, title, detail, amount, amount tone
        HistoryEntry plain = scanAt(0, 250'000 * MB);
        // Replaces the builder's 1000 MB so that the detail reads 745 GB free. The entries below
        // are copies of this one and inherit both figures.
        plain.free = 745'000 * MB;
        HistoryEntry scheduled = plain;
        scheduled.trigger = ScanTrigger::scheduled;
        HistoryEntry manual = plain;
        manual.trigger = ScanTrigger::manual;
        manual.topChangePath = "/home/u/.cache/huggingface/hub";
        manual.topChangeDelta = 1200 * MB;
        HistoryEntry unknown = plain;
        unknown.topChangePath = "/home/u/Projects/render-output";
        unknown.topChangeDelta = -750 * MB;
        // Has a path but leaves the change unset: both are needed for the "Biggest change" text,
        // otherwise the detail falls back to used and free.
        HistoryEntry pathOnly = plain;
        pathOnly.topChangePath = "/home/u/Movies";
        const QString usedFree = QStringLiteral("250 GB used · 745 GB free");
        QTest::newRow("first scan, no trigger: no amount")
            << plain << std::optional<int64_t>()
            << QStringList{"arrow.clockwise", "accent", "Scan", usedFree, "", ""};
        // Growth is orange; zero and shrinkage are green, as the next rows show.
        QTest::newRow("scheduled, grown")
            << scheduled << std::optional<int64_t>(3 * MB)
            << QStringList{
                   "clock.badge.checkmark", "purple", "Scheduled scan", usedFree, "+3.00 MB", "orange"};
        // A delta of zero still prints an amount, "+0 B", unlike a missing delta, which leaves it
        // empty. The folder shows a readable name instead of its last component, "hub".
        QTest::newRow("manual, unchanged, a known folder")
            << manual << std::optional<int64_t>(0)
            << QStringList{"arrow.clockwise",
                           "accent",
                           "Scan",
                           "Biggest change: Hugging Face models (+1.20 GB)",
                           "+0 B",
                           "green"};
        QTest::newRow("an unknown folder by its name, shrunk")
            << unknown << std::optional<int64_t>(-2 * MB)
            << QStringList{"arrow.clockwise",
                           "accent",
                           "Scan",
                           "Biggest change: render-output (" + kMinus + "750 MB)",
                           kMinus + "2.00 MB",
                           "green"};
        // One byte is the smallest growth and already turns the amount orange.
        QTest::newRow("a path without its change: used and free")
            << pathOnly << std::optional<int64_t>(1)
            << QStringList{"arrow.clockwise", "accent", "Scan", usedFree, "+1 B", "orange"};
    }
    void scanRows() {
        QFETCH(HistoryEntry, entry);
        QFETCH(std::optional<int64_t>, delta);
        QFETCH(QStringList, expected);
        // The entries are dated 0, which is midnight in UTC; a local zone would make the time
        // checked below depend on the machine.
        const Row row = scanRow(entry, delta, QTimeZone::utc());
        QCOMPARE((QStringList{row.symbol, row.tone, row.title, row.detail, row.amount, row.amountTone}),
                 expected);
        QCOMPARE(row.time, usage_chart::shortTime(QTime(0, 0)));
    }

    void cleanupRows_data() {
        QTest::addColumn<TrashBatch>("batch");
        QTest::addColumn<QStringList>("expected");  // symbol, title, detail
        // At most three names are listed and the rest are counted: 5 - 3 gives "+2".
        QTest::newRow("Zadiridur, five items: three names and +2")
            << batchOf("a", 0, 5, std::string("Zadiridur"))
            << QStringList{"wand.and.stars", "Zadiridur moved 5 items to the Trash",
                           "item0, item1, item2 +2"};
        QTest::newRow("three items: no suffix")
            << batchOf("b", 0, 3)
            << QStringList{"trash", "Moved 3 items to the Trash", "item0, item1, item2"};
        QTest::newRow("another label") << batchOf("c", 0, 2, std::string("AI agent"))
                                       << QStringList{"trash", "Moved 2 items to the Trash", "item0, item1"};
        // The label is compared with its case: in lower case it gets the ordinary symbol and
        // title. Four items leave 4 - 3 = 1 for the suffix.
        QTest::newRow("a label only like Zadiridur's")
            << batchOf("d", 0, 4, std::string("zadiridur"))
            << QStringList{"trash", "Moved 4 items to the Trash", "item0, item1, item2 +1"};
    }
    void cleanupRows() {
        QFETCH(TrashBatch, batch);
        QFETCH(QStringList, expected);
        const Row row = cleanupRow(batch, QTimeZone::utc());
        QCOMPARE((QStringList{row.symbol, row.title, row.detail}), expected);
        QCOMPARE(row.tone, QStringLiteral("green"));
        // Freed space is shown as a decrease, so the positive batch size of 1500 MB gets a minus.
        QCOMPARE(row.amount, kMinus + "1.50 GB");
        QCOMPARE(row.amountTone, QStringLiteral("green"));
    }

    // Names that are not UTF-8 show alike (U+FFFD) in a scan's biggest change and a cleanup's names, and
    // read apart.
    void namesShownAlikeReadApart() {
        HistoryEntry e9 = scanAt(0), e8 = scanAt(0);
        e9.topChangePath = "/h/r\xe9sum\xe9";
        e8.topChangePath = "/h/r\xe8sum\xe8";
        // Equal changes, so the two detail texts can differ only through the names.
        e9.topChangeDelta = e8.topChangeDelta = 1'000'000'000;
        const Row first = scanRow(e9, std::nullopt, QTimeZone::utc());
        const Row second = scanRow(e8, std::nullopt, QTimeZone::utc());
        QCOMPARE(first.detail, second.detail);
        // The doubled backslash in the literal is one in the text: the invalid byte is spelled out
        // as \xe9, which keeps apart names that look the same on screen.
        QCOMPARE(first.spokenDetail, QStringLiteral("Biggest change: r\\xe9sum\\xe9 (+1.00 GB)"));
        QCOMPARE(second.spokenDetail, QStringLiteral("Biggest change: r\\xe8sum\\xe8 (+1.00 GB)"));

        TrashBatch batch = batchOf("e", 0, 2);
        batch.entries[0].path = "/h/r\xe9sum\xe9";
        batch.entries[1].path = "/h/r\xe8sum\xe8";
        const Row moved = cleanupRow(batch, QTimeZone::utc());
        QCOMPARE(moved.detail, QString::fromUtf8("r\uFFFDsum\uFFFD, r\uFFFDsum\uFFFD"));
        QCOMPARE(moved.spokenDetail, QStringLiteral("r\\xe9sum\\xe9, r\\xe8sum\\xe8"));
    }

    // Over the page fixture (30 scans, five batches from 1 to 45 days old): the newest 25 events under
    // their days, Undo on the batches of the last 30 days only, and every event after "Show all". The
    // fixture's dates are in UTC, and so are the days the timeline groups them by here (in another zone
    // the scan two hours before "now" can fall on the day before).
    void timelineModelOfTheFixture() {
        // Locals are destroyed in reverse order, so this guard, declared before the variable's
        // scope, runs after it. Swapping the two lines would call tzset() while TZ still reads UTC
        // and leave later tests in that zone.
        const auto zoneRestored = qScopeGuard([] { tzset(); });  // once TZ is back
        const ScopedEnv zone("TZ", "UTC");
        tzset();
        PageFixture f;
        QVERIFY(f.openModel());
        // The totals below add exactly five batches to the scans, so the test waits for them
        // before building the timeline.
        QTRY_COMPARE(f.model->trash()->allBatches().size(), size_t(5));
        HistoryScope scope;
        scope.setModel(f.model.get());
        HistoryTimeline timeline;
        // Attached before the scope is set, so it also checks the model's consistency while rows
        // are filled in and reset; violations become test failures.
        QAbstractItemModelTester tester(&timeline, QAbstractItemModelTester::FailureReportingMode::QtTest);
        timeline.setScope(&scope);
        const int total = int(f.model->scanner()->history().size() + 5);
        QCOMPARE(timeline.eventCount(), total);
        QCOMPARE(timeline.shownCount(), 25);
        QVERIFY(timeline.hasMore());
        QCOMPARE(timeline.showAllText(), QStringLiteral("Show all %1 events").arg(total));
        QCOMPARE(timeline.index(0).data(HistoryTimeline::KindRole).toString(), QStringLiteral("day"));
        QCOMPARE(timeline.index(0).data(HistoryTimeline::TitleRole).toString(), QStringLiteral("TODAY"));

        // rowCount() includes the day headers, so events are counted by leaving those out. This
        // variable hides the events() function for the rest of the method.
        int events = 0;
        for (int row = 0; row < timeline.rowCount(); ++row)
            if (timeline.index(row).data(HistoryTimeline::KindRole).toString() != QStringLiteral("day"))
                ++events;
        QCOMPARE(events, 25);
        QCOMPARE(timeline.rowOf(QStringLiteral("nothing")), -1);

        // Finds a batch by its age in the fixture and returns its row. Dates are doubles, so they
        // match within a second. The result is -1 both when no batch has that age and when its
        // event is not among the rows.
        const auto batchRow = [&](int daysAgo) {
            for (const TrashBatch& batch : f.model->trash()->allBatches())
                if (std::abs(batch.date - (PageFixture::kNow - daysAgo * PageFixture::kDay)) < 1)
                    return timeline.rowOf(QStringLiteral("c") + QString::fromStdString(batch.id));
            return -1;
        };
        const int zadiridur = batchRow(12);
        // Row 0 is a day header, so a valid event row is above 0; the check also rules out -1.
        QVERIFY(zadiridur > 0);
        QCOMPARE(timeline.index(zadiridur).data(HistoryTimeline::TitleRole).toString(),
                 QStringLiteral("Zadiridur moved 3 items to the Trash"));
        QVERIFY(timeline.index(zadiridur).data(HistoryTimeline::UndoShownRole).toBool());
        QVERIFY(timeline.index(zadiridur).data(HistoryTimeline::UndoEnabledRole).toBool());
        // Older than 30 days: listed, without Undo; pressing it anyway does nothing.
        const int old = batchRow(45);
        QVERIFY(old > zadiridur);
        QCOMPARE(timeline.index(old).data(HistoryTimeline::KindRole).toString(), QStringLiteral("cleanup"));
        QVERIFY(!timeline.index(old).data(HistoryTimeline::UndoShownRole).toBool());
        QVERIFY(!timeline.index(old).data(HistoryTimeline::UndoEnabledRole).toBool());
        const QString oldBatch = timeline.index(old).data(HistoryTimeline::BatchRole).toString();
        timeline.undo(oldBatch);
        QVERIFY(!f.model->trash()->isUndoing(oldBatch.toStdString()));

        // The oldest scans come with "Show all", which stays while the lists change.
        const QString oldest =
            QStringLiteral("s") +
            QString::number(f.model->scanner()->history().front().date, 'g', QLocale::FloatingPointShortest);
        // The history is stored oldest first, so its front is the scan beyond the cut, and it has
        // no row yet.
        QCOMPARE(timeline.rowOf(oldest), -1);
        // Must exist before showAll(), as a spy counts only what is emitted after it was made.
        QSignalSpy reset(&timeline, &QAbstractItemModel::modelReset);
        timeline.showAll();
        QCOMPARE(reset.count(), 1);
        QVERIFY(!timeline.hasMore());
        QCOMPARE(timeline.shownCount(), total);
        QVERIFY(timeline.rowOf(oldest) > 0);
        QCOMPARE(timeline.index(timeline.rowOf(oldest)).data(HistoryTimeline::AmountRole).toString(),
                 QString());
        timeline.showAll();
        // A second call changes nothing and must not reset the model again, so the count stays at
        // 1.
        QCOMPARE(reset.count(), 1);

        // Narrowing the range rebuilds the list but keeps the "Show all" choice; with fewer than
        // 25 events there is nothing left to offer.
        scope.setRange(HistoryRange::week);
        QVERIFY(timeline.showsAll());
        QVERIFY(timeline.eventCount() < 25);
        QVERIFY(!timeline.hasMore());
        // The range's first scan has no amount, although older scans exist outside the range.
        QCOMPARE(timeline.index(timeline.rowCount() - 1).data(HistoryTimeline::KindRole).toString(),
                 QStringLiteral("scan"));
        QCOMPARE(timeline.index(timeline.rowCount() - 1).data(HistoryTimeline::AmountRole).toString(),
                 QString());
    }

    void emptyTimeline() {
        PageFixture::Options options;
        // Opens the fixture without its scans and batches, so the timeline has no rows at all, not
        // even a day header.
        options.data = false;
        PageFixture f(options);
        QVERIFY(f.openModel());
        HistoryScope scope;
        scope.setModel(f.model.get());
        HistoryTimeline timeline;
        timeline.setScope(&scope);
        QVERIFY(timeline.isEmpty());
        QCOMPARE(timeline.rowCount(), 0);
        QVERIFY(!timeline.hasMore());
    }
};

CORVALEN_APP_TEST(HistoryTimelineTest)
}  // namespace history_timeline_test

#include "history_timeline_test.moc"
