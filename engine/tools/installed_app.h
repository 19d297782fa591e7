// One installed application as the apps inventory lists it: an app bundle of the Applications folders, or on
// Linux an AppImage, a Flatpak or Snap app, or the desktop entry of a system package. Plain value; any
// thread.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/raw_values.h"

namespace corvalen {

// Where an app comes from, which decides how it is measured and whether Corvalen may remove it.
enum class AppSource {
    bundle,    // an app bundle (".app") of an Applications folder
    appImage,  // an AppImage file of the user's app folders: removable, with its desktop entry and icons
    flatpak,   // a Flatpak deployment, the user's or the system's: removed with flatpak
    snap,      // a Snap: removed with snap
    package,   // the desktop entry of a system package: part of the system
};

template <>
struct RawValues<AppSource> {
    static constexpr std::array<std::pair<AppSource, std::string_view>, 5> table = {{
        {AppSource::bundle, "bundle"},
        {AppSource::appImage, "appImage"},
        {AppSource::flatpak, "flatpak"},
        {AppSource::snap, "snap"},
        {AppSource::package, "package"},
    }};
};

struct InstalledApp {
    // The bundle, the AppImage file, the Flatpak deployment folder (…/flatpak/app/<id>), the Snap folder
    // (/snap/<name>) or the package's desktop entry (raw bytes); also the record's identity.
    std::string path;
    std::string name;      // display name: the bundle's or the desktop entry's, else one made from the file
    std::string bundleID;  // CFBundleIdentifier, desktop entry id, Flatpak id or Snap name; never empty
    std::optional<std::string> version;  // as the app's metadata or the package database gives it
    int64_t size = 0;                    // bytes on disk (see AppUninstaller::measure); 0 when listed without
    bool fromAppStore = false;           // holds an App Store receipt
    std::optional<double> lastUsed;      // access time of the bundle, file or executable, seconds since 1970
    std::optional<std::string> refusal;  // why it may not be uninstalled; nothing when it may
    AppSource source = AppSource::bundle;
    std::optional<std::string> icon{};  // the desktop entry's Icon=: an icon name or an absolute path
    // Files installed with the app that go to the Trash with it, in the order they go: an AppImage's icons,
    // then its desktop entries.
    std::vector<std::string> companions{};
    std::optional<std::string> package{};  // the system package that owns the desktop entry

    const std::string& id() const { return path; }
    bool removable() const { return !refusal.has_value(); }
    bool operator==(const InstalledApp&) const = default;
};

size_t hashValue(const InstalledApp& app);

}  // namespace corvalen
