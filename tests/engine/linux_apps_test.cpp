/*
 * Checks what the uninstaller lists on a Linux home, what it offers to remove along with an app,
 * and which paths the trash guard refuses. Tests that need files build a fixture home and system
 * folder in temporary folders of their own, so no files pass from one test to the next. They read
 * the installed apps from there and hand that list on to the leftover and orphan searches, because
 * what one app may take depends on the others in the list. Expected records are assembled by hand
 * from the fixture's paths and from sizes and times read off the disk, so the fixture has to exist
 * first. The remaining tests pass plain text and paths.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "actions/trash_service.h"
#include "fixtures/linux_apps_home.h"
#include "fixtures/projections.h"
#include "fixtures/temp_dir.h"
#include "fixtures/trash_home.h"
#include "fixtures/units.h"
#include "tools/app_uninstaller.h"
#include "tools/desktop_entry.h"
#include "tools/linux_apps.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

// These three follow the constants of the code under test, so a change of wording there needs no
// edit here. The message below them is spelled out and has to be changed by hand with the code.
const std::string kFlatpak(LinuxApps::kFlatpakRefusal);
const std::string kSnap(LinuxApps::kSnapRefusal);
const std::string kPackage(LinuxApps::kPackageRefusal);
const std::string kOnlyApplications = "Only apps in Applications can be removed";

// Seconds since the epoch as a double, or nothing when the file cannot be read. At present-day
// times a double steps by about a quarter of a microsecond, so the exact comparison in expectSame
// holds only if the listing rounds the same way. By default a link gives its own time, not its
// target's.
std::optional<double> accessTime(const std::string& path, bool followLinks = false) {
    struct stat st {};
    if ((followLinks ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st)) != 0) return std::nullopt;
    return static_cast<double>(st.st_atim.tv_sec) + static_cast<double>(st.st_atim.tv_nsec) / 1e9;
}

// Sets only the fields passed in. Icon, package, companions, size, last use and refusal keep their
// defaults, and the caller fills in those the app should have. A record without a refusal is one
// the listing offers for removal.
InstalledApp record(std::string path, std::string name, std::string bundleID,
                    std::optional<std::string> version, AppSource source) {
    InstalledApp app;
    app.path = std::move(path);
    app.name = std::move(name);
    app.bundleID = std::move(bundleID);
    app.version = std::move(version);
    app.source = source;
    return app;
}

// What the fixture's listing holds, with sizes, in name order.
std::vector<InstalledApp> expectedApps(const LinuxAppsHome& f) {
    // A packaged app carries the size its package states, not bytes counted on disk: 8000 KiB is
    // 8000 * 1024 = 8,192,000 bytes.
    InstalledApp calculator =
        record(f.calculator, "Calculator", "org.gnome.Calculator", "43.0.1-1", AppSource::package);
    calculator.icon = "org.gnome.Calculator";
    calculator.package = "gnome-calculator";
    calculator.size = 8000 * 1024;
    // Links are followed here, so a program reached through a link gives the time of the file that
    // runs.
    calculator.lastUsed = accessTime(f.system + "/usr/bin/gnome-calculator", true);
    calculator.refusal = kPackage;

    InstalledApp editor = record(f.editor, "Editor", "org.example.editor", "2.4.1", AppSource::appImage);
    editor.icon = "org.example.editor";
    // The files that go with the AppImage when it is removed. They are compared as a list, so the
    // icon has to come before the entry.
    editor.companions = {f.editorIcon, f.editorEntry};
    // The size covers the companions too, as they are removed together with the program.
    editor.size = diskBytes(f.editor) + diskBytes(f.editorEntry) + diskBytes(f.editorIcon);
    // A fixed time instead of one read back from the disk, so the listing is checked against a
    // known value and not against a second call of the same kind.
    editor.lastUsed = 1'900'000'000;

    // A launcher that no package claims: it has no version and no package name, and its size and
    // last use come from the program file itself. It is still refused like a packaged app.
    InstalledApp mytool = record(f.mytool, "My Tool", "mytool", std::nullopt, AppSource::package);
    mytool.size = diskBytes(f.mytoolProgram);
    mytool.lastUsed = accessTime(f.mytoolProgram, true);
    mytool.refusal = kPackage;

    // An AppImage with no icon and no companions, so its size is that of the one file.
    InstalledApp notepad = record(f.notepad, "Notepad", "notepad", std::nullopt, AppSource::appImage);
    notepad.size = diskBytes(f.notepad);
    notepad.lastUsed = accessTime(f.notepad);

    InstalledApp player = record(f.player, "Player", "player", "1.5", AppSource::snap);
    // No last use is set for a Snap, so the listing must leave it empty as well.
    player.icon = f.player + "/current/meta/gui/icon.png";
    // Both kept revisions count, 41 and 42, and the sizes are those of the image files and not of
    // the tree under the app's own path.
    player.size = diskBytes(f.system + "/var/lib/snapd/snaps/player_41.snap") +
                  diskBytes(f.system + "/var/lib/snapd/snaps/player_42.snap");
    player.refusal = kSnap;

    InstalledApp viewer = record(f.viewer, "Viewer", "org.example.Viewer", "3.1", AppSource::flatpak);
    viewer.icon = "org.example.Viewer";
    // A Flatpak is a whole folder, so it is measured as a tree, while its last use comes from one
    // metadata file in the deployment.
    viewer.size = AppUninstaller::treeSize(f.viewer);
    viewer.lastUsed = accessTime(f.viewer + "/x86_64/stable/abc123/metadata");
    viewer.refusal = kFlatpak;

    // The launcher, its icon and its package have three different names here, so the package
    // cannot simply be read off the launcher's file name.
    InstalledApp vim = record(f.vim, "Vim", "vim", "2:9.0.1378-2", AppSource::package);
    vim.icon = "gvim";
    vim.package = "vim-common";
    vim.size = 40 * 1024;
    vim.lastUsed = accessTime(f.system + "/usr/bin/vim", true);
    vim.refusal = kPackage;

    return {calculator, editor, mytool, notepad, player, viewer, vim};
}

// Equal records; a Flatpak's last use is the access time of a file the listing itself reads, which a
// file system mounted with strictatime moves on each reading.
void expectSame(InstalledApp listed, const InstalledApp& expected) {
    // The listed record is taken by value so that its time can be overwritten once it has proved
    // to be within 60 seconds; the full comparison below then covers the other fields. If only one
    // side has a time, this branch is skipped and the comparison fails.
    if (listed.source == AppSource::flatpak && listed.lastUsed && expected.lastUsed) {
        EXPECT_NEAR(*listed.lastUsed, *expected.lastUsed, 60) << expected.path;
        listed.lastUsed = expected.lastUsed;
    }
    EXPECT_EQ(listed, expected) << expected.path;
}

// Returns a reference into the list, so the list must outlive the result; do not pass a temporary.
// When the path is missing the test is marked as failed and an empty record is returned, so the
// caller can go on without a null check.
const InstalledApp& find(const std::vector<InstalledApp>& apps, const std::string& path) {
    for (const auto& app : apps)
        if (app.path == path) return app;
    static const InstalledApp none;
    ADD_FAILURE() << "not listed: " << path;
    return none;
}

// The size is measured at the moment of the call, so the files must already be in place and must
// not change before the comparison.
AppLeftover leftover(const std::string& path, LeftoverKind kind, bool byName, bool documents) {
    return AppLeftover{path, kind, AppUninstaller::treeSize(path), byName, documents};
}

}  // namespace

TEST(LinuxApps, InstalledAppsOfEverySource) {
    TempDir tmp;
    const LinuxAppsHome f = makeLinuxAppsHome(tmp / "home", tmp / "system");
    // Built before the listing runs, so the access times are those from before the listing touched
    // anything.
    const auto expected = expectedApps(f);

    const auto listed = AppUninstaller::installedApps(f.home, true, f.roots);
    // Comparing the names first gives a readable failure, and it also proves both lists equally
    // long, which the loop by index relies on.
    ASSERT_EQ(projected(listed, &InstalledApp::name), projected(expected, &InstalledApp::name));
    for (size_t i = 0; i < expected.size(); ++i) expectSame(listed[i], expected[i]);
    // Two sizes of zero would also have compared equal above, so this makes sure that something
    // was measured.
    for (const auto& app : listed) EXPECT_GT(app.size, 0) << app.path;

    // Without sizes everything else is the same, and measuring gives the sizes the listing had.
    auto quick = AppUninstaller::installedApps(f.home, false, f.roots);
    ASSERT_EQ(quick.size(), expected.size());
    // The sizes come back in the order of the apps passed in. The records themselves stay as they
    // were, as the zero sizes checked in the loop below show.
    EXPECT_EQ(AppUninstaller::measure(quick, f.roots), projected(expected, &InstalledApp::size));
    for (size_t i = 0; i < quick.size(); ++i) {
        EXPECT_EQ(quick[i].size, 0) << quick[i].path;
        // Filling in the one field that is meant to differ lets the full comparison check the
        // rest.
        quick[i].size = expected[i].size;
        expectSame(quick[i], expected[i]);
    }

    // One app read by its path is the listed record; a path inside one, or of something no app, is none.
    for (const auto& app : expected) {
        const auto read = AppUninstaller::app(app.path, f.home, true, f.roots);
        ASSERT_TRUE(read) << app.path;
        expectSame(*read, app);
        // A trailing slash is accepted only where the app is a folder, as with Flatpak and Snap.
        // An AppImage and a package's launcher are files, and a file's path with a slash after it
        // names nothing.
        EXPECT_EQ(AppUninstaller::app(app.path + "/", f.home, true, f.roots).has_value(),
                  app.source != AppSource::appImage && app.source != AppSource::package)
            << app.path;
    }
    // Near misses: places inside or beside an app, a link, a script, launchers that are not to be
    // listed, and a missing file. The editor's own entry is among them because the app is the
    // AppImage it starts and the entry is only a companion.
    for (const std::string& path :
         {f.viewer + "/current", f.system + "/snap/core22", f.system + "/snap/bin", f.player + "/42",
          f.home + "/.local/share/flatpak/app/org.example.Broken", f.home + "/.local/bin/Linked.AppImage",
          f.home + "/.local/bin/script", f.system + "/usr/share/applications/hidden.desktop",
          f.system + "/usr/share/applications/site.desktop",
          f.system + "/usr/share/applications/none.desktop", f.editorEntry,
          f.home + "/Applications/Missing.AppImage"}) {
        EXPECT_FALSE(AppUninstaller::app(path, f.home, false, f.roots)) << path;
    }

    // An AppImage outside the app folders reads, with the refusal that says so.
    writeFileOfSize(f.home + "/Downloads/Tool-1.0.AppImage", 1000);
    // With no desktop entry to name it, the app is named after its file: Tool-1.0.AppImage loses
    // the extension and the version and becomes Tool.
    auto downloaded = AppUninstaller::app(f.home + "/Downloads/Tool-1.0.AppImage", f.home, false, f.roots);
    ASSERT_TRUE(downloaded);
    EXPECT_EQ(downloaded->name, "Tool");
    EXPECT_EQ(downloaded->refusal, kOnlyApplications);
}

TEST(LinuxApps, LeftoversOfTheInstalledApps) {
    TempDir tmp;
    const LinuxAppsHome f = makeLinuxAppsHome(tmp / "home", tmp / "system");
    const auto installed = AppUninstaller::installedApps(f.home, false, f.roots);

    // By id (ticked), by name (not ticked, and ~/.local/share may hold documents), and the autostart entry
    // that starts the AppImage; largest first.
    const auto editor = AppUninstaller::leftovers(find(installed, f.editor), f.home, installed);
    // Compares order, kind, size and both flags at once. Only the data folder is marked as matched
    // by name.
    EXPECT_EQ(editor, (std::vector<AppLeftover>{
                          leftover(f.editorData, LeftoverKind::support, true, true),
                          leftover(f.editorConfig, LeftoverKind::preferences, false, false),
                          leftover(f.editorCache, LeftoverKind::caches, false, false),
                          leftover(f.editorAutostart, LeftoverKind::launchAgents, false, false),
                      }));
    // Follows the flags above: the data folder, matched by name, starts unticked, and the other
    // three start ticked.
    EXPECT_EQ(projected(editor, &AppLeftover::selectedByDefault),
              (std::vector<bool>{false, true, true, true}));

    // An AppImage's plain id says no more than its name.
    EXPECT_EQ(AppUninstaller::leftovers(find(installed, f.notepad), f.home, installed),
              std::vector<AppLeftover>{leftover(f.notepadConfig, LeftoverKind::preferences, true, false)});
    // Matched by the full id, yet still marked as possibly holding documents, since this folder is
    // where a Flatpak app keeps all its data.
    EXPECT_EQ(AppUninstaller::leftovers(find(installed, f.viewer), f.home, installed),
              std::vector<AppLeftover>{leftover(f.viewerData, LeftoverKind::containers, false, true)});
    EXPECT_EQ(AppUninstaller::leftovers(find(installed, f.player), f.home, installed),
              std::vector<AppLeftover>{leftover(f.playerData, LeftoverKind::containers, false, true)});

    // A longer identifier of another installed app keeps its own items; the name of another app is taken.
    auto pro = record(f.home + "/Applications/EditorPro.AppImage", "Editor", "org.example.editor.pro",
                      std::nullopt, AppSource::appImage);
    // This folder extends the editor's id by a dot and one more word, a form that otherwise counts
    // as the editor's own. The longer id in the list has to win. No AppImage is written for it;
    // the record alone is enough.
    writeFileOfSize(f.home + "/.cache/org.example.editor.pro/x", 1000);
    auto withPro = installed;
    withPro.push_back(pro);
    // The data folder offered earlier is gone from the result. It was matched only by the name
    // Editor, which two apps now share.
    EXPECT_EQ(
        projected(AppUninstaller::leftovers(find(installed, f.editor), f.home, withPro), &AppLeftover::path),
        (std::vector<std::string>{f.editorConfig, f.editorCache, f.editorAutostart}));

    // A browser profile is never an app's leftover, whatever its name.
    auto firefox = record(f.home + "/Applications/Firefox.AppImage", "Firefox", "org.mozilla.firefox",
                          std::nullopt, AppSource::appImage);
    // The app is in neither the list nor the folders; only its name and id are looked at. The
    // fixture has a profile folder that they could match, and it must not come up.
    EXPECT_EQ(AppUninstaller::leftovers(firefox, f.home, installed), std::vector<AppLeftover>{});
}

TEST(LinuxApps, LeftoversOfRemovedApps) {
    TempDir tmp;
    const LinuxAppsHome f = makeLinuxAppsHome(tmp / "home", tmp / "system");
    const auto installed = AppUninstaller::installedApps(f.home, false, f.roots);
    // Thirty days before the fixture's own clock, well past the 14 passed to the search. Using the
    // fixture's time keeps the result independent of the day the test runs.
    const double quietSince = f.now - 30 * kDay;
    // Each group holds the lower-case id, its items, the time since which they have been quiet,
    // and the id as the folder spells it. The order of the groups is compared too.
    const std::vector<OrphanGroup> expected = {
        {"org.gone.painter",
         {leftover(f.gonePainter, LeftoverKind::containers, false, true)},
         quietSince,
         "org.gone.Painter"},
        {"com.oldvendor.notes",
         {leftover(f.goneNotes, LeftoverKind::support, false, true)},
         quietSince,
         "com.oldvendor.Notes"},
        {"oldgame", {leftover(f.goneGame, LeftoverKind::containers, false, true)}, quietSince, "oldgame"},
    };
    const auto found =
        AppUninstaller::orphans(f.home, installed, 14, f.now, AppUninstaller::launchServicesKnows, f.roots);
    EXPECT_EQ(found, expected);
    // The display name is the last part of the id with a capital first letter: org.gone.Painter
    // gives Painter, and oldgame gives Oldgame.
    EXPECT_EQ(projected(found, &OrphanGroup::displayName),
              (std::vector<std::string>{"Painter", "Notes", "Oldgame"}));

    // A Flatpak or Snap still deployed keeps its data even when the caller's list misses it; once its
    // deployment is gone, its data is a removed app's.
    EXPECT_EQ(AppUninstaller::orphans(f.home, {}, 14, f.now, AppUninstaller::launchServicesKnows, f.roots),
              expected);
    // The deployment on disk was enough to keep the data, as the empty list above shows, so it has
    // to go from the disk as well as from the list.
    std::filesystem::remove_all(f.viewer);
    auto withoutViewer = installed;
    std::erase_if(withoutViewer, [&](const InstalledApp& app) { return app.path == f.viewer; });
    const auto after = AppUninstaller::orphans(f.home, withoutViewer, 14, f.now,
                                               AppUninstaller::launchServicesKnows, f.roots);
    EXPECT_EQ(projected(after, &OrphanGroup::bundleID),
              (std::vector<std::string>{"org.gone.painter", "com.oldvendor.notes", "oldgame",
                                        "org.example.viewer"}));
    // Grouped in lower case, shown as the folders spell the identifiers.
    EXPECT_EQ(projected(after, &OrphanGroup::shownID),
              (std::vector<std::string>{"org.gone.Painter", "com.oldvendor.Notes", "oldgame",
                                        "org.example.Viewer"}));
}

TEST(LinuxApps, LeftoverLocationsOfTheHomeFolder) {
    // This home is not created, so the answers have to come from the spelling of the path.
    const std::string home = "/home/ann";
    // An item counts only directly inside a leftover location, neither deeper nor the location
    // itself. Names of shared folders are refused in any case, as Icons shows, and in autostart
    // only a .desktop file with a name before the extension passes. /home/annex begins with the
    // text /home/ann but is another folder, so comparing bare prefixes would be wrong.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"/home/ann/.config/Editor", true},
        {"/home/ann/.config/org.example.editor", true},
        {"/home/ann/.config/Editor/", true},
        {"/home/ann/.config/Editor/settings", false},
        {"/home/ann/.config/.hidden", false},
        {"/home/ann/.config/autostart", false},
        {"/home/ann/.config/systemd", false},
        {"/home/ann/.config/morvex", false},
        {"/home/ann/.config/Corvalen", false},
        {"/home/ann/.config/com.morvex.Corvalen.helper", false},
        {"/home/ann/.config/autostart/editor.desktop", true},
        {"/home/ann/.config/autostart/editor", false},
        {"/home/ann/.config/autostart/.desktop", false},
        {"/home/ann/.cache/editor", true},
        {"/home/ann/.local/share/Editor", true},
        {"/home/ann/.local/share/applications", false},
        {"/home/ann/.local/share/Icons", false},
        {"/home/ann/.local/share/flatpak", false},
        {"/home/ann/.local/share/velomire", false},
        {"/home/ann/.local/state/editor", true},
        {"/home/ann/.var/app/org.example.Viewer", true},
        {"/home/ann/.var/app", false},
        {"/home/ann/snap/player", true},
        {"/home/ann/snap/player/common", false},
        {"/home/ann/.cache/../.ssh", false},
        {"/home/ann/.local/editor", false},
        {"/home/ann/.config", false},
        {"/home/bob/.config/editor", false},
        {"/home/annex/.config/editor", false},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(AppUninstaller::isLeftoverLocation(path, home), expected) << path;
}

// The trash guard takes as an application exactly an AppImage of the user's app folders with its desktop
// entry and icon, and as a leftover exactly an item directly in a leftover location; packaged apps, Flatpak
// and Snap deployments, browser profiles and the other personal data are refused even when asked for
// directly.
TEST(LinuxApps, TheGuardOnALinuxHome) {
    TrashHome home;
    TempDir system;
    // The apps are placed in the home the guard watches, so the listing and the guard judge the
    // same files.
    const LinuxAppsHome f = makeLinuxAppsHome(home.home(), system.path());
    writeFileOfSize(home / "Applications/Corvalen-1.0.AppImage", 1000);
    // The file inside makes each folder exist, so a refusal below cannot be due to a missing path.
    for (const char* folder :
         {".config/google-chrome/Default", ".config/Signal", ".local/share/TelegramDesktop", ".config/gh",
          ".password-store", ".ssh", ".config/somelib-2"})
        writeFileOfSize(home / (std::string(folder) + "/x"), 100);
    const TrashService service = home.service();
    using Origin = TrashService::Origin;
    const std::string personal = "Personal data — Corvalen never touches it";
    const std::string notOwn = "Not one of the app's own items";

    // An empty expected value means the guard lets the path go; otherwise the exact message has to
    // match, which tells which rule answered.
    struct Case {
        std::string path;
        Origin origin;
        std::optional<std::string> expected;
    };
    // The same path gets different answers by origin: the editor's preference folder may go as a
    // leftover, but as an application it is refused for its place, and as the user's choice it is
    // personal data. Paths such as /snap/player lie outside the fixture and are refused by their
    // location, whereas the absent AppImage in the home is reported as gone.
    const std::vector<Case> cases = {
        {f.editor, Origin::application, std::nullopt},
        {f.editorEntry, Origin::application, std::nullopt},
        {f.editorIcon, Origin::application, std::nullopt},
        {f.notepad, Origin::application, std::nullopt},
        {home / "Applications/Corvalen-1.0.AppImage", Origin::application,
         "That's Corvalen — remove it in Finder if you want to"},
        {home / ".local/bin/Linked.AppImage", Origin::application, "Not an app"},
        {home / ".local/bin/script", Origin::application, "Not an app"},
        {home / ".local/bin/Absent.AppImage", Origin::application, "No longer exists"},
        {home / ".local/share/applications/web-app.desktop", Origin::application, kOnlyApplications},
        {home / ".local/share/icons/web-app.png", Origin::application, kOnlyApplications},
        {f.editorConfig, Origin::application, kOnlyApplications},
        {f.viewer, Origin::application, kFlatpak},
        {f.viewer + "/current", Origin::application, kFlatpak},
        {"/var/lib/flatpak/app/org.example.Viewer", Origin::application, kFlatpak},
        {"/snap/player", Origin::application, kSnap},
        {"/usr/share/applications/vim.desktop", Origin::application, kPackage},
        {"/usr/local/share/applications/mytool.desktop", Origin::application, kPackage},
        {"/usr/bin/vim", Origin::application, kOnlyApplications},
        {home / ".ssh", Origin::application, kOnlyApplications},
        // Leftovers: their own preference folders may go from ~/.config, nothing else there.
        {f.editorConfig, Origin::appLeftover, std::nullopt},
        {f.editorConfig, Origin::userChoice, personal},
        {f.editorCache, Origin::appLeftover, std::nullopt},
        {f.editorData, Origin::appLeftover, std::nullopt},
        {f.editorAutostart, Origin::appLeftover, std::nullopt},
        {f.gonePainter, Origin::appLeftover, std::nullopt},
        {f.goneGame, Origin::appLeftover, std::nullopt},
        {home / ".config/somelib-2", Origin::appLeftover, std::nullopt},
        {home / ".config/autostart", Origin::appLeftover, notOwn},
        {home / ".local/share/applications", Origin::appLeftover, notOwn},
        {home / ".local/share/flatpak", Origin::appLeftover, notOwn},
        {f.viewer, Origin::appLeftover, notOwn},
        {f.editor, Origin::appLeftover, notOwn},
        {f.firefoxProfile, Origin::appLeftover, personal},
        {home / ".config/google-chrome", Origin::appLeftover, personal},
        {home / ".config/google-chrome/Default", Origin::userChoice, personal},
        {home / ".config/Signal", Origin::appLeftover, personal},
        {home / ".local/share/TelegramDesktop", Origin::appLeftover, personal},
        {home / ".config/gh", Origin::appLeftover, personal},
        {home / ".password-store", Origin::appLeftover, notOwn},
        {home / ".password-store", Origin::userChoice, personal},
        {home / ".ssh", Origin::appLeftover, notOwn},
        {home / ".ssh", Origin::suggestion, personal},
    };
    for (const auto& c : cases) EXPECT_EQ(service.refusal(c.path, c.origin), c.expected) << c.path;

    // Every app the inventory lists as removable passes the guard, with each file it takes along: an icon
    // reached through a linked folder is left behind, as the guard would refuse it.
    const std::string linker = home / "Applications/Linker.AppImage";
    const std::string linkerEntry = home / ".local/share/applications/linker.desktop";
    writeFileOfSize(linker, 1000);
    writeFile(linkerEntry,
              "[Desktop Entry]\nType=Application\nName=Linker\nExec=" + linker + "\nIcon=linker\n");
    // The picture lies outside the icon folders and is reachable there only through the linked
    // size folder made next.
    writeFileOfSize(home / "elsewhere/64x64/apps/linker.png", 100);
    ASSERT_EQ(
        ::symlink((home / "elsewhere/64x64").c_str(), (home / ".local/share/icons/hicolor/64x64").c_str()),
        0);
    // Shows the guard's side first: this path is refused, so an icon listed as a companion would
    // make the removal fail halfway.
    EXPECT_EQ(service.refusal(home / ".local/share/icons/hicolor/64x64/apps/linker.png", Origin::application),
              "Not an app");
    // Listed only after the linker files are written, so that they are part of the result.
    const auto listed = AppUninstaller::installedApps(f.home, false, f.roots);
    EXPECT_EQ(find(listed, linker).companions, std::vector<std::string>{linkerEntry});
    for (const auto& app : listed) {
        // An app with a refusal is not offered, so the guard need not accept it. The Corvalen
        // AppImage written above is refused by the guard, so this loop passes only if the listing
        // omits it or gives it a refusal.
        if (app.refusal) continue;
        for (const auto& [path, size] : AppUninstaller::removalItems(app))
            EXPECT_EQ(service.refusal(path, Origin::application), std::nullopt) << path;
    }
}

TEST(LinuxApps, DesktopEntries) {
    // Only the Desktop Entry group counts. Lines before it and in other groups are skipped, the
    // first Name wins over the second, the translated name is ignored, and spaces around the
    // equals sign are dropped.
    const auto entry = DesktopEntry::parse(
        "Name=Outside\n[Other]\nName=Not this\n[Desktop Entry]\n# comment\nType=Application\nName = Tool \n"
        "Name[de]=Werkzeug\nName=Second\nExec=\"/opt/My App/run\" --flag \"say \\\\\"hi\\\\\"\" %U\n"
        "Icon=tool\\sicon\nNoDisplay=true\n[Desktop Action x]\nExec=/bin/false\nHidden=true\n");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->type, "Application");
    EXPECT_EQ(entry->name, "Tool");
    EXPECT_EQ(entry->icon, "tool icon");
    EXPECT_TRUE(entry->noDisplay);
    // Hidden=true stands in the action group after the main one, so it must not reach the entry.
    EXPECT_FALSE(entry->hidden);
    // Escapes are undone twice, first for the value and then for the quoted word. The file holds
    // two backslashes before each inner quote; the first pass leaves one, the second leaves the
    // bare quote, giving say "hi". The field code %U is dropped.
    EXPECT_EQ(entry->execWords(), (std::vector<std::string>{"/opt/My App/run", "--flag", "say \"hi\""}));
    EXPECT_EQ(entry->program(), "/opt/My App/run");
    EXPECT_FALSE(DesktopEntry::parse("[Desktop Action x]\nName=x\n"));
    EXPECT_FALSE(DesktopEntry::parse(""));

    // A leading env is skipped with its assignments, and with -u and the name that follows it, to
    // reach the real program. A line holding only a field code gives an empty program, and an
    // unclosed quote runs to the end of the text.
    const std::vector<std::pair<std::string, std::string>> programs = {
        {"env FOO=1 BAR=\"a b\" /usr/bin/app %f", "/usr/bin/app"},
        {"/usr/bin/env -u X /opt/app", "/opt/app"},
        {"  app   --x", "app"},
        {"%U", ""},
        {"", ""},
        {"\"unterminated", "unterminated"},
    };
    for (const auto& [exec, program] : programs) {
        DesktopEntry e;
        e.exec = exec;
        EXPECT_EQ(e.program(), program) << exec;
    }
}

TEST(LinuxApps, AppImageNamesWithoutVersions) {
    // Version and platform parts are cut from the end only, so 2048-game keeps its number. A dot
    // does not begin such a part, so tool.v2 stays whole, and x86 is kept because nothing would be
    // left without it.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"balenaEtcher-1.18.11-x64.AppImage", "balenaEtcher"},
        {"Obsidian-1.4.16.AppImage", "Obsidian"},
        {"LM-Studio-0.2.31.AppImage", "LM-Studio"},
        {"FreeCAD_0.21.2-Linux-x86_64.AppImage", "FreeCAD"},
        {"appimagetool-x86_64.AppImage", "appimagetool"},
        {"Krita-v5.2.2.appimage", "Krita"},
        {"My App 1.0.AppImage", "My App"},
        {"nvim.APPIMAGE", "nvim"},
        {"2048-game.AppImage", "2048-game"},
        {"x86.AppImage", "x86"},
        {"tool.v2.AppImage", "tool.v2"},
    };
    for (const auto& [file, name] : cases) EXPECT_EQ(LinuxApps::appImageDisplayName(file), name) << file;
    // There has to be a name before the extension, whose letters may be in any case.
    EXPECT_FALSE(LinuxApps::isAppImageName(".AppImage"));
    EXPECT_TRUE(LinuxApps::isAppImageName("a.appImage"));
}

// Files of other programs are read only as small regular files, deployments only along links that stay
// inside them, and none of it waits on a FIFO or reads a huge file.
TEST(LinuxApps, ForeignFilesAreReadWithinBounds) {
    TempDir tmp;
    const LinuxAppsHome f = makeLinuxAppsHome(tmp / "home", tmp / "system");
    const std::string dpkg = f.system + "/var/lib/dpkg";
    const std::string entries = f.system + "/usr/share/applications";
    // A list the size of a disk image (sparse), a FIFO list and a FIFO status file.
    writeSparseFile(dpkg + "/info/aaa-huge.list", 100 * MiB);
    // Opening a FIFO for reading normally waits until someone writes to it, and nobody does here,
    // so a reader that does not guard against that would hang the test.
    ASSERT_EQ(::mkfifo((dpkg + "/info/aab-fifo.list").c_str(), 0600), 0);
    // Only laid ready under another name for now; near the end of the test it takes the place of
    // the real status file.
    ASSERT_EQ(::mkfifo((f.system + "/var/lib/dpkg/status.fifo").c_str(), 0600), 0);
    // A desktop entry that is a FIFO, one linked to a device, one huge.
    ASSERT_EQ(::mkfifo((entries + "/fifo.desktop").c_str(), 0600), 0);
    // Device 1, 5 is the zero device on Linux, which never reaches an end when read. Creating a
    // device node needs privileges, so without them a FIFO stands in and the reader must still not
    // block.
    if (!makeCharDevice(tmp / "zero", 1, 5)) {
        ASSERT_EQ(::mkfifo((tmp / "zero").c_str(), 0600), 0);
    }
    ASSERT_EQ(::symlink((tmp / "zero").c_str(), (entries + "/zero.desktop").c_str()), 0);
    writeSparseFile(entries + "/huge.desktop", 10 * MiB);
    // Flatpaks whose links lead out of their folder, and one whose exported entry is a link elsewhere.
    writeFile(tmp / "elsewhere/active/metadata", "[Application]\n");
    const std::string apps = f.home + "/.local/share/flatpak/app";
    for (const auto& [id, target] : std::vector<std::pair<std::string, std::string>>{
             {"org.evil.Absolute", tmp / "elsewhere"},
             {"org.evil.Up", "../org.example.Viewer/x86_64/stable"}}) {
        // Both targets hold something that looks like a deployment, the second even the fixture's
        // real Viewer, so following the link would list a false app.
        makeDirs(apps + "/" + id);
        ASSERT_EQ(::symlink(target.c_str(), (apps + "/" + id + "/current").c_str()), 0);
    }
    const std::string linked = apps + "/org.evil.Linked/x86_64/stable/abc";
    writeFile(linked + "/metadata", "[Application]\n");
    ASSERT_EQ(::symlink("x86_64/stable", (apps + "/org.evil.Linked/current").c_str()), 0);
    ASSERT_EQ(::symlink("abc", (apps + "/org.evil.Linked/x86_64/stable/active").c_str()), 0);
    makeDirs(linked + "/export/share/applications");
    // The links of this Flatpak stay inside its folder, so it is a proper app, but its exported
    // launcher leads to the editor's entry. Had that been read, the app would be called Editor; it
    // is listed below as Linked, from its id.
    ASSERT_EQ(::symlink(f.editorEntry.c_str(),
                        (linked + "/export/share/applications/org.evil.Linked.desktop").c_str()),
              0);

    const auto listed = AppUninstaller::installedApps(f.home, true, f.roots);
    auto names = projected(listed, &InstalledApp::name);
    // Linked is the only addition to the fixture's usual seven; the two Flatpaks with outside
    // links and the three odd launchers add nothing.
    EXPECT_EQ(names, (std::vector<std::string>{"Calculator", "Editor", "Linked", "My Tool", "Notepad",
                                               "Player", "Viewer", "Vim"}));
    // The oversized list and the FIFO list must not stop the search that finds the owner of vim's
    // launcher.
    EXPECT_EQ(find(listed, f.vim).package, "vim-common");

    // The answer has one place for each path asked, in the same order, and is empty where no
    // package owns the path.
    EXPECT_EQ(LinuxApps::owners({"/usr/share/applications/vim.desktop", "/nowhere"}, {{"vim"}, {}}, dpkg),
              (std::vector<std::optional<LinuxApps::Package>>{
                  LinuxApps::Package{"vim-common", "2:9.0.1378-2", 40 * 1024}, std::nullopt}));
    ::rename((dpkg + "/status").c_str(), (dpkg + "/status.file").c_str());
    ::rename((dpkg + "/status.fifo").c_str(), (dpkg + "/status").c_str());
    // With a FIFO as the status file the owner is still found, since that comes from the file
    // lists. Version and size come from the status file and stay empty.
    EXPECT_EQ(LinuxApps::owners({"/usr/share/applications/vim.desktop"}, {{}}, dpkg),
              (std::vector<std::optional<LinuxApps::Package>>{LinuxApps::Package{"vim-common", {}, {}}}));
}

// Nothing another installed app uses is offered: a folder named by its id or an id it extends, a shared
// folder, an icon another launcher names in another spelling.
TEST(LinuxApps, LeftoversNeverTakeAnotherAppsData) {
    TempDir tmp;
    const std::string home = tmp / "home";
    // The folder is spelled in lower case while the id has a capital E; the match ignores case, as
    // the last check of the editor alone shows.
    const std::string config = home + "/.config/com.example.editor";
    // Named after the id and the copy's own use: the remaining copy uses them too.
    const std::string plugins = home + "/.config/com.example.Editor.Plugins";
    const std::string thumbnails = home + "/.cache/com.example.Editor.thumbnails";
    // Also differs from the id only in case. It belongs to the Flatpak, whose id the AppImage
    // shares.
    const std::string flatpakData = home + "/.var/app/org.gimp.gimp";
    const std::string trash = home + "/.local/share/Trash";
    writeFileOfSize(config + "/settings.json", 100);
    writeFileOfSize(plugins + "/p.so", 300);
    writeFileOfSize(thumbnails + "/t.png", 200);
    writeFileOfSize(flatpakData + "/config", 100);
    writeFileOfSize(trash + "/files/a", 100);
    // Only records are made, with no AppImage files on disk; the search needs just the names, ids
    // and paths.
    const auto appImage = [&](const std::string& file, const std::string& name, const std::string& id) {
        return record(home + "/Applications/" + file, name, id, std::nullopt, AppSource::appImage);
    };
    const InstalledApp editor = appImage("Editor.AppImage", "Editor", "com.example.Editor");
    const InstalledApp editor2 = appImage("Editor-2.AppImage", "Editor", "com.example.Editor-2");
    const InstalledApp gimpImage = appImage("GIMP.AppImage", "GIMP", "org.gimp.GIMP");
    const InstalledApp gimpFlatpak = record(home + "/.local/share/flatpak/app/org.gimp.GIMP", "GIMP",
                                            "org.gimp.GIMP", "2.10", AppSource::flatpak);
    const InstalledApp trashApp = appImage("Trash.AppImage", "Trash", "trash");
    const std::vector<InstalledApp> all = {editor, editor2, gimpImage, gimpFlatpak, trashApp};

    EXPECT_EQ(AppUninstaller::leftovers(editor, home, all), std::vector<AppLeftover>{});
    // With the unrelated apps taken out of the list, the second copy alone still holds everything
    // back.
    EXPECT_EQ(AppUninstaller::leftovers(editor, home, {editor, editor2}), std::vector<AppLeftover>{});
    EXPECT_EQ(AppUninstaller::leftovers(gimpImage, home, all), std::vector<AppLeftover>{});
    // The app's name and id both match the desktop's Trash folder, which is shared and so must not
    // be offered.
    EXPECT_EQ(AppUninstaller::leftovers(trashApp, home, all), std::vector<AppLeftover>{});
    // Alone, the editor's folders are its leftovers.
    const auto alone = projected(AppUninstaller::leftovers(editor, home, {editor}), &AppLeftover::path);
    // Compared as a set, because the order is not the point here.
    EXPECT_EQ(std::set<std::string>(alone.begin(), alone.end()),
              (std::set<std::string>{plugins, thumbnails, config}));

    // The fixture's editor icon named by another launcher through its absolute path stays.
    const LinuxAppsHome f = makeLinuxAppsHome(tmp / "apps-home", tmp / "system");
    // The icon is given as an absolute path here, while the editor's own record names it by a bare
    // icon name, so comparing the two spellings as text would miss the shared use.
    writeFile(
        f.home + "/.local/share/applications/other.desktop",
        "[Desktop Entry]\nType=Application\nName=Other\nExec=/usr/bin/other\nIcon=" + f.editorIcon + "\n");
    const auto installed = AppUninstaller::installedApps(f.home, false, f.roots);
    // In the plain fixture the icon is a companion next to the entry; now only the entry is left.
    EXPECT_EQ(find(installed, f.editor).companions, std::vector<std::string>{f.editorEntry});
}
