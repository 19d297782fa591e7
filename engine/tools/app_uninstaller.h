// The app uninstaller: the installed applications (the bundles of the Applications folders and, on Linux,
// AppImages, Flatpaks, Snaps and packaged apps; see linux_apps.h), each one's leftovers in the user's
// Library and the home folder's XDG folders, the leftovers of apps that are gone, and the location rules
// that decide what may be removed as an application or as an app's own item. The trash guard and Undo repeat
// the location rules on every such path. Paths are compared as texts: absolute, with the home folder spelled
// out (no "~" expansion), never resolved through links. Nothing here throws or keeps state; every function
// reads the disk afresh and may run on any thread (the application calls the listing ones off the GUI
// thread).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/app_leftover.h"
#include "tools/installed_app.h"
#include "tools/orphan_group.h"

namespace corvalen::AppUninstaller {

// The places outside the home folder that hold applications. One value so that tests can put them in a
// temporary folder; every caller in the product uses the defaults.
struct Roots {
    std::string applications = "/Applications";
    // The folder the Linux system places are read below ("" is "/"): /var/lib/flatpak, /snap,
    // /var/lib/snapd/snaps, /usr/share/applications, /usr/local/share/applications, /var/lib/dpkg and the
    // program folders (/usr/bin, ...).
    std::string system{};
};

// A leftover location: a folder relative to the user's Library folder and the kind of its items.
struct LeftoverRoot {
    std::string_view folder;
    LeftoverKind kind;
};

// The 11 leftover locations, in order; the absolute folder is home + "/Library/" + folder.
inline constexpr std::array<LeftoverRoot, 11> leftoverRoots = {{
    {"Application Support", LeftoverKind::support},
    {"Caches", LeftoverKind::caches},
    {"Preferences", LeftoverKind::preferences},
    {"Preferences/ByHost", LeftoverKind::preferences},
    {"Containers", LeftoverKind::containers},
    {"Group Containers", LeftoverKind::groupContainers},
    {"Saved Application State", LeftoverKind::savedState},
    {"Logs", LeftoverKind::logs},
    {"WebKit", LeftoverKind::webData},
    {"HTTPStorages", LeftoverKind::webData},
    {"LaunchAgents", LeftoverKind::launchAgents},
}};

// A leftover location of the home folder on Linux: a folder relative to the home folder, the kind of its
// items, and whether those may hold the user's own files whatever they hold now.
struct HomeLeftoverRoot {
    std::string_view folder;
    LeftoverKind kind;
    bool holdsDocuments;
};

// The 7 Linux leftover locations, in order (searched after the Library's); the absolute folder is home +
// "/" + folder. ~/.config/autostart holds "*.desktop" entries; the others an app's folders and files.
inline constexpr std::array<HomeLeftoverRoot, 7> homeLeftoverRoots = {{
    {".local/share", LeftoverKind::support, true},
    {".cache", LeftoverKind::caches, false},
    {".config", LeftoverKind::preferences, false},
    {".var/app", LeftoverKind::containers, true},
    {"snap", LeftoverKind::containers, true},
    {".local/state", LeftoverKind::savedState, false},
    {".config/autostart", LeftoverKind::launchAgents, false},
}};

// True when `path` names an app bundle (".app") directly in "/Applications" or home + "/Applications", or
// in one plain subfolder of either. Looks at the text only.
bool isAppBundleLocation(std::string_view path, std::string_view home, const Roots& roots = {});

// Why `path` may not be removed as an application, or nothing when it may. Reads the bundle's
// Contents/Info.plist (through libplist) and looks for an App Store receipt; an unreadable property list
// is "Not an app". On Linux an AppImage in ~/Applications, ~/AppImages or ~/.local/bin may go, and so may
// its desktop entry and icon; Flatpak and Snap deployments and packaged apps' desktop entries are refused
// with how to remove them.
std::optional<std::string> bundleRefusal(std::string_view path, std::string_view home,
                                         const Roots& roots = {});

// The whole test the trash guard makes of an application: bundleRefusal, then the item must exist ("No
// longer exists"), be a folder (a bundle) or a regular file (an AppImage, its desktop entry or icon), and
// be named exactly so on disk, not reached through a symbolic link ("Not an app"). The inventory lists
// apps with this refusal, so that nothing is offered that the move would refuse.
std::optional<std::string> removalRefusal(std::string_view path, std::string_view home,
                                          const Roots& roots = {});

// What an uninstall moves for `app`, in order: the app (its size less its companions') and then each
// companion with its own size. Measures the companions.
std::vector<std::pair<std::string, int64_t>> removalItems(const InstalledApp& app);

// True when `path` is an item directly inside one of the leftover locations of home's Library, or of the
// home folder's Linux locations, that may belong to an app other than the system's own and Corvalen. In
// the Linux locations hidden names, the folders every app shares there (~/.config/autostart and systemd,
// ~/.local/share/applications, icons and flatpak) and Corvalen's settings are refused. Looks at the text
// only.
bool isLeftoverLocation(std::string_view path, std::string_view home);

// Whether a leftover may hold the user's own files: always for shared containers; for app containers when
// Data/Documents holds a name that does not begin with "." (an unreadable folder counts as empty); never
// otherwise.
bool mayHoldDocuments(std::string_view path, LeftoverKind kind);

// Installed apps

// The folders that hold apps, in order: "/Applications", then home + "/Applications".
std::vector<std::string> appFolders(std::string_view home, const Roots& roots = {});

// The app bundles of appFolders: each folder's "*.app" entries (hidden names skipped) and those one level
// inside its other subfolders ("Utilities" excepted), read with app(at:); then the Linux apps (AppImages,
// Flatpaks, Snaps, packaged apps). Sorted by name in the Finder's order (case-insensitive, digit runs by
// value; stable, so equal names keep the order found, /Applications first). With `sizes`, each is
// measured as measure() does. Unreadable folders contribute nothing.
std::vector<InstalledApp> installedApps(std::string_view home, bool sizes, const Roots& roots = {});

// The app at `path`: a Linux app (an AppImage file, a Flatpak deployment, a Snap, a system package's
// desktop entry), else a bundle from its Contents/Info.plist; nothing when it is no app (for a bundle: no
// readable dictionary with a non-empty CFBundleIdentifier).
std::optional<InstalledApp> app(std::string_view path, std::string_view home, bool size,
                                const Roots& roots = {});

// The bytes each app takes, in order: a bundle's or a Flatpak deployment's tree; an AppImage with its
// desktop entries and icons; a Snap's revision files; a packaged app's installed size from the package
// database, else its executable.
std::vector<int64_t> measure(const std::vector<InstalledApp>& apps, const Roots& roots = {});

// treeSize lists no further folder once this many entries have been visited.
inline constexpr int64_t kTreeSizeEntryLimit = 1'000'000;

// Allocated bytes of the item at `path` and everything below it, links never followed and folders on
// another device never entered; hard links count once per link met. 0 when the item cannot be examined;
// unreadable folders inside add nothing. Stops listing at `entryLimit` visited entries.
int64_t treeSize(const std::string& path, int64_t entryLimit = kTreeSizeEntryLimit);

// Leftovers of one app

// The items of `app` directly inside the leftover locations of home's Library, largest first: matched by
// its bundle identifier, by its name in Application Support, Caches and Logs (when no other app in `others`
// could claim that name), and launch agents that run a program inside its bundle. An item that another app
// in `others`, with a longer identifier that begins with this app's, could claim by its own identifier is
// never included. Apps of Apple and Corvalen get only appleAppStoreLeftovers. Then the Linux locations:
// by identifier and by name in ~/.config, ~/.cache, ~/.local/share and ~/.local/state (an identifier that
// is no reverse-DNS name, such as an AppImage's, counts as a name), ~/.var/app by its Flatpak id, ~/snap by
// its Snap name, and autostart entries named by its identifier or starting it; personal data never.
std::vector<AppLeftover> leftovers(const InstalledApp& app, std::string_view home,
                                   const std::vector<InstalledApp>& others);

// The container, cache folder and saved state of an Apple (or Corvalen) app that exist, in that order;
// the container is always flagged as possibly holding documents.
std::vector<AppLeftover> appleAppStoreLeftovers(std::string_view bundleID, std::string_view home);

// The lower-case names `app` may be matched by: its name and its bundle's file name, each when it has at
// least 4 characters, is no stop word and is no name or bundle file name of another app in `others`.
std::set<std::string> appNames(const InstalledApp& app, const std::vector<InstalledApp>& others);

// Whether the launch agent at `plistPath` starts a program inside the bundle `inside` (its Program, else
// the first of its ProgramArguments). An unreadable property list runs nothing.
bool launchAgentRuns(const std::string& plistPath, std::string_view inside);

// Leftovers of removed apps

// Whether the system still knows an application by this lower-case bundle identifier.
using AppExists = std::function<bool(const std::string& bundleID)>;

// The system's application registry. Linux has none that knows bundle identifiers: always false.
bool launchServicesKnows(const std::string& bundleID);

// The leftovers of apps no longer installed, grouped by the bundle identifier their names carry, largest
// group first. Only names shaped like bundle identifiers count, nothing an installed app or another app of
// its vendor could own, no shared container, nothing changed in the last `quietDays` days before `now`
// (seconds since 1970), and no group whose identifier `appExists` knows (asked once per group). On Linux
// also ~/.var/app/<id> and ~/snap/<name> whose Flatpak or Snap is no longer deployed (after the same quiet
// days); plain names of ~/.config, ~/.cache and ~/.local/share never count.
std::vector<OrphanGroup> orphans(std::string_view home, const std::vector<InstalledApp>& installed,
                                 int quietDays, double now, const AppExists& appExists = launchServicesKnows,
                                 const Roots& roots = {});

// Whether `name` is shaped like a bundle identifier (three or more dot-separated parts of ASCII letters,
// digits and hyphens, underscores after the first) and is none of the frameworks' own.
bool looksLikeBundleID(std::string_view name);

// The first two dot-separated parts of a bundle identifier, in lower case.
std::string vendor(std::string_view bundleID);

// A date before any file (year 1, in seconds since 1970): the change time of an item that cannot be examined.
inline constexpr double kDistantPast = -62135769600.0;

// The latest modification time, in whole seconds, of the item at `path` and (for a folder) of its first
// 500 entries; kDistantPast when the item cannot be examined.
double latestChange(const std::string& path);

}  // namespace corvalen::AppUninstaller
