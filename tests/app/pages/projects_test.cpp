// The Projects page without a window: which projects are listed (hidden projects and items, de-nested
// sizes, the store's order), the stale test around its cutoff and the "Stale after" choices, the rows'
// badges and chips, the texts of the clean-stale button and the confirmation, what a clean hands to the
// Trash (Safe clutter only, nested items once), and the page over the fixture's report: its states, its
// stored settings and the move it asks for.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include "pages/projects_page.h"
#include "support/app_test.h"
#include "support/page_fixture.h"
#include "support/preferences.h"
#include "support/spoken_name.h"
#include "support/texts.h"
#include "tools/project_scanner.h"

namespace projects_test {
// Values of the data tables.
struct Inventory {
    std::vector<corvalen::DevProject> projects;
};
struct Hidden {
    corvalen::HiddenPaths paths;
};
struct Activity {
    std::optional<int64_t> time;
};
}  // namespace projects_test

Q_DECLARE_METATYPE(projects_test::Inventory)
Q_DECLARE_METATYPE(projects_test::Hidden)
Q_DECLARE_METATYPE(projects_test::Activity)

using namespace corvalen;
using namespace corvalen::testing;
namespace R = corvalen::ProjectsRules;

namespace projects_test {

constexpr double kNow = 1'800'000'000;
constexpr double kDay = 86'400;

CleanupItem item(const std::string& path, int64_t size, Safety safety = Safety::safe,
                 CleanupCategory category = CleanupCategory::javascript) {
    CleanupItem result;
    result.path = path;
    result.size = size;
    result.safety = safety;
    result.category = category;
    result.trashable = true;
    return result;
}

DevProject project(const std::string& path, std::vector<CleanupItem> clutter,
                   std::optional<int64_t> lastActivity = std::nullopt) {
    DevProject result;
    result.path = path;
    result.name = path.substr(path.rfind('/') + 1);
    result.clutter = std::move(clutter);
    int64_t total = 0;
    for (const CleanupItem& each : result.clutter) total += each.size;
    result.clutterSize = total;
    result.lastActivity = lastActivity;
    return result;
}

QStringList paths(const std::vector<DevProject>& projects) {
    QStringList list;
    for (const DevProject& each : projects) list.append(QString::fromStdString(each.path));
    return list;
}

using Pairs = std::vector<std::pair<std::string, int64_t>>;

class ProjectsTest : public QObject {
    Q_OBJECT

  private slots:
    void visibleProjects_data();
    void visibleProjects();
    void staleTest_data();
    void staleTest();
    void rowBadgesAndChips();
    void texts();
    void cleanMovesSafeClutterOnce();
    void pageStatesOverTheFixture();
    void settingsAreStoredAndFilter();
    void confirmAndMove();
    void projectsShownAlikeReadApartAndAreActedOnByTheirBytes();
};

// ---------------------------------------------------------------------------------------------------------

void ProjectsTest::visibleProjects_data() {
    QTest::addColumn<Inventory>("inventory");
    QTest::addColumn<Hidden>("hidden");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QList<qint64>>("sizes");

    const DevProject big = project("/h/big", {item("/h/big/node_modules", 500), item("/h/big/.next", 300),
                                              item("/h/big/.next/cache", 200)});
    const DevProject app = project("/h/code/app", {item("/h/code/app/target", 400)});
    const DevProject small = project("/h/small", {item("/h/small/node_modules", 100)});
    const Inventory three{{big, app, small}};

    QTest::newRow("empty") << Inventory{} << Hidden{} << QStringList{} << QList<qint64>{};
    QTest::newRow("nothing hidden: the store's order")
        << three << Hidden{} << QStringList{"/h/big", "/h/code/app", "/h/small"}
        << QList<qint64>{800, 400, 100};
    QTest::newRow("a kept project") << three << Hidden{{{"/h/code/app"}, {}}}
                                    << QStringList{"/h/big", "/h/small"} << QList<qint64>{800, 100};
    QTest::newRow("a project inside a removed folder")
        << three << Hidden{{{}, {"/h/code"}}} << QStringList{"/h/big", "/h/small"} << QList<qint64>{800, 100};
    QTest::newRow("all of a project's clutter hidden")
        << three << Hidden{{{"/h/small/node_modules"}, {"/h/code/app/target"}}} << QStringList{"/h/big"}
        << QList<qint64>{800};
    // The nested cache counts inside .next: 500 + 300, and the project keeps its place though now smaller.
    QTest::newRow("one of three items removed: de-nested size, same place")
        << three << Hidden{{{}, {"/h/big/node_modules"}}} << QStringList{"/h/big", "/h/code/app", "/h/small"}
        << QList<qint64>{300, 400, 100};
    QTest::newRow("a kept item hides only itself")
        << three << Hidden{{{"/h/big/.next"}, {}}} << QStringList{"/h/big", "/h/code/app", "/h/small"}
        << QList<qint64>{700, 400, 100};
}

void ProjectsTest::visibleProjects() {
    QFETCH(Inventory, inventory);
    QFETCH(Hidden, hidden);
    QFETCH(QStringList, expected);
    QFETCH(QList<qint64>, sizes);
    const std::vector<DevProject> visible = R::visibleProjects(inventory.projects, hidden.paths);
    QCOMPARE(paths(visible), expected);
    QList<qint64> actual;
    for (const DevProject& each : visible) actual.append(each.clutterSize);
    QCOMPARE(actual, sizes);
}

void ProjectsTest::staleTest_data() {
    QTest::addColumn<Activity>("activity");
    QTest::addColumn<int>("days");
    QTest::addColumn<bool>("stale");
    const auto ago = [](double days) { return Activity{static_cast<int64_t>(kNow - days * kDay)}; };
    QTest::newRow("no activity") << Activity{} << 90 << false;
    QTest::newRow("exactly at the cutoff") << ago(90) << 90 << false;
    QTest::newRow("one second before the cutoff") << Activity{*ago(90).time - 1} << 90 << true;
    QTest::newRow("120 days, 3 months") << ago(120) << 90 << true;
    QTest::newRow("120 days, 6 months") << ago(120) << 182 << false;
    QTest::newRow("181 days, 6 months") << ago(181) << 182 << false;
    QTest::newRow("183 days, 6 months") << ago(183) << 182 << true;
}

void ProjectsTest::staleTest() {
    QFETCH(Activity, activity);
    QFETCH(int, days);
    QFETCH(bool, stale);
    const std::vector<DevProject> visible{project("/h/p", {item("/h/p/node_modules", 1)}, activity.time)};
    QCOMPARE(R::staleProjects(visible, kNow, days).size(), stale ? 1u : 0u);
    // The row shows what the page decided.
    ProjectListModel list;
    list.reset(visible, {"/h", kNow, days});
    QCOMPARE(list.data(list.index(0), ProjectListModel::StaleRole).toBool(), stale);
}

void ProjectsTest::rowBadgesAndChips() {
    using B = R::Badge;
    DevProject withGit = project("/h/p", {item("/h/p/node_modules", 1)});
    QCOMPARE(R::badges(withGit, false), std::vector<B>{});
    withGit.git = DevProject::Git{};
    QCOMPARE(R::badges(withGit, false), std::vector<B>{});  // git without a branch, dirty unknown
    withGit.git->dirty = false;
    QCOMPARE(R::badges(withGit, true), (std::vector<B>{{"Stale", "indigo"}}));
    withGit.git->branch = "feature/login";
    withGit.git->dirty = true;
    QCOMPARE(R::badges(withGit, true), (std::vector<B>{{QStringLiteral("⎇ feature/login"), "blue"},
                                                       {"Uncommitted changes", "orange"},
                                                       {"Stale", "indigo"}}));

    std::vector<CleanupItem> five;
    for (int i = 0; i < 5; ++i) five.push_back(item("/h/p/dir" + std::to_string(i), 1000 * (5 - i)));
    five[1].category = CleanupCategory::buildOutput;
    ProjectListModel list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    std::vector<CleanupItem> four(five.begin(), five.begin() + 4);
    list.reset({project("/h/five", five, static_cast<int64_t>(kNow - 3 * kDay)), project("/h/four", four)},
               {"/h", kNow, 90});
    QCOMPARE(list.rowCount(), 2);
    const QVariantList chips = list.data(list.index(0), ProjectListModel::ChipsRole).toList();
    QCOMPARE(chips.size(), 4);
    QCOMPARE(chips[0].toMap()[QStringLiteral("text")].toString(), QStringLiteral("dir0 5.00 KB"));
    QCOMPARE(chips[1].toMap()[QStringLiteral("category")].toString(), QStringLiteral("buildOutput"));
    QCOMPARE(list.data(list.index(0), ProjectListModel::MoreRole).toString(), QStringLiteral("+1"));
    QCOMPARE(list.data(list.index(1), ProjectListModel::ChipsRole).toList().size(), 4);
    QCOMPARE(list.data(list.index(1), ProjectListModel::MoreRole).toString(), QString());
    QCOMPARE(list.data(list.index(0), ProjectListModel::ShortPathRole).toString(), QStringLiteral("~/five"));
    QCOMPARE(list.data(list.index(0), ProjectListModel::ActivityRole).toString(),
             QStringLiteral("active 3 days ago"));
    QCOMPARE(list.data(list.index(1), ProjectListModel::ActivityRole).toString(), QString());
}

void ProjectsTest::texts() {
    const DevProject site = project("/h/site", {item("/h/site/node_modules", 1'200'000'000)});
    const DevProject api = project("/h/api", {item("/h/api/target", 800'000'000)});
    QCOMPARE(R::confirmTitle({site}), QStringLiteral("Clean site (1.20 GB)?"));
    QCOMPARE(R::confirmTitle({site, api}), QStringLiteral("Clean 2 projects (2.00 GB)?"));
    QCOMPARE(R::cleanStaleText({site, api}), QStringLiteral("Clean 2 stale projects · 2.00 GB"));
    QCOMPARE(R::headerCaption(0), QStringLiteral("in 0 projects"));
    QCOMPARE(R::emptyTitle(true), QStringLiteral("No stale projects"));
    QCOMPARE(R::emptyDescription(true), QStringLiteral("Every project was touched within this period."));
    QCOMPARE(R::emptyTitle(false), QStringLiteral("No project clutter"));
    QCOMPARE(R::emptyDescription(false), QStringLiteral("No dependency or build folders found."));
    QCOMPARE(R::staleChoiceTexts(), (QStringList{"1 month", "3 months", "6 months", "1 year"}));
    QCOMPARE(R::staleChoiceIndex(182), 2);
    QCOMPARE(R::staleChoiceIndex(180), -1);
}

// A stale project holding an agent's worktree (Review) with its own dependencies inside, and a virtual
// environment (Review): Clean hands over only the Safe folders, each once, and says so in its figures.
void ProjectsTest::cleanMovesSafeClutterOnce() {
    const std::string site = "/h/site";
    const std::string worktree = site + "/.claude/worktrees/login";
    DevProject stale = project(
        site,
        {item(site + "/node_modules", 700), item(worktree, 900, Safety::review, CleanupCategory::agents),
         item(site + "/.next", 300), item(site + "/.next/cache", 200),
         item(site + "/.venv", 400, Safety::review, CleanupCategory::python)},
        static_cast<int64_t>(kNow - 200 * kDay));
    // The worktree is a project of its own; its node_modules lies inside the outer project's worktree.
    DevProject inner =
        project(worktree, {item(worktree + "/node_modules", 600)}, static_cast<int64_t>(kNow - 200 * kDay));
    // A project whose Safe folder is also inside another project's Safe folder (listed twice).
    DevProject nested = project(site + "/node_modules/tool", {item(site + "/node_modules/tool/dist", 50),
                                                              item(site + "/node_modules", 700)});

    QCOMPARE(R::cleanItems({stale}), (Pairs{{site + "/node_modules", 700}, {site + "/.next", 300}}));
    QCOMPARE(R::cleanSize({stale}), 1000);
    QCOMPARE(R::confirmTitle({stale}), QStringLiteral("Clean site (1.00 KB)?"));
    QCOMPARE(
        R::reviewNote({stale}),
        QStringLiteral("2 items marked Review (agent worktrees, virtual environments) stay where they are. "
                       "Decide on them in Cleanup."));
    QCOMPARE(R::reviewNote({inner}), QString());

    // Across projects: the order of the projects and their items, nested and repeated paths once.
    QCOMPARE(
        R::cleanItems({stale, inner, nested}),
        (Pairs{{site + "/node_modules", 700}, {site + "/.next", 300}, {worktree + "/node_modules", 600}}));
    QCOMPARE(R::cleanSize({stale, inner, nested}), 1600);
    // The confirmation names the folders that move, as short paths.
    QCOMPARE(
        R::movingNames({stale, inner, nested}, "/h"),
        (QStringList{"~/site/node_modules", "~/site/.next", "~/site/.claude/worktrees/login/node_modules"}));

    // A project with only Review items has nothing to clean: no button, no dialog.
    const DevProject lab =
        project("/h/lab", {item("/h/lab/.venv", 400, Safety::review, CleanupCategory::python)},
                static_cast<int64_t>(kNow - 200 * kDay));
    QCOMPARE(paths(R::cleanable({stale, lab, inner})),
             (QStringList{"/h/site", QString::fromStdString(worktree)}));
    QCOMPARE(R::cleanStaleText({lab, stale}), QStringLiteral("Clean 1 stale projects · 1.00 KB"));
    ProjectListModel list;
    list.reset({stale, lab}, {"/h", kNow, 90});
    QCOMPARE(list.data(list.index(0), ProjectListModel::CanCleanRole).toBool(), true);
    QCOMPARE(list.data(list.index(1), ProjectListModel::CanCleanRole).toBool(), false);
}

// ---------------------------------------------------------------------------------------------------------
// Over the fixture: site (node_modules, .next and an agent's worktree), the worktree's own project,
// engine and ml-lab (a virtual environment, Review), all touched within three months.

// The fixture with two projects untouched for 200 days: old-api (a Rust target) and old-lab (only a
// virtual environment, Review).
PageFixture::Options withStaleProject() {
    PageFixture::Options options;
    options.home = [](PageFixture& f) {
        f.tree.file("code/old-api/Cargo.toml", 4).file("code/old-api/target/release/old-api", 1500 * 1024);
        f.setAge("code/old-api", 200);
        f.tree.file("code/old-lab/train.py", 4)
            .file("code/old-lab/.venv/pyvenv.cfg", 4)
            .file("code/old-lab/.venv/lib/python3.12/site-packages/numpy/core.so", 1200 * 1024);
        f.setAge("code/old-lab", 200);
    };
    return options;
}

std::unique_ptr<ProjectsPage> loadedPage(PageFixture& f) {
    auto page = std::make_unique<ProjectsPage>();
    page->setModel(f.model.get());
    if (!QTest::qWaitFor([&] { return page->hasInventory(); }, kTryTimeout)) return nullptr;
    return page;
}

QStringList names(const ProjectsPage& page) {
    QStringList list;
    for (int row = 0; row < page.projects()->rowCount(); ++row)
        list.append(
            page.projects()->data(page.projects()->index(row), ProjectListModel::NameRole).toString());
    return list;
}

void ProjectsTest::pageStatesOverTheFixture() {
    PageFixture f(withStaleProject());
    QVERIFY(f.openModel());
    ProjectsPage page;
    QAbstractItemModelTester tester(page.projects(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    page.setModel(f.model.get());
    // No inventory yet (its load is asked for once this event is over): "0 B" in 0 projects, no
    // clean-stale button, the spinner rather than the empty state.
    QVERIFY(!page.hasInventory());
    QVERIFY(!page.isEmpty());
    QCOMPARE(page.headerValue(), QStringLiteral("0 B"));
    QCOMPARE(page.headerCaption(), QStringLiteral("in 0 projects"));
    QVERIFY(!page.canCleanStale());
    QTRY_VERIFY(page.hasInventory());
    const QStringList listed = names(page);
    for (const char* name : {"site", "feature-login", "engine", "ml-lab", "old-api", "old-lab"})
        QVERIFY2(listed.contains(QString::fromLatin1(name)), qPrintable(listed.join(u',')));
    QCOMPARE(page.headerCaption(), QStringLiteral("in 6 projects"));
    // Three months: the two projects of 200 days; only old-api has something to clean.
    QCOMPARE(paths(page.stale()), (QStringList{f.qpath("code/old-api"), f.qpath("code/old-lab")}));
    QVERIFY(page.canCleanStale());
    QVERIFY(page.cleanStaleText().startsWith(QStringLiteral("Clean 1 stale projects · ")));
    page.cleanStale();
    QVERIFY(page.confirmation()->title().startsWith(QStringLiteral("Clean old-api (")));
    QCOMPARE(paths(page.pending()), QStringList{f.qpath("code/old-api")});
    page.confirmation()->cancel();

    // Everything kept or moved: no project clutter, while the inventory is there.
    std::set<std::string> keep = f.model->keep();
    for (const DevProject& each : page.visible()) keep.insert(each.path);
    f.model->setKeep(keep);
    QTRY_VERIFY(page.isEmpty());
    QCOMPARE(page.emptyTitle(), QStringLiteral("No project clutter"));
    QCOMPARE(page.headerValue(), QStringLiteral("0 B"));
    QVERIFY(!page.canCleanStale());
}

void ProjectsTest::settingsAreStoredAndFilter() {
    PageFixture f(withStaleProject());
    QVERIFY(f.openModel());
    {
        auto page = loadedPage(f);
        QVERIFY(page);
        QCOMPARE(page->staleDays(), 90);
        QCOMPARE(page->staleIndex(), 1);
        QVERIFY(!page->staleOnly());
        // "Stale only" lists the two old projects; at one year none is stale: the empty state, while the
        // header still counts every project.
        page->setStaleOnly(true);
        QCOMPARE(names(*page), (QStringList{"old-api", "old-lab"}));
        QSignalSpy changed(page.get(), &ProjectsPage::listChanged);
        page->chooseStale(3);
        QCOMPARE(page->staleDays(), 365);
        QVERIFY(changed.count() > 0);
        QVERIFY(page->stale().empty());
        QVERIFY(page->isEmpty());
        QCOMPARE(page->emptyTitle(), QStringLiteral("No stale projects"));
        QCOMPARE(page->headerCaption(), QStringLiteral("in 6 projects"));
        QVERIFY(!page->canCleanStale());
        page->chooseStale(2);
        QCOMPARE(names(*page), (QStringList{"old-api", "old-lab"}));
    }
    const Preferences preferences;
    QCOMPARE(preferences.integer(QStringLiteral("projects.staleDays")), std::optional<qint64>(182));
    QCOMPARE(preferences.boolean(QStringLiteral("projects.staleOnly")), std::optional<bool>(true));
    // A new visit reads them back.
    auto again = loadedPage(f);
    QVERIFY(again);
    QCOMPARE(again->staleDays(), 182);
    QVERIFY(again->staleOnly());
    QCOMPARE(names(*again), (QStringList{"old-api", "old-lab"}));
}

// Clean on site hands over node_modules and .next, never the agent's worktree; the moved items leave the
// page, the worktree stays listed; Cancel moves nothing.
void ProjectsTest::confirmAndMove() {
    PageFixture f;
    QVERIFY(f.openModel());
    auto page = loadedPage(f);
    QVERIFY(page);
    QCOMPARE(names(*page).first(), QStringLiteral("site"));
    QSignalSpy confirm(page->confirmation(), &TrashConfirmation::confirmingChanged);
    page->clean(0);
    QVERIFY(page->confirmation()->confirming());
    QCOMPARE(paths(page->pending()), QStringList{f.qpath("code/site")});
    QVERIFY(page->confirmation()->title().startsWith(QStringLiteral("Clean site (")));
    QCOMPARE(page->confirmNote().left(31), QStringLiteral("1 items marked Review (agent wo"));
    QCOMPARE(page->confirmation()->listing(), QStringLiteral("~/code/site/node_modules\n~/code/site/.next"));
    page->confirmation()->cancel();
    QVERIFY(!page->confirmation()->confirming());
    QCOMPARE(confirm.count(), 2);

    page->clean(0);
    page->confirmation()->confirm();
    QVERIFY(!page->confirmation()->confirming());
    QTRY_VERIFY_WITH_TIMEOUT(f.model->trash()->removed().contains(f.path("code/site/node_modules")), 10'000);
    QTRY_VERIFY(f.model->trash()->removed().contains(f.path("code/site/.next")));
    QVERIFY(!QFile::exists(f.qpath("code/site/node_modules")));
    QVERIFY(QFile::exists(f.qpath(PageFixture::kWorktree)));
    QVERIFY(QFile::exists(f.qpath("code/site/src/app.tsx")));
    QVERIFY(!f.model->trash()->removed().contains(f.path(PageFixture::kWorktree)));
    // site stays listed with its worktree alone.
    QCOMPARE(names(*page).first(), QStringLiteral("site"));
    const QVariantList chips =
        page->projects()->data(page->projects()->index(0), ProjectListModel::ChipsRole).toList();
    QCOMPARE(chips.size(), 1);
    QCOMPARE(chips[0].toMap()[QStringLiteral("path")].toString(), f.qpath(PageFixture::kWorktree));
    QVERIFY(!page->projects()->data(page->projects()->index(0), ProjectListModel::CanCleanRole).toBool());
}

// Two projects whose names are not UTF-8 show alike (U+FFFD): each reads apart, its confirmation lists its
// folders as shown and read apart, and the map and the file manager are handed that very project (the file
// manager, whose text could not name it, not at all).
void ProjectsTest::projectsShownAlikeReadApartAndAreActedOnByTheirBytes() {
    const std::string names[] = {"r\xe9sum\xe9", "r\xe8sum\xe8"};
    PageFixture::Options options;
    options.home = [&](PageFixture& f) {
        for (const std::string& name : names)
            f.tree.file("code/" + name + "/Cargo.toml", 4)
                .file("code/" + name + "/target/release/app", 1500 * 1024);
    };
    PageFixture f(options);
    QVERIFY(f.openModel());
    auto page = loadedPage(f);
    QVERIFY(page);
    QAbstractListModel* list = page->projects();
    const auto rowOf = [&](const std::string& name) {
        for (int row = 0; row < list->rowCount(); ++row)
            if (list->data(list->index(row), ProjectListModel::SpokenNameRole).toString() == spokenName(name))
                return row;
        return -1;
    };
    QCOMPARE(spokenName(names[0]), QStringLiteral("r\\xe9sum\\xe9"));
    const int first = rowOf(names[0]), second = rowOf(names[1]);
    QVERIFY(first >= 0 && second >= 0);
    QCOMPARE(list->data(list->index(first), ProjectListModel::NameRole),
             list->data(list->index(second), ProjectListModel::NameRole));
    for (const auto& [row, name] : {std::pair{first, names[0]}, std::pair{second, names[1]}}) {
        const QString spoken = spokenName(name);
        QCOMPARE(list->data(list->index(row), ProjectListModel::SpokenPathRole).toString(),
                 QStringLiteral("~/code/") + spoken);
        const QVariantMap chip =
            list->data(list->index(row), ProjectListModel::ChipsRole).toList().value(0).toMap();
        QVERIFY(chip.value(QStringLiteral("spokenText")).toString().startsWith(QStringLiteral("target ")));

        f.model->setMapFocusRequest(std::nullopt);
        page->runMenu(row, QStringLiteral("showOnMap"));
        QCOMPARE(f.model->mapFocusRequest(), std::optional<std::string>(f.path("code/" + name)));
        f.desktop->revealed.clear();
        page->runMenu(row, QStringLiteral("reveal"));
        QVERIFY(f.desktop->revealed.empty());

        page->clean(row);
        QVERIFY(page->confirmation()->confirming());
        QCOMPARE(page->confirmation()->spokenListing(),
                 QStringLiteral("What moves: ~/code/") + spoken + QStringLiteral("/target"));
        QCOMPARE(page->confirmation()->listing(),
                 QStringLiteral("~/code/") + utf8Text(name) + QStringLiteral("/target"));
        page->confirmation()->cancel();
    }
}

CORVALEN_APP_TEST(ProjectsTest)
}  // namespace projects_test

#include "projects_test.moc"
