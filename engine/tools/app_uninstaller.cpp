#include "tools/app_uninstaller.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/file_names.h"
#include "platform/standard_order.h"
#include "scanning/directory_reader.h"
#include "support/paths.h"
#include "support/product.h"
#include "support/saturating.h"
#include "tools/property_list.h"

namespace corvalen::AppUninstaller {

namespace {

// The product's earlier name, whose items are as much Corvalen's own as the current ones.
constexpr std::string_view kEarlierName = "velomire";

bool hasDotComponent(std::string_view path) {
    for (auto component : pathComponents(path))
        if (component == "." || component == "..") return true;
    return false;
}

std::string ownBundleID() {
    return platform::asciiLowercased(Product::bundleID);
}

bool isAppleOrOwn(const std::string& lowered) {
    std::string own = ownBundleID();
    return lowered.starts_with("com.apple.") || lowered == own || lowered.starts_with(own + ".");
}

// The non-empty CFBundleIdentifier of a property-list dictionary file, or nothing.
std::optional<std::string> bundleIdentifier(const std::string& infoPlist) {
    auto plist = PropertyList::readDictionary(infoPlist);
    if (!plist) return std::nullopt;
    auto identifier = plist->string("CFBundleIdentifier");
    if (!identifier || identifier->empty()) return std::nullopt;
    return identifier;
}

bool existsFollowingLinks(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool isDirectoryFollowingLinks(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The entry names of a folder (symbolic links followed) in the order the file system gives them, without
// "." and ".."; none when the folder cannot be read.
std::vector<std::string> entryNames(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return names;
    while (dirent* entry = ::readdir(dir)) {
        std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    ::closedir(dir);
    return names;
}

// The last component of a path, trailing slashes ignored.
std::string_view fileName(std::string_view path) {
    while (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
    return lastComponent(path);
}

// A file name without its extension; a name whose only dot is its first character has none.
std::string_view withoutExtension(std::string_view name) {
    size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return name;
    return name.substr(0, dot);
}

}  // namespace

bool isAppBundleLocation(std::string_view path, std::string_view home, const Roots& roots) {
    if (path.size() < 5 || !path.ends_with(".app")) return false;
    if (path.find("//") != std::string_view::npos) return false;
    if (hasDotComponent(path)) return false;
    for (const auto& root : appFolders(home, roots)) {
        std::string prefix = root + "/";
        if (!path.starts_with(prefix)) continue;
        auto rest = pathComponents(path.substr(prefix.size()));
        if (rest.size() == 1) return true;
        if (rest.size() == 2) return !rest[0].ends_with(".app");
        return false;
    }
    return false;
}

std::optional<std::string> bundleRefusal(std::string_view path, std::string_view home, const Roots& roots) {
    if (isAppBundleLocation(path, home, roots)) {
        std::string bundle(path);
        auto identifier = bundleIdentifier(bundle + "/Contents/Info.plist");
        if (!identifier) return "Not an app";
        std::string lowered = platform::asciiLowercased(*identifier);
        if (lowered == ownBundleID()) return "That's Corvalen — remove it in Finder if you want to";
        if (lowered.starts_with("com.apple.")) {
            if (existsFollowingLinks(bundle + "/Contents/_MASReceipt/receipt")) return std::nullopt;
            return "Part of macOS";
        }
        return std::nullopt;
    }
    for (const auto& folder : appFolders(home, roots))
        if (path.starts_with(folder + "/")) return "Not an app";
    return "Only apps in Applications can be removed";
}

bool isLeftoverLocation(std::string_view path, std::string_view home) {
    std::string library = std::string(home) + "/Library/";
    if (!path.starts_with(library)) return false;
    if (hasDotComponent(path)) return false;

    std::string_view trimmed = path;
    while (trimmed.size() > 1 && trimmed.ends_with('/')) trimmed.remove_suffix(1);
    size_t slash = trimmed.rfind('/');
    std::string_view name = trimmed.substr(slash + 1);
    std::string_view parent = slash == 0 ? std::string_view("/") : trimmed.substr(0, slash);

    const LeftoverRoot* row = nullptr;
    for (const auto& root : leftoverRoots) {
        if (parent.size() == library.size() + root.folder.size() && parent.starts_with(library) &&
            parent.substr(library.size()) == root.folder) {
            row = &root;
            break;
        }
    }
    if (!row) return false;

    std::string n = platform::asciiLowercased(name);
    if (isAppleOrOwn(n)) return false;
    std::string withoutGroup(name);
    size_t at = 0;
    while ((at = withoutGroup.find("group.", at)) != std::string::npos) withoutGroup.erase(at, 6);
    if (isAppleOrOwn(platform::asciiLowercased(withoutGroup))) return false;
    if (n.starts_with(platform::asciiLowercased(Product::name)) || n.starts_with(kEarlierName)) return false;

    if (row->kind == LeftoverKind::preferences || row->kind == LeftoverKind::launchAgents)
        return name.ends_with(".plist") && name.size() > 6;
    return !name.starts_with('.');
}

bool mayHoldDocuments(std::string_view path, LeftoverKind kind) {
    if (kind == LeftoverKind::groupContainers) return true;
    if (kind != LeftoverKind::containers) return false;
    std::string documents = std::string(path) + "/Data/Documents";
    DIR* dir = ::opendir(documents.c_str());
    if (!dir) return false;
    bool found = false;
    while (dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] != '.') {
            found = true;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

// Installed apps

std::vector<std::string> appFolders(std::string_view home, const Roots& roots) {
    return {roots.applications, std::string(home) + "/Applications"};
}

std::vector<InstalledApp> installedApps(std::string_view home, bool sizes, const Roots& roots) {
    std::vector<std::string> candidates;
    for (const auto& folder : appFolders(home, roots)) {
        for (const auto& name : entryNames(folder)) {
            if (name.starts_with('.')) continue;
            std::string path = folder + "/" + name;
            if (name.ends_with(".app")) {
                candidates.push_back(std::move(path));
                continue;
            }
            if (name == "Utilities" || !isDirectoryFollowingLinks(path)) continue;
            for (const auto& inner : entryNames(path))
                if (inner.ends_with(".app")) candidates.push_back(path + "/" + inner);
        }
    }
    std::vector<InstalledApp> apps;
    for (const auto& candidate : candidates)
        if (auto found = app(candidate, home, sizes, roots)) apps.push_back(std::move(*found));
    platform::StandardOrder order;
    std::stable_sort(apps.begin(), apps.end(), [&order](const InstalledApp& a, const InstalledApp& b) {
        return order(a.name, b.name);
    });
    return apps;
}

std::optional<InstalledApp> app(std::string_view path, std::string_view home, bool size, const Roots& roots) {
    // The system calls below would stop at a NUL and read another path than the one named.
    if (path.empty() || path.find('\0') != std::string_view::npos) return std::nullopt;
    std::string bundle(path);
    auto plist = PropertyList::readDictionary(bundle + "/Contents/Info.plist");
    if (!plist) return std::nullopt;
    auto identifier = plist->string("CFBundleIdentifier");
    if (!identifier || identifier->empty()) return std::nullopt;

    InstalledApp result;
    result.path = bundle;
    result.name = platform::repairedUtf8(withoutExtension(fileName(bundle)));
    if (auto display = plist->string("CFBundleDisplayName"); display && !display->empty())
        result.name = platform::repairedUtf8(*display);
    result.bundleID = std::move(*identifier);
    if (auto version = plist->string("CFBundleShortVersionString"))
        result.version = platform::repairedUtf8(*version);
    struct stat st {};
    if (::lstat(bundle.c_str(), &st) == 0)
        result.lastUsed =
            static_cast<double>(st.st_atim.tv_sec) + static_cast<double>(st.st_atim.tv_nsec) / 1e9;
    result.size = size ? treeSize(bundle) : 0;
    result.fromAppStore = existsFollowingLinks(bundle + "/Contents/_MASReceipt/receipt");
    result.refusal = bundleRefusal(bundle, home, roots);
    return result;
}

int64_t treeSize(const std::string& path, int64_t entryLimit) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return 0;
    if (!S_ISDIR(st.st_mode)) return multipliedSaturated(static_cast<int64_t>(st.st_blocks), 512);

    const auto device = static_cast<int64_t>(st.st_dev);
    int64_t total = 0;
    try {
        DirectoryReader reader;
        DirectoryReader::Listing listing;
        std::vector<std::string> folders{path};
        int64_t visited = 0;
        while (!folders.empty()) {
            std::string folder = std::move(folders.back());
            folders.pop_back();
            // Checked before each listing, so the folder in hand is always counted whole.
            if (visited >= entryLimit) break;
            if (reader.listInto(listing, folder) != 0) continue;
            for (const auto& item : listing.items) {
                ++visited;
                if (!item.isDirectory)
                    total = addingSaturated(total, item.allocatedSize);
                else if (item.device == device)
                    folders.push_back(joinPath(folder, listing.rawName(item)));
            }
        }
    } catch (const std::bad_alloc&) {
        // A tree too large to walk in memory measures what was counted.
    }
    return total;
}

}  // namespace corvalen::AppUninstaller
