#include "scanning/scan_configuration.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>

#include "platform/system_places.h"
#include "scanning/mount_table.h"

namespace corvalen {

ScanConfiguration::ScanConfiguration(std::string root_, std::optional<std::string> displayRoot_,
                                     std::string home_)
    : root(std::move(root_)), home(std::move(home_)), mounts(MountTable::current()) {
    displayRoot = displayRoot_ ? std::move(*displayRoot_) : root;
}

namespace {

std::optional<int64_t> deviceOf(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return static_cast<int64_t>(st.st_dev);
}

void addDevice(std::vector<int64_t>& devices, std::optional<int64_t> device) {
    if (device && std::find(devices.begin(), devices.end(), *device) == devices.end())
        devices.push_back(*device);
}

}  // namespace

ScanConfiguration ScanConfiguration::ofTheDisk(const std::string& home) {
    const char* testRoot = std::getenv("CORVALEN_TEST_SCAN_ROOT");
    struct stat st;
    if (testRoot && testRoot[0] == '/' && ::stat(testRoot, &st) == 0 && S_ISDIR(st.st_mode))
        return ScanConfiguration(testRoot, std::nullopt, home);
    return wholeDisk(home);
}

ScanConfiguration ScanConfiguration::wholeDisk(const std::string& home) {
    ScanConfiguration c("/", std::string(), home);
    const std::string& h = home;
    c.keepAll = {h,
                 h + "/Downloads",
                 h + "/.Trash",
                 h + "/.cache",
                 h + "/Library",
                 h + "/Library/Caches",
                 h + "/Library/Logs",
                 h + "/Library/Application Support",
                 h + "/Library/Containers",
                 h + "/Library/Group Containers",
                 h + "/Applications",
                 h + "/Library/Developer/Xcode/DerivedData",
                 h + "/Library/Developer/Xcode/Archives",
                 h + "/Library/Developer/Xcode/iOS DeviceSupport",
                 h + "/Library/Developer/Xcode/watchOS DeviceSupport",
                 h + "/Library/Developer/Xcode/macOS DeviceSupport",
                 h + "/Library/Developer/CoreSimulator/Devices",
                 h + "/.cache/huggingface/hub",
                 h + "/.lmstudio/models",
                 h + "/.android/avd",
                 h + "/.codex",
                 h + "/.claude",
                 h + "/Library/Application Support/MobileSync/Backup",
                 "/Applications",
                 "/Library/Caches"};
    c.keepAllParents = {h + "/.lmstudio/models"};
    c.splitPoints = {"/",
                     "/Users",
                     h,
                     h + "/Library",
                     h + "/Library/Application Support",
                     h + "/Library/Containers",
                     h + "/Library/Group Containers",
                     h + "/Library/Developer",
                     h + "/Library/Developer/CoreSimulator",
                     h + "/Library/Developer/CoreSimulator/Devices",
                     h + "/Library/Caches",
                     h + "/Library/CloudStorage",
                     h + "/Desktop",
                     h + "/Desktop/Projects",
                     h + "/Documents",
                     h + "/Projects",
                     h + "/Developer",
                     h + "/.cache",
                     "/Library",
                     "/Library/Developer",
                     "/Applications",
                     "/private",
                     "/private/var",
                     "/opt",
                     "/opt/homebrew",
                     "/System",
                     "/System/Library"};

    // The folders System Data is measured from stay in the tree however small, and say so when they could
    // not be read.
    for (const std::string& place : platform::SystemPlaces::all()) c.keepNode(place);
    // So does the home folder: below 10 MiB it (or a folder on the way to it) would be folded away, and
    // with it every suggestion the rules find in it.
    if (!h.empty() && h.front() == '/') c.keepNode(h);

    // Homes live below /home here, not /Users: the folders on the way to the home folder are split too,
    // so a first scan plans down to the home folder's own split points.
    for (std::string_view up = parentPath(h); up.size() > 1; up = parentPath(up))
        c.splitPoints.insert(std::string(up));

    // The home folder may live on its own file system (a /home partition): the mount points on the way
    // to it are walked through instead of skipped, and their file systems are covered too.
    addDevice(c.allowedDevices, deviceOf("/"));
    if (!home.empty() && home.front() == '/') {
        for (auto it = c.mounts.begin(); it != c.mounts.end();) {
            if (isSameOrInside(home, *it)) {
                addDevice(c.allowedDevices, deviceOf(*it));
                it = c.mounts.erase(it);
            } else {
                ++it;
            }
        }
        addDevice(c.allowedDevices, deviceOf(home));
    }
    return c;
}

void ScanConfiguration::keepNode(std::string_view displayPath) {
    for (std::string_view path = displayPath; path.size() > 1 && path.front() == '/';
         path = parentPath(path)) {
        if (!keptNodes.emplace(path).second) break;
        keptNodeParents.emplace(parentPath(path));
    }
}

bool ScanConfiguration::keepsAllChildren(std::string_view displayPath) const {
    if (keepAll.contains(displayPath)) return true;
    return keepAllParents.contains(parentPath(displayPath));
}

}  // namespace corvalen
