/*
 * Checks the four tiles and the header texts of the history page, first as plain functions and
 * then through HistorySummary. The functions get scans, cleanups, range and current time as
 * arguments and return finished texts and tones, so tables of rows can cover their edge cases.
 * HistorySummary takes its figures from a HistoryScope, which cuts the app model's history to the
 * range, and emits changed when the scope does. For those tests the history must be saved to the
 * fixture's store before the model is opened.
 */
#include <QSignalSpy>
#include <QtTest/QtTest>

#include "app_model.h"
#include "pages/history_page.h"
#include "pages/history_summary.h"
#include "support/app_test.h"
#include "support/language_tables.h"
#include "support/page_fixture.h"
#include "support/preferences.h"
#include "support/saturating.h"
#include "views/relative_date.h"

using namespace corvalen;
using namespace corvalen::testing;
using namespace corvalen::history_summary;

namespace history_summary_test {

constexpr double kDay = 86'400;
constexpr double kNow = 1'749'722'400;  // 12 June 2025, 10:00 UTC
constexpr int64_t GB = 1'000'000'000;

// The free space matters to the forecast alone; the default lets the other tests leave it out.
HistoryEntry scan(double date, int64_t used, int64_t free = 100 * GB) {
    HistoryEntry entry;
    entry.date = date;
    entry.used = used;
    entry.free = free;
    return entry;
}

// The id is made from the whole seconds of the date, so batches in one test need different dates
// to have different ids.
TrashBatch batch(double date, int64_t size) {
    TrashBatch result;
    result.id = "b" + std::to_string(static_cast<int64_t>(date));
    result.date = date;
    result.size = size;
    return result;
}

// The real minus sign, U+2212, which the tiles put before a loss; an ASCII hyphen would not
// compare equal.
const QString kMinus = QStringLiteral("\u2212");

class HistorySummaryTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void diskGrewTile_data() {
        QTest::addColumn<std::vector<HistoryEntry>>("entries");
        QTest::addColumn<int>("range");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tone");
        QTest::newRow("no scan") << std::vector<HistoryEntry>{} << int(HistoryRange::all) << "—"
                                 << "Needs two scans"
                                 << "green";
        // One scan is treated like none: a difference needs two, and the tile keeps its calm green
        // until then.
        QTest::newRow("one scan") << std::vector<HistoryEntry>{scan(kNow, 5 * GB)} << int(HistoryRange::all)
                                  << "—"
                                  << "Needs two scans"
                                  << "green";
        // 6.5 GB - 5 GB = 1.5 GB. The tone turns orange for a gain, and the caption is the range's
        // name with capitals.
        QTest::newRow("grown") << std::vector<HistoryEntry>{scan(kNow - kDay, 5 * GB),
                                                            scan(kNow, 6'500'000'000)}
                               << int(HistoryRange::quarter) << "+1.50 GB"
                               << "Past 3 Months"
                               << "orange";
        QTest::newRow("fell") << std::vector<HistoryEntry>{scan(kNow - kDay, 5 * GB), scan(kNow, 3 * GB)}
                              << int(HistoryRange::month) << kMinus + "2.00 GB"
                              << "Past Month"
                              << "green";
        // Zero carries a plus sign but stays green, so orange needs a growth above zero.
        QTest::newRow("unchanged") << std::vector<HistoryEntry>{scan(kNow - kDay, 5 * GB), scan(kNow, 5 * GB)}
                                   << int(HistoryRange::all) << "+0 B"
                                   << "All Time"
                                   << "green";
        // Newest minus oldest, whatever lies between; a damaged history saturates instead of wrapping.
        QTest::newRow("between ignored")
            << std::vector<HistoryEntry>{scan(1, 2 * GB), scan(2, 90 * GB), scan(3, 3 * GB)}
            << int(HistoryRange::year) << "+1.00 GB"
            << "Past Year"
            << "orange";
        // The true difference, 2^64 - 1, does not fit. It stops at 9'223'372'036'854'775'807
        // bytes, which is 9223372 TB, where a wrapped value would be negative.
        QTest::newRow("saturates") << std::vector<HistoryEntry>{scan(1, kInt64Min), scan(2, kInt64Max)}
                                   << int(HistoryRange::week) << "+9223372 TB"
                                   << "Past Week"
                                   << "orange";
    }
    void diskGrewTile() {
        QFETCH(std::vector<HistoryEntry>, entries);
        QFETCH(int, range);
        QFETCH(QString, value);
        QFETCH(QString, caption);
        QFETCH(QString, tone);
        // The range just picks the caption. Cutting the scans to it is the caller's work, which is
        // why dates of 1 to 3 seconds still count under "Past Year".
        const Tile tile = grewTile(entries, static_cast<HistoryRange>(range));
        QCOMPARE(tile.title, QStringLiteral("Disk grew"));
        QCOMPARE(tile.value, value);
        QCOMPARE(tile.caption, caption);
        QCOMPARE(tile.tone, tone);
        QCOMPARE(tile.symbol, QStringLiteral("chart.line.uptrend.xyaxis"));
        QVERIFY(!tile.actionable);
    }

    // In another language the caption is that language's title, not its label with every word upper-cased
    // ("Gesamter Zeitraum", not "Im Gesamten Zeitraum").
    void diskGrewTileInGerman() {
        LanguageTables tables(QStringLiteral("de"));
        // Checked first, so that a language table that did not load fails here and not as a
        // puzzling text below.
        QCOMPARE(tables.loaded, QStringLiteral("de"));
        const std::vector<HistoryEntry> grown{scan(kNow - kDay, 5 * GB), scan(kNow, 6'500'000'000)};
        QCOMPARE(grewTile(grown, HistoryRange::all).caption, QStringLiteral("Gesamter Zeitraum"));
        QCOMPARE(grewTile(grown, HistoryRange::quarter).caption, QStringLiteral("Letzte 3 Monate"));
        // The amount follows the language too: a decimal comma, although initTestCase chose the US
        // locale.
        QCOMPARE(grewTile(grown, HistoryRange::quarter).value, QStringLiteral("+1,50 GB"));
    }

    void youFreedTile() {
        Tile none = freedTile({});
        QCOMPARE(none.value, QStringLiteral("0 B"));
        QCOMPARE(none.caption, QStringLiteral("in 0 cleanups"));
        QCOMPARE(none.tone, QStringLiteral("green"));
        QVERIFY(none.actionable);  // opens Cleanup even with nothing freed
        QCOMPARE(freedTile({batch(1, 1'200'000'000), batch(2, 300'000'000)}).value,
                 QStringLiteral("1.50 GB"));
        // The sum stays at the upper bound however much is added after it; a wrapped sum would
        // show a negative size.
        QCOMPARE(freedTile({batch(1, kInt64Max), batch(2, 5), batch(3, 7)}).value,
                 QStringLiteral("9223372 TB"));
        QCOMPARE(freedTile({batch(1, 1), batch(2, 5), batch(3, 7)}).caption, QStringLiteral("in 3 cleanups"));
    }

    void growthRateTile_data() {
        QTest::addColumn<std::optional<double>>("weekly");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("caption");
        // No rate and a rate of zero are different cases: the empty optional gives the dash, while
        // 0.0 in a later row gives "+0 B".
        QTest::newRow("absent") << std::optional<double>() << "—"
                                << "Needs 2+ days of scans";
        QTest::newRow("growing") << std::optional<double>(7.0 * GB) << "+7.00 GB"
                                 << "per week, on average";
        QTest::newRow("zero") << std::optional<double>(0.0) << "+0 B"
                              << "per week, on average";
        // The sign is taken from the rate before the fraction is cut off, so -0.4 keeps its minus
        // in front of 0 B.
        QTest::newRow("under a byte of shrink") << std::optional<double>(-0.4) << kMinus + "0 B"
                                                << "per week, on average";
        QTest::newRow("shrinking, cut not rounded") << std::optional<double>(-999.9) << kMinus + "999 B"
                                                    << "per week, on average";
        // 1e30 is beyond a 64-bit integer, and converting it directly would be undefined behaviour
        // in C++, so it is held at the bound.
        QTest::newRow("beyond the range") << std::optional<double>(1e30) << "+9223372 TB"
                                          << "per week, on average";
    }
    void growthRateTile() {
        QFETCH(std::optional<double>, weekly);
        QFETCH(QString, value);
        QFETCH(QString, caption);
        const Tile tile = rateTile(weekly);
        QCOMPARE(tile.title, QStringLiteral("Growth rate"));
        QCOMPARE(tile.value, value);
        QCOMPARE(tile.caption, caption);
        // The tone is the same for growth and shrinkage; here the sign alone tells them apart.
        QCOMPARE(tile.tone, QStringLiteral("primary"));
        QCOMPARE(tile.symbol, QStringLiteral("speedometer"));
    }

    void diskFullTile_data() {
        QTest::addColumn<std::optional<double>>("forecast");
        QTest::addColumn<std::optional<double>>("weekly");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tone");
        // Builds a forecast date a given number of days from kNow; a negative number lies in the
        // past.
        const auto in = [](double days) { return std::optional<double>(kNow + days * kDay); };
        const std::optional<double> growing(1.0 * GB);
        // Less than 90 days away turns the tile red. The expected value comes from RelativeDate
        // itself, so the row pins that the tile uses it and does not repeat its wording.
        QTest::newRow("89 days") << in(89) << growing << RelativeDate::text(kNow + 89 * kDay, kNow)
                                 << "around Sep 9, 2025 at this pace"
                                 << "red";
        QTest::newRow("91 days") << in(91) << growing << RelativeDate::text(kNow + 91 * kDay, kNow)
                                 << "around Sep 11, 2025 at this pace"
                                 << "primary";
        // The limit is strict: exactly 90 days is no longer red.
        QTest::newRow("exactly 90 days") << in(90) << growing << RelativeDate::text(kNow + 90 * kDay, kNow)
                                         << "around Sep 10, 2025 at this pace"
                                         << "primary";
        // A date already behind is still shown as a forecast, and it is red since it is less than
        // 90 days ahead.
        QTest::newRow("already past") << in(-3) << growing << "3 days ago"
                                      << "around Jun 9, 2025 at this pace"
                                      << "red";
        QTest::newRow("tomorrow, named") << in(1) << growing << "tomorrow"
                                         << "around Jun 13, 2025 at this pace"
                                         << "red";
        // Without a forecast the weekly rate decides. Zero or less means "Not growing", in green.
        QTest::newRow("shrinking") << std::optional<double>() << std::optional<double>(-5.0) << "Not growing"
                                   << "Not filling up at this pace"
                                   << "green";
        QTest::newRow("flat") << std::optional<double>() << std::optional<double>(0.0) << "Not growing"
                              << "Not filling up at this pace"
                              << "green";
        // The disk does grow here but has no forecast date, so the value is a dash, under the same
        // caption as for a shrinking disk.
        QTest::newRow("ten years or more away") << std::optional<double>() << growing << "—"
                                                << "Not filling up at this pace"
                                                << "secondary";
        // With no rate either, nothing can be said yet, and the caption asks for more scans.
        QTest::newRow("no growth known") << std::optional<double>() << std::optional<double>() << "—"
                                         << "Forecast needs a few days of scans"
                                         << "secondary";
    }
    void diskFullTile() {
        QFETCH(std::optional<double>, forecast);
        QFETCH(std::optional<double>, weekly);
        QFETCH(QString, value);
        QFETCH(QString, caption);
        QFETCH(QString, tone);
        // The time zone is passed in to keep the calendar day fixed: kNow is 10:00 UTC, which is
        // already the next day in a zone 14 hours ahead.
        const Tile tile = fullTile(forecast, weekly, kNow, QTimeZone::utc());
        QCOMPARE(tile.title, QStringLiteral("Disk full"));
        QCOMPARE(tile.value, value);
        QCOMPARE(tile.caption, caption);
        QCOMPARE(tile.tone, tone);
        QCOMPARE(tile.symbol, QStringLiteral("hourglass"));
    }

    // The rate and the forecast come from the trends of the range's scans: a week of steady growth by
    // 1 GB a day with 30 GB left fills the disk in 30 days.
    void tilesFromTheTrends() {
        // The three scans lie on one line: 4 GB in the first four days and 3 GB in the last three.
        // The expected rate of 1 GB a day thus holds between any two of them.
        const std::vector<HistoryEntry> entries = {scan(kNow - 7 * kDay, 10 * GB, 37 * GB),
                                                   scan(kNow - 3 * kDay, 14 * GB, 33 * GB),
                                                   scan(kNow, 17 * GB, 30 * GB)};
        // The tiles come in a fixed order: growth, freed, rate, forecast. activateTile counts them
        // the same way.
        const auto shown = tiles(entries, {batch(kNow, 2 * GB)}, HistoryRange::week, kNow, QTimeZone::utc());
        QCOMPARE(shown[0].value, QStringLiteral("+7.00 GB"));
        QCOMPARE(shown[1].value, QStringLiteral("2.00 GB"));
        QCOMPARE(shown[2].value, QStringLiteral("+7.00 GB"));
        // 30 GB free at the newest scan, divided by 1 GB a day, is 30 days: 12 June becomes 12
        // July, and below 90 days it is red.
        QCOMPARE(shown[3].caption, QStringLiteral("around Jul 12, 2025 at this pace"));
        QCOMPARE(shown[3].tone, QStringLiteral("red"));
        // Under two days of scans: no rate, no forecast.
        const auto young =
            tiles({scan(kNow - kDay, 10 * GB), scan(kNow, 17 * GB)}, {}, HistoryRange::all, kNow);
        // Two scans a day apart are enough for the growth tile but not for a rate, and without a
        // rate the forecast tile has nothing to go on.
        QCOMPARE(young[2].caption, QStringLiteral("Needs 2+ days of scans"));
        QCOMPARE(young[3].caption, QStringLiteral("Forecast needs a few days of scans"));
    }

    void headerTexts() {
        const QString trends = QStringLiteral(
            "Each scan adds a point here. Scan again later — or turn on weekly scans — to see trends.");
        // Below two scans the range plays no part: both calls give the same explanation.
        QCOMPARE(subtitle(0, HistoryRange::week), trends);
        QCOMPARE(subtitle(1, HistoryRange::all), trends);
        // From two scans on the subtitle names the range, with the label in its lower-case form.
        QCOMPARE(subtitle(2, HistoryRange::quarter),
                 QStringLiteral("Every scan and cleanup, past 3 months. Hover the chart for details."));
        QCOMPARE(scansRecorded(30), QStringLiteral("30 scans recorded"));
        // Records of the history or the journal that could not be read are said, not hidden.
        QCOMPARE(scansRecorded(30, 2), QStringLiteral("30 scans recorded · 2 records could not be read"));
        // Each word gets a capital, and the digit passes through unchanged.
        QCOMPARE(titleCased(QStringLiteral("past 6 months")), QStringLiteral("Past 6 Months"));
    }

    // The page's figures follow the range: the week keeps a scan exactly 604,800 s old and drops one a
    // second older, so the growth counts from the kept one; "You freed" opens Cleanup unfiltered.
    void summaryFollowsTheScope() {
        PageFixture f;
        const double now = PageFixture::kNow;
        f.store.save(std::vector<HistoryEntry>{scan(now - 604'801, 1 * GB), scan(now - 604'800, 2 * GB),
                                               scan(now - 3600, 5 * GB)},
                     Store::File::history);
        QVERIFY(f.openModel());
        // The cleanups may arrive after the model has opened. They are awaited here, as the
        // caption checked further down counts them.
        QTRY_VERIFY(!f.model->trash()->allBatches().empty());
        HistoryScope scope;
        scope.setModel(f.model.get());
        scope.setRange(HistoryRange::week);
        HistorySummary summary;
        summary.setScope(&scope);
        // The scan of 604'801 s is outside the week, so the growth is 5 GB - 2 GB = 3 GB and not 4
        // GB.
        QCOMPARE(summary.tileValues()[0].value, QStringLiteral("+3.00 GB"));
        QCOMPARE(summary.tileValues()[0].caption, QStringLiteral("Past Week"));
        // The count covers the whole history: three scans, though the week holds two.
        QCOMPARE(summary.scansRecorded(), QStringLiteral("3 scans recorded"));

        QSignalSpy changed(&summary, &HistorySummary::changed);
        scope.setRange(HistoryRange::all);
        // At least one signal is asked for, not exactly one, so the summary may announce a change
        // in several steps.
        QVERIFY(changed.count() >= 1);
        QCOMPARE(summary.tileValues()[0].value, QStringLiteral("+4.00 GB"));
        QCOMPARE(summary.tileValues()[1].caption,
                 QStringLiteral("in %1 cleanups").arg(f.model->trash()->allBatches().size()));

        // A filter is set on purpose, so that the last check can show that the tile clears it. The
        // route goes back to history afterwards, to make the tile's own jump visible.
        f.model->openCleanup(Safety::safe, CleanupCategory::packageCaches);
        f.model->setRouteId(QStringLiteral("history"));
        // The growth tile is not actionable, so activating it leaves the route alone.
        summary.activateTile(0);
        QCOMPARE(f.model->routeId(), QStringLiteral("history"));
        summary.activateTile(1);
        QCOMPARE(f.model->routeId(), QStringLiteral("cleanup"));
        QVERIFY(!f.model->cleanupSafety() && !f.model->cleanupCategory());
    }

    // Three scans with one in the range: the range's subtitle, while the first tile asks for two scans.
    // One scan in the whole history: the subtitle that explains trends.
    void fewScans() {
        const double now = PageFixture::kNow;
        PageFixture three;
        three.store.save(std::vector<HistoryEntry>{scan(now - 40 * kDay, 1 * GB),
                                                   scan(now - 20 * kDay, 2 * GB), scan(now - kDay, 5 * GB)},
                         Store::File::history);
        QVERIFY(three.openModel());
        HistoryScope scope;
        scope.setModel(three.model.get());
        scope.setRange(HistoryRange::week);
        HistorySummary summary;
        summary.setScope(&scope);
        // The tile counts the scans in the range, and only the one a day old lies in the past
        // week.
        QCOMPARE(summary.tileValues()[0].value, QStringLiteral("—"));
        QCOMPARE(summary.tileValues()[0].caption, QStringLiteral("Needs two scans"));
        QCOMPARE(summary.tileValues()[0].tone, QStringLiteral("green"));
        // The subtitle goes by the whole history instead: three scans, so it names the range and
        // does not explain trends.
        QCOMPARE(summary.subtitle(),
                 QStringLiteral("Every scan and cleanup, past week. Hover the chart for details."));

        PageFixture one;
        one.store.save(std::vector<HistoryEntry>{scan(now - kDay, 5 * GB)}, Store::File::history);
        QVERIFY(one.openModel());
        // The same scope is moved to another model. The summary stays attached to it and needs no
        // second setScope.
        scope.setModel(one.model.get());
        // At all time the range hides nothing, so the dash below comes from the history having a
        // single scan.
        scope.setRange(HistoryRange::all);
        QCOMPARE(summary.tileValues()[0].value, QStringLiteral("—"));
        QVERIFY(summary.subtitle().startsWith(QStringLiteral("Each scan adds a point here.")));
    }
};

CORVALEN_APP_TEST(HistorySummaryTest)
}  // namespace history_summary_test

#include "history_summary_test.moc"
