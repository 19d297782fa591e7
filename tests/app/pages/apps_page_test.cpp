// The Apps page and the Uninstall sheet without a window: search and the three orders with the size gate,
// the second line of a row, the header total, the leftovers tab's title, Select All by membership, the
// confirmation counting items and documents; the page over a staged load (list, sizes, leftover groups),
// a move of ticked groups, and apps and leftovers that follow a move and an Undo from another page; the
// sheet's default ticks, total, subtitle and buttons, Quit's polling with a fake process check, the look
// before moving; app icons asked once per app; and the processes that count as an app's instances.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "apps_home.h"
#include "english_texts.h"
#include "fixtures/processes.h"
#include "pages/app_icons.h"
#include "pages/app_processes.h"
#include "pages/apps_page.h"
#include "pages/uninstall_sheet.h"
#include "support/app_test.h"
#include "support/model_fixture.h"
#include "support/saturating.h"
#include "support/size_text.h"

using namespace corvalen;
using namespace corvalen::testing;
using namespace corvalen::testing::apps_home;

namespace apps_page_test {

// A fixed present moment in seconds. AppsFixture sets its clock to it and the ages below are
// counted back from it, so texts such as "Last opened yesterday" do not depend on the day the test
// runs.
constexpr double kNow = 1'800'000'000.0;
constexpr double kDay = 86'400;

// Keeps the order of the list, so comparing the result checks the sorting as well as the
// filtering.
std::vector<std::string> names(const std::vector<InstalledApp>& apps) {
    std::vector<std::string> result;
    for (const InstalledApp& app : apps) result.push_back(app.name);
    return result;
}

// Reads the names through data(), as a view does, so a comparison covers the order the page shows
// and not the order in which the store lists the apps.
QStringList rowNames(const AppListModel& model) {
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result.append(model.data(model.index(row), AppListModel::NameRole).toString());
    return result;
}

// The three apps of the sort table, in the store's (name) order.
std::vector<InstalledApp> threeApps() {
    // The lower-case "beta" sits between two capitals: a plain byte comparison would put it last,
    // so the name order has to ignore case. It also has no last opening, and of the three ids only
    // its "org.two.beta" contains "org.t".
    return {app("Alpha", "/a/Alpha.AppImage", "org.one.alpha", {}, kNow - 2 * kDay),
            app("beta", "/a/beta.AppImage", "org.two.beta"),
            app("Gamma", "/a/Gamma.AppImage", "com.three.gamma", {}, kNow - 9 * kDay)};
}

// Calls the static AppsRules functions with plain values. No store, page or clock takes part: the
// present moment is passed in where a rule needs it.
class AppsRulesTest : public QObject {
    Q_OBJECT
    EnglishTexts english_;

  private slots:
    // Qt Test runs searchAndOrder once for each row here. The sizes behind the rows are 5 for
    // Alpha, 9 for Gamma and, when allMeasured is set, 5 for beta.
    void searchAndOrder_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("sort");
        QTest::addColumn<bool>("allMeasured");
        QTest::addColumn<QStringList>("expected");
        // Gamma leads with 9. Alpha and beta tie at 5 and so keep the name order they arrived in.
        const QStringList all{"Gamma", "Alpha", "beta"};
        QTest::newRow("by size, largest first, equal sizes in name order") << ""
                                                                           << "size" << true << all;
        // With beta's size unknown the whole list stays in name order, although Gamma's 9 is
        // already known to be larger than Alpha's 5. A partial order would move rows about as
        // sizes come in.
        QTest::newRow("by size waits for the last size")
            << ""
            << "size" << false << QStringList{"Alpha", "beta", "Gamma"};
        QTest::newRow("by name: the store's order")
            << ""
            << "name" << true << QStringList{"Alpha", "beta", "Gamma"};
        // beta has no opening date and counts as the longest unused; Gamma was opened nine days
        // ago and Alpha two.
        QTest::newRow("last opened: never first, then oldest")
            << ""
            << "lastUsed" << true << QStringList{"beta", "Gamma", "Alpha"};
        // What is left after trimming is "GAM", which has to match "Gamma" whatever the case of
        // either.
        QTest::newRow("spaces and tabs trimmed, any case") << " \tGAM\t "
                                                           << "size" << true << QStringList{"Gamma"};
        // The search covers ids as well as names: "org.two.beta" contains the text, while
        // "org.one.alpha" already differs after "org." and Gamma's id begins with "com.".
        QTest::newRow("part of an id") << "org.t"
                                       << "name" << true << QStringList{"beta"};
        // The line break stays part of the query, and as no name or id contains one, nothing
        // matches.
        QTest::newRow("a line break is not trimmed") << "beta\n"
                                                     << "name" << true << QStringList{};
        QTest::newRow("no match") << "zzz"
                                  << "size" << true << QStringList{};
    }
    void searchAndOrder() {
        QFETCH(QString, query);
        QFETCH(QString, sort);
        QFETCH(bool, allMeasured);
        QFETCH(QStringList, expected);
        std::map<std::string, int64_t> sizes{{"/a/Alpha.AppImage", 5}, {"/a/Gamma.AppImage", 9}};
        // An app counts as not measured when its path is missing from the map, which is different
        // from having the size 0.
        if (allMeasured) sizes["/a/beta.AppImage"] = 5;
        // The optional from sortOf is dereferenced unchecked, so a new data row has to use one of
        // the keys that sortKeys lists; an unknown key gives an empty optional.
        const auto shown = AppsRules::shownApps(threeApps(), sizes, query, *AppsRules::sortOf(sort));
        QStringList got;
        for (const std::string& name : names(shown)) got.append(QString::fromStdString(name));
        QCOMPARE(got, expected);
    }

    // The keys are the texts that setSortText takes and sortText returns, so each has to survive
    // the way to the enum and back unchanged.
    void sortKeys() {
        for (const char* raw : {"size", "name", "lastUsed"})
            QCOMPARE(AppsRules::rawValue(*AppsRules::sortOf(QString::fromLatin1(raw))),
                     QString::fromLatin1(raw));
        // Keys are matched with their case, and neither a misspelt nor an empty key falls back to
        // a default order: the caller gets an empty optional and has to deal with it.
        QVERIFY(!AppsRules::sortOf(QStringLiteral("Size")));
        QVERIFY(!AppsRules::sortOf(QString()));
    }

    void headerTotal() {
        // With no inventory yet the sum is a plain 0. Whether the header then shows a figure at
        // all is decided by the page, which stagedLoad checks.
        QCOMPARE(AppsRules::installedTotal(std::nullopt, {}), int64_t{0});
        std::vector<InstalledApp> apps = threeApps();
        // Not measured yet counts 0; a huge sum stays at the bound.
        QCOMPARE(AppsRules::installedTotal(apps, {{"/a/Alpha.AppImage", 5}}), int64_t{5});
        // Adding 9 to the largest int64_t would overflow, which is undefined for signed integers,
        // so the sum has to stop at kInt64Max.
        QCOMPARE(
            AppsRules::installedTotal(apps, {{"/a/Alpha.AppImage", kInt64Max}, {"/a/Gamma.AppImage", 9}}),
            kInt64Max);
    }

    void secondLine() {
        // Carries both a refusal and an opening one day ago, so the result shows which of the two
        // takes precedence.
        InstalledApp refused = app("Viewer", "/f/org.example.Viewer", "org.example.Viewer", {}, kNow - kDay,
                                   std::string(LinuxApps::kFlatpakRefusal), AppSource::flatpak);
        // A refusal wins even over a last opening.
        QCOMPARE(AppsRules::secondLine(refused, kNow), QString::fromUtf8(LinuxApps::kFlatpakRefusal.data()));
        // Exactly one day before kNow and with no refusal, so the line falls to the last opening
        // and reads "yesterday".
        InstalledApp opened = app("Tessel", "/t", "t", {}, kNow - kDay);
        QCOMPARE(AppsRules::secondLine(opened, kNow), QStringLiteral("Last opened yesterday"));
        QCOMPARE(AppsRules::secondLine(app("Never", "/n", "n"), kNow), QStringLiteral("Never opened"));
    }

    void leftoversTab() {
        // An empty optional means the groups have not been looked for yet, so the title has no
        // count. An empty list is a finished search and does show "(0)".
        QCOMPARE(AppsRules::leftoversTabTitle(std::nullopt), QStringLiteral("Leftovers of Removed Apps"));
        QCOMPARE(AppsRules::leftoversTabTitle(std::vector<OrphanGroup>{}),
                 QStringLiteral("Leftovers of Removed Apps (0)"));
    }

    // Select All ticks by membership: ids of groups that left the list neither count nor survive.
    void selectAllByMembership() {
        // The groups need no leftovers here, as ticking works on their ids alone.
        const std::vector<OrphanGroup> before{group("org.a.one", {}, 0), group("org.b.two", {}, 0)};
        // toggledAll returns the new set and leaves its argument alone; starting with nothing
        // ticked, it ticks everything listed.
        std::set<std::string> selected = AppsRules::toggledAll(before, {});
        QCOMPARE(selected, (std::set<std::string>{"org.a.one", "org.b.two"}));
        QVERIFY(AppsRules::allSelected(before, selected));

        // One group moved away, another arrived: two ids ticked, two groups listed, yet not all ticked.
        const std::vector<OrphanGroup> after{group("org.b.two", {}, 0), group("org.c.three", {}, 0)};
        // Comparing counts would give two against two and call everything ticked. By membership
        // org.c.three is missing, so the answer is no.
        QVERIFY(!AppsRules::allSelected(after, selected));
        // Of the two ticked ids just org.b.two is still listed. A group that has left the list
        // must not reach the move through an old tick.
        QCOMPARE(AppsRules::chosenOrphans(after, selected).size(), size_t{1});
        // Not everything listed is ticked, so this press ticks instead of clearing. The result is
        // built from the list, which also drops the stale org.a.one.
        selected = AppsRules::toggledAll(after, selected);
        QCOMPARE(selected, (std::set<std::string>{"org.b.two", "org.c.three"}));
        // Now everything listed is ticked, so the next press clears the set.
        QCOMPARE(AppsRules::toggledAll(after, selected), std::set<std::string>{});
        // An empty list does not count as all ticked; otherwise the button would offer Deselect
        // All with nothing to deselect.
        QVERIFY(!AppsRules::allSelected({}, {}));
    }

    void confirmationCountsItemsAndDocuments() {
        // Makes `count` leftovers of 1000 bytes each, of which the first `documents` may hold
        // documents.
        auto items = [](const std::string& id, int count, int documents) {
            std::vector<AppLeftover> list;
            for (int i = 0; i < count; ++i)
                list.push_back(leftover("/h/" + id + std::to_string(i), LeftoverKind::caches, 1000, false,
                                        i < documents));
            return list;
        };
        const std::vector<OrphanGroup> chosen{group("org.a.one", items("a", 3, 0), 0),
                                              group("org.b.two", items("b", 4, 0), 0)};
        // Three and four items make 7, and 7 times 1000 bytes reads as 7.00 KB because sizes are
        // written in decimal units. The title counts items, not the two groups.
        QCOMPARE(AppsRules::orphanTitle(chosen), QStringLiteral("Move 7 items (7.00 KB) to the Trash?"));
        const QString plain = QStringLiteral(
            "Nothing is deleted: you can put it all back with Undo, or from the Trash, until you empty it.");
        QCOMPARE(AppsRules::orphanMessage(chosen), plain);
        // The same seven items, now with two and one that may hold documents. The sentence added
        // to the message gives their sum over all chosen groups, 3.
        const std::vector<OrphanGroup> withDocuments{group("org.a.one", items("a", 3, 2), 0),
                                                     group("org.b.two", items("b", 4, 1), 0)};
        QCOMPARE(AppsRules::orphanMessage(withDocuments),
                 plain + QStringLiteral(" 3 of them may hold your documents."));
    }
};

// ---------------------------------------------------------------------------------------------------------

// The store's apps inventory as the test hands it out, with the sizes held back until the test opens them.
struct Inventory {
    // Guards the three lists. The measure and orphans calls stop at a gate while the test goes on,
    // so they run on another thread than the test.
    std::mutex mutex;
    std::vector<InstalledApp> apps;
    // Runs parallel to `apps`: the size at an index belongs to the app at the same index, so a
    // test that adds an app has to add a size as well.
    std::vector<int64_t> sizes;
    std::vector<OrphanGroup> orphans;
    // Closed until opened: while it is, the store has its list of apps but no sizes.
    std::shared_ptr<Gate> sizesGate = std::make_shared<Gate>();
    // Holds back the leftover groups in the same way, apart from the sizes, so that a test can
    // look at the page between the two stages.
    std::shared_ptr<Gate> orphansGate = std::make_shared<Gate>();
    // For tests that do not care about the stages. Without it, or opening both gates by hand, a
    // wait for the leftover groups cannot succeed.
    void release() {
        sizesGate->open();
        orphansGate->open();
    }
};

// A model whose three inventory calls answer from `inventory` instead of the disk. A test fills in
// the inventory, and replaces calls if it has to, before open().
struct AppsFixture : ModelFixture {
    // Shared with the calls below, each of which holds its own reference, so a call still running
    // on another thread never reads a destroyed inventory.
    std::shared_ptr<Inventory> inventory = std::make_shared<Inventory>();

    AppsFixture() {
        clock->set(kNow);
        inventory->apps = threeApps();
        // For Alpha, beta and Gamma in that order, which makes the header total 5 + 5 + 9 = 19
        // bytes and puts Gamma first by size.
        inventory->sizes = {5, 5, 9};
        // Returns a copy made under the lock, so the store's list does not change when a test
        // later edits the inventory.
        toolsSeams.installedApps = [inv = inventory](const std::string&) {
            std::lock_guard<std::mutex> lock(inv->mutex);
            return inv->apps;
        };
        // Waits at the gate before taking the lock: waiting with the mutex held would block the
        // other calls, and the list of apps could not be read meanwhile. The sizes come back in
        // the order of the apps asked for, matched by path; an app not in the inventory adds no
        // entry.
        toolsSeams.measure = [inv = inventory](const std::vector<InstalledApp>& apps) {
            inv->sizesGate->wait();
            std::lock_guard<std::mutex> lock(inv->mutex);
            std::vector<int64_t> sizes;
            for (const InstalledApp& app : apps)
                for (size_t i = 0; i < inv->apps.size(); ++i)
                    if (inv->apps[i].path == app.path) sizes.push_back(inv->sizes[i]);
            return sizes;
        };
        // Ignores the installed apps, the quiet days and the time it is given: which groups count
        // as leftovers is up to the test, not to the engine's rules.
        toolsSeams.orphans = [inv = inventory](const std::string&, const std::vector<InstalledApp>&, int,
                                               double) {
            inv->orphansGate->wait();
            std::lock_guard<std::mutex> lock(inv->mutex);
            return inv->orphans;
        };
    }
    ~AppsFixture() {
        // The gates open first, since a call still waiting at one could never finish. The model
        // then goes while the fixture's other members still exist.
        inventory->release();
        model.reset();
    }
};

// Runs the real AppsPage over a real model and store, with just the inventory calls replaced.
// Loading goes on in the background, so a test waits with QTRY for one sign of a stage and may
// then read what came with it directly.
class AppsPageTest : public QObject {
    Q_OBJECT
    EnglishTexts english_;

  private slots:
    // The page follows the store's stages: the list first (sizes spinning, the name order), then the sizes
    // (the total grows, the order turns to size once all are known), then the leftover groups.
    void stagedLoad() {
        AppsFixture f;
        // Set before open(), so that the background call finds the group whenever the load gets to
        // it.
        f.inventory->orphans = {
            group("org.gone.painter",
                  {leftover(f.home + "/.var/app/org.gone.painter", LeftoverKind::containers, 4000)},
                  kNow - 30 * kDay)};
        f.open();
        AppsPage page;
        // Checks the model's indexes and signals at each change from here on and fails the test
        // when a row change is announced wrongly. It is attached before the model is set so as to
        // cover the first fill too.
        QAbstractItemModelTester installedTester(page.installed(),
                                                 QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester orphanTester(page.orphans(),
                                              QAbstractItemModelTester::FailureReportingMode::QtTest);
        page.setModel(f.model.get());
        // Before the list arrives the header is blank. A "0 B" here would claim that the apps had
        // been counted.
        QCOMPARE(page.headerValue(), QString());
        QCOMPARE(page.headerCaption(), QString());
        QCOMPARE(page.leftoversTabTitle(), QStringLiteral("Leftovers of Removed Apps"));

        // Both gates are still closed, so the list arrives alone and the page has to show it while
        // it goes on loading.
        QTRY_VERIFY(page.hasApps());
        QVERIFY(page.loading());
        QCOMPARE(page.headerValue(), QStringLiteral("0 B"));
        QCOMPARE(page.headerCaption(), QStringLiteral("in apps"));
        // The order chosen is by size, the page's default, but no size is known yet and the rows
        // therefore stay in name order.
        QCOMPARE(rowNames(*page.installedList()), (QStringList{"Alpha", "beta", "Gamma"}));
        // The role that tells a row still waiting for its size from one that really measures 0.
        QVERIFY(
            !page.installedList()->data(page.installedList()->index(0), AppListModel::MeasuredRole).toBool());

        // All three sizes arrive together here: the total becomes 5 + 5 + 9 = 19, and with the
        // last size known the order by size takes effect.
        f.inventory->sizesGate->open();
        QTRY_COMPARE(page.headerValue(), QStringLiteral("19 B"));
        QCOMPARE(rowNames(*page.installedList()), (QStringList{"Gamma", "Alpha", "beta"}));
        QCOMPARE(
            page.installedList()->data(page.installedList()->index(0), AppListModel::SizeTextRole).toString(),
            QStringLiteral("9 B"));
        QCOMPARE(page.installedList()
                     ->data(page.installedList()->index(0), AppListModel::AccessibleNameRole)
                     .toString(),
                 QStringLiteral("Gamma, 9 B"));

        // A search changes the rows; sizes that arrive for the same rows change only their roles.
        QVERIFY(!page.hasOrphans());
        // The sizes were complete before this, yet the page still had no groups. The load ends
        // just with this last stage, so `loading` turns false after it.
        f.inventory->orphansGate->open();
        QTRY_VERIFY(page.hasOrphans());
        QVERIFY(!page.loading());
        QCOMPARE(page.leftoversTabTitle(), QStringLiteral("Leftovers of Removed Apps (1)"));
        // Changing the order acts at once on the apps already listed, so no wait is needed before
        // reading the rows.
        page.setSortText(QStringLiteral("lastUsed"));
        QCOMPARE(rowNames(*page.installedList()), (QStringList{"beta", "Gamma", "Alpha"}));
        // The query narrows the rows while the chosen order stays in force; it is trimmed and
        // compared without regard to case, as in searchAndOrder.
        page.setQuery(QStringLiteral("  ALP "));
        QCOMPARE(rowNames(*page.installedList()), QStringList{"Alpha"});
    }

    // Opening a row selects its app in the store (a refused one does nothing); the tab lives in the store,
    // search, order and ticks in the page.
    void openAndStateAcrossVisits() {
        AppsFixture f;
        // An app that cannot be uninstalled from here: its refusal is what makes opening its row
        // do nothing.
        f.inventory->apps.push_back(app("Viewer", "/f/org.example.Viewer", "org.example.Viewer", {}, {},
                                        std::string(LinuxApps::kFlatpakRefusal), AppSource::flatpak));
        // Keeps `sizes` in step with the app just added.
        f.inventory->sizes.push_back(1);
        f.inventory->orphans = {group("org.gone.painter", {leftover("/x/a", LeftoverKind::caches, 1)}, kNow)};
        f.inventory->release();
        f.open();
        {
            // This page lives in a block of its own, so that it is gone, as on leaving the Apps
            // page, before the second one is made over the same model.
            AppsPage page;
            // The sheet that open() makes takes these calls, so it neither searches the disk for
            // leftovers nor looks at this machine's processes. They have to be set before a row is
            // opened.
            UninstallSheet::Seams seams;
            seams.leftovers = [](const InstalledApp&, const std::string&, const std::vector<InstalledApp>&) {
                return std::vector<AppLeftover>{};
            };
            seams.isRunning = [](const InstalledApp&) { return false; };
            page.setSheetSeams(seams);
            page.setModel(f.model.get());
            QTRY_VERIFY(page.hasOrphans());
            // Leaves the refused app as the sole row, so row 0 is sure to be that one.
            page.setQuery(QStringLiteral("viewer"));
            QCOMPARE(page.installed()->rowCount(), 1);
            page.open(0);
            QVERIFY(!f.model->tools()->appsSelected());
            QVERIFY(!page.sheet());
            page.setQuery(QString());
            // Puts Alpha in row 0. In the order by size that row would be Gamma, and open() goes
            // by the row shown.
            page.setSortText(QStringLiteral("name"));
            page.open(0);
            QCOMPARE(f.model->tools()->appsSelected()->name, std::string("Alpha"));
            QVERIFY(page.sheet());
            QCOMPARE(page.sheet()->app().name, std::string("Alpha"));
            // Closing goes back through the store: its selection is cleared and the page drops the
            // sheet. The sheet is therefore asked for anew below and not kept in a variable.
            page.sheet()->close();
            QVERIFY(!f.model->tools()->appsSelected());
            QVERIFY(!page.sheet());

            page.setTab(QStringLiteral("leftovers"));
            // The inventory has one group, so this ticks everything listed and the button turns to
            // Deselect All.
            page.selectAll();
            QCOMPARE(page.selectAllTitle(), QStringLiteral("Deselect All"));
        }
        // A later visit: the tab comes back because the store kept it, while the query, the order
        // and the ticks start afresh with the new page.
        AppsPage again;
        again.setModel(f.model.get());
        QCOMPARE(again.tab(), QStringLiteral("leftovers"));
        QCOMPARE(again.query(), QString());
        QCOMPARE(again.sortText(), QStringLiteral("size"));
        QVERIFY(again.selectedOrphans().empty());
        QCOMPARE(again.selectAllTitle(), QStringLiteral("Select All"));
    }

    // Groups: ticks change one role, opening a group inserts its item rows; the move takes the ticked groups'
    // items, clears the ticks whatever the outcome, and the moved groups leave the list.
    void leftoverGroupsAndTheirMove() {
        AppsFixture f;
        // Writes real files of the size listed, because the move at the end goes through the real
        // Trash code and is checked on disk.
        auto item = [&](const std::string& relative, int64_t bytes) {
            writeFileOfSize(f.home + "/" + relative + "/data", bytes);
            return leftover(f.home + "/" + relative, LeftoverKind::containers, bytes);
        };
        f.inventory->orphans = {
            group("org.gone.painter", {item(".var/app/org.gone.painter", 3000)}, kNow - 30 * kDay),
            group("com.oldvendor.notes",
                  {item(".local/share/com.oldvendor.notes", 2000), item(".config/com.oldvendor.notes", 1000)},
                  kNow - 20 * kDay),
        };
        f.inventory->release();
        f.open();
        AppsPage page;
        QAbstractItemModelTester tester(page.orphans(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        page.setModel(f.model.get());
        QTRY_VERIFY(page.hasOrphans());
        QCOMPARE(page.orphans()->rowCount(), 2);
        QCOMPARE(page.moveTitle(), QStringLiteral("Move to Trash"));  // nothing ticked: no "0 B"
        QVERIFY(!page.canMoveOrphans());

        // The spies are made after the load, so they count just what the tick causes.
        QSignalSpy changed(page.orphans(), &QAbstractItemModel::dataChanged);
        QSignalSpy resets(page.orphans(), &QAbstractItemModel::modelReset);
        // A tick has to announce one changed row. A model reset would make the view build its rows
        // anew and lose the focus and the scroll position.
        page.toggleGroup(1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(resets.count(), 0);
        QVERIFY(page.orphans()->data(page.orphans()->index(1), OrphanListModel::SelectedRole).toBool());
        // Opening the group inserts its two items below it: row 0 is the painter group, row 1 the
        // opened one and rows 2 and 3 its items, four in all.
        page.toggleExpanded(1);
        QCOMPARE(page.orphans()->rowCount(), 4);
        QCOMPARE(page.orphans()->data(page.orphans()->index(2), OrphanListModel::KindRole).toString(),
                 QStringLiteral("item"));
        // Marks the final item of an opened group, here the second of two.
        QCOMPARE(page.orphans()->data(page.orphans()->index(3), OrphanListModel::LastRole).toBool(), true);
        // The path is written with "~" in place of the home folder.
        QCOMPARE(page.orphans()->data(page.orphans()->index(2), OrphanListModel::DetailRole).toString(),
                 QStringLiteral("~/.local/share/com.oldvendor.notes"));
        // The ticked group's 2000 and 1000 bytes. Opening the group did not change what is ticked,
        // and the title below counts its two items.
        QCOMPARE(page.moveTitle(), QStringLiteral("Move 3.00 KB to Trash"));
        QCOMPARE(page.orphanTitle(), QStringLiteral("Move 2 items (3.00 KB) to the Trash?"));

        // Asking moves nothing yet: the files stay where they are until confirm().
        page.askToMoveOrphans();
        QVERIFY(page.confirmation()->confirming());
        page.confirmation()->confirm();
        QVERIFY(!page.confirmation()->confirming());
        // Read without waiting: the ticks go as soon as the move is confirmed, before its outcome
        // is known.
        QVERIFY(page.selectedOrphans().empty());
        // Waits for the moved group and its item rows to leave, which takes the list from four
        // rows to the single group that was not ticked.
        QTRY_COMPARE(page.orphans()->rowCount(), 1);
        QVERIFY(!QFile::exists(QString::fromStdString(f.home + "/.config/com.oldvendor.notes")));
        QVERIFY(QFile::exists(QString::fromStdString(f.home + "/.var/app/org.gone.painter")));
        QCOMPARE(page.leftoversTabTitle(), QStringLiteral("Leftovers of Removed Apps (1)"));
    }

    // An app or leftover moved from another page (a big file of Large Files, a folder that holds it) leaves
    // the list, the header, the leftovers tab and the sidebar's count; the Undo of each lists it again.
    void followsMovesFromOtherPages() {
        AppsFixture f;
        scanElsewhere(f.store, f.home, kNow);
        // A real file below the home folder, so that it can be moved and put back; the three apps
        // of the fixture exist in name only.
        const std::string tool = f.home + "/Applications/Tool.AppImage";
        writeFileOfSize(tool, 500);
        // The leftover lies inside "Old", so moving that folder takes it along without the
        // leftover itself ever being named.
        writeFileOfSize(f.home + "/Old/org.gone.painter/data", 300);
        f.inventory->apps.push_back(app("Tool", tool, "org.example.tool"));
        f.inventory->sizes.push_back(500);
        f.inventory->orphans = {
            group("org.gone.painter", {leftover(f.home + "/Old/org.gone.painter", LeftoverKind::caches, 300)},
                  kNow - 30 * kDay),
            group("com.oldvendor.notes", {leftover("/x/notes", LeftoverKind::caches, 1)}, kNow - 20 * kDay)};
        f.inventory->release();
        // As the real listings do, these list only what is on disk below the home folder.
        const auto onDisk = [home = f.home](const std::string& path) {
            // Paths outside the home folder, such as "/a/Alpha.AppImage" and "/x/notes", do not
            // exist on disk and are kept as listed. Without this exception the three apps would
            // vanish from every listing.
            return !path.starts_with(home + "/") || std::filesystem::exists(path);
        };
        // Replaces the fixture's calls and therefore has to come before open(). The lists are
        // filtered as copies, so the inventory keeps its full contents and an Undo can list an
        // item again.
        f.toolsSeams.installedApps = [inv = f.inventory, onDisk](const std::string&) {
            std::lock_guard<std::mutex> lock(inv->mutex);
            std::vector<InstalledApp> apps = inv->apps;
            std::erase_if(apps, [&](const InstalledApp& item) { return !onDisk(item.path); });
            return apps;
        };
        f.toolsSeams.orphans = [inv = f.inventory, onDisk](const std::string&,
                                                           const std::vector<InstalledApp>&, int, double) {
            std::lock_guard<std::mutex> lock(inv->mutex);
            std::vector<OrphanGroup> groups = inv->orphans;
            // Filters each group's items first; the step after it then drops the groups that were
            // left with none.
            for (OrphanGroup& found : groups)
                std::erase_if(found.leftovers, [&](const AppLeftover& item) { return !onDisk(item.path); });
            std::erase_if(groups, [](const OrphanGroup& found) { return found.leftovers.empty(); });
            return groups;
        };
        f.open();
        AppsPage page;
        page.setModel(f.model.get());
        QTRY_VERIFY(page.hasOrphans() && !page.loading());
        // The four places that have to agree: the rows, the header total, the sidebar's badge and
        // the leftover groups. Comparing them as one list shows all four when one lags behind.
        const auto figures = [&] {
            return QStringList{QString::number(page.installed()->rowCount()), page.headerValue(),
                               f.model->badges().value(QStringLiteral("apps")).toString(),
                               QString::number(page.orphans()->rowCount())};
        };
        // Four apps of 5 + 5 + 9 + 500 = 519 bytes, and two leftover groups.
        const QStringList all{QStringLiteral("4"), QStringLiteral("519 B"), QStringLiteral("4"),
                              QStringLiteral("2")};
        // The sidebar's count waits for the saved report, whose load may end after the page's inventory.
        QTRY_COMPARE(figures(), all);

        // Moves the file by its path, with nothing to say that it is an app. The Apps page has to
        // find that out by itself: 519 - 500 leaves 19 bytes in three apps.
        f.model->trash()->trashFiles({LargeFile{tool, 500, 0, 0}});
        QTRY_VERIFY(!QFile::exists(QString::fromStdString(tool)));
        QTRY_COMPARE(figures(), (QStringList{QStringLiteral("3"), QStringLiteral("19 B"), QStringLiteral("3"),
                                             QStringLiteral("2")}));
        // The batch id has to be taken now, because lastOutcome() will describe the folder's move
        // once that is done.
        QTRY_VERIFY(f.model->trash()->lastOutcome());
        const QString toolBatch = QString::fromStdString(f.model->trash()->lastOutcome()->batch);
        // A minute later, so that the folder's batch is the newest one, the one Undo Last takes.
        f.clock->set(kNow + 60);
        // Names the parent folder, not the leftover. The painter group loses its one item and
        // goes, so one group is left while the app figures stay.
        f.model->trash()->trash({{f.home + "/Old", 300}}, TrashService::Origin::userChoice);
        QTRY_COMPARE(figures(), (QStringList{QStringLiteral("3"), QStringLiteral("19 B"), QStringLiteral("3"),
                                             QStringLiteral("1")}));

        // Undo Last once the journal lists the folder's batch too.
        QTRY_COMPARE(f.model->trash()->batchCount(), 2);
        // Brings back the newer batch, the folder, and with it the second group. The app stays in
        // the Trash, so its figures must not change yet.
        f.model->trash()->undoLast();
        QTRY_COMPARE(figures(), (QStringList{QStringLiteral("3"), QStringLiteral("19 B"), QStringLiteral("3"),
                                             QStringLiteral("2")}));
        // Undoes the older batch by its id, after which all four figures are back at their
        // starting values.
        f.model->trash()->undo(toolBatch);
        QTRY_VERIFY(QFile::exists(QString::fromStdString(tool)));
        QTRY_COMPARE(figures(), all);
    }
};

// ---------------------------------------------------------------------------------------------------------

// A process check that says "running" for its first `runningChecks` answers, counting them.
struct FakeProcesses {
    // Atomic, as the sheet runs its checks on the thread pool while the test reads and sets the
    // counts.
    std::atomic<int> checks{0};
    std::atomic<int> quits{0};
    // Stays at 0 unless a test sets it, which makes the app look as if it were not running.
    std::atomic<int> runningChecks{0};
    // The calls keep a pointer to this object, so it has to outlive the sheet: the tests declare
    // it before the sheet. With a gate the search for leftovers hangs until the test opens it;
    // without one it answers at once.
    UninstallSheet::Seams seams(std::vector<AppLeftover> leftovers, std::shared_ptr<Gate> gate = nullptr) {
        UninstallSheet::Seams seams;
        seams.leftovers = [leftovers, gate](const InstalledApp&, const std::string&,
                                            const std::vector<InstalledApp>&) {
            if (gate) gate->wait();
            return leftovers;
        };
        // With runningChecks at 4, the checks numbered 0 to 3 answer "running" and the fifth
        // answers "gone".
        seams.isRunning = [this](const InstalledApp&) { return checks++ < runningChecks; };
        seams.quit = [this](const InstalledApp&) { ++quits; };
        // One millisecond between two checks, so that twenty of them take hardly any time.
        seams.pollInterval = 1;
        return seams;
    }
};

// Tests UninstallRules with plain values first and then real sheets over a model. Those sheets get
// their process check from FakeProcesses, so no program on this machine is asked to quit.
class UninstallSheetTest : public QObject {
    Q_OBJECT
    EnglishTexts english_;

  private slots:
    void subtitle_data() {
        QTest::addColumn<bool>("version");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("expected");
        // With neither part there is no text at all, and the dot stands between the two parts just
        // when both are there.
        QTest::newRow("neither") << false << false << QString();
        QTest::newRow("version only") << true << false << QStringLiteral("Version 2.4.1");
        QTest::newRow("opened only") << false << true << QStringLiteral("Last opened yesterday");
        QTest::newRow("both") << true << true << QStringLiteral("Version 2.4.1 \u00B7 Last opened yesterday");
    }
    void subtitle() {
        QFETCH(bool, version);
        QFETCH(bool, opened);
        QFETCH(QString, expected);
        InstalledApp tessel =
            app("Tessel", "/t", "t", version ? std::optional<std::string>("2.4.1") : std::nullopt,
                opened ? std::optional<double>(kNow - kDay) : std::nullopt);
        QCOMPARE(UninstallRules::subtitle(tessel, kNow), expected);
    }

    void defaultTicksBadgesAndTotal() {
        // One item for each case: matched by id, matched by name and maybe holding documents,
        // matched by name alone, and maybe holding documents though not matched by name.
        const std::vector<AppLeftover> items{
            leftover("/h/.config/t", LeftoverKind::preferences, 100),
            leftover("/h/.local/share/Tessel", LeftoverKind::support, 200, true, true),
            leftover("/h/.cache/tessel", LeftoverKind::caches, 300, true),
            leftover("/h/.var/app/t", LeftoverKind::containers, 400, false, true),
        };
        // Either doubt, a match by name or possible documents, leaves an item unticked, so the
        // user has to choose it knowingly.
        QCOMPARE(UninstallRules::defaultChoice(items), std::set<std::string>{"/h/.config/t"});
        QVERIFY(UninstallRules::badge(items[0]) == UninstallRules::Badge::none);
        // Both doubts apply to this item but there is room for one badge, and the one about
        // documents wins.
        QVERIFY(UninstallRules::badge(items[1]) == UninstallRules::Badge::documents);
        QVERIFY(UninstallRules::badge(items[2]) == UninstallRules::Badge::name);
        QVERIFY(UninstallRules::badge(items[3]) == UninstallRules::Badge::documents);

        // An empty optional means the search is still running: a ticked path has no known size
        // then, and the app's own 1000 is the total.
        QCOMPARE(UninstallRules::total(1000, std::nullopt, {"/h/.config/t"}), int64_t{1000});
        // 1000 for the app plus 100 and 300 for the two ticked items; the 200 and 400 of the
        // others stay out.
        QCOMPARE(UninstallRules::total(1000, items, {"/h/.config/t", "/h/.cache/tessel"}), int64_t{1400});
        const std::vector<AppLeftover> huge{leftover("/a", LeftoverKind::caches, kInt64Max - 5),
                                            leftover("/b", LeftoverKind::caches, 10)};
        // 10 + (max - 5) + 10 lies beyond the range and stops at the bound.
        QCOMPARE(UninstallRules::total(10, huge, {"/a", "/b"}), kInt64Max);
        // 4 + (max - 5) is max - 1 and still fits, so a sum just below the bound has to come out
        // exact.
        QCOMPARE(UninstallRules::total(4, huge, {"/a"}), kInt64Max - 1);

        // The measured size wins over the listing's.
        InstalledApp tessel = app("Tessel", "/t", "t");
        tessel.size = 7;
        // An empty map means that nothing was measured, so the size that came with the listing is
        // used.
        QCOMPARE(UninstallRules::appSize(tessel, {}), int64_t{7});
        QCOMPARE(UninstallRules::appSize(tessel, {{"/t", 70}}), int64_t{70});
    }

    // Quit and Move take turns in the same place. The first three columns are the sheet's state,
    // the last three what follows from it.
    void buttons_data() {
        QTest::addColumn<bool>("searching");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("trashing");
        QTest::addColumn<bool>("quit");
        QTest::addColumn<bool>("move");
        QTest::addColumn<bool>("moveEnabled");
        QTest::newRow("searching") << true << false << false << false << true << false;
        QTest::newRow("listed") << false << false << false << false << true << true;
        // A running app shows Quit even before the leftovers are known, as quitting does not
        // depend on them.
        QTest::newRow("running while searching") << true << true << false << true << false << false;
        QTest::newRow("running, listed") << false << true << false << true << false << false;
        // Move stays visible but cannot be pressed while another move is under way.
        QTest::newRow("another move runs") << false << false << true << false << true << false;
    }
    void buttons() {
        QFETCH(bool, searching);
        QFETCH(bool, running);
        QFETCH(bool, trashing);
        QFETCH(bool, quit);
        QFETCH(bool, move);
        QFETCH(bool, moveEnabled);
        QCOMPARE(UninstallRules::buttons(searching, running, trashing),
                 (UninstallRules::Buttons{quit, move, moveEnabled}));
    }

    void texts() {
        InstalledApp tessel = app("Tessel", "/h/Applications/Tessel-2.4.1-x86_64.AppImage", "t");
        // The title is the file's own name, version and all, not the app's display name.
        QCOMPARE(UninstallRules::appTitle(tessel), QStringLiteral("Tessel-2.4.1-x86_64.AppImage"));
        InstalledApp bundle =
            app("Notes", "/Applications/Notes.app", "com.x.notes", {}, {}, {}, AppSource::bundle);
        QCOMPARE(UninstallRules::appTitle(bundle), QStringLiteral("Notes.app"));
        // The count leaves out the app itself, and 0 is written out and not dropped from the
        // sentence.
        QCOMPARE(UninstallRules::confirmTitle(tessel, 0),
                 QStringLiteral("Move Tessel and 0 items to the Trash?"));
        QVERIFY(UninstallRules::confirmMessage(tessel).contains(QStringLiteral("until you empty it")));
        // The same bundle with this flag set gets a message that mentions a password.
        bundle.fromAppStore = true;
        QVERIFY(UninstallRules::confirmMessage(bundle).contains(QStringLiteral("password")));
    }

    // Searching, then listed with the default ticks; ticking follows in the total and the title; the sheet
    // passes the ticked leftovers in list order with the app and closes.
    void searchTickAndMove() {
        ModelFixture f;
        f.clock->set(kNow);
        addTessel(f.home);
        // Set before the model opens. It keeps this machine's own apps out of the listing, which
        // is why front() below can be taken as Tessel.
        readHomeOnly(f.toolsSeams, f.tmp / "system");
        f.open();
        f.model->tools()->loadApps(false);
        // There is no page here, so the test itself started the load. The groups are its last
        // stage, and once they are there the list and the sizes can be read as well.
        QTRY_VERIFY(f.model->tools()->orphans().has_value());
        const InstalledApp tessel = f.model->tools()->apps()->front();
        QCOMPARE(tessel.name, std::string("Tessel"));
        const int64_t appSize = UninstallRules::appSize(tessel, f.model->tools()->appSizes());

        FakeProcesses processes;
        auto gate = std::make_shared<Gate>();
        // Found by the real search over the fixture's files, then handed to the fake, which can
        // hold the answer back behind the gate.
        const std::vector<AppLeftover> found =
            AppUninstaller::leftovers(tessel, f.home, *f.model->tools()->apps());
        UninstallSheet sheet(f.model.get(), tessel, processes.seams(found, gate));
        QAbstractItemModelTester tester(sheet.leftoverModel(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(sheet.searching());
        QVERIFY(!sheet.moveEnabled());
        // During the search the total is the app alone: the leftovers are not known, and the
        // desktop entry's size joins later.
        QCOMPARE(sheet.total(), appSize);
        // Asking is ignored while the search runs; confirming now would move the app without its
        // leftovers having been offered.
        sheet.askToMove();
        QVERIFY(!sheet.confirmation()->confirming());
        gate->open();
        QTRY_VERIFY(!sheet.searching());
        QVERIFY(sheet.moveEnabled());
        // The ~/.local/share/Tessel folder is missing here, as it is matched by name and may hold
        // documents.
        const std::set<std::string> ticked{f.home + "/" + kTesselConfig, f.home + "/" + kTesselCache};
        QCOMPARE(sheet.chosen(), ticked);
        // The desktop entry goes with the app: it is listed, counted and named in the confirmation.
        const std::string entry = f.home + "/" + kTesselEntry;
        QCOMPARE(tessel.companions, std::vector<std::string>{entry});
        QTRY_COMPARE(sheet.companions().size(), 1);
        // The entry's size arrives separately from the leftovers, so it is waited for before the
        // totals are compared.
        QTRY_VERIFY(!sheet.companions().front().toMap().value("sizeText").toString().isEmpty());
        QCOMPARE(sheet.companions().front().toMap().value("path").toString(), QString::fromStdString(entry));
        int64_t tickedSize = 0;
        for (const AppLeftover& leftover : found)
            if (ticked.contains(leftover.path)) tickedSize += leftover.size;
        QVERIFY(sheet.companionItems().front().second > 0);
        QCOMPARE(sheet.total(), sheet.appSize() + sheet.companionItems().front().second + tickedSize);
        // The three items are the desktop entry and the two ticked folders; the app is named and
        // not counted.
        QCOMPARE(sheet.confirmTitle(), QStringLiteral("Move Tessel and 3 items to the Trash?"));
        sheet.askToMove();
        QVERIFY(sheet.confirmation()->confirming());
        // Four names: the app first, then its desktop entry, then the ticked leftovers.
        const QStringList moving = sheet.movingNames();
        QCOMPARE(moving.size(), 4);
        QCOMPARE(moving.first(), QStringLiteral("~/") + kTessel);
        QCOMPARE(moving[1], QStringLiteral("~/") + kTesselEntry);
        QCOMPARE(sheet.confirmation()->listing(), moving.join(QLatin1Char('\n')));
        // Nothing has moved, and the sheet stays open so that its ticks can still be changed.
        sheet.confirmation()->cancel();

        int dataRow = -1;
        // The row is looked up by its path so as not to depend on the list's order. Despite its
        // name, dataRow ends up as the row of the cache folder.
        for (int row = 0; row < sheet.leftoverModel()->rowCount(); ++row)
            if (sheet.list()->leftovers()[static_cast<size_t>(row)].path == f.home + "/" + kTesselCache)
                dataRow = row;
        const int64_t cacheSize = sheet.list()->leftovers()[static_cast<size_t>(dataRow)].size;
        const int64_t before = sheet.total();
        // Unticking takes exactly this folder's size off the total and one item off the title,
        // from 3 to 2.
        sheet.setChecked(dataRow, false);
        QCOMPARE(sheet.total(), before - cacheSize);
        QCOMPARE(sheet.confirmTitle(), QStringLiteral("Move Tessel and 2 items to the Trash?"));

        QSignalSpy closed(&sheet, &UninstallSheet::closed);
        sheet.askToMove();
        QVERIFY(sheet.confirmation()->confirming());
        sheet.confirmation()->confirm();
        // The sheet closes by itself after the confirmation. The files are waited for separately,
        // because the move goes on in the background.
        QTRY_COMPARE(closed.count(), 1);
        QTRY_VERIFY(!QFile::exists(QString::fromStdString(f.home + "/" + kTessel)));
        QTRY_VERIFY(!QFile::exists(QString::fromStdString(f.home + "/" + kTesselConfig)));
        QTRY_VERIFY(!QFile::exists(QString::fromStdString(entry)));
        // The folder just unticked and the one never ticked both have to survive the move.
        QVERIFY(QFile::exists(QString::fromStdString(f.home + "/" + kTesselCache)));
        QVERIFY(QFile::exists(QString::fromStdString(f.home + "/" + kTesselData)));
        // The store drops the moved app from its list without another loadApps().
        QTRY_VERIFY(f.model->tools()->apps()->empty());
    }

    // An app, its desktop entry and two leftovers whose names are not UTF-8 and show alike (U+FFFD): every
    // row and the confirmation's list read them apart, the move takes the ticked leftover by its bytes and
    // leaves the other, and the file manager, whose text could not name the app, is not asked. (The app
    // and its entry themselves the Trash refuses: it removes only apps whose paths are UTF-8.)
    void namesShownAlikeReadApartAndMoveByTheirBytes() {
        ModelFixture f;
        f.open();
        // The bytes e9 and e8 are not valid UTF-8 where they stand. A hex escape in a C++ literal
        // takes in all hex digits that follow it, so the next character must not be one; here it
        // is "s", "." or the end.
        const std::string app = f.home + "/Applications/r\xe9sum\xe9.AppImage";
        const std::string entry = f.home + "/.local/share/applications/r\xe8sum\xe8.desktop";
        const std::string ticked = f.home + "/.config/r\xe9sum\xe9",
                          unticked = f.home + "/.config/r\xe8sum\xe8";
        // The last two paths end in "/a", which makes both leftovers folders with one file in
        // each.
        for (const std::string& path : {app, entry, ticked + "/a", unticked + "/a"}) {
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            std::ofstream(path) << "data";
        }
        InstalledApp installed;
        installed.path = app;
        installed.name = "R\xe9sum\xe9";
        installed.bundleID = "resume";
        installed.source = AppSource::appImage;
        installed.companions = {entry};
        FakeProcesses processes;
        // The second one is marked as matched by name, so the default choice takes the first and
        // leaves its look-alike unticked.
        const std::vector<AppLeftover> found = {{ticked, LeftoverKind::support, 4, false, false},
                                                {unticked, LeftoverKind::support, 4, true, false}};
        UninstallSheet sheet(f.model.get(), installed, processes.seams(found));
        QTRY_VERIFY(!sheet.searching());
        QTRY_VERIFY(sheet.moveEnabled());

        // The spoken texts write a byte that is not UTF-8 as a visible \x escape, which keeps e9
        // and e8 apart.
        QCOMPARE(sheet.spokenAppTitle(), QStringLiteral("r\\xe9sum\\xe9.AppImage"));
        QCOMPARE(sheet.spokenAppDetail(), QStringLiteral("~/Applications/r\\xe9sum\\xe9.AppImage"));
        const QVariantMap companion = sheet.companions().front().toMap();
        QCOMPARE(companion.value("spokenTitle").toString(), QStringLiteral("r\\xe8sum\\xe8.desktop"));
        QCOMPARE(companion.value("spokenDetail").toString(),
                 QStringLiteral("~/.local/share/applications/r\\xe8sum\\xe8.desktop"));
        // Both rows show the same detail on purpose, as each bad byte turns into U+FFFD. The
        // difference has to come from the spoken role.
        QAbstractListModel* rows = sheet.leftoverModel();
        QCOMPARE(rows->data(rows->index(0), UninstallLeftoverModel::DetailRole),
                 rows->data(rows->index(1), UninstallLeftoverModel::DetailRole));
        QCOMPARE(rows->data(rows->index(0), UninstallLeftoverModel::SpokenDetailRole).toString(),
                 QStringLiteral("~/.config/r\\xe9sum\\xe9"));
        QCOMPARE(rows->data(rows->index(1), UninstallLeftoverModel::SpokenDetailRole).toString(),
                 QStringLiteral("~/.config/r\\xe8sum\\xe8"));
        // Two leftovers of one kind: each tick says which one it takes and how much.
        const QString kind = rows->data(rows->index(0), UninstallLeftoverModel::TitleRole).toString();
        QCOMPARE(rows->data(rows->index(0), UninstallLeftoverModel::AccessibleNameRole).toString(),
                 QStringLiteral("Include %1, ~/.config/r\\xe9sum\\xe9, %2").arg(kind, bytes(4)));
        QCOMPARE(rows->data(rows->index(1), UninstallLeftoverModel::AccessibleNameRole).toString(),
                 QStringLiteral("Include %1, ~/.config/r\\xe8sum\\xe8, %2").arg(kind, bytes(4)));

        sheet.reveal();
        QVERIFY(f.desktop->revealed.empty());

        sheet.askToMove();
        QVERIFY(sheet.confirmation()->confirming());
        // The app, its entry and the ticked leftover, in the order in which they are passed on.
        // The unticked look-alike must not turn up here.
        QCOMPARE(sheet.confirmation()->spokenListing(),
                 QStringLiteral(
                     "What moves: "
                     "~/Applications/r\\xe9sum\\xe9.AppImage\n~/.local/share/applications/r\\xe8sum\\xe8."
                     "desktop\n~/.config/r\\xe9sum\\xe9"));
        // The list as shown carries U+FFFD instead of the bytes, so this text can no longer be
        // turned back into the paths.
        QCOMPARE(sheet.confirmation()->listing(),
                 QString::fromUtf8(
                     "~/Applications/r\uFFFDsum\uFFFD.AppImage\n~/.local/share/applications/r\uFFFDsum\uFFFD."
                     "desktop\n~/.config/r\uFFFDsum\uFFFD"));
        sheet.confirmation()->confirm();
        // The ticked folder has to go by its exact bytes. Had the path passed through the shown
        // text, it would name neither folder.
        QTRY_VERIFY(!std::filesystem::exists(ticked));
        QTRY_VERIFY(f.model->trash()->lastOutcome().has_value());
        // Checked after the outcome has arrived, so a move that took the look-alike as well would
        // have been seen.
        QVERIFY(std::filesystem::exists(unticked + "/a"));
    }

    // Quit asks once and checks every interval until the app is gone: after k checks, or still running
    // after the 20th, when a second press asks and polls again.
    void quitPolls() {
        ModelFixture f;
        f.open();
        FakeProcesses processes;
        processes.runningChecks = 1 + 3;  // the check on opening, then three polls still see it
        UninstallSheet sheet(f.model.get(), app("Tessel", "/t", "t"), processes.seams({}));
        // The check made on opening is the first of the four that say "running"; three more are
        // left for the polls.
        QTRY_VERIFY(sheet.running());
        QVERIFY(sheet.showsQuit());
        QVERIFY(!sheet.moveEnabled());
        sheet.quit();
        QTRY_VERIFY(!sheet.running());
        QCOMPARE(processes.quits.load(), 1);
        // Three polls still see the app and the fourth finds it gone. The check on opening is not
        // included in this count.
        QCOMPARE(sheet.checks(), 4);
        QVERIFY(!sheet.showsQuit());
        QTRY_VERIFY(sheet.moveEnabled());

        FakeProcesses stubborn;
        // Far more than the forty polls made below, so this app never goes away during the test.
        stubborn.runningChecks = 1000;
        UninstallSheet held(f.model.get(), app("Tessel", "/t", "t"), stubborn.seams({}));
        QTRY_VERIFY(held.running());
        held.quit();
        // One press polls twenty times and then gives up, leaving Quit on show for another try.
        QTRY_COMPARE(held.checks(), 20);
        // A 21st check would start one poll interval after the 20th, on the pool: a timer of that interval
        // started now fires after it, and the pool then runs the check.
        bool intervalPassed = false;
        QTimer::singleShot(1, this, [&intervalPassed] { intervalPassed = true; });
        QTRY_VERIFY(intervalPassed);
        // Waits for a check that may have been started on the pool, and the processEvents() after
        // it delivers the answer to this thread. Without both, a 21st check could slip past
        // unseen.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(kTryTimeout));
        QCoreApplication::processEvents();
        QCOMPARE(held.checks(), 20);
        QVERIFY(held.running());
        QVERIFY(held.showsQuit());
        // A second press gets twenty checks of its own. The count runs on from 20 to 40, and the
        // app has been asked to quit twice.
        held.quit();
        QTRY_COMPARE(held.checks(), 40);
        QCOMPARE(stubborn.quits.load(), 2);
    }

    // An app started after the sheet looked is found by the look before moving: the sheet shows Quit and
    // moves nothing.
    void looksAgainBeforeMoving() {
        ModelFixture f;
        f.open();
        FakeProcesses processes;
        UninstallSheet sheet(f.model.get(), app("Tessel", f.home + "/Applications/Tessel.AppImage", "t"),
                             processes.seams({}));
        // The first look is over by now and, with runningChecks at 0, found nothing running, so
        // asking to move is allowed.
        QTRY_VERIFY(!sheet.searching());
        QVERIFY(!sheet.running());
        sheet.askToMove();
        QVERIFY(sheet.confirmation()->confirming());
        // Count first, then limit: with the count back at 0, the next check is the one that
        // answers "running".
        processes.checks = 0;
        processes.runningChecks = 1;
        QSignalSpy closed(&sheet, &UninstallSheet::closed);
        // Confirming looks at the processes again before it moves anything. That look finds the
        // app, so the question closes, the sheet stays open with Quit on show, and the Trash is
        // never called.
        sheet.confirmation()->confirm();
        QTRY_VERIFY(sheet.running());
        QVERIFY(!sheet.confirmation()->confirming());
        QVERIFY(sheet.showsQuit());
        QCOMPARE(closed.count(), 0);
        QVERIFY(!f.model->trash()->isTrashing());
    }
};

// ---------------------------------------------------------------------------------------------------------

class AppIconCacheTest : public QObject {
    Q_OBJECT

  private slots:
    void asksOncePerPath() {
        std::map<QString, int> asked;
        // Takes the function that finds an icon and the number of icons it may keep, here 2.
        AppIconCache cache(
            [&](const QString& icon) {
                ++asked[icon];
                // A real picture, since an empty icon counts as nothing found and is replaced by
                // the program icon.
                QPixmap pixmap(8, 8);
                pixmap.fill(Qt::red);
                return QIcon(pixmap);
            },
            2);
        cache.icon(QStringLiteral("/a/One.AppImage"), QStringLiteral("one"));
        cache.icon(QStringLiteral("/a/One.AppImage"), QStringLiteral("one"));
        cache.icon(QStringLiteral("/a/Two.AppImage"), QStringLiteral("one"));
        // Three requests with the same icon name make two lookups, one for each app: the cache
        // goes by the app's path, not by the icon's name.
        QCOMPARE(asked[QStringLiteral("one")], 2);
        QCOMPARE(cache.size(), 2);
        // Full: a third app is looked up each time and not kept.
        cache.icon(QStringLiteral("/a/Three.AppImage"), QStringLiteral("three"));
        cache.icon(QStringLiteral("/a/Three.AppImage"), QStringLiteral("three"));
        QCOMPARE(asked[QStringLiteral("three")], 2);
        QCOMPARE(cache.size(), 2);
        // Nothing found: the program icon stands in (as long as the session draws one at all).
        AppIconCache empty([](const QString&) { return QIcon(); });
        QCOMPARE(empty.icon(QStringLiteral("/a/x"), QStringLiteral("missing")).isNull(),
                 AppIconCache::fallback().isNull());
    }

    // Only an absolute path to a readable picture gives an icon in these cases. A missing file,
    // text under a .png name and a relative path each give an empty one, for which the cache shows
    // its fallback.
    void iconValues() {
        TempDir tmp;
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        const QString file = QString::fromStdString(tmp / "tessel.png");
        QVERIFY(image.save(file));
        QVERIFY(!AppIconCache::iconOf(file).isNull());
        QVERIFY(AppIconCache::iconOf(QString::fromStdString(tmp / "missing.png")).isNull());
        writeFile(tmp / "not-an-image.png", "text");
        QVERIFY(AppIconCache::iconOf(QString::fromStdString(tmp / "not-an-image.png")).isNull());
        QVERIFY(AppIconCache::iconOf(QStringLiteral("icons/relative.png")).isNull());
    }

    // The provider draws on Qt Quick's loading thread, never on the GUI thread: it tells the engine so, and
    // an icon asked for from another thread comes back drawn, no larger than asked.
    void drawnOffTheGuiThread() {
        TempDir tmp;
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::green);
        const QString file = QString::fromStdString(tmp / "tessel.png");
        QVERIFY(image.save(file));
        AppIconProvider provider;
        // The provider has to hand out QImage, as QPixmap may not be used away from the GUI
        // thread.
        QCOMPARE(provider.imageType(), QQmlImageProviderBase::Image);
        QVERIFY(provider.flags() & QQmlImageProviderBase::ForceAsynchronousImageLoading);

        // Takes the id out of the address as Qt Quick passes it to a provider: the path without
        // its leading slash.
        const QString id =
            QUrl(AppIconProvider::source(QString::fromStdString(tmp / "Tessel.AppImage"), file))
                .path()
                .mid(1);
        QImage drawn;
        QSize size;
        // The thread writes `drawn` and `size`, and the test reads them after join(), so they need
        // no lock.
        std::thread loader([&] { drawn = provider.requestImage(id, &size, QSize(32, 32)); });
        loader.join();
        QVERIFY(!drawn.isNull());
        // The size reported through the pointer has to be that of the picture returned, not the 32
        // by 32 asked for.
        QCOMPARE(size, drawn.size());
        QVERIFY(drawn.width() <= 32 && drawn.height() <= 32);
        QCOMPARE(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2), QColor(Qt::green));
    }

    void addressesCarryAnyPath() {
        // Each odd part would change an unescaped address: "#" starts a fragment, "?" a query,
        // "%2F" would decode to a slash, and the slashes themselves could be mistaken for the
        // border between path and icon.
        const QString path = QStringLiteral("/home/ann/Apps/Odd #1?/x%2F.AppImage");
        const QString icon = QStringLiteral("/home/ann/.local/share/icons/odd.png");
        const QUrl address(AppIconProvider::source(path, icon));
        QCOMPARE(address.scheme(), QStringLiteral("image"));
        QCOMPARE(address.host(), QStringLiteral("appicons"));
        const auto [decodedPath, decodedIcon] = AppIconProvider::decode(address.path().mid(1));
        QCOMPARE(decodedPath, path);
        QCOMPARE(decodedIcon, icon);
        // An app without an icon has to come back with an empty icon, not with part of its path.
        QCOMPARE(AppIconProvider::decode(QUrl(AppIconProvider::source(path, QString())).path().mid(1)).second,
                 QString());
    }
};

// ---------------------------------------------------------------------------------------------------------

class AppProcessesTest : public QObject {
    Q_OBJECT

  private slots:
    void instanceRules_data() {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("exe");
        QTest::addColumn<QString>("appImage");
        QTest::addColumn<QString>("flatpak");
        QTest::addColumn<bool>("ours");
        QTest::addColumn<bool>("expected");
        // The sources travel through the table as integers and are cast back in instanceRules.
        const int appImage = static_cast<int>(AppSource::appImage);
        const int flatpak = static_cast<int>(AppSource::flatpak);
        const int bundle = static_cast<int>(AppSource::bundle);
        const int package = static_cast<int>(AppSource::package);
        // The program runs from a temporary mount, so its own path says nothing about the
        // AppImage; the APPIMAGE variable does.
        QTest::newRow("AppImage by its APPIMAGE") << appImage << "/tmp/.mount_x/AppRun"
                                                  << "/h/Apps/Tool.AppImage"
                                                  << "" << true << true;
        // The image path matches, yet a process of another user does not count.
        QTest::newRow("another user's AppImage") << appImage << ""
                                                 << "/h/Apps/Tool.AppImage"
                                                 << "" << false << false;
        // The whole path has to match, as a test of its beginning would accept "Tool.AppImage.old"
        // too.
        QTest::newRow("another AppImage") << appImage << ""
                                          << "/h/Apps/Tool.AppImage.old"
                                          << "" << true << false;
        QTest::newRow("the same name, no APPIMAGE") << appImage << "/usr/bin/Tool"
                                                    << ""
                                                    << "" << true << false;
        // Even the AppImage's own path as the running program is not enough without the APPIMAGE
        // variable.
        QTest::newRow("the file run directly") << appImage << "/h/Apps/Tool.AppImage"
                                               << ""
                                               << "" << true << false;
        QTest::newRow("Flatpak by its instance's id") << flatpak << "/app/bin/tool"
                                                      << ""
                                                      << "org.example.Tool" << true << true;
        // Ids are compared whole, so org.example.Tool2 does not pass for org.example.Tool.
        QTest::newRow("another Flatpak") << flatpak << "/app/bin/tool"
                                         << ""
                                         << "org.example.Tool2" << true << false;
        QTest::newRow("inside the bundle") << bundle << "/h/Applications/Tool.app/Contents/MacOS/Tool"
                                           << ""
                                           << "" << true << true;
        // "Tool.app.bak" begins with the bundle's path, so the comparison has to include the slash
        // after "Tool.app".
        QTest::newRow("beside the bundle") << bundle << "/h/Applications/Tool.app.bak/x"
                                           << ""
                                           << "" << true << false;
        // The process belongs to the user and bears the package's name, and still does not count
        // as an instance that may be asked to quit.
        QTest::newRow("a package is never ours to quit") << package << "/usr/bin/tool"
                                                         << ""
                                                         << "" << true << false;
    }
    void instanceRules() {
        QFETCH(int, source);
        QFETCH(QString, exe);
        QFETCH(QString, appImage);
        QFETCH(QString, flatpak);
        QFETCH(bool, ours);
        QFETCH(bool, expected);
        const auto sourceOf = static_cast<AppSource>(source);
        InstalledApp tool =
            app("Tool",
                sourceOf == AppSource::appImage  ? "/h/Apps/Tool.AppImage"
                : sourceOf == AppSource::flatpak ? "/h/.local/share/flatpak/app/org.example.Tool"
                : sourceOf == AppSource::bundle  ? "/h/Applications/Tool.app"
                                                 : "/usr/share/applications/tool.desktop",
                "org.example.Tool", {}, {}, {}, sourceOf);
        AppProcesses::Process process;
        process.pid = 42;
        // The user id passed to isInstance below is 1000, so 1001 stands for somebody else.
        process.uid = ours ? 1000 : 1001;
        process.exe = exe.toStdString();
        // An empty column leaves the optional unset, which means that the process has no such
        // variable; it does not mean an empty value.
        if (!appImage.isEmpty()) process.appImage = appImage.toStdString();
        if (!flatpak.isEmpty()) process.flatpakId = flatpak.toStdString();
        QCOMPARE(AppProcesses::isInstance(process, tool, 1000), expected);
    }

    void readsEnvironmentAndSandboxInfo() {
        using namespace std::string_view_literals;
        // The entries are separated by null bytes. The "sv" suffix takes the literal's full
        // length, whereas a plain C string would end after "HOME=/h". APPIMAGE_X comes first to
        // show that the name has to match as a whole.
        const std::string_view environ =
            "HOME=/h\0APPIMAGE_X=/no\0APPIMAGE=/h/Apps/Tool.AppImage\0LANG=C\0"sv;
        QCOMPARE(AppProcesses::environmentValue(environ, "APPIMAGE"),
                 std::optional<std::string>("/h/Apps/Tool.AppImage"));
        QCOMPARE(AppProcesses::environmentValue(environ, "PATH"), std::optional<std::string>());
        // Both sections have a "name" and the runtime's comes first; the one under [Application]
        // is the app's id.
        QCOMPARE(AppProcesses::flatpakAppId(
                     "[Runtime]\nname=org.freedesktop.Platform\n\n[Application]\nname=org.example.Tool\n"),
                 std::optional<std::string>("org.example.Tool"));
        QCOMPARE(AppProcesses::flatpakAppId("[Runtime]\nname=org.freedesktop.Platform\n"),
                 std::optional<std::string>());
    }

    // Over a process table of its own: only folders of numbers, the facts each holds.
    void examinesAProcessTable() {
        TempDir proc;
        // The length is given because the text holds null bytes: 4 for "A=1" and its null, 9 for
        // "APPIMAGE=", 21 for the path and 1 for the last null make 35.
        writeFile(proc / "4242/environ", std::string("A=1\0APPIMAGE=/h/Apps/Tool.AppImage\0", 35));
        // The link's target does not exist and need not: the link is read, not followed.
        QVERIFY(::symlink("/tmp/.mount_tool/AppRun", (proc / "4242/exe").c_str()) == 0);
        // Has neither an environment nor a program link, and examine() still has to return the
        // process with the id it could read.
        writeFile(proc / "4243/root/.flatpak-info", "[Application]\nname=org.example.Viewer\n");
        // Would match by its variable, but "self" is not a number. If it were taken in,
        // instances() below would not return 4242 alone.
        writeFile(proc / "self/environ", std::string("APPIMAGE=/h/Apps/Tool.AppImage\0", 31));
        const std::optional<AppProcesses::Process> tool = AppProcesses::examine(proc.path(), 4242);
        QVERIFY(tool);
        QCOMPARE(tool->exe, std::string("/tmp/.mount_tool/AppRun"));
        QCOMPARE(tool->appImage, std::optional<std::string>("/h/Apps/Tool.AppImage"));
        QCOMPARE(AppProcesses::examine(proc.path(), 4243)->flatpakId,
                 std::optional<std::string>("org.example.Viewer"));
        QVERIFY(!AppProcesses::examine(proc.path(), 4244));
        const InstalledApp appImage = app("Tool", "/h/Apps/Tool.AppImage", "tool");
        // The folders belong to the user running the test, so that user's id finds the process and
        // the next higher id finds none.
        QCOMPARE(AppProcesses::instances(appImage, ::getuid(), proc.path()), std::vector<pid_t>{4242});
        QCOMPARE(AppProcesses::instances(appImage, ::getuid() + 1, proc.path()), std::vector<pid_t>{});
    }

    // The real table: of two children of this test that run the same program, only the one that an
    // AppImage's runtime would have started counts, and Quit ends it with a polite request.
    void quitsOnlyTheIdentifiedChild() {
        TempDir tmp;
        const std::string image = tmp / "Applications/Sleeper.AppImage";
        const InstalledApp sleeper = app("Sleeper", image, "sleeper");
        // Takes the strings by value, so the pointers put in `env` refer to writable copies that
        // live until posix_spawn returns. The child gets this environment alone, not the test's
        // own.
        auto spawn = [](std::vector<std::string> environment) {
            std::vector<char*> env;
            for (std::string& entry : environment) env.push_back(entry.data());
            // Both the environment and the arguments have to end in a null pointer, as posix_spawn
            // is given no lengths.
            env.push_back(nullptr);
            char program[] = "/bin/sleep";
            // Long enough for the checks below, yet short enough that a child ends by itself if
            // the test stops early.
            char seconds[] = "30";
            char* argv[] = {program, seconds, nullptr};
            pid_t pid = 0;
            return ::posix_spawn(&pid, program, nullptr, nullptr, argv, env.data()) == 0 ? pid : -1;
        };
        const pid_t identified = spawn({"APPIMAGE=" + image});
        // The path is longer by one character, so this child must neither be listed nor stopped,
        // although it runs the same program.
        const pid_t other = spawn({"APPIMAGE=" + image + "2"});
        QVERIFY(identified > 0 && other > 0);
        // Repeated, because a child just spawned may not yet show its own program and environment
        // in the process table.
        QVERIFY(eventually([&] {
            const auto found = AppProcesses::instances(sleeper, ::getuid());
            return found == std::vector<pid_t>{identified};
        }));
        // terminate() checks for itself that the process belongs to the app, so a wrong process id
        // is refused and no signal is sent.
        QVERIFY(!AppProcesses::terminate(other, sleeper));
        QVERIFY(AppProcesses::terminate(identified, sleeper));
        int status = 0;
        // Collects the child, which would otherwise stay in the process table as a zombie.
        QCOMPARE(::waitpid(identified, &status, 0), identified);
        QVERIFY(WIFSIGNALED(status));
        // Proves that the child was ended by the polite signal and neither ran out its time nor
        // was killed by force.
        QCOMPARE(WTERMSIG(status), SIGTERM);
        // The other child is still running here, so the empty result also shows that it is not
        // taken for an instance.
        QVERIFY(AppProcesses::instances(sleeper, ::getuid()).empty());
        ::kill(other, SIGTERM);
        ::waitpid(other, &status, 0);
    }
};

CORVALEN_APP_TEST(AppsRulesTest)
CORVALEN_APP_TEST(AppsPageTest)
CORVALEN_APP_TEST(UninstallSheetTest)
CORVALEN_APP_TEST(AppIconCacheTest)
CORVALEN_APP_TEST(AppProcessesTest)
}  // namespace apps_page_test

#include "apps_page_test.moc"
