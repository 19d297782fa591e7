#include "tools/app_uninstaller.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include <unicode/regex.h>
#include <unicode/stringpiece.h>
#include <unicode/unistr.h>

#include "platform/file_names.h"
#include "platform/standard_order.h"
#include "platform/utf8.h"
#include "rules/personal_data.h"
#include "scanning/directory_reader.h"
#include "support/paths.h"
#include "support/product.h"
#include "support/saturating.h"
#include "tools/desktop_entry.h"
#include "tools/linux_apps.h"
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

// Names too common to say which app an item belongs to.
constexpr std::array<std::string_view, 28> kStopWords = {
    "google", "microsoft", "apple",   "adobe",    "code",     "electron", "python",
    "java",   "helper",    "data",    "cache",    "caches",   "logs",     "app",
    "apps",   "update",    "updater", "crashpad", "sentry",   "cloud",    "sync",
    "backup", "chrome",    "mozilla", "default",  "settings", "plugins",  "extensions"};

bool isStopWord(std::string_view name) {
    return std::find(kStopWords.begin(), kStopWords.end(), name) != kStopWords.end();
}

// Whether a leftover named `n` (lower case) in a location of `kind` carries the identifier `id` the way
// that location names an app's items.
bool carriesIdentifier(const std::string& n, const std::string& id, LeftoverKind kind) {
    switch (kind) {
        case LeftoverKind::support:
        case LeftoverKind::caches:
        case LeftoverKind::logs:
        case LeftoverKind::containers:
            return n == id || n.starts_with(id + ".");
        case LeftoverKind::preferences:
            return n == id + ".plist" || n.starts_with(id + ".");
        case LeftoverKind::groupContainers:
            return n == "group." + id || n.ends_with("." + id);
        case LeftoverKind::savedState:
            return n == id + ".savedstate";
        case LeftoverKind::webData:
            return n == id || n == id + ".binarycookies";
        case LeftoverKind::launchAgents:
            return n.starts_with(id);
    }
    return false;
}

// Whether another installed app, whose identifier extends the uninstalled app's, could claim the item by
// its own identifier.
bool claimedByLongerID(const std::string& n, LeftoverKind kind, const std::vector<std::string>& longerIDs) {
    for (const auto& other : longerIDs) {
        if (n == other || n.starts_with(other + ".")) return true;
        switch (kind) {
            case LeftoverKind::preferences:
                if (n == other + ".plist") return true;
                break;
            case LeftoverKind::groupContainers:
                if (n.ends_with("." + other) || n == "group." + other) return true;
                break;
            case LeftoverKind::launchAgents:
                if (n.starts_with(other)) return true;
                break;
            default:
                break;
        }
    }
    return false;
}

// Libraries that many apps bundle and that keep items named by their own identifiers, which name no app:
// a crash reporter, the fabric kit, a software-update framework for Mac apps and another crash reporter.
constexpr std::array<std::string_view, 4> kFrameworkPrefixes = {"com.crashlytics", "io.fabric",
                                                                "org.sparkle-project", "com.plausiblelabs"};

constexpr std::string_view kBundleIDPattern = "^[A-Za-z0-9-]+(\\.[A-Za-z0-9_-]+){2,}$";

// Compiled once; a pattern is safe to share between threads (each match makes its own matcher).
const icu::RegexPattern* bundleIDPattern() {
    static const std::unique_ptr<icu::RegexPattern> pattern = [] {
        UErrorCode status = U_ZERO_ERROR;
        UParseError where;
        std::unique_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(
            icu::UnicodeString::fromUTF8(
                icu::StringPiece(kBundleIDPattern.data(), static_cast<int32_t>(kBundleIDPattern.size()))),
            where, status));
        return U_SUCCESS(status) ? std::move(compiled) : nullptr;
    }();
    return pattern.get();
}

std::vector<std::string_view> dotParts(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= text.size()) {
        size_t dot = text.find('.', start);
        if (dot == std::string_view::npos) dot = text.size();
        if (dot > start) parts.push_back(text.substr(start, dot - start));
        start = dot + 1;
    }
    return parts;
}

constexpr std::string_view kDesktopExtension = ".desktop";

// Items of the Linux leftover locations that belong to no single app: other locations, the folders every
// app shares (desktop entries, icons, Flatpak's installation, user services) and Corvalen's settings under
// its organisation's current and earlier names. Lower case.
constexpr std::array<std::pair<std::string_view, std::string_view>, 35> kSharedHomeItems = {{
    {".config", "autostart"},
    {".config", "systemd"},
    {".config", "morvex"},
    {".config", "tarnwick"},
    {".config", "dconf"},
    {".config", "environment.d"},
    {".config", "fontconfig"},
    {".config", "gtk-3.0"},
    {".config", "gtk-4.0"},
    {".config", "menus"},
    {".config", "mimeapps.list"},
    {".config", "pulse"},
    {".config", "user-dirs.dirs"},
    {".config", "user-dirs.locale"},
    {".local/share", "applications"},
    {".local/share", "icons"},
    {".local/share", "flatpak"},
    {".local/share", "trash"},
    {".local/share", "backgrounds"},
    {".local/share", "desktop-directories"},
    {".local/share", "fonts"},
    {".local/share", "gvfs-metadata"},
    {".local/share", "keyrings"},
    {".local/share", "mime"},
    {".local/share", "recently-used.xbel"},
    {".local/share", "sounds"},
    {".local/share", "systemd"},
    {".local/share", "themes"},
    {".cache", "fontconfig"},
    {".cache", "mesa_shader_cache"},
    {".cache", "thumbnails"},
    {".local/state", "wireplumber"},
    {".local/state", "systemd"},
    {".var/app", "flatpak"},
    {"snap", "bin"},
}};

// The Linux leftover location whose folder is `parent`.
const HomeLeftoverRoot* homeLeftoverRootOf(std::string_view parent, std::string_view home) {
    if (parent.size() <= home.size() + 1 || !parent.starts_with(home) || parent[home.size()] != '/')
        return nullptr;
    const std::string_view relative = parent.substr(home.size() + 1);
    for (const auto& root : homeLeftoverRoots)
        if (relative == root.folder) return &root;
    return nullptr;
}

// The name an app's file or folder carries besides its display name: a bundle's file name, an AppImage's
// name without its version, a Flatpak id's last part, a Snap's or a desktop entry's name.
std::string fileNameOf(const InstalledApp& app) {
    const std::string_view file = fileName(app.path);
    switch (app.source) {
        case AppSource::bundle:
            return std::string(withoutExtension(file));
        case AppSource::appImage:
            return LinuxApps::appImageDisplayName(file);
        case AppSource::flatpak: {
            const size_t dot = file.rfind('.');
            return std::string(dot == std::string_view::npos ? file : file.substr(dot + 1));
        }
        case AppSource::snap:
            return std::string(file);
        case AppSource::package:
            return std::string(withoutExtension(file));
    }
    return std::string(file);
}

// The lower-case names and file names of the other apps, which no leftover is matched by.
std::set<std::string> takenNames(const InstalledApp& app, const std::vector<InstalledApp>& others) {
    std::set<std::string> taken;
    for (const auto& other : others) {
        if (other.path == app.path) continue;
        taken.insert(platform::asciiLowercased(other.name));
        taken.insert(platform::asciiLowercased(fileNameOf(other)));
    }
    return taken;
}

// A lower-case name long and particular enough to say which app an item belongs to.
bool usableName(const std::string& name, const std::set<std::string>& taken) {
    return platform::scalarCount(name) >= 4 && !isStopWord(name) && !taken.contains(name);
}

// An app bundle read from its Info.plist.
std::optional<InstalledApp> bundleApp(std::string_view path, std::string_view home, bool size,
                                      const Roots& roots);

constexpr int kChangeEntriesLooked = 500;
constexpr double kSecondsPerDay = 86'400;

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
    std::optional<std::string> refusal;
    if (LinuxApps::judge(path, home, roots, refusal)) return refusal;
    for (const auto& folder : appFolders(home, roots))
        if (path.starts_with(folder + "/")) return "Not an app";
    for (const auto& folder : LinuxApps::appImageFolders(home))
        if (path.starts_with(folder + "/")) return "Not an app";
    return "Only apps in Applications can be removed";
}

std::optional<std::string> removalRefusal(std::string_view path, std::string_view home, const Roots& roots) {
    if (auto refused = bundleRefusal(path, home, roots)) return refused;
    const std::string item(path);
    struct stat st {};
    if (::lstat(item.c_str(), &st) != 0) return "No longer exists";
    // A link is judged as the link: neither a bundle nor a file of ours.
    const bool shaped = LinuxApps::expectsFile(path, home) ? S_ISREG(st.st_mode) : S_ISDIR(st.st_mode);
    if (!shaped || platform::canonicalPath(path) != item) return "Not an app";
    return std::nullopt;
}

std::vector<std::pair<std::string, int64_t>> removalItems(const InstalledApp& app) {
    std::vector<std::pair<std::string, int64_t>> items{{app.path, std::max<int64_t>(app.size, 0)}};
    for (const auto& companion : app.companions) {
        const int64_t size = treeSize(companion);
        items.front().second = std::max<int64_t>(subtractingSaturated(items.front().second, size), 0);
        items.emplace_back(companion, size);
    }
    return items;
}

bool isLeftoverLocation(std::string_view path, std::string_view home) {
    const std::string homeSlash = std::string(home) + "/";
    if (!path.starts_with(homeSlash)) return false;
    if (hasDotComponent(path)) return false;

    const std::string_view trimmed = withoutTrailingSlashes(path);
    size_t slash = trimmed.rfind('/');
    std::string_view name = trimmed.substr(slash + 1);
    std::string_view parent = slash == 0 ? std::string_view("/") : trimmed.substr(0, slash);

    const std::string library = homeSlash + "Library/";
    const LeftoverRoot* row = nullptr;
    if (path.starts_with(library)) {
        for (const auto& root : leftoverRoots) {
            if (parent.size() == library.size() + root.folder.size() && parent.starts_with(library) &&
                parent.substr(library.size()) == root.folder) {
                row = &root;
                break;
            }
        }
    }
    const HomeLeftoverRoot* homeRow = nullptr;
    if (!row) homeRow = homeLeftoverRootOf(parent, home);
    if (!row && !homeRow) return false;

    std::string n = platform::asciiLowercased(name);
    if (isAppleOrOwn(n)) return false;
    std::string withoutGroup(name);
    size_t at = 0;
    while ((at = withoutGroup.find("group.", at)) != std::string::npos) withoutGroup.erase(at, 6);
    if (isAppleOrOwn(platform::asciiLowercased(withoutGroup))) return false;
    if (n.starts_with(platform::asciiLowercased(Product::name)) || n.starts_with(kEarlierName)) return false;

    if (homeRow) {
        if (name.starts_with('.')) return false;
        if (homeRow->kind == LeftoverKind::launchAgents)
            return name.ends_with(kDesktopExtension) && name.size() > kDesktopExtension.size();
        for (const auto& [folder, shared] : kSharedHomeItems)
            if (homeRow->folder == folder && n == shared) return false;
        return true;
    }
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
        for (const auto& name : platform::entryNames(folder)) {
            if (name.starts_with('.')) continue;
            std::string path = folder + "/" + name;
            if (name.ends_with(".app")) {
                candidates.push_back(std::move(path));
                continue;
            }
            if (name == "Utilities" || !isDirectoryFollowingLinks(path)) continue;
            for (const auto& inner : platform::entryNames(path))
                if (inner.ends_with(".app")) candidates.push_back(path + "/" + inner);
        }
    }
    std::vector<InstalledApp> apps;
    for (const auto& candidate : candidates)
        if (auto found = bundleApp(candidate, home, sizes, roots)) apps.push_back(std::move(*found));
    for (auto& found : LinuxApps::list(home, sizes, roots)) apps.push_back(std::move(found));
    platform::StandardOrder order;
    std::stable_sort(apps.begin(), apps.end(), [&order](const InstalledApp& a, const InstalledApp& b) {
        return order(a.name, b.name);
    });
    return apps;
}

std::optional<InstalledApp> app(std::string_view path, std::string_view home, bool size, const Roots& roots) {
    // The system calls below would stop at a NUL and read another path than the one named.
    if (path.empty() || path.find('\0') != std::string_view::npos) return std::nullopt;
    if (auto found = LinuxApps::app(path, home, size, roots)) return found;
    return bundleApp(path, home, size, roots);
}

std::vector<int64_t> measure(const std::vector<InstalledApp>& apps, const Roots& roots) {
    return LinuxApps::measure(apps, roots);
}

namespace {

std::optional<InstalledApp> bundleApp(std::string_view path, std::string_view home, bool size,
                                      const Roots& roots) {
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
    // What the move would refuse, a linked bundle included, is never offered.
    result.refusal = removalRefusal(bundle, home, roots);
    return result;
}

}  // namespace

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

// Leftovers of one app

std::vector<AppLeftover> leftovers(const InstalledApp& app, std::string_view home,
                                   const std::vector<InstalledApp>& others) {
    const std::string id = platform::asciiLowercased(app.bundleID);
    // Without an identifier every launch agent would match; such a record is not an app.
    if (id.empty()) return {};
    if (isAppleOrOwn(id)) return appleAppStoreLeftovers(app.bundleID, home);

    const auto names = appNames(app, others);
    // An installed com.vendor.tool.pro owns com.vendor.tool.pro.* even though it begins with com.vendor.tool.
    std::vector<std::string> longerIDs;
    for (const auto& other : others) {
        if (other.path == app.path) continue;
        std::string otherID = platform::asciiLowercased(other.bundleID);
        if (otherID.size() > id.size() && otherID.starts_with(id)) longerIDs.push_back(std::move(otherID));
    }

    // A folder named by another installed app's id, or by an id that one extends (two copies of one
    // AppImage, com.example.Editor and com.example.Editor-2; an AppImage and a Flatpak of the same id), is
    // that app's too while it is installed. Extensions past a dot are the longer ids' own (above).
    std::vector<std::string> otherIDs;
    for (const auto& other : others)
        if (other.path != app.path && !other.bundleID.empty())
            otherIDs.push_back(platform::asciiLowercased(other.bundleID));
    const auto usedByOther = [&](const std::string& n) {
        for (const auto& other : otherIDs)
            if (other == n || (other.size() > n.size() && other.starts_with(n) && other[n.size()] != '.'))
                return true;
        return false;
    };
    // Such a copy uses everything the id names (its plug-ins, thumbnails, ...), not only the folder named
    // exactly by it: while one is installed, nothing is taken by the id.
    const bool copyInstalled = usedByOther(id);

    std::vector<AppLeftover> found;
    const std::string library = std::string(home) + "/Library/";
    for (const auto& row : leftoverRoots) {
        const std::string folder = library + std::string(row.folder);
        const bool byNameAllowed = row.kind == LeftoverKind::support || row.kind == LeftoverKind::caches ||
                                   row.kind == LeftoverKind::logs;
        for (const auto& name : platform::entryNames(folder)) {
            std::string path = folder + "/" + name;
            if (!isLeftoverLocation(path, home)) continue;
            const std::string n = platform::asciiLowercased(name);
            const bool byID = carriesIdentifier(n, id, row.kind);
            const bool byName = !byID && byNameAllowed && names.contains(n);
            if (!byID && !byName && row.kind != LeftoverKind::launchAgents) continue;
            if ((byID && copyInstalled) || claimedByLongerID(n, row.kind, longerIDs) || usedByOther(n))
                continue;
            // Read only when the name says nothing.
            if (!byID && !byName && !launchAgentRuns(path, app.path)) continue;
            int64_t size = treeSize(path);
            bool documents = mayHoldDocuments(path, row.kind);
            found.push_back(AppLeftover{std::move(path), row.kind, size, byName, documents});
        }
    }

    // The home folder's Linux locations. An identifier that is no reverse-DNS name (an AppImage's is its
    // lower-case name) says no more than a name, so it matches as one.
    const bool reverseDNS = dotParts(id).size() >= 3;
    auto homeNames = names;
    if (!reverseDNS && app.source != AppSource::bundle && usableName(id, takenNames(app, others)))
        homeNames.insert(id);
    for (const auto& row : homeLeftoverRoots) {
        const std::string folder = std::string(home) + "/" + std::string(row.folder);
        for (const auto& name : platform::entryNames(folder)) {
            std::string path = folder + "/" + name;
            if (!isLeftoverLocation(path, home) || PersonalData::touchesLinuxTree(path, home)) continue;
            const std::string n = platform::asciiLowercased(name);
            bool byID = false, byName = false;
            if (row.kind == LeftoverKind::launchAgents) {
                byID = reverseDNS && n.starts_with(id);
            } else if (row.folder == ".var/app") {
                byID = reverseDNS && n == id;
            } else if (row.folder == "snap") {
                byID = app.source == AppSource::snap && n == id;
            } else {
                byID = reverseDNS && (n == id || n.starts_with(id + "."));
                byName = !byID && homeNames.contains(n);
            }
            if (!byID && !byName && row.kind != LeftoverKind::launchAgents) continue;
            if ((byID && copyInstalled) || claimedByLongerID(n, row.kind, longerIDs) || usedByOther(n))
                continue;
            // An autostart entry named otherwise belongs to the app when it starts it.
            if (!byID && !byName) {
                auto entry = DesktopEntry::read(path, platform::Links::refuse);
                if (!entry || !LinuxApps::entryRuns(*entry, app)) continue;
            }
            int64_t size = treeSize(path);
            bool documents = row.holdsDocuments || mayHoldDocuments(path, row.kind);
            found.push_back(AppLeftover{std::move(path), row.kind, size, byName, documents});
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const AppLeftover& a, const AppLeftover& b) { return a.size > b.size; });
    return found;
}

std::vector<AppLeftover> appleAppStoreLeftovers(std::string_view bundleID, std::string_view home) {
    const std::string library = std::string(home) + "/Library/";
    const std::string b(bundleID);
    const std::pair<std::string, LeftoverKind> candidates[] = {
        {library + "Containers/" + b, LeftoverKind::containers},
        {library + "Caches/" + b, LeftoverKind::caches},
        {library + "Saved Application State/" + b + ".savedState", LeftoverKind::savedState},
    };
    std::vector<AppLeftover> found;
    for (const auto& [path, kind] : candidates) {
        if (!existsFollowingLinks(path)) continue;
        found.push_back(AppLeftover{path, kind, treeSize(path), false, kind == LeftoverKind::containers});
    }
    return found;
}

std::set<std::string> appNames(const InstalledApp& app, const std::vector<InstalledApp>& others) {
    const auto taken = takenNames(app, others);
    std::set<std::string> names;
    for (std::string candidate :
         {platform::asciiLowercased(app.name), platform::asciiLowercased(fileNameOf(app))}) {
        if (usableName(candidate, taken)) names.insert(std::move(candidate));
    }
    return names;
}

bool launchAgentRuns(const std::string& plistPath, std::string_view inside) {
    auto plist = PropertyList::readDictionary(plistPath);
    if (!plist) return false;
    std::string program;
    if (auto given = plist->string("Program")) {
        program = std::move(*given);
    } else if (auto arguments = plist->strings("ProgramArguments"); arguments && !arguments->empty()) {
        program = std::move(arguments->front());
    }
    return program.starts_with(std::string(inside) + "/");
}

// Leftovers of removed apps

bool launchServicesKnows(const std::string&) {
    return false;
}

bool looksLikeBundleID(std::string_view name) {
    const icu::RegexPattern* pattern = bundleIDPattern();
    if (!pattern || name.size() > INT32_MAX) return false;
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), static_cast<int32_t>(name.size())));
    std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(text, status));
    if (U_FAILURE(status) || !matcher) return false;
    bool matched = matcher->find(status);
    if (U_FAILURE(status) || !matched) return false;
    const std::string lowered = platform::asciiLowercased(name);
    for (std::string_view prefix : kFrameworkPrefixes)
        if (lowered.starts_with(prefix)) return false;
    return true;
}

std::string vendor(std::string_view bundleID) {
    const std::string lowered = platform::asciiLowercased(bundleID);
    auto parts = dotParts(lowered);
    if (parts.empty()) return {};
    if (parts.size() == 1) return std::string(parts[0]);
    return std::string(parts[0]) + "." + std::string(parts[1]);
}

double latestChange(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return kDistantPast;
    int64_t latest = st.st_mtim.tv_sec;
    if (S_ISDIR(st.st_mode)) {
        int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        DIR* dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
        if (!dir && fd >= 0) ::close(fd);
        int looked = 0;
        while (dir && looked < kChangeEntriesLooked) {
            dirent* entry = ::readdir(dir);
            if (!entry) break;
            std::string_view name = entry->d_name;
            if (name == "." || name == "..") continue;
            ++looked;
            struct stat inner {};
            if (::fstatat(::dirfd(dir), entry->d_name, &inner, AT_SYMLINK_NOFOLLOW) == 0)
                latest = std::max<int64_t>(latest, inner.st_mtim.tv_sec);
        }
        if (dir) ::closedir(dir);
    }
    return static_cast<double>(latest);
}

std::vector<OrphanGroup> orphans(std::string_view home, const std::vector<InstalledApp>& installed,
                                 int quietDays, double now, const AppExists& appExists, const Roots& roots) {
    std::vector<std::string> installedIDs;
    std::set<std::string> installedVendors;
    for (const auto& app : installed) {
        installedIDs.push_back(platform::asciiLowercased(app.bundleID));
        installedVendors.insert(vendor(installedIDs.back()));
    }
    const double quietPeriod = static_cast<double>(quietDays) * kSecondsPerDay;

    struct Group {
        std::string key;
        std::vector<AppLeftover> items;
        double date = kDistantPast;
        std::string spelled;  // the key as the first item spells it
    };
    std::vector<Group> groups;
    std::unordered_map<std::string, size_t> groupIndex;

    // An item of a removed app, once its identifier says so: joins the group of an earlier, shorter
    // identifier it extends, when quiet for long enough.
    auto add = [&](std::string path, std::string_view id, LeftoverKind kind, bool holdsDocuments) {
        const std::string lid = platform::asciiLowercased(id);
        std::string key = lid;
        for (size_t dot = lid.find('.'); dot != std::string::npos; dot = lid.find('.', dot + 1)) {
            if (groupIndex.contains(lid.substr(0, dot))) {
                key = lid.substr(0, dot);
                break;
            }
        }

        const double changed = latestChange(path);
        if (!(now - changed > quietPeriod)) return;

        auto [at, made] = groupIndex.try_emplace(key, groups.size());
        // The lower-case key keeps the case of the name it came from (only ASCII letters were lowered).
        if (made) groups.push_back(Group{key, {}, kDistantPast, std::string(id.substr(0, key.size()))});
        Group& group = groups[at->second];
        int64_t size = treeSize(path);
        bool documents = holdsDocuments || mayHoldDocuments(path, kind);
        group.items.push_back(AppLeftover{std::move(path), kind, size, false, documents});
        group.date = std::max(group.date, changed);
    };
    // Whether an identifier could belong to an installed app or to another app of an installed vendor.
    auto owned = [&](const std::string& lid) {
        return installedVendors.contains(vendor(lid)) ||
               std::any_of(installedIDs.begin(), installedIDs.end(), [&lid](const std::string& i) {
                   return lid == i || lid.starts_with(i + ".") || i.starts_with(lid + ".");
               });
    };

    const std::string library = std::string(home) + "/Library/";
    for (const auto& row : leftoverRoots) {
        // Shared containers are named by team, not by app; they are never guessed at.
        if (row.kind == LeftoverKind::groupContainers) continue;
        const bool byHost = row.folder == "Preferences/ByHost";
        const std::string folder = library + std::string(row.folder);
        for (const auto& name : platform::entryNames(folder)) {
            std::string path = folder + "/" + name;
            if (!isLeftoverLocation(path, home)) continue;

            std::string_view id = name;
            for (std::string_view suffix : {".plist", ".savedState", ".binarycookies"})
                if (id.ends_with(suffix)) id.remove_suffix(suffix.size());
            // ByHost names end in the host's identifier.
            if (byHost)
                if (size_t dot = id.rfind('.'); dot != std::string_view::npos) id = id.substr(0, dot);
            if (!looksLikeBundleID(id)) continue;

            if (owned(platform::asciiLowercased(id))) continue;
            add(std::move(path), id, row.kind, false);
        }
    }

    // The home folder's Linux locations: a Flatpak's or Snap's data folder whose app is no longer deployed,
    // and reverse-DNS names elsewhere. Plain names there are as often a library's or a command-line tool's.
    for (const auto& row : homeLeftoverRoots) {
        const std::string folder = std::string(home) + "/" + std::string(row.folder);
        const bool flatpakData = row.folder == ".var/app", snapData = row.folder == "snap";
        for (const auto& name : platform::entryNames(folder)) {
            std::string path = folder + "/" + name;
            if (!isLeftoverLocation(path, home) || PersonalData::touchesLinuxTree(path, home)) continue;
            if (flatpakData || snapData) {
                const std::string lid = platform::asciiLowercased(name);
                const bool listed =
                    std::find(installedIDs.begin(), installedIDs.end(), lid) != installedIDs.end();
                const bool deployed = flatpakData ? LinuxApps::flatpakDeployed(name, home, roots)
                                                  : LinuxApps::snapDeployed(name, roots);
                if (listed || deployed) continue;
                add(std::move(path), name, row.kind, row.holdsDocuments);
                continue;
            }
            std::string_view id = name;
            if (row.kind == LeftoverKind::launchAgents) id.remove_suffix(kDesktopExtension.size());
            if (!looksLikeBundleID(id)) continue;
            if (owned(platform::asciiLowercased(id))) continue;
            add(std::move(path), id, row.kind, row.holdsDocuments);
        }
    }

    std::vector<OrphanGroup> result;
    for (auto& group : groups) {
        if (appExists && appExists(group.key)) continue;
        std::stable_sort(group.items.begin(), group.items.end(),
                         [](const AppLeftover& a, const AppLeftover& b) { return a.size > b.size; });
        result.push_back(
            OrphanGroup{std::move(group.key), std::move(group.items), group.date, std::move(group.spelled)});
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const OrphanGroup& a, const OrphanGroup& b) { return a.size() > b.size(); });
    return result;
}

}  // namespace corvalen::AppUninstaller
