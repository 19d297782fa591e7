// The Linux sources of the apps inventory, used through AppUninstaller: the user's AppImages (removable,
// with the desktop entries and icons their integration installed), Flatpak apps of the user's and the
// system's installation, Snaps, and the desktop entries of system packages (listed, refused with a reason,
// never removed by Corvalen). It only reads, never runs flatpak, snap or dpkg: every file of another
// program is read whole only when it is a small regular file (platform/small_files.h), inside Flatpak and
// Snap deployments no link leads out, and the package database is read within fixed limits. Nothing is
// cached; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/app_uninstaller.h"
#include "tools/desktop_entry.h"

namespace corvalen::LinuxApps {

using AppUninstaller::Roots;

inline constexpr std::string_view kFlatpakRefusal =
    "Installed with Flatpak — remove it with flatpak uninstall";
inline constexpr std::string_view kSnapRefusal = "Installed with Snap — remove it with snap remove";
inline constexpr std::string_view kPackageRefusal =
    "Part of the system — remove it with your package manager";

// The folders of the user's AppImages, in order: ~/Applications, ~/AppImages, ~/.local/bin.
std::vector<std::string> appImageFolders(std::string_view home);
// A file name ending in ".AppImage" (any case) with something before it.
bool isAppImageName(std::string_view name);
// An AppImage name directly in one of appImageFolders. Text only.
bool isAppImageLocation(std::string_view path, std::string_view home);
// The user's desktop entries (~/.local/share/applications).
std::string userEntriesFolder(std::string_view home);
// An icon file where AppImage integration puts them: ~/.local/share/icons/NAME or
// ~/.local/share/icons/hicolor/SIZE/apps/NAME, NAME ending in .png, .svg, .svgz or .xpm. Text only.
bool isIconLocation(std::string_view path, std::string_view home);

// The name an AppImage file shows without a desktop entry: the file name without its extension, its
// version and what follows it ("balenaEtcher-1.18.11-x64.AppImage" gives "balenaEtcher").
std::string appImageDisplayName(std::string_view fileName);

// Whether `path` is one of the Linux places an application is judged by; then `refusal` says why it may
// not be removed (nothing: it may). An AppImage location, its desktop entry or its icon is allowed (an
// AppImage named like Corvalen is refused as Corvalen); a Flatpak deployment, a Snap and a system
// package's desktop entry, and everything inside them, are refused with how to remove them. Reads the
// user's desktop entries for the entry and icon tests.
bool judge(std::string_view path, std::string_view home, const Roots& roots,
           std::optional<std::string>& refusal);
// Whether the guard expects a regular file at `path` (an AppImage, its desktop entry or icon) rather than
// a folder. Text only.
bool expectsFile(std::string_view path, std::string_view home);

// Every Linux app, unsorted: AppImages, the user's Flatpaks, the system's Flatpaks, Snaps, packaged apps.
std::vector<InstalledApp> list(std::string_view home, bool sizes, const Roots& roots);
// The Linux app at `path` (an AppImage file anywhere, a Flatpak deployment, a Snap folder or a desktop
// entry of the system's application folders), or nothing when the path is none of them or holds no app.
std::optional<InstalledApp> app(std::string_view path, std::string_view home, bool size, const Roots& roots);
// The size of each app as the listing with sizes gives it, in order (one read of the package database for
// all packaged apps).
std::vector<int64_t> measure(const std::vector<InstalledApp>& apps, const Roots& roots);

// The system package owning each file (absolute paths as the package database names them), with its
// version and installed size; `hints` are package names to try first for each file. Reads
// dpkg's info/*.list and status below `dpkg`. Files no package lists are missing from the result.
struct Package {
    std::string name;
    std::optional<std::string> version;
    std::optional<int64_t> installedBytes;
    bool operator==(const Package&) const = default;
};
std::vector<std::optional<Package>> owners(const std::vector<std::string>& files,
                                           const std::vector<std::vector<std::string>>& hints,
                                           const std::string& dpkg);

// Whether the autostart entry's program starts `app`: the AppImage or a program inside the bundle, the
// Flatpak through "flatpak run", the Snap through /snap/bin.
bool entryRuns(const DesktopEntry& entry, const InstalledApp& app);

// Whether a Flatpak or Snap of this exact id is deployed (user or system installation, /snap).
bool flatpakDeployed(std::string_view id, std::string_view home, const Roots& roots);
bool snapDeployed(std::string_view name, const Roots& roots);

}  // namespace corvalen::LinuxApps
