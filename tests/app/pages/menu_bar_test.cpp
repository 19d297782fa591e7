// The tray panel's rules and actions over the page fixture (no window): the disk's percent, the trend's
// entries and delta, the top recommendations and their click, Clean Safe, the scan's percent, the
// shortcuts, and how the main window is brought forward over a fake window system.
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <limits>
#include <memory>

#include "pages/menu_bar_panel.h"
#include "support/app_test.h"
#include "support/page_fixture.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace menu_bar_test {

// Records what was asked of the windows, in order.
class FakeWindows final : public WindowSystem {
  public:
    // Starts as shown, so a test that doesn't set it expects no "restore" or "open" among the
    // calls.
    MainWindow state = MainWindow::shown;
    // The tests compare the whole list, so an extra call or a changed order fails as surely as a
    // missing one.
    QStringList calls;

    MainWindow mainWindow() const override { return state; }
    // Like open(), it leaves the window shown, so mainWindow() asked again afterwards gives the
    // answer that fits the call just made.
    void restore() override {
        calls << QStringLiteral("restore");
        state = MainWindow::shown;
    }
    void raise() override { calls << QStringLiteral("raise"); }
    void open() override {
        calls << QStringLiteral("open");
        state = MainWindow::shown;
    }
    void activate() override { calls << QStringLiteral("activate"); }
};

// Sets just the two fields the trend reads here; the rest keep their defaults. The amount is in
// bytes.
HistoryEntry entry(double date, int64_t used) {
    HistoryEntry e;
    e.date = date;
    e.used = used;
    return e;
}

// The size is the same for each item, so safety and trashable alone can make a difference to what
// is picked.
CleanupItem item(const std::string& path, Safety safety, bool trashable) {
    CleanupItem i;
    i.path = path;
    i.safety = safety;
    i.trashable = trashable;
    i.size = 1000;
    return i;
}

// Each test builds its own state and shares none. Where a model is needed, the PageFixture is
// declared before the panel: the panel gets a raw pointer to the fixture's model, and locals are
// destroyed in reverse order, so the model outlives it.
class MenuBarPanelTest : public QObject {
    Q_OBJECT

  private slots:
    // QtTest runs the function of the same name without "_data" once for each row added here.
    void diskPercent_data() {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("free");
        QTest::addColumn<int>("percent");
        QTest::newRow("a quarter free") << qint64(500'000'000'000) << qint64(125'000'000'000) << 75;
        // 1000 - 261 leaves 739 used, a fraction of 0.739; rounding would give 74, cutting off
        // gives 73.
        QTest::newRow("truncated, not rounded") << qint64(1000) << qint64(261) << 73;
        // A total of zero must not be divided by; the result is 0, not NaN.
        QTest::newRow("nothing known") << qint64(0) << qint64(0) << 0;
        // Used would come out as 100 - 150 = -50, which is held at 0.
        QTest::newRow("more free than the disk") << qint64(100) << qint64(150) << 0;
        // Here total - free doesn't fit in 64 bits: subtracting the smallest qint64 from 100 would
        // overflow. The expected result is a full disk.
        QTest::newRow("a damaged free") << qint64(100) << std::numeric_limits<qint64>::min() << 100;
        // A negative total counts as unknown, like zero.
        QTest::newRow("a damaged total") << std::numeric_limits<qint64>::min() << qint64(5) << 0;
        QTest::newRow("full") << qint64(100) << qint64(0) << 100;
    }
    void diskPercent() {
        QFETCH(qint64, total);
        QFETCH(qint64, free);
        QFETCH(int, percent);
        const double fraction = MenuBarPanel::usedFraction(total, free);
        // Checked apart from the percent, because cutting off the decimals could hide a fraction
        // slightly above 1.
        QVERIFY(fraction >= 0 && fraction <= 1);
        QCOMPARE(MenuBarPanel::percent(fraction), percent);
        QCOMPARE(MenuBarPanel::percent(0.739), 73);
    }

    void trendKeepsTheLastTwenty() {
        std::vector<HistoryEntry> history;
        // Oldest first, with usage falling from 30 GB at date 0 to 6 GB at date 24. The last
        // twenty are therefore dates 5 to 24, which hold 25 GB down to 6 GB.
        for (int i = 0; i < 25; ++i) history.push_back(entry(i, (30 - i) * int64_t(1'000'000'000)));
        const std::vector<HistoryEntry> kept = MenuBarPanel::trendEntries(history);
        QCOMPARE(kept.size(), size_t(20));
        QCOMPARE(kept.front().date, 5.0);
        QCOMPARE(kept.back().date, 24.0);
        const QList<double> gb = MenuBarPanel::gigabytes(kept);
        QCOMPARE(gb.front(), 25.0);
        // Half a gigabyte below the least value kept: 6 - 0.5.
        QCOMPARE(MenuBarPanel::floor(gb), 5.5);
        // With no values the least counts as 0, so the floor is still defined.
        QCOMPARE(MenuBarPanel::floor({}), -0.5);
        // A history shorter than twenty is kept as it is.
        QCOMPARE(MenuBarPanel::trendEntries({entry(1, 2)}).size(), size_t(1));
    }

    void delta_data() {
        QTest::addColumn<qint64>("delta");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("grows");
        // Zero carries a plus sign but doesn't count as growth, so the text's sign can't stand in
        // for grows().
        QTest::newRow("no change") << qint64(0) << QStringLiteral("+0 B") << false;
        QTest::newRow("one byte") << qint64(1) << QStringLiteral("+1 B") << true;
        // The sign is U+2212, the true minus, not the ASCII hyphen; a comparison with "-3.00 GB"
        // would fail.
        QTest::newRow("less") << qint64(-3'000'000'000) << QStringLiteral("\u22123.00 GB") << false;
        // This value has no positive counterpart in 64 bits, so simply negating it to print its
        // size would overflow. Its size is about 9.223372 × 10^18 bytes, or 9223372 TB.
        QTest::newRow("the smallest number")
            << std::numeric_limits<qint64>::min() << QStringLiteral("\u22129223372 TB") << false;
    }
    void delta() {
        QFETCH(qint64, delta);
        QFETCH(QString, text);
        QFETCH(bool, grows);
        QCOMPARE(MenuBarPanel::signedBytes(delta), text);
        QCOMPARE(MenuBarPanel::grows(delta), grows);
    }

    void scanPercent_data() {
        QTest::addColumn<int>("phase");
        QTest::addColumn<qint64>("done");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("percent");
        // A phase of -1 isn't a real phase: scanPercent() turns it into an empty optional.
        QTest::newRow("before the first report") << -1 << qint64(0) << qint64(0) << 0;
        // Planning and analysing have a total of 0 here, so their percent must come from the phase
        // without dividing by the total.
        QTest::newRow("planning") << int(ScanProgress::Phase::planning) << qint64(0) << qint64(0) << 2;
        // A plain third would read 33; 32 shows that the walk is fitted into a part of the whole
        // scale, between planning's 2 and analysing's 95.
        QTest::newRow("one of three walk tasks")
            << int(ScanProgress::Phase::scanning) << qint64(1) << qint64(3) << 32;
        QTest::newRow("analysing") << int(ScanProgress::Phase::analyzing) << qint64(0) << qint64(0) << 95;
    }
    void scanPercent() {
        QFETCH(int, phase);
        QFETCH(qint64, done);
        QFETCH(qint64, total);
        QFETCH(int, percent);
        std::optional<ScanProgress> progress;
        if (phase >= 0) {
            progress.emplace();
            progress->phase = static_cast<ScanProgress::Phase>(phase);
            progress->done = done;
            progress->total = total;
        }
        QCOMPARE(MenuBarPanel::scanPercent(progress), percent);
    }

    // "/b" is safe but can't be moved, and "/c" can be moved but needs review; an item must pass
    // both conditions.
    void cleanSafeTakesOnlyTrashableSafeItems() {
        const std::vector<CleanupItem> items = {
            item("/a", Safety::safe, true), item("/b", Safety::safe, false), item("/c", Safety::review, true),
            item("/d", Safety::safe, true)};
        QCOMPARE(MenuBarPanel::safeTrashable(items), (std::set<std::string>{"/a", "/d"}));
    }

    void readsTheReport() {
        PageFixture f;
        QVERIFY(f.openModel());
        MenuBarPanel panel(f.model.get(), std::make_shared<FakeWindows>());
        QVERIFY(panel.hasReport());
        QVERIFY(!panel.isScanning());
        // A report alone isn't enough: the panel stays hidden until the model is marked as
        // launched.
        QVERIFY(!panel.showsPanel());
        f.model->setLaunched(true);
        QVERIFY(panel.showsPanel());
        QCOMPARE(panel.percentText(), QStringLiteral("88%"));
        QVERIFY(panel.totalText().startsWith(QStringLiteral("free of ")));
        QCOMPARE(panel.scanned(), QStringLiteral("· scanned 2 hours ago"));
        QVERIFY(panel.showsTrend());
        QCOMPARE(panel.trend().size(), 20);
        QVERIFY(panel.deltaText().endsWith(QStringLiteral(" since last scan")));
        QVERIFY(panel.canCleanSafe());
        QCOMPARE(panel.versionText().left(8), QStringLiteral("Version "));
        // No scan has run, so there is no progress, and the text falls back to 0% with an empty
        // path.
        QCOMPARE(panel.scanText(), QStringLiteral("Scanning 0%"));
        QCOMPARE(panel.scanPath(), QString());

        const QVariantList rows = panel.recommendations();
        const auto& all = f.model->cleanup().recommendations;
        // Makes sure the limit of three rows really cuts something off.
        QVERIFY(all.size() > 3);
        QCOMPARE(rows.size(), 3);
        // The rows keep the model's order, which lets openRecommendation() find its entry by row
        // number.
        for (int i = 0; i < 3; ++i) {
            const QVariantMap row = rows[i].toMap();
            QCOMPARE(row.value("id").toString().toStdString(), all[size_t(i)].id);
            QCOMPARE(row.value("subtitle").toString(), all[size_t(i)].kind == Recommendation::Kind::stale
                                                           ? QStringLiteral("Worth reviewing")
                                                           : QStringLiteral("Safe to clean"));
        }
        QStringList shortcuts;
        for (const QVariant& s : panel.shortcuts()) shortcuts << s.toMap().value("id").toString();
        QCOMPARE(shortcuts,
                 (QStringList{"map", "largeFiles", "aiModels", "projects", "systemData", "agents"}));
    }

    void withoutAReport() {
        PageFixture::Options options;
        options.data = false;
        PageFixture f(options);
        QVERIFY(f.openModel());
        MenuBarPanel panel(f.model.get(), std::make_shared<FakeWindows>());
        QVERIFY(!panel.hasReport());
        QCOMPARE(panel.status(), QStringLiteral("Not scanned yet"));
        QCOMPARE(panel.scanned(), QString());
        QVERIFY(!panel.showsTrend());
        QVERIFY(!panel.canCleanSafe());
        QVERIFY(panel.recommendations().isEmpty());
    }

    void aRecommendationOpensCleanupOnItsCategory() {
        PageFixture f;
        QVERIFY(f.openModel());
        auto windows = std::make_shared<FakeWindows>();
        windows->state = WindowSystem::MainWindow::minimised;
        MenuBarPanel panel(f.model.get(), windows);
        // This selection and the safety filter below are left over on purpose: opening a
        // recommendation must replace the first and clear the second, or its items could stay
        // hidden behind the filter.
        f.model->setSelection({f.path(PageFixture::kNpmCache)});
        f.model->setCleanupSafety(Safety::safe);
        // A copy, so the checks after the click don't depend on the model leaving its list
        // untouched.
        const Recommendation chosen = f.model->cleanup().recommendations.at(1);
        panel.openRecommendation(1);
        QCOMPARE(f.model->selection(), (std::set<std::string>(chosen.paths.begin(), chosen.paths.end())));
        QCOMPARE(f.model->cleanupSafety(), std::nullopt);
        QCOMPARE(f.model->cleanupCategory(), std::optional(chosen.category));
        QCOMPARE(f.model->route(), Route(Route::cleanup));
        QCOMPARE(windows->calls, (QStringList{"restore", "raise", "activate"}));

        // Beyond the three rows nothing happens.
        windows->calls.clear();
        // Rows are 0 to 2, so 3 is the first index past them, although the model itself holds a
        // fourth recommendation.
        panel.openRecommendation(3);
        QVERIFY(windows->calls.isEmpty());
    }

    void cleanSafeSelectsTheSafeItems() {
        PageFixture f;
        QVERIFY(f.openModel());
        auto windows = std::make_shared<FakeWindows>();
        MenuBarPanel panel(f.model.get(), windows);
        // A category filter left set would hide safe items of other categories, so Clean Safe has
        // to clear it.
        f.model->setCleanupCategory(CleanupCategory::javascript);
        panel.cleanSafe();
        const std::set<std::string> expected = MenuBarPanel::safeTrashable(f.model->cleanup().items);
        // Without this, an empty selection would match an empty expectation and the test would
        // prove nothing.
        QVERIFY(!expected.empty());
        QCOMPARE(f.model->selection(), expected);
        QCOMPARE(f.model->cleanupSafety(), std::optional(Safety::safe));
        QCOMPARE(f.model->cleanupCategory(), std::nullopt);
        QCOMPARE(f.model->route(), Route(Route::cleanup));
        QCOMPARE(windows->calls, (QStringList{"raise", "activate"}));
    }

    void cleanSafeIsAbsentWithoutSafeBytes() {
        PageFixture::Options options;
        // The change has to be in the options before the fixture is built from them. The report
        // itself stays, so the missing action comes from its items and not from a missing report.
        options.report = [](ScanReport& report) {
            std::erase_if(report.items, [](const CleanupItem& i) { return i.safety == Safety::safe; });
        };
        PageFixture f(options);
        QVERIFY(f.openModel());
        MenuBarPanel panel(f.model.get(), std::make_shared<FakeWindows>());
        QVERIFY(panel.hasReport());
        QVERIFY(!panel.canCleanSafe());
        // Called although the action isn't offered: it must then select nothing.
        panel.cleanSafe();
        QVERIFY(f.model->selection().empty());
    }

    void present_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("notices");
        using W = WindowSystem::MainWindow;
        // An empty route brings the window forward and leaves the page as it was, so no route
        // change is signalled.
        QTest::newRow("minimised is restored")
            << int(W::minimised) << QString() << QStringList{"restore", "raise", "activate"} << "overview"
            << 0;
        // A newly opened window isn't raised as well, just activated.
        QTest::newRow("none is made") << int(W::none) << QStringLiteral("systemData")
                                      << QStringList{"open", "activate"} << "systemData" << 1;
        QTest::newRow("shown is raised")
            << int(W::shown) << QStringLiteral("map") << QStringList{"raise", "activate"} << "map" << 1;
        // Asking for the current page still raises the window, but must not signal a change.
        QTest::newRow("the same route again") << int(W::shown) << QStringLiteral("overview")
                                              << QStringList{"raise", "activate"} << "overview" << 0;
    }
    void present() {
        QFETCH(int, state);
        QFETCH(QString, route);
        QFETCH(QStringList, calls);
        QFETCH(QString, shown);
        QFETCH(int, notices);
        PageFixture f;
        QVERIFY(f.openModel());
        // Set before the spy exists, so this change isn't counted among the notices.
        f.model->setRoute(Route::overview);
        f.model->setSelection({f.path(PageFixture::kNpmCache)});
        auto windows = std::make_shared<FakeWindows>();
        windows->state = static_cast<WindowSystem::MainWindow>(state);
        MenuBarPanel panel(f.model.get(), windows);
        QSignalSpy routeChanges(f.model.get(), &AppModel::routeChanged);
        panel.show(route);
        QCOMPARE(windows->calls, calls);
        QCOMPARE(f.model->routeId(), shown);
        QCOMPARE(routeChanges.count(), notices);
        // A shortcut changes nothing else.
        QCOMPARE(f.model->selection().size(), size_t(1));
    }
};

CORVALEN_APP_TEST(MenuBarPanelTest)
}  // namespace menu_bar_test

#include "menu_bar_test.moc"
