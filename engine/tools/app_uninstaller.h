// The app uninstaller's location rules: which paths may be removed as an application or as an app's own
// item in the user's Library. The trash guard and Undo repeat them on every such path; the apps inventory
// uses them while it lists. Paths are compared as texts: absolute, with the home folder spelled out (no
// "~" expansion), never resolved through links. Nothing here throws; any thread.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "tools/app_leftover.h"

namespace corvalen::AppUninstaller {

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

// True when `path` names an app bundle (".app") directly in "/Applications" or home + "/Applications", or
// in one plain subfolder of either. Looks at the text only.
bool isAppBundleLocation(std::string_view path, std::string_view home);

// Why `path` may not be removed as an application, or nothing when it may. Reads the bundle's
// Contents/Info.plist (through libplist) and looks for an App Store receipt; an unreadable property list
// is "Not an app".
std::optional<std::string> bundleRefusal(std::string_view path, std::string_view home);

// True when `path` is an item directly inside one of the leftover locations of home's Library that may
// belong to an app other than the system's own and Corvalen. Looks at the text only.
bool isLeftoverLocation(std::string_view path, std::string_view home);

// Whether a leftover may hold the user's own files: always for shared containers; for app containers when
// Data/Documents holds a name that does not begin with "." (an unreadable folder counts as empty); never
// otherwise.
bool mayHoldDocuments(std::string_view path, LeftoverKind kind);

}  // namespace corvalen::AppUninstaller
