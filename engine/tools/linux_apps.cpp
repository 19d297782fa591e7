/*
 * Finds the apps installed on a Linux system by reading folders, desktop entries and package data,
 * and says which paths belong to them. Four kinds of source each have their own record builder:
 * AppImages, Flatpak deployments, snaps and packaged desktop entries. list() runs them all, app()
 * picks one from the shape of a path, and measure() works out sizes for records already made.
 * judge() answers for a bare path, reading the user's entries afresh where the shape alone cannot
 * decide. Nothing is cached between calls, and every system path is built from roots.system.
 */
#include "tools/linux_apps.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/file_names.h"
#include "platform/small_files.h"
#include "platform/utf8.h"
#include "support/paths.h"
#include "support/product.h"
#include "support/saturating.h"

namespace corvalen::LinuxApps {

namespace {

using platform::asciiLowercased;

// Limits on what other programs' files may make us read.
constexpr size_t kMetadataBytes = 1024 * 1024;          // Flatpak metadata and metainfo, snap.yaml
constexpr size_t kListBytes = 64 * 1024 * 1024;         // one package's file list
constexpr size_t kStatusBytes = 256 * 1024 * 1024;      // the package database's status file
constexpr uint64_t kListScanBytes = 2ULL << 30;         // all file lists read in one search
constexpr size_t kFolderEntries = 100'000;              // names looked at in one folder
constexpr size_t kFolderEntryCount = 4'000;             // desktop entries read from one folder
constexpr size_t kFolderEntryBytes = 64 * 1024 * 1024;  // and their bytes together

// Kept in lower case because names are compared with it ignoring ASCII case, so "Foo.AppImage"
// matches. The desktop extension below is compared exactly, so "foo.DESKTOP" is no entry.
constexpr std::string_view kAppImageExtension = ".appimage";
constexpr std::string_view kDesktopExtension = ".desktop";
// ".svgz" needs its own place, as a name ending in it does not end in ".svg". The order is also
// the order in which iconFiles tries a bare icon name.
constexpr std::array<std::string_view, 4> kIconExtensions = {".png", ".svg", ".svgz", ".xpm"};
// Where a program named without a folder is looked for, in order.
constexpr std::array<std::string_view, 8> kProgramFolders = {
    "/usr/local/bin", "/usr/bin",        "/bin",      "/usr/local/games",
    "/usr/games",     "/usr/local/sbin", "/usr/sbin", "/sbin",
};
constexpr std::array<std::string_view, 2> kSystemEntryFolders = {"/usr/share/applications",
                                                                 "/usr/local/share/applications"};

// Compares whole components, so a name that merely contains dots, such as "foo..bar", is accepted.
bool hasDotComponent(std::string_view path) {
    for (auto component : pathComponents(path))
        if (component == "." || component == "..") return true;
    return false;
}

// A path of sound shape: absolute, no "//", no "." or ".." component, no NUL.
bool wellFormed(std::string_view path) {
    // The location checks compare parents and prefixes as plain text. That holds only without
    // "..": "/home/u/.local/share/icons/../x.png" starts with the icon folder yet lies outside it.
    // A single trailing slash still passes, so callers that want a file must see to that
    // themselves.
    return path.starts_with('/') && path.find("//") == std::string_view::npos &&
           path.find('\0') == std::string_view::npos && !hasDotComponent(path);
}

// The length test must come first: with a text shorter than the suffix, the unsigned subtraction
// would wrap and substr would throw.
bool endsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           platform::asciiEqualIgnoringCase(text.substr(text.size() - suffix.size()), suffix);
}

// Looks at the name itself and not at what a link points to. Any failure, be it a missing file or
// a folder that may not be searched, gives nothing.
std::optional<struct stat> lstatOf(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
    return st;
}

// A link to a folder does not count, so a linked entry in an app folder is never taken for a
// deployment.
bool isRealFolder(const std::string& path) {
    auto st = lstatOf(path);
    return st && S_ISDIR(st->st_mode);
}

// A link to a regular file gives false. Only the last component is judged this way; linked folders
// earlier in the path are still followed.
bool isRegularFile(const std::string& path) {
    auto st = lstatOf(path);
    return st && S_ISREG(st->st_mode);
}

// Seconds since the epoch with the nanoseconds as a fraction: 10 s and 500,000,000 ns give 10.5.
double accessTime(const struct stat& st) {
    return static_cast<double>(st.st_atim.tv_sec) + static_cast<double>(st.st_atim.tv_nsec) / 1e9;
}

// The entry names of a folder, at most kFolderEntries of them.
std::vector<std::string> namesIn(const std::string& folder) {
    auto names = platform::entryNames(folder);
    // The cut comes before any sorting by the callers, so in a folder over the limit the order
    // entryNames returns decides which names stay.
    if (names.size() > kFolderEntries) names.resize(kFolderEntries);
    return names;
}

// The per-user installation. It hangs off the home folder and, unlike the bases below, takes no
// part of Roots.
std::string flatpakUserBase(std::string_view home) {
    return std::string(home) + "/.local/share/flatpak";
}
std::string flatpakSystemBase(const Roots& roots) {
    return roots.system + "/var/lib/flatpak";
}
std::string snapBase(const Roots& roots) {
    return roots.system + "/snap";
}
std::string dpkgFolder(const Roots& roots) {
    return roots.system + "/var/lib/dpkg";
}

// The id of a desktop entry: its file name without ".desktop".
std::string entryID(std::string_view fileName) {
    // The name must end in ".desktop", which the callers have checked. A shorter name would make
    // the subtraction wrap and return the whole name.
    return std::string(fileName.substr(0, fileName.size() - kDesktopExtension.size()));
}

std::optional<std::string> nonEmpty(std::string text) {
    if (text.empty()) return std::nullopt;
    return text;
}

// ---------------------------------------------------------------------------------------------------------
// The user's desktop entries

struct FoundEntry {
    // The full path as it is on the disk. For a packaged entry it starts with roots.system, which
    // packagedRecords relies on when it cuts that prefix off.
    std::string path;
    DesktopEntry entry;
};

// The "*.desktop" entries directly in `folder`, in name order: at most kFolderEntryCount of them and
// kFolderEntryBytes together, so that a folder of huge entries cannot make a listing read without end.
std::vector<FoundEntry> entriesIn(const std::string& folder, platform::Links links) {
    // Sorting makes the result the same from run to run. It matters because appImageRecord takes
    // the name, version and icon from the first entry that fits.
    auto names = namesIn(folder);
    std::sort(names.begin(), names.end());
    std::vector<FoundEntry> entries;
    size_t budget = kFolderEntryBytes;
    for (const auto& name : names) {
        if (entries.size() >= kFolderEntryCount) break;
        // The size test drops a file called just ".desktop", whose id would be empty. As it also
        // starts with a dot, either test is enough for it.
        if (name.starts_with('.') || !name.ends_with(kDesktopExtension) ||
            name.size() == kDesktopExtension.size())
            continue;
        std::string path = folder + "/" + name;
        // Each read is limited to what is left of the budget, so the subtraction below cannot go
        // under zero. Bytes of files that do not parse as entries are charged too, since they were
        // read all the same.
        auto bytes = platform::readSmallFile(path, std::min(budget, DesktopEntry::kMaxBytes), links);
        if (!bytes) continue;
        budget -= bytes->size();
        if (auto entry = DesktopEntry::parse(*bytes))
            entries.push_back(FoundEntry{std::move(path), std::move(*entry)});
    }
    return entries;
}

// The user's own entries, none of them through a link.
std::vector<FoundEntry> userEntries(std::string_view home) {
    // Refusing links keeps a link in this folder from passing off a file elsewhere as the user's
    // own entry. judge() reads a single entry under the same rule, so both see the same set.
    return entriesIn(userEntriesFolder(home), platform::Links::refuse);
}

// The icon files of the user's icon folder that an Icon= value names.
std::vector<std::string> iconFiles(std::string_view icon, std::string_view home) {
    std::vector<std::string> found;
    // A NUL would end the path early in lstat, so the file looked at would differ from the text
    // that was checked.
    if (icon.empty() || icon.find('\0') != std::string_view::npos) return found;
    // An absolute value names one file, which counts only inside the user's icon folder. An icon
    // under /usr/share, for instance, gives an empty list, because it is not the user's to remove
    // with the app.
    if (icon.starts_with('/')) {
        if (isIconLocation(icon, home) && isRegularFile(std::string(icon))) found.emplace_back(icon);
        return found;
    }
    // A relative value has to be a single name. With a slash in it, the joins below could point
    // into other folders.
    if (icon.find('/') != std::string_view::npos || icon == "." || icon == "..") return found;
    std::vector<std::string> names;
    // For "foo" the candidates are foo.png, foo.svg, foo.svgz and foo.xpm. For "foo.PNG" the same
    // four endings are added to the full name, and then "foo.PNG" itself is tried as it stands.
    for (auto extension : kIconExtensions) names.push_back(std::string(icon) + std::string(extension));
    // A name given with its extension.
    for (auto extension : kIconExtensions)
        if (endsWithIgnoringCase(icon, extension)) names.emplace_back(icon);

    const std::string icons = std::string(home) + "/.local/share/icons";
    // isIconLocation has the last word on each candidate, so this list holds nothing that judge()
    // would place outside the icon folder. The search through `found` keeps each path once.
    auto consider = [&](const std::string& path) {
        if (isIconLocation(path, home) && isRegularFile(path) &&
            std::find(found.begin(), found.end(), path) == found.end())
            found.push_back(path);
    };
    for (const auto& name : names) consider(icons + "/" + name);
    // The icon theme holds one folder per size, such as "48x48" or "scalable", so one name can
    // give several files. All of them are returned, the flat folder's first and then the sizes in
    // name order.
    auto sizes = namesIn(icons + "/hicolor");
    std::sort(sizes.begin(), sizes.end());
    for (const auto& size : sizes) {
        if (size.starts_with('.')) continue;
        for (const auto& name : names) consider(icons + "/hicolor/" + size + "/apps/" + name);
    }
    return found;
}

// Whether the Icon= value names the icon file at `path`.
bool namesIcon(std::string_view icon, std::string_view path) {
    // The reverse of iconFiles: it starts from a file and compares text only, without touching the
    // disk.
    if (icon.empty()) return false;
    if (icon.starts_with('/')) return icon == path;
    const std::string_view file = lastComponent(path);
    if (file == icon) return true;
    // Only the last extension is cut, so "org.foo.Bar.png" is matched by the value "org.foo.Bar"
    // but not by "org.foo".
    const size_t dot = file.rfind('.');
    return dot != std::string_view::npos && file.substr(0, dot) == icon;
}

// Judged from the program's path alone. The AppImage need not exist, so an entry still counts
// after its AppImage has been moved away.
bool runsAnAppImage(const DesktopEntry& entry, std::string_view home) {
    return isAppImageLocation(entry.program(), home);
}

// ---------------------------------------------------------------------------------------------------------
// AppImages

InstalledApp appImageRecord(const std::string& path, const struct stat& st, std::string_view home, bool size,
                            const std::vector<FoundEntry>& entries, const Roots& roots) {
    // `entries` must be the user's whole set and not just those for this AppImage, as the others
    // decide which icons are shared.
    InstalledApp app;
    app.path = path;
    app.source = AppSource::appImage;
    app.lastUsed = accessTime(st);

    // These point into `entries`, which stays unchanged throughout the call.
    std::vector<const FoundEntry*> own;
    // The icon files other launchers use, whatever spelling their Icon= values have (a name, a name with
    // its extension, an absolute path).
    std::set<std::string> othersIcons;
    // The program has to equal the path exactly. An entry for another copy of the AppImage in a
    // different folder counts as another launcher, and its icons are held back from this app's
    // companions.
    for (const auto& entry : entries) {
        if (entry.entry.program() == path) {
            own.push_back(&entry);
        } else if (!entry.entry.icon.empty()) {
            for (auto& icon : iconFiles(entry.entry.icon, home)) othersIcons.insert(std::move(icon));
        }
    }
    // The file name supplies the name and id when no entry does. For "Foo-1.2-x86_64.AppImage"
    // these are "Foo" and "foo".
    const std::string fallback = appImageDisplayName(lastComponent(path));
    app.name = platform::repairedUtf8(fallback);
    app.bundleID = asciiLowercased(fallback);
    if (!own.empty()) {
        // When several entries start this AppImage, the first in file name order describes it. The
        // others still become companions below.
        const FoundEntry& first = *own.front();
        if (!first.entry.name.empty()) app.name = platform::repairedUtf8(first.entry.name);
        app.bundleID = entryID(lastComponent(first.path));
        if (!first.entry.icon.empty()) app.icon = platform::repairedUtf8(first.entry.icon);
        if (!first.entry.appImageVersion.empty())
            app.version = platform::repairedUtf8(first.entry.appImageVersion);
    }
    // The id must not stay empty, so the lower-cased file name steps in as a last resort.
    if (app.bundleID.empty()) app.bundleID = asciiLowercased(lastComponent(path));

    // Icons first: the guard takes an icon along only while a desktop entry of the AppImage names it.
    for (const FoundEntry* entry : own) {
        if (entry->entry.icon.empty()) continue;
        // Every size of an icon is collected, and two entries naming the same icon add its files
        // once.
        for (auto& icon : iconFiles(entry->entry.icon, home)) {
            // An icon file another entry uses too is not this app's alone.
            if (othersIcons.contains(icon)) continue;
            if (std::find(app.companions.begin(), app.companions.end(), icon) == app.companions.end())
                app.companions.push_back(std::move(icon));
        }
    }
    for (const FoundEntry* entry : own) app.companions.push_back(entry->path);
    // Only what the move would take: a file reached through a linked folder stays, as the guard says.
    std::erase_if(app.companions,
                  [](const std::string& path) { return platform::canonicalPath(path) != path; });
    // This has to come after the companions are final, because measure() adds their sizes to the
    // AppImage's. One app goes in, so front() is there.
    if (size) app.size = LinuxApps::measure(std::vector<InstalledApp>{app}, roots).front();
    // The one kind whose refusal is worked out per path. Flatpaks, snaps and packages each get a
    // fixed text.
    app.refusal = AppUninstaller::removalRefusal(path, home, roots);
    return app;
}

// Builds the records of the AppImages lying directly in the three folders; subfolders are not
// searched.
std::vector<InstalledApp> appImages(std::string_view home, bool sizes, const Roots& roots) {
    std::vector<InstalledApp> apps;
    std::vector<FoundEntry> entries;
    bool entriesRead = false;
    for (const auto& folder : appImageFolders(home)) {
        for (const auto& name : namesIn(folder)) {
            if (name.starts_with('.') || !isAppImageName(name)) continue;
            const std::string path = folder + "/" + name;
            // A link named like an AppImage is passed over, so a file linked from ~/.local/bin is
            // listed once at most, from the folder it really lies in.
            auto st = lstatOf(path);
            if (!st || !S_ISREG(st->st_mode)) continue;
            // The entries are read once for all AppImages, and only when the first one turns up,
            // so a home without any costs no entry reads.
            if (!entriesRead) {
                entries = userEntries(home);
                entriesRead = true;
            }
            apps.push_back(appImageRecord(path, *st, home, sizes, entries, roots));
        }
    }
    return apps;
}

// ---------------------------------------------------------------------------------------------------------
// Flatpak

// The version of the newest release a metainfo file lists (the first <release> element's version).
std::optional<std::string> releaseVersion(std::string_view xml) {
    size_t at = 0;
    while ((at = xml.find("<release", at)) != std::string_view::npos) {
        // Moves past the eight characters of "<release" to see what follows. A blank means the
        // element itself; for "<releases>" the next character is "s" and the search goes on.
        at += 8;
        if (at >= xml.size()) return std::nullopt;
        const char next = xml[at];
        if (next != ' ' && next != '\t' && next != '\n' && next != '\r') continue;
        const size_t end = xml.find('>', at);
        if (end == std::string_view::npos) return std::nullopt;
        // Only the text up to the first ">" is searched, so attributes of later elements are out
        // of reach.
        const std::string_view tag = xml.substr(at, end - at);
        for (size_t key = tag.find("version"); key != std::string_view::npos;
             key = tag.find("version", key + 7)) {
            // "version" must begin an attribute name: in `data-version="2"` the character before
            // it is "-", so that match is skipped.
            if (key > 0 && tag[key - 1] != ' ' && tag[key - 1] != '\t' && tag[key - 1] != '\n') continue;
            size_t v = key + 7;
            while (v < tag.size() && (tag[v] == ' ' || tag[v] == '\t')) ++v;
            if (v >= tag.size() || tag[v] != '=') continue;
            ++v;
            while (v < tag.size() && (tag[v] == ' ' || tag[v] == '\t')) ++v;
            if (v >= tag.size() || (tag[v] != '"' && tag[v] != '\'')) continue;
            // The value runs to the same kind of quote that opened it. From ` version="1.4"
            // date="..."` comes 1.4, and an empty value gives nothing.
            const char quote = tag[v];
            const size_t close = tag.find(quote, v + 1);
            if (close == std::string_view::npos) return std::nullopt;
            return nonEmpty(platform::repairedUtf8(tag.substr(v + 1, close - v - 1)));
        }
        // The first release element settles the matter. When it has no version attribute, later
        // releases are not tried, since theirs would be older versions.
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<InstalledApp> flatpakRecord(const std::string& path, bool size) {
    const std::string id(lastComponent(path));
    // Two links lead to the deployment in use: "current" in the app's folder gives the branch
    // folder, and "active" in that gives the commit. `deploy` joins both, and the reads below stay
    // relative to the app's folder through readFileBeneath.
    auto branch = platform::linkInside(path, "current");
    if (!branch) return std::nullopt;
    auto commit = platform::linkInside(path + "/" + *branch, "active");
    if (!commit) return std::nullopt;
    const std::string deploy = *branch + "/" + *commit;
    // A deployment without its metadata is no installed app (a removal left it half done).
    if (!platform::readFileBeneath(path, deploy + "/metadata", kMetadataBytes)) return std::nullopt;

    InstalledApp app;
    app.path = path;
    app.source = AppSource::flatpak;
    app.bundleID = id;
    // Until an entry gives a better name, the last part of the id serves: "org.gnome.Maps" gives
    // "Maps". An id without a dot is used whole.
    const size_t dot = id.rfind('.');
    app.name = platform::repairedUtf8(dot == std::string::npos ? id : id.substr(dot + 1));
    if (auto text = platform::readFileBeneath(path, deploy + "/export/share/applications/" + id + ".desktop",
                                              DesktopEntry::kMaxBytes)) {
        if (auto entry = DesktopEntry::parse(*text)) {
            if (!entry->name.empty()) app.name = platform::repairedUtf8(entry->name);
            if (!entry->icon.empty()) app.icon = platform::repairedUtf8(entry->icon);
        }
    }
    for (const std::string& relative :
         {"/files/share/metainfo/" + id + ".metainfo.xml", "/files/share/metainfo/" + id + ".appdata.xml",
          "/files/share/appdata/" + id + ".appdata.xml"}) {
        // The first of the three files that can be read decides, even when it lists no version;
        // the others are only other places for the same data.
        if (auto xml = platform::readFileBeneath(path, deploy + relative, kMetadataBytes)) {
            app.version = releaseVersion(*xml);
            break;
        }
    }
    // flatpak reads the metadata at every start.
    if (auto st = lstatOf(path + "/" + deploy + "/metadata")) app.lastUsed = accessTime(*st);
    // Measures the app's whole folder, so other branches and commits kept beside the active one
    // are included.
    if (size) app.size = AppUninstaller::treeSize(path);
    app.refusal = std::string(kFlatpakRefusal);
    return app;
}

// Used for the user's and the system's base alike. A missing base simply has no names.
std::vector<InstalledApp> flatpaks(const std::string& base, bool sizes) {
    std::vector<InstalledApp> apps;
    const std::string folder = base + "/app";
    for (const auto& id : namesIn(folder)) {
        if (id.starts_with('.')) continue;
        const std::string path = folder + "/" + id;
        // The deployment links lie inside the app's folder, which must itself be a real folder.
        // flatpakRecord then returns nothing for one without a usable deployment.
        if (!isRealFolder(path)) continue;
        if (auto app = flatpakRecord(path, sizes)) apps.push_back(std::move(*app));
    }
    return apps;
}

// ---------------------------------------------------------------------------------------------------------
// Snap

struct SnapYaml {
    std::map<std::string, std::string> values;  // top-level keys with a value on their line
    // Needed next to `values` because "apps:" has its content on the lines below it: the key is
    // present without a value.
    std::set<std::string> keys;                 // every top-level key
};

// Strips one matching pair of quotes and leaves escapes as they are. The length test keeps a lone
// quote character from counting as both ends.
std::string_view unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// Reads just enough YAML for snap.yaml: keys at the start of a line, with a value on the same
// line. `version: '1.4'` gives the key "version" with the value 1.4, while "apps:" goes only into
// `keys`.
SnapYaml parseSnapYaml(std::string_view text) {
    SnapYaml yaml;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Indented lines belong to the key above them, so a "version:" nested in a part or an app
        // is not taken for the snap's own. The dash also skips list items and the "---" that may
        // open a document.
        if (line.empty() || line.front() == ' ' || line.front() == '\t' || line.front() == '#' ||
            line.front() == '-')
            continue;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0) continue;
        std::string key(line.substr(0, colon));
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
        yaml.keys.insert(key);
        // emplace keeps the first value when a key is repeated. The key is moved here, so it has
        // to be added to `keys` before.
        if (!value.empty()) yaml.values.emplace(std::move(key), std::string(unquoted(value)));
    }
    return yaml;
}

// Allocated bytes of the snap's files (/var/lib/snapd/snaps/NAME_REVISION.snap): what its revisions take.
int64_t snapFilesSize(std::string_view name, const Roots& roots) {
    const std::string folder = roots.system + "/var/lib/snapd/snaps";
    const std::string prefix = std::string(name) + "_";
    int64_t total = 0;
    for (const auto& file : namesIn(folder)) {
        if (!file.starts_with(prefix) || !file.ends_with(".snap")) continue;
        // What lies between the prefix and ".snap": "foo_123.snap" gives "123". The subtraction
        // cannot wrap, because the prefix ends in "_" and the suffix begins with ".", so the two
        // cannot overlap.
        const std::string_view revision =
            std::string_view(file).substr(prefix.size(), file.size() - prefix.size() - 5);
        // An underscore left over means the file belongs to a longer name: for "foo", the file
        // "foo_bar_7.snap" leaves "bar_7" and is not counted.
        if (revision.empty() || revision.find('_') != std::string_view::npos) continue;
        // st_blocks counts units of 512 bytes whatever the file system's block size: 8 blocks are
        // 4,096 bytes. Counting the snap files avoids walking the mounted tree, whose contents are
        // compressed inside them.
        if (auto st = lstatOf(folder + "/" + file); st && S_ISREG(st->st_mode))
            total = addingSaturated(total, multipliedSaturated(static_cast<int64_t>(st->st_blocks), 512));
    }
    return total;
}

std::optional<InstalledApp> snapRecord(const std::string& path, bool size, const Roots& roots) {
    const std::string name(lastComponent(path));
    // "current" gives the revision in use, and snap.yaml and the gui folder are both read from
    // that same revision.
    auto revision = platform::linkInside(path, "current");
    if (!revision) return std::nullopt;
    auto text = platform::readFileBeneath(path, *revision + "/meta/snap.yaml", kMetadataBytes);
    if (!text) return std::nullopt;
    const SnapYaml yaml = parseSnapYaml(*text);
    // Bases, the snap daemon, kernels and content snaps run nothing of their own: only apps are listed.
    const auto type = yaml.values.find("type");
    // A snap.yaml without a type counts as an app, so only an explicit other type rules it out.
    if ((type != yaml.values.end() && type->second != "app") || !yaml.keys.contains("apps") ||
        name == "snapd")
        return std::nullopt;

    InstalledApp app;
    app.path = path;
    app.source = AppSource::snap;
    app.bundleID = name;
    app.name = platform::repairedUtf8(name);
    // The name improves in steps: the snap's own name, then the title, then the name in a desktop
    // entry.
    if (auto title = yaml.values.find("title"); title != yaml.values.end() && !title->second.empty())
        app.name = platform::repairedUtf8(title->second);
    if (auto version = yaml.values.find("version"); version != yaml.values.end() && !version->second.empty())
        app.version = platform::repairedUtf8(version->second);

    const std::string gui = *revision + "/meta/gui";
    auto files = namesIn(path + "/" + gui);
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        if (file.starts_with('.') || !file.ends_with(kDesktopExtension)) continue;
        // The first entry in name order that parses supplies both name and icon. Files that cannot
        // be read or parsed are passed over, not taken as the end of the search.
        auto bytes = platform::readFileBeneath(path, gui + "/" + file, DesktopEntry::kMaxBytes);
        auto entry = bytes ? DesktopEntry::parse(*bytes) : std::nullopt;
        if (!entry) continue;
        if (!entry->name.empty()) app.name = platform::repairedUtf8(entry->name);
        if (!entry->icon.empty()) {
            std::string icon = entry->icon;
            // The snap's own folder, as the desktop entry names it for snapd to fill in.
            if (icon.starts_with("${SNAP}")) icon = path + "/current" + icon.substr(7);
            app.icon = platform::repairedUtf8(icon);
        }
        break;
    }
    if (!app.icon) {
        for (const char* icon : {"icon.png", "icon.svg"})
            if (isRegularFile(path + "/" + gui + "/" + icon)) {
                // The check above used the revision's folder, but the path handed out goes through
                // "current", so that it does not tie the icon to one revision.
                app.icon = path + "/current/meta/gui/" + icon;
                break;
            }
    }
    // The total covers the files of every revision kept, not just the current one.
    if (size) app.size = snapFilesSize(name, roots);
    app.refusal = std::string(kSnapRefusal);
    return app;
}

std::vector<InstalledApp> snaps(bool sizes, const Roots& roots) {
    std::vector<InstalledApp> apps;
    const std::string base = snapBase(roots);
    for (const auto& name : namesIn(base)) {
        // "bin" holds the launchers of all snaps and is no snap itself.
        if (name.starts_with('.') || name == "bin") continue;
        const std::string path = base + "/" + name;
        if (!isRealFolder(path)) continue;
        if (auto app = snapRecord(path, sizes, roots)) apps.push_back(std::move(*app));
    }
    return apps;
}

// ---------------------------------------------------------------------------------------------------------
// Packaged apps

// The program a packaged entry starts, found in the system's program folders; nothing when it is not there.
std::optional<std::string> executable(const DesktopEntry& entry, const Roots& roots) {
    // TryExec, when given, is preferred to the program of the Exec line. packageHints makes the
    // same choice, so the hint and the file found speak of one program.
    std::string program = entry.tryExec.empty() ? entry.program() : entry.tryExec;
    if (program.empty() || program.find('\0') != std::string::npos) return std::nullopt;
    auto found = [](const std::string& path) -> std::optional<std::string> {
        struct stat st {};
        // Follows links, unlike the checks for the user's files, because programs in these folders
        // are often links to the real file. The path returned is still the one looked up.
        if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return path;
        return std::nullopt;
    };
    if (program.starts_with('/')) {
        if (!wellFormed(program)) return std::nullopt;
        // The entry names a path as the running system sees it, so roots.system goes in front
        // before looking on the disk.
        return found(roots.system + program);
    }
    // A relative path with a folder in it has no known starting point here and is not looked up.
    if (program.find('/') != std::string::npos || program == "." || program == "..") return std::nullopt;
    for (auto folder : kProgramFolders)
        if (auto path = found(roots.system + std::string(folder) + "/" + program)) return path;
    return std::nullopt;
}

// Allocated bytes of the program file alone. It is the fallback for a package of unknown size, and
// 0 when there is no program or it has gone.
int64_t executableSize(const std::optional<std::string>& path) {
    struct stat st {};
    if (!path || ::stat(path->c_str(), &st) != 0) return 0;
    return multipliedSaturated(static_cast<int64_t>(st.st_blocks), 512);
}

// The type must be exactly "Application", which leaves out links and folders; entries that ask not
// to be shown are left out too.
bool isListedEntry(const DesktopEntry& entry) {
    return entry.type == "Application" && !entry.noDisplay && !entry.hidden;
}

// Package names worth trying first for an entry: its id, the id's last part, the program's name.
std::vector<std::string> packageHints(const FoundEntry& packaged) {
    std::vector<std::string> hints;
    auto add = [&hints](std::string name) {
        // Debian package names are lower case, while desktop ids often are not.
        name = asciiLowercased(name);
        if (!name.empty() && std::find(hints.begin(), hints.end(), name) == hints.end())
            hints.push_back(std::move(name));
    };
    const std::string id = entryID(lastComponent(packaged.path));
    add(id);
    // For "org.gnome.Calculator.desktop" starting /usr/bin/gnome-calculator, the hints are
    // "org.gnome.calculator", "calculator" and "gnome-calculator", tried in that order. A wrong
    // hint costs a read but gives no wrong owner, as owners() checks each against the package's
    // file list.
    if (size_t dot = id.rfind('.'); dot != std::string::npos) add(id.substr(dot + 1));
    std::string program = packaged.entry.tryExec.empty() ? packaged.entry.program() : packaged.entry.tryExec;
    add(std::string(lastComponent(program)));
    return hints;
}

std::vector<InstalledApp> packagedRecords(const std::vector<FoundEntry>& entries, bool sizes,
                                          const Roots& roots) {
    // `files`, `hints`, `entries` and the `packages` below all go by the same index, so an entry
    // must not be left out of just one of them.
    std::vector<std::string> files;
    std::vector<std::vector<std::string>> hints;
    for (const auto& packaged : entries) {
        // dpkg's lists hold paths without the roots.system prefix. Each entry's path must
        // therefore begin with it, as those from packagedApps and app() do.
        files.push_back(packaged.path.substr(roots.system.size()));
        hints.push_back(packageHints(packaged));
    }
    // All entries are resolved in one call, so the package data is read once for the whole
    // listing. With no entries the empty vector is never indexed, as the loop below does not run.
    const auto packages =
        files.empty() ? std::vector<std::optional<Package>>{} : owners(files, hints, dpkgFolder(roots));
    std::vector<InstalledApp> apps;
    for (size_t i = 0; i < entries.size(); ++i) {
        const FoundEntry& packaged = entries[i];
        InstalledApp app;
        app.path = packaged.path;
        app.source = AppSource::package;
        app.bundleID = entryID(lastComponent(packaged.path));
        app.name = platform::repairedUtf8(packaged.entry.name.empty() ? app.bundleID : packaged.entry.name);
        if (!packaged.entry.icon.empty()) app.icon = platform::repairedUtf8(packaged.entry.icon);
        const auto program = executable(packaged.entry, roots);
        // The access time of the started program stands for the app's last use. Without a program
        // it stays unset.
        struct stat st {};
        if (program && ::stat(program->c_str(), &st) == 0) app.lastUsed = accessTime(st);
        if (const auto& package = packages[i]) {
            app.package = platform::repairedUtf8(package->name);
            if (package->version) app.version = platform::repairedUtf8(*package->version);
        }
        if (sizes) {
            const auto& package = packages[i];
            // The package's recorded size is preferred, as it covers all its files; the program
            // file alone is the fallback.
            app.size =
                package && package->installedBytes ? *package->installedBytes : executableSize(program);
        }
        app.refusal = std::string(kPackageRefusal);
        apps.push_back(std::move(app));
    }
    return apps;
}

std::vector<InstalledApp> packagedApps(bool sizes, const Roots& roots) {
    std::vector<FoundEntry> entries;
    for (auto relative : kSystemEntryFolders)
        for (auto& found : entriesIn(roots.system + std::string(relative), platform::Links::follow))
            if (isListedEntry(found.entry)) entries.push_back(std::move(found));
    return packagedRecords(entries, sizes, roots);
}

// The system's application folder that directly holds `path` as a "*.desktop" entry.
bool isSystemEntryLocation(std::string_view path, const Roots& roots) {
    // A check of text only: the entry need not exist. The parent must be one of the two folders
    // exactly, so entries in subfolders do not count, just as the listing does not look there.
    if (!wellFormed(path) || !path.ends_with(kDesktopExtension)) return false;
    const std::string_view name = lastComponent(path);
    if (name.size() == kDesktopExtension.size() || name.starts_with('.')) return false;
    const std::string_view parent = parentPath(path);
    for (auto relative : kSystemEntryFolders)
        if (parent == roots.system + std::string(relative)) return true;
    return false;
}

// The Flatpak id of a deployment folder or anything inside one (…/flatpak/app/<id>[/...]).
std::optional<std::string> flatpakIDOf(std::string_view path, std::string_view home, const Roots& roots) {
    for (const std::string& base : {flatpakUserBase(home), flatpakSystemBase(roots)}) {
        // The closing slash keeps a neighbour such as ".../flatpak/app-old" from matching, and the
        // bare "app" folder itself gives no id.
        const std::string apps = base + "/app/";
        if (!path.starts_with(apps)) continue;
        auto rest = pathComponents(path.substr(apps.size()));
        if (!rest.empty()) return std::string(rest.front());
    }
    return std::nullopt;
}

// Returns the first folder below the snap base, however deep the path goes: with an empty
// roots.system, "/snap/foo/12/meta" gives "foo".
std::optional<std::string> snapNameOf(std::string_view path, const Roots& roots) {
    const std::string base = snapBase(roots) + "/";
    if (!path.starts_with(base)) return std::nullopt;
    auto rest = pathComponents(path.substr(base.size()));
    if (rest.empty()) return std::nullopt;
    return std::string(rest.front());
}

// The (package, arch) stanzas of dpkg's status for the wanted names.
void readStatus(const std::string& dpkg, std::unordered_map<std::string, Package>& wanted) {
    // The caller fills `wanted` with the names it needs, and only those are completed here. When
    // the file cannot be read they stay without version and size.
    auto text = platform::readSmallFile(dpkg + "/status", kStatusBytes, platform::Links::follow);
    if (!text) return;
    std::string_view rest = *text;
    std::string package, status, version, installedSize;
    // Called at the end of each stanza. It stores the gathered fields if the name is wanted, and
    // clears them in either case, so that nothing carries over into the next package.
    auto finish = [&] {
        auto found = wanted.find(package);
        // The first installed stanza of a name counts (another architecture's may follow).
        if (found != wanted.end() && !found->second.version && status.ends_with(" installed")) {
            found->second.version = nonEmpty(version);
            int64_t kib = 0;
            const char* first = installedSize.data();
            const char* last = first + installedSize.size();
            // The field counts units of 1,024 bytes: "2048" becomes 2,097,152. The whole text must
            // be a number that is not negative; an empty or odd value leaves the size unknown
            // instead of 0.
            if (auto [end, ec] = std::from_chars(first, last, kib);
                ec == std::errc() && end == last && kib >= 0)
                found->second.installedBytes = multipliedSaturated(kib, 1024);
        }
        package.clear();
        status.clear();
        version.clear();
        installedSize.clear();
    };
    while (!rest.empty()) {
        size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) {
            finish();
            continue;
        }
        // Continuation lines of a long field are skipped, so a description line such as " Version:
        // 2" cannot overwrite the package's version.
        if (line.front() == ' ' || line.front() == '\t') continue;
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view key = line.substr(0, colon);
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
        if (key == "Package")
            package = value;
        else if (key == "Status")
            status = value;
        else if (key == "Version")
            version = value;
        else if (key == "Installed-Size")
            installedSize = value;
    }
    // The last stanza may end with the file instead of an empty line. If it was already closed,
    // the fields are empty and this adds nothing.
    finish();
}

// Whether one of the lines of `list` is `file`.
bool listsFile(std::string_view list, std::string_view file) {
    size_t at = 0;
    // Searches for the text first and checks the line's bounds after, which avoids splitting a
    // large list into lines. `file` must not be empty, since the search moves on by its length.
    while ((at = list.find(file, at)) != std::string_view::npos) {
        const bool lineStart = at == 0 || list[at - 1] == '\n';
        const size_t after = at + file.size();
        // Both ends are needed: "/usr/share/applications/foo.desktop" also occurs within a line
        // ending in "foo.desktop.bak", which is another file.
        const bool lineEnd = after == list.size() || list[after] == '\n';
        if (lineStart && lineEnd) return true;
        at = after;
    }
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Places

std::vector<std::string> appImageFolders(std::string_view home) {
    // The one definition of where AppImages count: the listing walks these folders and
    // isAppImageLocation accepts only direct children of them.
    const std::string h(home);
    return {h + "/Applications", h + "/AppImages", h + "/.local/bin"};
}

bool isAppImageName(std::string_view name) {
    // The name must be longer than the extension, so a file called just ".AppImage" does not count
    // and a stem always remains.
    return name.size() > kAppImageExtension.size() && endsWithIgnoringCase(name, kAppImageExtension);
}

// Says only that the path has the right shape and place; whether a file is there is for the caller
// to find out.
bool isAppImageLocation(std::string_view path, std::string_view home) {
    if (!wellFormed(path) || !isAppImageName(lastComponent(path))) return false;
    const std::string_view parent = parentPath(path);
    for (const auto& folder : appImageFolders(home))
        if (parent == folder) return true;
    return false;
}

std::string userEntriesFolder(std::string_view home) {
    return std::string(home) + "/.local/share/applications";
}

bool isIconLocation(std::string_view path, std::string_view home) {
    if (!wellFormed(path)) return false;
    const std::string icons = std::string(home) + "/.local/share/icons/";
    if (!path.starts_with(icons)) return false;
    const auto rest = pathComponents(path.substr(icons.size()));
    const bool shaped = rest.size() == 1 || (rest.size() == 4 && rest[0] == "hicolor" && rest[2] == "apps");
    if (!shaped || rest.back().starts_with('.')) return false;
    for (auto extension : kIconExtensions)
        if (endsWithIgnoringCase(rest.back(), extension) && rest.back().size() > extension.size())
            return true;
    return false;
}

std::string appImageDisplayName(std::string_view fileName) {
    // The result is a leading part of the file name with its separators kept:
    // "Foo-Bar-1.2.3-x86_64.AppImage" gives "Foo-Bar".
    std::string_view stem = fileName;
    if (isAppImageName(stem)) stem.remove_suffix(kAppImageExtension.size());
    // Words up to the first that is a version ("1.2", "v3") or names a machine ("x86_64", "amd64").
    static constexpr std::array<std::string_view, 10> kMachines = {
        "x86", "x64", "amd64", "aarch64", "arm64", "armhf", "i386", "i686", "linux", "universal"};
    size_t end = stem.size();
    size_t start = 0;
    bool first = true;
    while (start < stem.size()) {
        // The underscore separates words too, so "x86_64" is seen as "x86" and "64"; that is why
        // the table holds "x86".
        size_t next = stem.find_first_of("-_ ", start);
        if (next == std::string_view::npos) next = stem.size();
        const std::string_view word = stem.substr(start, next - start);
        const std::string lowered = asciiLowercased(word);
        // A digit in front is enough, so "1.2" and "2024" count as versions. A "v" needs a digit
        // right after it, which keeps words like "viewer" in the name.
        const bool version =
            !word.empty() &&
            ((word[0] >= '0' && word[0] <= '9') ||
             (word.size() > 1 && (word[0] == 'v' || word[0] == 'V') && word[1] >= '0' && word[1] <= '9'));
        const bool machine = std::find(kMachines.begin(), kMachines.end(), lowered) != kMachines.end();
        // The first word is always kept, whatever it looks like, so "7zip-23.AppImage" gives
        // "7zip" and not an empty name. `start - 1` is the separator before this word, and is left
        // out.
        if (!first && (version || machine)) {
            end = start - 1;
            break;
        }
        if (!word.empty()) first = false;
        start = next + 1;
    }
    std::string_view name = stem.substr(0, std::min(end, stem.size()));
    while (!name.empty() &&
           (name.back() == '-' || name.back() == '_' || name.back() == ' ' || name.back() == '.'))
        name.remove_suffix(1);
    // A stem made only of separators would be trimmed to nothing, in which case it is returned
    // whole.
    return std::string(name.empty() ? stem : name);
}

bool judge(std::string_view givenPath, std::string_view home, const Roots& roots,
           std::optional<std::string>& refusal) {
    // True means the path is part of an app this code knows, and `refusal` then tells whether it
    // may be removed: empty for yes, a text for no. On false `refusal` is left as it was, so the
    // caller must look at the result first.
    const std::string_view path = givenPath;
    if (isAppImageLocation(path, home)) {
        const std::string name = asciiLowercased(lastComponent(path));
        if (name.starts_with(asciiLowercased(Product::name)) || name.starts_with("velomire"))
            refusal = "That's Corvalen — remove it in Finder if you want to";
        else
            refusal.reset();
        return true;
    }
    if (wellFormed(path) && parentPath(path) == userEntriesFolder(home) &&
        path.ends_with(kDesktopExtension)) {
        // An entry belongs to an app only if it starts something in an AppImage folder. The file
        // is read at the moment of asking, so an entry that is gone or a link gives false.
        auto entry = DesktopEntry::read(std::string(path), platform::Links::refuse);
        if (entry && runsAnAppImage(*entry, home)) {
            refusal.reset();
            return true;
        }
        return false;
    }
    if (isIconLocation(path, home)) {
        // An icon is accepted only while an entry on the disk names it. This is why appImageRecord
        // puts icons before entries among the companions: with the entry gone first, its icon
        // would be turned down here.
        for (const auto& entry : userEntries(home)) {
            if (runsAnAppImage(entry.entry, home) && namesIcon(entry.entry.icon, path)) {
                refusal.reset();
                return true;
            }
        }
        return false;
    }
    // From here on the shape of the path alone decides, and the answer is a refusal with the
    // reason. Paths inside a deployment are covered as well as its top folder.
    if (flatpakIDOf(path, home, roots)) {
        refusal = std::string(kFlatpakRefusal);
        return true;
    }
    if (snapNameOf(path, roots)) {
        refusal = std::string(kSnapRefusal);
        return true;
    }
    if (isSystemEntryLocation(path, roots)) {
        refusal = std::string(kPackageRefusal);
        return true;
    }
    return false;
}

bool expectsFile(std::string_view path, std::string_view home) {
    // Needs no disk access. For entries only the parent is compared, so any name directly in that
    // folder gives true, whatever its extension.
    return isAppImageLocation(path, home) || parentPath(path) == userEntriesFolder(home) ||
           isIconLocation(path, home);
}

// ---------------------------------------------------------------------------------------------------------
// Listing

std::vector<InstalledApp> list(std::string_view home, bool sizes, const Roots& roots) {
    // The order of the result is fixed by source: AppImages, the user's Flatpaks, the system's,
    // snaps, packages. An id deployed in both Flatpak bases appears once for each.
    std::vector<InstalledApp> apps = appImages(home, sizes, roots);
    for (auto& app : flatpaks(flatpakUserBase(home), sizes)) apps.push_back(std::move(app));
    for (auto& app : flatpaks(flatpakSystemBase(roots), sizes)) apps.push_back(std::move(app));
    for (auto& app : snaps(sizes, roots)) apps.push_back(std::move(app));
    for (auto& app : packagedApps(sizes, roots)) apps.push_back(std::move(app));
    return apps;
}

std::optional<InstalledApp> app(std::string_view givenPath, std::string_view home, bool size,
                                const Roots& roots) {
    if (!wellFormed(givenPath)) return std::nullopt;
    // Folders may be named with a trailing slash, files not.
    const std::string path(withoutTrailingSlashes(givenPath));
    // Any folder is accepted for an AppImage here, not just the three that are listed;
    // removalRefusal judges the place when the record is built.
    if (isAppImageName(lastComponent(givenPath))) {
        auto st = lstatOf(path);
        if (!st || !S_ISREG(st->st_mode)) return std::nullopt;
        return appImageRecord(path, *st, home, size, userEntries(home), roots);
    }
    if (auto id = flatpakIDOf(path, home, roots)) {
        const std::string parent(parentPath(path));
        // flatpakIDOf also answers for paths deep inside a deployment, but only the app's own
        // folder stands for the app.
        if (lastComponent(path) != *id || !isRealFolder(path)) return std::nullopt;
        // The name alone is not enough: in ".../app/a/x/a" the last part equals the id too, and
        // the parent shows that it is a folder further in.
        if (parent != flatpakUserBase(home) + "/app" && parent != flatpakSystemBase(roots) + "/app")
            return std::nullopt;
        return flatpakRecord(path, size);
    }
    if (auto name = snapNameOf(path, roots)) {
        // Comparing the whole path limits this to the snap's top folder, and "bin" is left out as
        // in the listing.
        if (path != snapBase(roots) + "/" + *name || *name == "bin" || !isRealFolder(path))
            return std::nullopt;
        return snapRecord(path, size, roots);
    }
    // Uses the path as given: with a trailing slash it does not end in ".desktop" and so is not
    // taken for an entry.
    if (isSystemEntryLocation(givenPath, roots)) {
        auto entry = DesktopEntry::read(path, platform::Links::follow);
        if (!entry || !isListedEntry(*entry)) return std::nullopt;
        auto apps = packagedRecords({FoundEntry{path, std::move(*entry)}}, size, roots);
        // packagedRecords returns one record for each entry, so one is there.
        return std::move(apps.front());
    }
    return std::nullopt;
}

std::vector<int64_t> measure(const std::vector<InstalledApp>& apps, const Roots& roots) {
    // Sizes go by the index of `apps`, and an app that cannot be measured keeps its place, so
    // callers can match them up.
    std::vector<int64_t> sizes(apps.size(), 0);
    std::unordered_map<std::string, Package> packages;
    // The names are gathered first so that the status file, which can be large, is read once for
    // all apps, and not at all when none has a package.
    for (const auto& app : apps)
        if (app.source == AppSource::package && app.package)
            packages.emplace(*app.package, Package{*app.package, std::nullopt, std::nullopt});
    if (!packages.empty()) readStatus(dpkgFolder(roots), packages);

    for (size_t i = 0; i < apps.size(); ++i) {
        const InstalledApp& app = apps[i];
        switch (app.source) {
            case AppSource::bundle:
            case AppSource::flatpak:
                sizes[i] = AppUninstaller::treeSize(app.path);
                break;
            case AppSource::appImage:
                sizes[i] = AppUninstaller::treeSize(app.path);
                // The companions leave together with the AppImage, so they count towards its size;
                // the sum saturates instead of overflowing.
                for (const auto& companion : app.companions)
                    sizes[i] = addingSaturated(sizes[i], AppUninstaller::treeSize(companion));
                break;
            case AppSource::snap:
                sizes[i] = snapFilesSize(lastComponent(app.path), roots);
                break;
            case AppSource::package: {
                if (app.package) {
                    auto found = packages.find(*app.package);
                    if (found != packages.end() && found->second.installedBytes) {
                        sizes[i] = *found->second.installedBytes;
                        // Leaves the switch, skipping the fallback below.
                        break;
                    }
                }
                // Reached without a package name or a recorded size. The entry is read again,
                // since the record does not keep the program's path.
                auto entry = DesktopEntry::read(app.path, platform::Links::follow);
                sizes[i] = entry ? executableSize(executable(*entry, roots)) : 0;
                break;
            }
        }
    }
    return sizes;
}

std::vector<std::optional<Package>> owners(const std::vector<std::string>& files,
                                           const std::vector<std::vector<std::string>>& hints,
                                           const std::string& dpkg) {
    // One place per file, filled by the two passes below; a place still empty at the end means
    // that no package was found.
    std::vector<std::optional<std::string>> ownerNames(files.size());
    const std::string info = dpkg + "/info";
    auto names = namesIn(info);
    std::sort(names.begin(), names.end());
    // Package name (without ":arch") → its list files.
    std::unordered_map<std::string, std::vector<std::string>> lists;
    for (const auto& name : names) {
        if (!name.ends_with(".list") || name.starts_with('.')) continue;
        std::string package = name.substr(0, name.size() - 5);
        // A list may carry an architecture: "foo:amd64.list" belongs to "foo". Lists of several
        // architectures therefore come together under one name, in name order.
        if (size_t colon = package.find(':'); colon != std::string::npos) package.resize(colon);
        lists[package].push_back(name);
    }
    auto read = [&info](const std::string& list) {
        return platform::readSmallFile(info + "/" + list, kListBytes, platform::Links::refuse);
    };

    // The likely packages first: most entries belong to a package named like them.
    size_t missing = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        // `hints` may be shorter than `files`; those without hints are left to the full pass.
        for (const auto& hint : i < hints.size() ? hints[i] : std::vector<std::string>{}) {
            auto found = lists.find(hint);
            if (found == lists.end()) continue;
            for (const auto& list : found->second) {
                auto text = read(list);
                // A hint counts only once the package's own list names the file.
                if (text && listsFile(*text, files[i])) ownerNames[i] = hint;
                if (ownerNames[i]) break;
            }
            if (ownerNames[i]) break;
        }
        if (!ownerNames[i]) ++missing;
    }
    // Then every list once, for the rest.
    uint64_t readBytes = 0;
    for (const auto& name : names) {
        // Stops as soon as every file has its owner. The byte limit is checked before each read,
        // so the last list may go past it; files still open then stay without an owner.
        if (missing == 0 || readBytes > kListScanBytes) break;
        if (!name.ends_with(".list") || name.starts_with('.')) continue;
        auto text = read(name);
        if (!text) continue;
        readBytes += text->size();
        std::string package = name.substr(0, name.size() - 5);
        if (size_t colon = package.find(':'); colon != std::string::npos) package.resize(colon);
        // Each list is read once and checked against all open files, because reading costs far
        // more than searching. If several packages list a file, the first in name order keeps it.
        for (size_t i = 0; i < files.size(); ++i) {
            if (ownerNames[i] || !listsFile(*text, files[i])) continue;
            ownerNames[i] = package;
            --missing;
        }
    }

    std::unordered_map<std::string, Package> packages;
    // Several files can share a package; emplace makes one record for each name.
    for (const auto& name : ownerNames)
        if (name) packages.emplace(*name, Package{*name, std::nullopt, std::nullopt});
    if (!packages.empty()) readStatus(dpkg, packages);
    std::vector<std::optional<Package>> result(files.size());
    for (size_t i = 0; i < files.size(); ++i)
        if (ownerNames[i]) result[i] = packages.at(*ownerNames[i]);
    return result;
}

bool entryRuns(const DesktopEntry& entry, const InstalledApp& app) {
    const auto words = entry.execWords();
    const std::string program = entry.program();
    if (program.empty()) return false;
    // The slash keeps "/opt/foobar" from matching an app at "/opt/foo".
    if (program == app.path || program.starts_with(app.path + "/")) return true;
    if (app.source == AppSource::flatpak && lastComponent(program) == "flatpak") {
        bool running = false;
        // The id counts only after the word "run", with options allowed between them: "flatpak run
        // --branch=stable org.foo.Bar" matches org.foo.Bar. The whole word must be equal, so
        // longer ids do not match.
        for (const auto& word : words) {
            if (word == "run")
                running = true;
            else if (running && word == app.bundleID)
                return true;
        }
    }
    if (app.source == AppSource::snap) {
        // Compared with the text of the entry, which names the path on the running system, so
        // roots.system is not put in front. The dot admits a snap's further commands:
        // "/snap/bin/foo.tool" belongs to "foo", while "/snap/bin/foobar" does not.
        const std::string launcher = "/snap/bin/" + app.bundleID;
        if (program == launcher || program.starts_with(launcher + ".")) return true;
    }
    return false;
}

bool flatpakDeployed(std::string_view id, std::string_view home, const Roots& roots) {
    // The id becomes part of a path below, so it must be a single component; ".." would otherwise
    // lead to the parent folder, which exists.
    if (id.empty() || id.find('/') != std::string_view::npos || id == "." || id == "..") return false;
    // Asks only for the app's folder in either base, which is less than flatpakRecord asks: a
    // folder without a usable deployment gives true here but no record there.
    for (const std::string& base : {flatpakUserBase(home), flatpakSystemBase(roots)})
        if (isRealFolder(base + "/app/" + std::string(id))) return true;
    return false;
}

bool snapDeployed(std::string_view name, const Roots& roots) {
    if (name.empty() || name.find('/') != std::string_view::npos || name == "." || name == "..") return false;
    // A real folder below the snap base is enough; neither its "current" link nor its snap.yaml is
    // looked at.
    return isRealFolder(snapBase(roots) + "/" + std::string(name));
}

}  // namespace corvalen::LinuxApps
