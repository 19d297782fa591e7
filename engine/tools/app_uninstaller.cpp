#include "tools/app_uninstaller.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_names.h"
#include "support/paths.h"
#include "support/product.h"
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

}  // namespace

bool isAppBundleLocation(std::string_view path, std::string_view home) {
    if (path.size() < 5 || !path.ends_with(".app")) return false;
    if (path.find("//") != std::string_view::npos) return false;
    if (hasDotComponent(path)) return false;
    std::string roots[] = {"/Applications", std::string(home) + "/Applications"};
    for (const auto& root : roots) {
        std::string prefix = root + "/";
        if (!path.starts_with(prefix)) continue;
        auto rest = pathComponents(path.substr(prefix.size()));
        if (rest.size() == 1) return true;
        if (rest.size() == 2) return !rest[0].ends_with(".app");
        return false;
    }
    return false;
}

std::optional<std::string> bundleRefusal(std::string_view path, std::string_view home) {
    if (isAppBundleLocation(path, home)) {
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
    if (path.starts_with("/Applications/") || path.starts_with(std::string(home) + "/Applications/"))
        return "Not an app";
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

}  // namespace corvalen::AppUninstaller
