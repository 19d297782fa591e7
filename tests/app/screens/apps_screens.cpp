// The Apps page: installed apps of every source with sizes arriving (a refused row, a long name), in size
// order once all are measured, at 980x640; the leftovers of removed apps with a group open and ticked, and
// the confirmation counting items and documents; the Uninstall sheet while it searches, listed, and with
// the app running; and the page before its listing and with nothing installed or left behind.
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "pages/apps_home.h"
#include "pages/apps_page.h"
#include "screens/page_scenes.h"
#include "support/language_tables.h"

namespace apps_screens {

using namespace corvalen;
using namespace corvalen::testing;
using namespace corvalen::testing::apps_home;

// Leads the Apps page and its Uninstall sheet through their states on made-up apps, sizes and
// leftovers, and saves a picture of each. The lists are built from the fixture's home path and
// fixed clock and put into its tools seams before the page is opened. Latches shared between a
// scene and its seams hold an answer back until the picture of the unfinished state is taken. A
// scene therefore waits for the page, takes that picture, opens the latch, and waits again. A
// latch must be opened on the early returns too, or the call waiting on it never ends.
constexpr double kDay = 86'400;
constexpr const char* kLongName =
    "Studio Pro Audio Workstation Community Edition with Extra Long Name That Keeps Going";

// A gate that starts closed and is opened by setting `open`. It is held by shared_ptr, so a seam
// that still waits keeps it alive after the scene has let go of it.
struct Latch {
    std::atomic<bool> open{false};
    // Polls every 10 ms and returns at once when the latch is already open, so scenes that need no
    // delay open it before they start.
    void wait() const {
        while (!open) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
};

// Twelve apps in the order of their names. The order matters: fakeInventory() decides by an app's
// index in this list whether its size is held back. Inkscape and the long-named app are given no
// time, so the page also has rows without one.
std::vector<InstalledApp> installed(const std::string& home, double now) {
    const std::string apps = home + "/Applications/";
    std::vector<InstalledApp> list = {
        app("Bitwarden", apps + "Bitwarden-2024.6.0-x86_64.AppImage", "bitwarden", std::string("2024.6.0"),
            now - 2 * kDay),
        app("Calculator", "/usr/share/applications/org.gnome.Calculator.desktop", "org.gnome.Calculator",
            std::string("46.1"), now - 40 * kDay, std::string(LinuxApps::kPackageRefusal),
            AppSource::package),
        app("Darktable", apps + "Darktable-4.8.0-x86_64.AppImage", "darktable", std::string("4.8.0"),
            now - 12 * kDay),
        app("Firefox", "/var/lib/flatpak/app/org.mozilla.firefox", "org.mozilla.firefox",
            std::string("127.0"), now - 3600, std::string(LinuxApps::kFlatpakRefusal), AppSource::flatpak),
        app("Inkscape", apps + "Inkscape-1.3.2-x86_64.AppImage", "org.inkscape.Inkscape",
            std::string("1.3.2")),
        app("Krita", apps + "Krita-5.2.6-x86_64.AppImage", "krita", std::string("5.2.6"), now - 90 * kDay),
        app("Obsidian", apps + "Obsidian-1.6.3.AppImage", "md.obsidian.Obsidian", std::string("1.6.3"),
            now - 5 * kDay),
        app("Spotify", "/snap/spotify", "spotify", std::string("1.2.37"), now - 7 * kDay,
            std::string(LinuxApps::kSnapRefusal), AppSource::snap),
        app(kLongName, apps + "StudioPro-Community.AppImage", "studio-pro",
            std::string("12.0.0-beta.3+build.2024")),
        app("Tessel", apps + "Tessel-2.4.1-x86_64.AppImage", "org.example.tessel", std::string("2.4.1"),
            now - kDay),
        app("Vim", "/usr/share/applications/vim.desktop", "vim", std::string("9.1"), now - 200 * kDay,
            std::string(LinuxApps::kPackageRefusal), AppSource::package),
        app("Zettlr", apps + "Zettlr-3.1.1-x86_64.AppImage", "com.zettlr.app", std::string("3.1.1"),
            now - 30 * kDay),
    };
    // Tessel was installed with a desktop entry and an icon, which go with it.
    for (InstalledApp& one : list)
        if (one.name == "Tessel")
            one.companions = {home + "/.local/share/applications/org.example.tessel.desktop",
                              home + "/.local/share/icons/hicolor/256x256/apps/org.example.tessel.png"};
    return list;
}

// Makes sizes out of the names, so they differ between apps but stay the same from run to run. For
// "Vim" the letters add up to 86 + 105 + 109 = 300, which gives 50,000,000 + 300 * 2,345,678 =
// 753,703,400; its length of 3 makes the factor 4, and the size 3,014,813,600.
std::vector<int64_t> sizesOf(const std::vector<InstalledApp>& apps) {
    std::vector<int64_t> sizes;
    for (const InstalledApp& app : apps) {
        int64_t size = 50'000'000;
        // The cast keeps a byte above 127 from counting as negative where char is signed.
        for (char c : app.name) size += static_cast<unsigned char>(c) * 2'345'678;
        sizes.push_back(size * static_cast<int64_t>(1 + app.name.size() % 5));
    }
    return sizes;
}

// Four groups, of which com.oldvendor.Notes holds three leftovers of 307,200,000 bytes together
// and the others one each. The leftovers scene toggles groups 0 and 1, so at least two are needed.
std::vector<OrphanGroup> removedApps(const std::string& home, double now) {
    return {
        group("org.gone.Painter",
              {leftover(home + "/.var/app/org.gone.Painter", LeftoverKind::containers, 1'240'000'000, false,
                        true)},
              now - 30 * kDay),
        group("com.oldvendor.Notes",
              {leftover(home + "/.local/share/com.oldvendor.Notes", LeftoverKind::support, 210'000'000, false,
                        true),
               leftover(home + "/.config/com.oldvendor.notes", LeftoverKind::preferences, 1'200'000),
               leftover(home + "/.cache/com.oldvendor.notes", LeftoverKind::caches, 96'000'000)},
              now - 60 * kDay),
        group("io.example.averyveryverylongapplicationidentifierthatkeepsgoing.desktop",
              {leftover(
                  home + "/.cache/io.example.averyveryverylongapplicationidentifierthatkeepsgoing.desktop",
                  LeftoverKind::caches, 48'000'000)},
              now - 120 * kDay),
        group("oldgame",
              {leftover(home + "/snap/oldgame", LeftoverKind::containers, 730'000'000, false, true)},
              now - 18 * kDay),
    };
}

// The inventory's calls answer the made-up lists; the second batch of sizes waits for `sizes`.
void fakeInventory(PageFixture& f, std::shared_ptr<Latch> sizes) {
    const auto apps = installed(f.home, PageFixture::kNow);
    const auto measured = sizesOf(apps);
    f.toolsSeams.installedApps = [apps](const std::string&) { return apps; };
    // Finds each app by its path, so a batch may hold them in another order than `apps`; the sizes
    // come back in the batch's order. An app with an unknown path would add no size and shift
    // those after it.
    f.toolsSeams.measure = [apps, measured, sizes](const std::vector<InstalledApp>& batch) {
        std::vector<int64_t> result;
        for (const InstalledApp& one : batch)
            for (size_t i = 0; i < apps.size(); ++i)
                if (apps[i].path == one.path) {
                    // The index is the one in the full list, not in the batch. A batch with one
                    // held-back app returns nothing until the latch opens, even for the apps
                    // before it.
                    if (i >= ToolsStore::kSizeBatch) sizes->wait();
                    result.push_back(measured[i]);
                }
        return result;
    };
    // Answers with the same groups whatever apps and time it is asked about.
    f.toolsSeams.orphans = [groups = removedApps(f.home, PageFixture::kNow)](const std::string&,
                                                                             const std::vector<InstalledApp>&,
                                                                             int, double) { return groups; };
}

// Waits for a page that also meets `ready`, which is called with a found page and never with null.
// The test is repeated after the wait, because a wait that ran out may leave a page that is not
// ready; the result is then null.
AppsPage* pageOf(PageShot& shot, PageFixture& f, const std::function<bool(AppsPage*)>& ready,
                 const QString& what) {
    AppsPage* page = nullptr;
    shot.waitFor([&] { return (page = f.find<AppsPage>(QStringLiteral("appsPage"))) && ready(page); }, what);
    return page && ready(page) ? page : nullptr;
}

void installedApps(PageShot& shot) {
    PageFixture f;
    auto sizes = std::make_shared<Latch>();
    fakeInventory(f, sizes);
    const bool opened = shot.open(f, QStringLiteral("apps"));
    AppsPage* page =
        opened ? pageOf(
                     shot, f, [](AppsPage* p) { return p->hasApps(); }, QStringLiteral("apps: no list"))
               : nullptr;
    if (page) {
        // The sizes past the first batch are still held by the latch, so this shot shows a list
        // that is only partly measured.
        shot.waitFor([&] { return f.model->tools()->appSizes().size() >= ToolsStore::kSizeBatch; },
                     QStringLiteral("apps: no first sizes"));
        shot.settle(f, 800);
        shot.save(f, QStringLiteral("installed"));
    }
    // Opened before the null check, so that a measuring call is released even if the page never
    // came up.
    sizes->open = true;
    if (!page) return;
    shot.waitFor([&] { return page->hasOrphans(); }, QStringLiteral("apps: no leftovers"));
    shot.settle(f, 800);
    shot.save(f, QStringLiteral("sorted"));
    f.window->resize(PageShot::kSmallestSize);
    shot.settle(f, 800);
    shot.save(f, QStringLiteral("small"));
    // Matches none of the made-up names, which leaves the list empty while the apps are still
    // there.
    page->setQuery(QStringLiteral("no such app"));
    shot.settle(f, 500);
    shot.save(f, QStringLiteral("no-match-small"));
}

void leftovers(PageShot& shot) {
    PageFixture f;
    auto sizes = std::make_shared<Latch>();
    // Sizes are not what this scene shows, so the latch is open from the start and measuring does
    // not wait.
    sizes->open = true;
    fakeInventory(f, sizes);
    if (!shot.open(f, QStringLiteral("apps"))) return;
    AppsPage* page = pageOf(
        shot, f, [](AppsPage* p) { return p->hasOrphans(); }, QStringLiteral("apps: no leftovers"));
    if (!page) return;
    page->setTab(QStringLiteral("leftovers"));
    // Group 1 is toggled and expanded, group 0 only toggled, so the shot has a ticked group that
    // is open and one that is closed.
    page->toggleGroup(1);
    page->toggleExpanded(1);
    page->toggleGroup(0);
    shot.settle(f, 800);
    shot.save(f, QStringLiteral("leftovers"));
    f.window->resize(PageShot::kSmallestSize);
    shot.settle(f, 800);
    shot.save(f, QStringLiteral("leftovers-small"));
    page->askToMoveOrphans();
    shot.settle(f, 1000);
    shot.save(f, QStringLiteral("leftovers-confirm"));
    page->confirmation()->cancel();
}

// Shared by the four sheet scenes. `language` does nothing but extend the picture names, "de"
// turning "sheet-listed" into "sheet-listed-de"; the caller has to load the tables itself
// beforehand.
void sheet(PageShot& shot, bool running, const QString& language = QString()) {
    const QString in = language.isEmpty() ? QString() : QStringLiteral("-") + language;
    PageFixture f;
    auto sizes = std::make_shared<Latch>();
    sizes->open = true;
    fakeInventory(f, sizes);
    if (!shot.open(f, QStringLiteral("apps"))) return;
    AppsPage* page = pageOf(
        shot, f, [](AppsPage* p) { return p->hasOrphans(); }, QStringLiteral("apps: no list"));
    if (!page) return;
    // A latch of its own for the sheet's search, since the one for the sizes is already open.
    auto search = std::make_shared<Latch>();
    UninstallSheet::Seams seams;
    const std::string home = f.home;
    seams.leftovers = [search, home](const InstalledApp&, const std::string&,
                                     const std::vector<InstalledApp>&) {
        search->wait();
        return std::vector<AppLeftover>{
            leftover(home + "/.config/org.example.tessel", LeftoverKind::preferences, 1'400'000),
            leftover(home + "/.cache/org.example.tessel", LeftoverKind::caches, 312'000'000),
            leftover(home + "/.local/share/Tessel", LeftoverKind::support, 84'000'000, true, true),
            leftover(home + "/.local/state/tessel", LeftoverKind::savedState, 24'000, true),
            leftover(home + "/.config/autostart/org.example.tessel.desktop", LeftoverKind::launchAgents,
                     4'096),
        };
    };
    seams.isRunning = [running](const InstalledApp&) { return running; };
    // Quitting does nothing and isRunning keeps its answer, so the state of the app cannot change
    // under the shot.
    seams.quit = [](const InstalledApp&) {};
    // Of Tessel's two companions the icon gets 61,440 bytes and the desktop entry 4,096, together
    // 65,536.
    seams.measure = [](const std::string& path) -> int64_t {
        return path.ends_with(".png") ? 61'440 : 4'096;
    };
    page->setSheetSeams(seams);
    // Sorted by name, the rows do not depend on sizes that may still arrive, so the index found
    // below still fits when it is opened.
    page->setSortText(QStringLiteral("name"));
    int row = -1;
    for (int i = 0; i < page->installed()->rowCount(); ++i)
        if (page->installedList()->apps()[static_cast<size_t>(i)].name == "Tessel") row = i;
    page->open(row);
    if (!shot.waitFor([&] { return page->sheet() != nullptr; }, QStringLiteral("apps: no sheet"))) {
        // The search may have started although no sheet was seen, so it is released before
        // leaving.
        search->open = true;
        return;
    }
    if (running) {
        search->open = true;
        // Waits for both, because the sheet could report the running app while its search is still
        // going on.
        shot.waitFor([&] { return page->sheet()->running() && !page->sheet()->searching(); },
                     QStringLiteral("apps: sheet not running"));
        shot.settle(f, 1000);
        shot.save(f, QStringLiteral("sheet-running") + in);
        return;
    }
    shot.settle(f, 1000);
    shot.save(f, QStringLiteral("sheet-searching") + in);
    // Released only after the searching shot is saved; the leftovers can reach the sheet from here
    // on.
    search->open = true;
    shot.waitFor([&] { return !page->sheet()->searching(); }, QStringLiteral("apps: sheet still searching"));
    shot.settle(f, 800);
    shot.save(f, QStringLiteral("sheet-listed") + in);
    f.window->resize(PageShot::kSmallestSize);
    shot.settle(f, 800);
    shot.save(f, QStringLiteral("sheet-small") + in);
    page->sheet()->askToMove();
    shot.settle(f, 1000);
    shot.save(f, QStringLiteral("sheet-confirm") + in);
    page->sheet()->confirmation()->cancel();
}

void sheetListed(PageShot& shot) {
    sheet(shot, false);
}

void sheetRunning(PageShot& shot) {
    sheet(shot, true);
}

// The sheet in German, whose longer texts must not open gaps in it.
void sheetInGerman(PageShot& shot) {
    // Other colour schemes end here without a picture and without a failure.
    if (shot.scheme() != QStringLiteral("light")) return;
    // Stands before the call to sheet(), so the tables are loaded before its page is built and
    // outlive it.
    LanguageTables tables(QStringLiteral("de"));
    // Without this check a failed load could save pictures in another language under the German
    // names.
    if (tables.loaded != QStringLiteral("de")) return shot.fail(QStringLiteral("the German tables"));
    sheet(shot, false, QStringLiteral("de"));
}

void sheetRunningInGerman(PageShot& shot) {
    if (shot.scheme() != QStringLiteral("light")) return;
    LanguageTables tables(QStringLiteral("de"));
    if (tables.loaded != QStringLiteral("de")) return shot.fail(QStringLiteral("the German tables"));
    sheet(shot, true, QStringLiteral("de"));
}

// Before the listing arrives, then nothing installed and nothing left behind.
void loadingAndEmpty(PageShot& shot) {
    PageFixture f;
    auto list = std::make_shared<Latch>();
    f.toolsSeams.installedApps = [list](const std::string&) {
        list->wait();
        return std::vector<InstalledApp>{};
    };
    f.toolsSeams.orphans = [](const std::string&, const std::vector<InstalledApp>&, int, double) {
        return std::vector<OrphanGroup>{};
    };
    // Kept rather than returned on at once, since the listing has to be released whether or not
    // the page opened.
    const bool opened = shot.open(f, QStringLiteral("apps"), PageShot::kSmallestSize);
    if (opened) {
        shot.settle(f, 800);
        shot.save(f, QStringLiteral("loading"));
    }
    list->open = true;
    if (!opened) return;
    // Waits for the leftovers and not just the apps, so that both tabs have their empty answer
    // before the shots.
    AppsPage* page = pageOf(
        shot, f, [](AppsPage* p) { return p->hasOrphans(); }, QStringLiteral("apps: no leftovers"));
    if (!page) return;
    shot.settle(f, 600);
    shot.save(f, QStringLiteral("empty"));
    page->setTab(QStringLiteral("leftovers"));
    shot.settle(f, 600);
    shot.save(f, QStringLiteral("leftovers-empty"));
}

// The names tie each picture set to its function. The surrounding namespace lets a function such
// as loadingAndEmpty share its name with one in another screens file.
CORVALEN_PAGE_SCENE("apps", installedApps)
CORVALEN_PAGE_SCENE("apps-leftovers", leftovers)
CORVALEN_PAGE_SCENE("apps-sheet", sheetListed)
CORVALEN_PAGE_SCENE("apps-sheet-running", sheetRunning)
CORVALEN_PAGE_SCENE("apps-sheet-de", sheetInGerman)
CORVALEN_PAGE_SCENE("apps-sheet-running-de", sheetRunningInGerman)
CORVALEN_PAGE_SCENE("apps-loading", loadingAndEmpty)

}  // namespace apps_screens
