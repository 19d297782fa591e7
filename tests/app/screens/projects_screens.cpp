// The Projects page: the fixture's projects with a git project on a branch with uncommitted changes and
// five clutter folders, a stale Rust project on main and one with a very long name; the confirmation of
// the stale projects and of one project with an agent's worktree; at 980x640; and with no project
// clutter and with "Stale only" and none stale.
#include "fixtures/temp_dir.h"
#include "pages/projects_page.h"
#include "screens/page_scenes.h"
#include "support/preferences.h"

namespace projects_screens {

using namespace corvalen;
using namespace corvalen::testing;

constexpr const char* kLongName =
    "code/customer-portal-with-a-very-long-project-name-that-keeps-going-on-and-on";

// A git repository of `folder` on `branch`, last moved `days` ago, with a file newer than its index
// when `dirty`.
void addRepository(PageFixture& f, const std::string& folder, const std::string& branch, double days,
                   bool dirty) {
    const std::string git = f.path(folder + "/.git");
    writeFile(git + "/HEAD", "ref: refs/heads/" + branch + "\n");
    const auto when = static_cast<int64_t>(PageFixture::kNow - days * PageFixture::kDay);
    writeFile(git + "/logs/HEAD",
              "0000000000000000000000000000000000000000 1111111111111111111111111111111111111111 "
              "Dev <dev@example.com> " +
                  std::to_string(when) + " +0000\tcommit: work\n");
    writeFile(git + "/index", "DIRC");
    f.setAge(folder + "/.git", dirty ? days + 2 : days);
}

void addProjects(PageFixture& f) {
    f.tree.file("code/webshop/package.json", 4)
        .file("code/webshop/src/cart.ts", 30)
        .file("code/webshop/node_modules/typescript/lib/tsc.js", 2400 * 1024)
        .file("code/webshop/.next/cache/webpack/server.pack", 1300 * 1024)
        .file("code/webshop/.turbo/cache/log.txt", 1100 * 1024)
        .file("code/webshop/.parcel-cache/data.mdb", 1060 * 1024)
        .file("code/webshop/.svelte-kit/output/app.js", 1040 * 1024);
    f.setAge("code/webshop", 2);
    addRepository(f, "code/webshop", "feature/checkout", 2, true);

    f.tree.file("code/old-api/Cargo.toml", 4)
        .file("code/old-api/src/main.rs", 20)
        .file("code/old-api/target/release/old-api", 1800 * 1024);
    f.setAge("code/old-api", 260);
    addRepository(f, "code/old-api", "main", 260, false);

    const std::string longName = kLongName;
    f.tree.file(longName + "/package.json", 4).file(longName + "/node_modules/lodash/lodash.js", 1500 * 1024);
    f.setAge(longName, 400);
}

ProjectsPage* loaded(PageShot& shot, PageFixture& f) {
    ProjectsPage* page = nullptr;
    shot.waitFor(
        [&] { return (page = f.find<ProjectsPage>(QStringLiteral("projectsPage"))) && page->hasInventory(); },
        QStringLiteral("projects: no inventory"));
    return page && page->hasInventory() ? page : nullptr;
}

void projects(PageShot& shot) {
    PageFixture::Options options;
    options.home = addProjects;
    PageFixture f(options);
    if (!shot.open(f, QStringLiteral("projects"))) return;
    ProjectsPage* page = loaded(shot, f);
    if (!page) return;
    // The git state arrives after the first list.
    shot.waitFor(
        [&] {
            for (const DevProject& project : page->visible())
                if (project.git) return true;
            return false;
        },
        QStringLiteral("projects: no git state"));
    shot.settle(f, 800);
    shot.save(f, QStringLiteral("list"));
    f.window->resize(PageShot::kSmallestSize);
    shot.settle(f, 800);
    shot.save(f, QStringLiteral("small"));
    page->cleanStale();
    shot.settle(f, 1200);
    shot.save(f, QStringLiteral("confirm"));
    page->confirmation()->cancel();
    shot.settle(f, 400);
    // site: its agent's worktree stays, and the dialog says so.
    for (int row = 0; row < page->projects()->rowCount(); ++row)
        if (page->projects()->data(page->projects()->index(row), ProjectListModel::NameRole) ==
            QStringLiteral("site"))
            page->clean(row);
    shot.settle(f, 1200);
    shot.save(f, QStringLiteral("confirm-one"));
    page->confirmation()->cancel();
}

// An inventory without projects. (The list is grouped from the report at once, so there is no loading
// state to draw.)
void empty(PageShot& shot) {
    PageFixture f;
    f.toolsSeams.projects = [](const std::vector<CleanupItem>&) { return std::vector<DevProject>{}; };
    if (!shot.open(f, QStringLiteral("projects"), PageShot::kSmallestSize) || !loaded(shot, f)) return;
    shot.settle(f, 800);
    shot.save(f, QStringLiteral("empty"));
}

// "Stale only" at one year: nothing of the fixture is that old.
void staleOnlyEmpty(PageShot& shot) {
    PageFixture f;
    Preferences preferences;
    preferences.setValue(QStringLiteral("projects.staleDays"), 365);
    preferences.setValue(QStringLiteral("projects.staleOnly"), true);
    const bool opened = shot.open(f, QStringLiteral("projects"), PageShot::kSmallestSize);
    if (opened && loaded(shot, f)) {
        shot.settle(f, 800);
        shot.save(f, QStringLiteral("stale-only-empty"));
    }
    preferences.remove(QStringLiteral("projects.staleDays"));
    preferences.remove(QStringLiteral("projects.staleOnly"));
}

CORVALEN_PAGE_SCENE("projects", projects)
CORVALEN_PAGE_SCENE("projects-empty", empty)
CORVALEN_PAGE_SCENE("projects-staleOnly", staleOnlyEmpty)

}  // namespace projects_screens
