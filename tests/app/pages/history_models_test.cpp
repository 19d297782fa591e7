/*
 * Runs the history page's models against a PageFixture, whose app model, clock, store and desktop
 * the tests steer. HistoryScope holds the chosen range, cuts the scans and cleanups to it and
 * emits changed; UsageChartModel draws from the scope and follows that signal, while
 * GrowingFoldersModel sits on the app model directly. Stored data and preferences must be in place
 * before the model is opened or the scope is built, because they are read then. The range is kept
 * in the preferences, so a later scope starts with it.
 */
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include "analysis/folder_sample.h"
#include "pages/history_models.h"
#include "support/app_test.h"
#include "support/page_fixture.h"
#include "support/preferences.h"
#include "support/settings_writer.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace history_models_test {

class HistoryModelsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void scopeFollowsTheStoredRange() {
        PageFixture f;
        QVERIFY(f.openModel());
        Preferences().setValue(QStringLiteral("history.range"), QStringLiteral("1w"));
        HistoryScope scope;
        scope.setModel(f.model.get());
        QCOMPARE(scope.range(), HistoryRange::all);  // no raw value: all time
        const size_t all = f.model->scanner()->history().size();
        QCOMPARE(scope.entries().size(), all);
        // A long history is needed here: the week below has to be a real part of it, neither empty
        // nor everything.
        QVERIFY(all >= 20);
        QCOMPARE(scope.cleanups().size(), f.model->trash()->allBatches().size());
        QCOMPARE(scope.capacity(), std::optional<int64_t>(PageFixture::kDiskTotal));

        // The spy starts after setModel, so it counts just the signals of the range change.
        QSignalSpy changed(&scope, &HistoryScope::changed);
        scope.setRangeText(QStringLiteral("1W"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(scope.label(), QStringLiteral("past week"));
        QVERIFY(!scope.entries().empty() && scope.entries().size() < all);
        for (const HistoryEntry& entry : scope.entries())
            QVERIFY(entry.date >= PageFixture::kNow - 7 * PageFixture::kDay);
        for (const TrashBatch& batch : scope.cleanups())
            QVERIFY(batch.date >= PageFixture::kNow - 7 * PageFixture::kDay);
        scope.setRangeText(QStringLiteral("fortnight"));  // ignored
        QCOMPARE(scope.rangeText(), QStringLiteral("1W"));

        // Flushed before reading, so that the new Preferences object sees what the scope has
        // written.
        flushSettings();
        QCOMPARE(Preferences().text(QStringLiteral("history.range")), std::optional<QString>("1W"));
        // A new scope takes up the stored range by itself, even before it has a model.
        HistoryScope again;
        QCOMPARE(again.range(), HistoryRange::week);
        // Widening goes straight to all time, and that choice is stored like one made by
        // setRangeText.
        scope.widen();
        QVERIFY(scope.isAll());
        flushSettings();
        QCOMPARE(Preferences().text(QStringLiteral("history.range")), std::optional<QString>("All"));
    }

    // A page left open keeps its window on the clock: the week's oldest scan drops out once a week old,
    // and an unchanged window says nothing (so the idle page draws nothing).
    void theWindowMovesWithTheClock() {
        PageFixture f;
        QVERIFY(f.openModel());
        Preferences().setValue(QStringLiteral("history.range"), QStringLiteral("1W"));
        HistoryScope scope;
        scope.setModel(f.model.get());
        UsageChartModel chart;
        chart.setScope(&scope);
        const size_t before = scope.entries().size();
        // With two scans at least, one is left to look at with front() after the oldest has
        // dropped out.
        QVERIFY(before >= 2);
        const double oldest = scope.entries().front().date;

        QSignalSpy changed(&scope, &HistoryScope::changed);
        // One minute moves the window's start, but no scan crosses it, so followClock has nothing
        // to announce.
        f.clock->set(PageFixture::kNow + 60);
        scope.followClock();
        QCOMPARE(changed.count(), 0);

        // The window now starts at oldest + 1 second. The oldest scan lies just before that and
        // goes, while the next one stays.
        f.clock->set(oldest + 7 * PageFixture::kDay + 1);
        scope.followClock();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(scope.entries().size(), before - 1);
        QVERIFY(scope.entries().front().date > oldest);
        // The chart was not told anything: it took the shorter list over from the scope.
        QCOMPARE(chart.count(), int(before - 1));
    }

    void usageChartSelectsAndWidens() {
        PageFixture f;
        QVERIFY(f.openModel());
        HistoryScope scope;
        scope.setModel(f.model.get());
        UsageChartModel chart;
        chart.setScope(&scope);
        const int count = chart.count();
        QCOMPARE(chart.points().size(), count);
        QVERIFY(chart.hasBadge());
        QCOMPARE(chart.capacityText(), QStringLiteral("of 995 GB"));
        // The scope stands at all time, so there is no wider range to offer.
        QVERIFY(!chart.canWiden());
        QCOMPARE(chart.emptyText(), QString());
        QVERIFY(chart.yMin() < chart.yMax());
        QVERIFY(!chart.xMarks().isEmpty() && !chart.yMarks().isEmpty());
        QVERIFY(!chart.cleanupPositions().isEmpty());

        QCOMPARE(chart.selectedIndex(), -1);
        // pointAt takes a fraction of the chart's width: 0 selects the first scan and 1 the last.
        chart.pointAt(0);
        QCOMPARE(chart.selectedIndex(), 0);
        QCOMPARE(chart.popoverChange(), QString());  // the range's first scan
        chart.pointAt(1);
        QCOMPARE(chart.selectedIndex(), count - 1);
        QVERIFY(chart.popoverChange().endsWith("since the scan before"));
        QCOMPARE(chart.selectedPosition(), chart.newestPosition());

        // The selection follows the pointer's date into a narrower range.
        scope.setRange(HistoryRange::week);
        QVERIFY(chart.canWiden());
        QVERIFY(chart.count() < count);
        // The index has to be worked out anew: the old one, count - 1, would lie past the end of
        // the shortened list.
        QCOMPARE(chart.selectedIndex(), chart.count() - 1);
        chart.clearSelection();
        QCOMPARE(chart.selectedIndex(), -1);
        QCOMPARE(chart.popoverUsed(), QString());
    }

    // A move made after the last scan stands at its own time, at the chart's end, which runs on to it, and
    // says what it moved.
    void usageChartMarksAMoveAfterTheLastScan() {
        PageFixture f;
        QVERIFY(f.openModel());
        HistoryScope scope;
        scope.setModel(f.model.get());
        UsageChartModel chart;
        chart.setScope(&scope);
        const double lastScan = scope.entries().back().date;
        // The clock is set before the move, because the cleanup's date comes from it: three hours
        // after the last scan.
        f.clock->set(lastScan + 3 * 3600);
        const LargeFile file = f.savedReport().largeFiles.front();
        f.model->trash()->trashFiles({file});
        // The move ends some time after trashFiles returns, so the file and then the chart are
        // polled while the event loop runs.
        QTRY_VERIFY(!exists(file.path));
        QTRY_COMPARE(chart.xMax(), lastScan + 3 * 3600);
        // The axis now ends at the cleanup, which pushes the newest scan left of the edge and
        // leaves 1.0 to the cleanup.
        QVERIFY(chart.newestPosition().x() < 1);
        QCOMPARE(chart.cleanupPositions().last().toDouble(), 1.0);
        // Positions and helps are parallel lists: the help at an index belongs to the mark at the
        // same index.
        QCOMPARE(chart.cleanupPositions().size(), chart.cleanupHelps().size());
        QVERIFY2(chart.cleanupHelps().last().endsWith(QStringLiteral("moved to the Trash that day")),
                 qPrintable(chart.cleanupHelps().last()));
    }

    void popoverStaysInsideTheChart_data() {
        QTest::addColumn<double>("anchor");
        QTest::addColumn<double>("x");
        // The popover is centred on its anchor, then held inside the chart. With width 120 and a
        // chart of 600, 300 - 60 gives 240, 10 - 60 = -50 becomes 0, and 590 - 60 = 530 becomes
        // 600 - 120 = 480.
        QTest::newRow("middle") << 300.0 << 240.0;
        QTest::newRow("left edge") << 10.0 << 0.0;
        QTest::newRow("right edge") << 590.0 << 480.0;
    }
    void popoverStaysInsideTheChart() {
        QFETCH(double, anchor);
        QFETCH(double, x);
        QCOMPARE(UsageChartModel::popoverX(anchor, 120, 600), x);
    }

    void growingFoldersOfTheFixture() {
        PageFixture f;
        QVERIFY(f.openModel());
        GrowingFoldersModel model;
        // Attached while the model is still empty, so that the signals sent when the rows arrive
        // are checked too; a broken model rule then counts as a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setModel(f.model.get());
        const auto& trends = f.model->scanner()->growingFolders();
        QVERIFY(!trends.empty());
        QCOMPARE(model.stateText(), QStringLiteral("growing"));
        QVERIFY(!model.showsScheduleButton());
        QCOMPARE(model.rowCount(), int(trends.size()));
        // Rows keep the order of the scanner's list, so row 0 stands for trends[0].
        const QModelIndex first = model.index(0);
        QCOMPARE(first.data(GrowingFoldersModel::PathRole).toString(),
                 QString::fromStdString(trends[0].path));
        QVERIFY(first.data(GrowingFoldersModel::ShortPathRole).toString().startsWith("~"));
        QVERIFY(first.data(GrowingFoldersModel::DeltaRole).toString().startsWith("+"));
        QVERIFY(first.data(GrowingFoldersModel::PerWeekRole).toString().endsWith("/wk"));
        QCOMPARE(first.data(GrowingFoldersModel::SparkRole).toList().size(), int(trends[0].series.size()));
    }

    // Two growing folders whose names are not UTF-8 show alike (U+FFFD): they stay two rows across the
    // saved folder history, read apart, and the map and the file manager are handed that very folder (the
    // file manager, whose text could not name it, not at all).
    void foldersShownAlikeReadApartAndAreActedOnByTheirBytes() {
        PageFixture f;
        // Each escape ends at the following letter, which is no hex digit, and yields one byte. A
        // lone E9 or E8 before "s" is not valid UTF-8, so both names read the same once converted.
        const std::string e9 = f.path("r\xe9sum\xe9"), e8 = f.path("r\xe8sum\xe8"), movies = f.path("Movies");
        std::vector<FolderSample> samples =
            *f.store.load<std::vector<FolderSample>>(Store::File::folderHistory);
        for (FolderSample& sample : samples) {
            // The sizes are tied to Movies, a folder that grows in the fixture, so both new
            // folders grow as well. The extra byte keeps the two series different.
            sample.sizes[e9] = sample.sizes.at(movies) * 3;
            sample.sizes[e8] = sample.sizes.at(movies) * 3 + 1;
        }
        f.store.save(samples, Store::File::folderHistory);
        QVERIFY(f.openModel());
        GrowingFoldersModel model;
        model.setModel(f.model.get());
        // Finds a row by its spoken name, where bad bytes are written out as \xe9 or \xe8 and so
        // tell the two folders apart; -1 if there is none.
        const auto rowOf = [&](const QString& spoken) {
            for (int row = 0; row < model.rowCount(); ++row)
                if (model.index(row).data(GrowingFoldersModel::SpokenNameRole).toString() == spoken)
                    return row;
            return -1;
        };
        const int rowE9 = rowOf(QStringLiteral("r\\xe9sum\\xe9")),
                  rowE8 = rowOf(QStringLiteral("r\\xe8sum\\xe8"));
        const int rowMovies = rowOf(QStringLiteral("Movies"));
        QVERIFY(rowE9 >= 0 && rowE8 >= 0 && rowMovies >= 0);
        QCOMPARE(model.index(rowE9).data(GrowingFoldersModel::NameRole),
                 model.index(rowE8).data(GrowingFoldersModel::NameRole));
        QCOMPARE(model.index(rowE8).data(GrowingFoldersModel::SpokenPathRole).toString(),
                 QStringLiteral("~/r\\xe8sum\\xe8"));

        for (const auto& [row, path] :
             {std::pair{rowE9, e9}, std::pair{rowE8, e8}, std::pair{rowMovies, movies}}) {
            // Both records are emptied before each row, so that what an earlier row left behind
            // cannot pass for this row's result.
            f.model->setMapFocusRequest(std::nullopt);
            model.showOnMap(row);
            QCOMPARE(f.model->mapFocusRequest(), std::optional<std::string>(path));
            f.desktop->revealed.clear();
            model.reveal(row);
            // Movies is the counter-check: its name survives the conversion to QString, so it is
            // the one folder that is revealed.
            QCOMPARE(f.desktop->revealed, path == movies ? std::vector<QString>{QString::fromStdString(path)}
                                                         : std::vector<QString>{});
        }
    }

    void scheduleButtonOnlyWhileCollectingWithoutSchedule() {
        PageFixture::Options options;
        // Without fixture data there are no samples, which gives the collecting state, and the
        // button shows since no schedule is set.
        options.data = false;
        PageFixture f(options);
        QVERIFY(f.openModel());
        GrowingFoldersModel model;
        model.setModel(f.model.get());
        QCOMPARE(model.stateText(), QStringLiteral("collecting"));
        QCOMPARE(model.collectingText(), QStringLiteral("Trends appear after 3 scans — 0 so far."));
        QCOMPARE(model.progress(), 0.0);
        QVERIFY(model.showsScheduleButton());
    }
};

CORVALEN_APP_TEST(HistoryModelsTest)
}  // namespace history_models_test

#include "history_models_test.moc"
