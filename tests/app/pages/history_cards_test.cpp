/*
 * Checks the plain functions behind the history cards: the clutter bands and their axis, the state
 * and texts of the growing-folders card, and its sparkline. Each is called directly with hand-made
 * values and its result compared, without a model or fixture, so the default locale set before the
 * first test is the one state the tests share. A slot ending in _data fills the table that the
 * slot of the same name then runs through row by row.
 */
#include <QtTest/QtTest>

#include <limits>

#include "pages/history_cards.h"
#include "support/app_test.h"
#include "support/saturating.h"
#include "support/size_text.h"
#include "support/view_texts.h"

using namespace corvalen;
using namespace corvalen::testing;
using namespace corvalen::history_cards;

namespace history_cards_test {

HistoryEntry scan(double date, int64_t safe, int64_t review) {
    HistoryEntry entry;
    entry.date = date;
    entry.reclaimableSafe = safe;
    entry.reclaimableReview = review;
    return entry;
}

class HistoryCardsTest : public QObject {
    Q_OBJECT

  private slots:
    // Expected texts such as "+1.20 GB/wk" need a decimal point, whatever the machine's own locale
    // is.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void clutterStacksSafeOnReview() {
        const std::vector<ClutterBand> bands =
            clutterBands({scan(1, 3'000'000'000, 0), scan(2, 1'000'000'000, 2'000'000'000),
                          scan(3, 0, 4'500'000'000), scan(4, kInt64Max, kInt64Max)});
        QCOMPARE(bands[0], (ClutterBand{1, 0, 3}));  // no Review: only the green band
        // A band holds the date, the Review height and the stacked top, in units of 10^9 bytes:
        // 2'000'000'000 of Review puts the border at 2, and 1'000'000'000 of Safe on it puts the
        // top at 3.
        QCOMPARE(bands[1], (ClutterBand{2, 2, 3}));
        QCOMPARE(bands[2], (ClutterBand{3, 4.5, 4.5}));
        QVERIFY(std::isfinite(bands[3].top) && bands[3].top > bands[3].review);  // no overflow in the sum
        const usage_chart::Domain domain = clutterDomain({bands[0], bands[1], bands[2]});
        QCOMPARE(domain.lower, 0.0);
        QVERIFY(domain.upper >= 4.5 && domain.upper <= 6);
        QCOMPARE(clutterDomain({}), (usage_chart::Domain{0, 1}));
        // Negative sizes give the same axis as no bands at all, 0 to 1, so its height is not zero.
        QCOMPARE(clutterDomain(clutterBands({scan(1, -5'000'000'000, -1)})), (usage_chart::Domain{0, 1}));
    }

    void growingFolderStates_data() {
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("folders");
        QTest::addColumn<int>("state");
        QTest::addColumn<double>("progress");
        QTest::newRow("no samples") << 0 << 0 << int(GrowingState::collecting) << 0.0;
        // Progress is samples out of three, here 2/3. The four folders do not count yet: below
        // three samples the state stays collecting.
        QTest::newRow("two samples") << 2 << 4 << int(GrowingState::collecting) << 2.0 / 3;
        QTest::newRow("three, nothing grows") << 3 << 0 << int(GrowingState::stable) << 1.0;
        // Progress stops at 1.0, though 30 samples are ten times what is needed.
        QTest::newRow("growing") << 30 << 2 << int(GrowingState::growing) << 1.0;
    }
    void growingFolderStates() {
        QFETCH(int, samples);
        QFETCH(int, folders);
        QFETCH(int, state);
        QFETCH(double, progress);
        QCOMPARE(int(growingState(samples, folders)), state);
        QCOMPARE(collectingProgress(samples), progress);
        QCOMPARE(collectingText(samples),
                 QStringLiteral("Trends appear after 3 scans — %1 so far.").arg(samples));
    }

    void scheduleButtonWhileCollectingWithoutSchedule() {
        using S = Preferences::Schedule;
        QVERIFY(offersSchedule(GrowingState::collecting, S::off));
        QVERIFY(!offersSchedule(GrowingState::collecting, S::daily));
        QVERIFY(!offersSchedule(GrowingState::collecting, S::weekly));
        QVERIFY(!offersSchedule(GrowingState::stable, S::off));
        QVERIFY(!offersSchedule(GrowingState::growing, S::off));
    }

    void trendTexts_data() {
        QTest::addColumn<double>("perWeek");
        QTest::addColumn<QString>("text");
        QTest::newRow("under a byte") << 0.4 << "+0 B/wk";
        QTest::newRow("negative") << -5.0 << "+0 B/wk";
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "+0 B/wk";
        QTest::newRow("truncated") << 999.9 << "+999 B/wk";
        QTest::newRow("gigabytes") << 1.2e9 << "+1.20 GB/wk";
        // The rate is held at the largest 64-bit size before it is formatted, since 1e300 fits no
        // integer.
        QTest::newRow("beyond 64 bits") << 1e300 << "+" + bytes(kInt64Max) + "/wk";
    }
    void trendTexts() {
        QFETCH(double, perWeek);
        QFETCH(QString, text);
        QCOMPARE(trendPerWeek(perWeek), text);
    }

    void trendNamesAndGrowth() {
        QCOMPARE(trendDelta(2'400'000'000), QStringLiteral("+2.40 GB"));
        QCOMPARE(trendDelta(-7), QStringLiteral("+0 B"));
        QCOMPARE(trendName("/home/ada/Projects/render-farm"), QStringLiteral("render-farm"));
        QCOMPARE(trendName("/home/ada/Projects/render-farm/"), QStringLiteral("render-farm"));
        // A known folder goes by its friendly name instead of its last path component.
        QCOMPARE(trendName("/home/ada/Library/Caches"), *friendlyName(u"/home/ada/Library/Caches"));
        QCOMPARE(trendName("/"), QStringLiteral("/"));
    }

    void sparklineFillsItsBox() {
        const std::vector<QPointF> points = sparkline({{100, 10}, {200, 30}, {300, 20}, {500, 50}});
        // Both axes are scaled to 0..1 and y runs downwards: time 200 gives (200 - 100) / 400 =
        // 0.25, size 30 gives 1 - (30 - 10) / 40 = 0.5, and the largest size lands on 0.
        QCOMPARE(points, (std::vector<QPointF>{{0, 1}, {0.25, 0.5}, {0.5, 0.75}, {1, 0}}));
        // Flat or single series sit in the middle; sizes at the 64-bit bounds stay finite.
        QCOMPARE(sparkline({{100, 5}, {200, 5}}), (std::vector<QPointF>{{0, 0.5}, {1, 0.5}}));
        QCOMPARE(sparkline({{100, 5}}), (std::vector<QPointF>{{0.5, 0.5}}));
        // The difference of these two sizes does not fit into 64 bits, so it cannot be taken as an
        // int64_t.
        QCOMPARE(sparkline({{1, kInt64Min}, {2, kInt64Max}}), (std::vector<QPointF>{{0, 1}, {1, 0}}));
        QVERIFY(sparkline({}).empty());
    }
};

CORVALEN_APP_TEST(HistoryCardsTest)
}  // namespace history_cards_test

#include "history_cards_test.moc"
