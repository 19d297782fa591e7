// One application bundle of the Applications folders, as the apps inventory lists it. Plain value; any
// thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace corvalen {

struct InstalledApp {
    std::string path;      // absolute path of the bundle (raw bytes); also the record's identity
    std::string name;      // display name, else the bundle's file name without ".app"
    std::string bundleID;  // CFBundleIdentifier as the Info.plist gives it; never empty
    std::optional<std::string> version;  // CFBundleShortVersionString when it is a string
    int64_t size = 0;                    // allocated bytes of the bundle; 0 when listed without sizes
    bool fromAppStore = false;           // holds an App Store receipt
    std::optional<double> lastUsed;      // access time of the bundle, seconds since 1970
    std::optional<std::string> refusal;  // why it may not be uninstalled; nothing when it may

    const std::string& id() const { return path; }
    bool operator==(const InstalledApp&) const = default;
};

size_t hashValue(const InstalledApp& app);

}  // namespace corvalen
