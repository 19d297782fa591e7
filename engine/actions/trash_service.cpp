#include "actions/trash_service.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <ctime>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>

#include "actions/system_trasher.h"
#include "actions/trash_info.h"
#include "platform/file_names.h"
#include "platform/open_folder.h"
#include "platform/quit_signals.h"
#include "platform/small_files.h"
#include "platform/syscalls.h"
#include "rules/cleanup_rules.h"
#include "rules/personal_data.h"
#include "storage/keep_list.h"
#include "support/paths.h"
#include "support/saturating.h"
#include "tools/app_uninstaller.h"

namespace corvalen {

namespace {

// What recording `item` will add to the journal: its entry as it will be written, with the name the Trash
// gives it the longest suffix it takes (a random number) and its device and inode numbers as long as they
// can be, the longer of its two birth marks, and a comma. `trashFolder`: the Trash as given or its real path,
// the longer of them.
size_t journalBytesFor(const TrashService::Item& item, const std::string& trashFolder, double now,
                       const std::string& batch, const std::optional<std::string>& label) {
    const std::string trashed =
        trashFolder + "/files/" + std::string(lastComponent(item.path)) + "_4294967295";
    const JournalEntry entry{item.path,
                             trashed,
                             std::max<int64_t>(item.size, 0),
                             now,
                             batch,
                             std::numeric_limits<int64_t>::min(),
                             std::numeric_limits<uint64_t>::max(),
                             label,
                             std::nullopt,
                             std::numeric_limits<uint64_t>::max()};
    return json::dump(Json(entry)).size() + 1;
}

constexpr std::array<std::string_view, 9> kProtectedAbsolute = {
    "/", "/Users", "", "/Applications", "/Library", "/System", "/private", "/usr", "/opt",
};

constexpr std::array<std::string_view, 20> kProtectedInHome = {
    "Desktop",
    "Documents",
    "Downloads",
    "Library",
    "Movies",
    "Music",
    "Pictures",
    "Public",
    "Applications",
    "Library/Caches",
    "Library/Application Support",
    "Library/Containers",
    "Library/Group Containers",
    "Library/Developer",
    "Library/Developer/Xcode",
    "Library/Developer/CoreSimulator",
    "Library/Developer/CoreSimulator/Devices",
    "Desktop/Projects",
    "Projects",
    "Developer",
};

constexpr std::array<std::string_view, 57> kSensitiveRows = {
    ".Trash",
    ".ssh",
    ".gnupg",
    ".config",
    ".aws",
    ".kube",
    ".docker/config.json",
    ".netrc",
    ".password-store",
    "Library/Keychains",
    "Library/Mail",
    "Library/Messages",
    "Library/Safari",
    "Library/Cookies",
    "Library/Accounts",
    "Library/Preferences",
    "Library/Mobile Documents",
    "Library/CloudStorage",
    "Library/Photos",
    "Library/Calendars",
    "Library/Contacts",
    "Library/Application Support/AddressBook",
    "Library/Application Support/MobileSync",
    "Library/Group Containers/group.com.apple.notes",
    "Library/Containers/com.apple.mail",
    "Pictures/Photos Library.photoslibrary",
    "Library/Containers/com.apple.Safari",
    "Library/Containers/com.apple.Notes",
    "Library/Containers/com.apple.MobileSMS",
    "Library/Application Support/com.apple.TCC",
    "Library/Application Support/Google/Chrome",
    "Library/Application Support/Firefox",
    "Library/Application Support/BraveSoftware",
    "Library/Application Support/Arc",
    "Library/Application Support/1Password",
    "Library/Group Containers/2BUA8C4S2C.com.1password",
    "Library/Application Support/Bitwarden",
    "Library/Application Support/Corvalen",
    "Library/Application Support/Velomire",
    ".npmrc",
    ".yarnrc",
    ".yarnrc.yml",
    ".pypirc",
    ".git-credentials",
    ".gitconfig",
    ".cargo/credentials",
    ".cargo/credentials.toml",
    ".gem/credentials",
    ".terraform.d",
    ".azure",
    ".oci",
    ".vault-token",
    ".pgpass",
    ".my.cnf",
    ".orbstack/ssh",
    ".zsh_history",
    ".bash_history",
};

constexpr std::array<std::string_view, 4> kEnvironmentTemplates = {
    ".env.example",
    ".env.sample",
    ".env.template",
    ".env.dist",
};
constexpr std::array<std::string_view, 10> kCredentialNames = {
    ".npmrc", ".pypirc",     ".netrc",           ".git-credentials", ".pgpass",
    ".envrc", "credentials", "credentials.json", "credentials.toml", "service-account.json",
};
constexpr std::array<std::string_view, 4> kPrivateKeyPrefixes = {
    "id_rsa",
    "id_ed25519",
    "id_ecdsa",
    "id_dsa",
};
constexpr std::array<std::string_view, 12> kCredentialSuffixes = {
    ".pem",      ".p12",  ".p8",       ".pfx",         ".ppk", ".jks",
    ".keystore", ".kdbx", ".keychain", ".keychain-db", ".asc", ".gpg",
};

constexpr double kJournalMaxAge = 31'536'000;  // 365 days
constexpr size_t kJournalMaxEntries = 5000;
constexpr off_t kSmallKeyFileLimit = 65'536;

constexpr std::string_view kInvalidPath = "Invalid path";
constexpr std::string_view kNoLongerExists = "No longer exists";
// The move, its checks and Undo all go by the item's path, which the kernel takes only below PATH_MAX.
constexpr std::string_view kPathTooLong = "Path too long to move to the Trash";
constexpr std::string_view kJournalUnreadable = "Not moved \u2014 the Undo journal can't be read";
constexpr std::string_view kNotRecorded = "Not moved \u2014 couldn't record it for Undo (%1)";
constexpr std::string_view kPathChanged = "Path changed since the scan — rescan first";
constexpr std::string_view kNoLongerInTrash = "No longer in the Trash";
constexpr std::string_view kDifferentItem = "A different item has that name in the Trash";
constexpr std::string_view kNotInTrash = "Not in your Trash";
constexpr std::string_view kUnconfirmed =
    "Couldn't tell whether it's the item Corvalen moved — left in the Trash";
constexpr std::string_view kLocationNotAllowed = "Original location isn't allowed";
// Emptying the Trash would delete the mounted files too, and the item's size never counted them.
constexpr std::string_view kMountInside = "Another file system is mounted inside — Corvalen never moves it";
constexpr std::string_view kMountsUnknown = "Couldn't check for file systems mounted inside — left in place";
constexpr std::string_view kOtherFileSystem =
    "On another file system than the Trash — it can't be moved there, only copied";
constexpr std::string_view kReadOnlyFolder = "Read-only folder — it can't be moved to the Trash";
constexpr std::string_view kChangedWhileMoving =
    "Changed while moving — left in place. Rescan and try again.";
// The item that reached the Trash was not the one examined, and putting it back failed: it is there.
constexpr std::string_view kChangedInTrash =
    "Changed while moving and couldn't be put back — it's in the Trash. Use Finder's Put Back if needed.";

using platform::asciiLowercased;

// Why an item lstat failed on with `error` is not moved: it is gone, or its path is too long to work with.
// A link on its way now is a path that changed.
std::string unexamined(int error) {
    if (error == ELOOP) return std::string(kPathChanged);
    return std::string(error == ENAMETOOLONG ? kPathTooLong : kNoLongerExists);
}

bool hasDotComponent(std::string_view path) {
    for (auto component : pathComponents(path))
        if (component == "." || component == "..") return true;
    return false;
}

bool isSameOrBelow(std::string_view lowered, std::string_view tree) {
    return lowered == tree ||
           (lowered.size() > tree.size() && lowered.starts_with(tree) && lowered[tree.size()] == '/');
}

std::string withoutOneTrailingSlash(std::string_view path) {
    std::string result(path);
    if (result.size() >= 2 && result.back() == '/') result.pop_back();
    return result;
}

// A move writes its item's .trashinfo right after it marks the journal's lock: how much later the file may
// be dated and still be that move's, on a busy machine.
constexpr double kMoveAllowance = 5;

// Whether the Trash describes its item as the one `entry` moved: deleted from the entry's place, no earlier
// than the entry. The entry is dated by the caller's clock and the Trash by the system's: an entry dated
// ahead of the system clock is judged as of now.
bool describes(const TrashInfo& info, const JournalEntry& entry) {
    return info.names(entry.path, std::min(entry.date, static_cast<double>(::time(nullptr))));
}

bool hasIdentity(const JournalEntry& entry, const struct stat& st) {
    return entry.device && entry.inode && *entry.device == static_cast<int64_t>(st.st_dev) &&
           *entry.inode == static_cast<uint64_t>(st.st_ino);
}

// What tells an item from a later one that the file system gave its freed inode number: its birth time,
// or where the file system keeps none, its inode's generation.
struct Birth {
    std::optional<int64_t> born;
    std::optional<uint64_t> generation;
};

// The birth of the item at `path` (a link there is not followed) while it is the item of `device` and
// `inode`: its birth time, and its generation where it has no birth time or `generation` asks for it.
// Nothing when its status cannot be read or the path leads to another item by now. Only regular files
// and folders are opened for their generation: opening a device or a pipe could do more than look.
std::optional<Birth> birthOf(const std::string& path, dev_t device, ino_t inode, bool generation) {
    const auto& sys = platform::syscalls();
    struct statx sx {};
    if (sys.statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT,
                  STATX_TYPE | STATX_INO | STATX_BTIME, &sx) != 0)
        return std::nullopt;
    if (makedev(sx.stx_dev_major, sx.stx_dev_minor) != device || sx.stx_ino != inode) return std::nullopt;
    Birth birth;
    if (sx.stx_mask & STATX_BTIME)
        birth.born =
            addingSaturated(multipliedSaturated(static_cast<int64_t>(sx.stx_btime.tv_sec), 1'000'000'000),
                            static_cast<int64_t>(sx.stx_btime.tv_nsec));
    if ((birth.born && !generation) || !(S_ISREG(sx.stx_mode) || S_ISDIR(sx.stx_mode))) return birth;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return birth;
    struct stat st {};
    unsigned number = 0;
    if (::fstat(fd, &st) == 0 && st.st_dev == device && st.st_ino == inode &&
        sys.generation(fd, &number) == 0)
        birth.generation = number;
    ::close(fd);
    return birth;
}

// The birth to record for an item with this status at `path`: its birth time, else its generation, else
// neither (the file system keeps none); nothing when the path leads to another item by now.
std::optional<Birth> recordedBirth(const std::string& path, const struct stat& st) {
    auto birth = birthOf(path, st.st_dev, st.st_ino, false);
    if (birth && birth->born) birth->generation.reset();
    return birth;
}

enum class Sameness { same, other, unknown };

// Whether the item at `path`, of status `st`, is the one `entry` recorded: its device and inode, and its
// birth where the entry recorded one (an entry of an earlier release goes by the numbers alone). `unknown`
// when the birth recorded cannot be read now.
Sameness sameItem(const JournalEntry& entry, const std::string& path, const struct stat& st) {
    if (!hasIdentity(entry, st)) return Sameness::other;
    if (!entry.born && !entry.generation) return Sameness::same;
    const auto birth = birthOf(path, st.st_dev, st.st_ino, entry.generation.has_value());
    if (!birth) return Sameness::unknown;
    if (entry.born) {
        if (!birth->born) return Sameness::unknown;
        return *birth->born == *entry.born ? Sameness::same : Sameness::other;
    }
    if (!birth->generation) return Sameness::unknown;
    return *birth->generation == *entry.generation ? Sameness::same : Sameness::other;
}

// Whether the item an entry moved is no longer where the entry says: nothing there, another item (other
// numbers, or the same numbers with another birth), or an item with its device and inode whose .trashinfo
// says another program put it there (the inode number freed when the Trash was emptied, given to a new
// file). A status, birth or .trashinfo that cannot be read says nothing, so the item counts as still there.
bool isGone(const JournalEntry& entry) {
    struct stat st {};
    if (::lstat(entry.trashedPath.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR;
    switch (sameItem(entry, entry.trashedPath, st)) {
        case Sameness::other:
            return true;
        case Sameness::unknown:
            return false;
        case Sameness::same:
            break;
    }
    const TrashInfo::Read info = TrashInfo::of(entry.trashedPath);
    if (info.reading == TrashInfo::Reading::unknown) return false;
    return !info.info || !describes(*info.info, entry);
}

// Whether the item an entry names stands in its place, as it was when the entry was written.
bool isInPlace(const JournalEntry& entry) {
    struct stat st {};
    return platform::lstatWithoutLinks(entry.path, &st) == 0 &&
           sameItem(entry, entry.path, st) == Sameness::same;
}

// Whether nothing is at the Trash place `trashed`.
bool emptyPlace(const std::string& trashed) {
    struct stat st {};
    return ::lstat(trashed.c_str(), &st) != 0 && errno == ENOENT;
}

// The .trashinfo of the Trash item at `trashedPath` when no item is there: a put-back cut short between its
// rename and the removal of the .trashinfo leaves one, and so does a move cut short between the .trashinfo
// and its rename. Other Trash viewers would list an item that is back in its place.
std::optional<TrashInfo> leftoverInfo(const std::string& trashedPath) {
    struct stat st {};
    if (::lstat(trashedPath.c_str(), &st) == 0 || errno != ENOENT) return std::nullopt;
    return TrashInfo::of(trashedPath).info;
}

std::string notRecorded(std::string_view why) {
    return Phrase{std::string(kNotRecorded), {{std::string(why)}}}.filled();
}

// Writes the journal as read under its lock, its killed batch settled. Best effort: what it cannot write
// is settled again by the next one.
bool rewriteSettled(const Store& store, Store::Entries<JournalEntry> journal) {
    try {
        store.saveEntries(journal.decoded,
                          store.keptForRewrite(Store::File::journal, std::move(journal.unreadable)),
                          Store::File::journal);
        return true;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        return false;
    }
}

uint32_t secureRandom() {
    uint32_t value = 0;
    while (true) {
        ssize_t n = getrandom(&value, sizeof value, 0);
        if (n == static_cast<ssize_t>(sizeof value)) return value;
        if (n < 0 && errno == EINTR) continue;
        // getrandom has no other failure once the pool is initialised; keep ids distinct regardless.
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return static_cast<uint32_t>(now.tv_nsec) ^ static_cast<uint32_t>(getpid() << 16);
    }
}

std::string base36(uint32_t value) {
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string text;
    do {
        text.insert(text.begin(), kDigits[value % 36]);
        value /= 36;
    } while (value != 0);
    return text;
}

}  // namespace

TrashService::TrashService(std::string home, Store store, std::shared_ptr<Trasher> trasher,
                           TrashGate recognizes, std::string trashFolder, MountReader mounts)
    : home_(std::move(home)),
      store_(std::move(store)),
      trasher_(std::move(trasher)),
      recognizes_(std::move(recognizes)),
      trashFolder_(std::move(trashFolder)),
      mounts_(std::move(mounts)) {
    while (home_.size() > 1 && home_.back() == '/') home_.pop_back();
    while (trashFolder_.size() > 1 && trashFolder_.back() == '/') trashFolder_.pop_back();
    if (!trasher_) trasher_ = std::make_shared<SystemTrasher>(trashFolder_);
    if (!mounts_) mounts_ = [] { return platform::readMountInfo(); };
}

TrashService TrashService::waitingAtMost(std::chrono::milliseconds limit) const {
    TrashService service = *this;
    service.lockLimit_ = limit;
    return service;
}

TrashService TrashService::standard(std::string home, Store store) {
    while (home.size() > 1 && home.back() == '/') home.pop_back();
    CleanupRules rules(home);
    TrashGate gate = [rules = std::move(rules)](std::string_view path) { return rules.recognizes(path); };
    return TrashService(std::move(home), std::move(store), std::make_shared<SystemTrasher>(),
                        std::move(gate));
}

// ---------------------------------------------------------------------------------------------------------
// The guard

std::unordered_set<std::string> TrashService::protectedPaths() const {
    std::unordered_set<std::string> paths;
    for (auto entry : kProtectedAbsolute)
        paths.insert(asciiLowercased(entry.empty() ? home_ : std::string(entry)));
    for (auto row : kProtectedInHome) paths.insert(asciiLowercased(home_ + "/" + std::string(row)));
    return paths;
}

std::vector<std::string> TrashService::sensitiveTrees() const {
    std::vector<std::string> trees;
    trees.reserve(kSensitiveRows.size());
    for (auto row : kSensitiveRows) trees.push_back(asciiLowercased(home_ + "/" + std::string(row)));
    return trees;
}

std::vector<std::string> TrashService::linuxSensitiveTrees() const {
    std::vector<std::string> trees;
    for (auto row : PersonalData::kLinuxRows)
        trees.push_back(asciiLowercased(home_ + "/" + std::string(row)));
    trees.push_back(asciiLowercased(store_.directory()));
    // A path that reaches the data folder through its real location must be caught too.
    if (auto resolved = platform::realTextPath(store_.directory());
        resolved && *resolved != store_.directory())
        trees.push_back(asciiLowercased(*resolved));
    return trees;
}

std::vector<std::string> TrashService::treesFor(bool leftover) const {
    std::vector<std::string> trees = sensitiveTrees();
    // An app's own preference files may go: the Library's Preferences and, on Linux, ~/.config hold them.
    if (leftover) {
        std::erase(trees, asciiLowercased(home_ + "/library/preferences"));
        std::erase(trees, asciiLowercased(home_ + "/.config"));
    }
    for (auto& tree : linuxSensitiveTrees()) trees.push_back(std::move(tree));
    return trees;
}

std::vector<std::string> TrashService::trashFolderForms() const {
    std::vector<std::string> forms{trashFolder_};
    if (auto resolved = platform::realTextPath(trashFolder_); resolved && *resolved != trashFolder_)
        forms.push_back(*resolved);
    return forms;
}

std::optional<std::string> TrashService::moveRefusal(const std::string& path,
                                                     const struct stat& status) const {
    std::optional<std::vector<platform::MountInfoEntry>> mounts;
    try {
        mounts = mounts_();
    } catch (...) {
        mounts.reset();
    }
    if (!mounts) return std::string(kMountsUnknown);
    if (platform::hasMountAtOrBelow(*mounts, path)) return std::string(kMountInside);

    // The Trash never copies: an item must share its file system (the Trash folder may not exist yet, so
    // the nearest folder on its way that does is asked).
    std::string trashPlace = trashFolder_ + "/files";
    struct stat trash {};
    while (::stat(trashPlace.c_str(), &trash) != 0) {
        if (trashPlace.size() <= 1) break;
        trashPlace = std::string(parentPath(trashPlace));
    }
    if (trash.st_ino != 0 && trash.st_dev != status.st_dev) return std::string(kOtherFileSystem);

    // Taking an entry out of a folder needs write access to it, and moving a folder to another folder
    // needs write access to the folder itself (its ".." changes).
    std::string folder(parentPath(path));
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        return std::string(kReadOnlyFolder);
    if (S_ISDIR(status.st_mode) && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        return std::string(kReadOnlyFolder);
    return std::nullopt;
}

std::optional<std::string> TrashService::moveFailureReason(int errorNumber) {
    switch (errorNumber) {
        case EROFS:
        case EACCES:
            return std::string(kReadOnlyFolder);
        case EXDEV:
            return std::string(kOtherFileSystem);
        case EBUSY:
            return std::string(kMountInside);
        default:
            return std::nullopt;
    }
}

bool TrashService::isCredentialFile(std::string_view name) {
    std::string n = asciiLowercased(name);
    if (n == ".env") return true;
    if (n.starts_with(".env.") && std::find(kEnvironmentTemplates.begin(), kEnvironmentTemplates.end(), n) ==
                                      kEnvironmentTemplates.end())
        return true;
    if (std::find(kCredentialNames.begin(), kCredentialNames.end(), n) != kCredentialNames.end()) return true;
    for (auto prefix : kPrivateKeyPrefixes)
        if (n.starts_with(prefix) && !n.ends_with(".pub")) return true;
    for (auto suffix : kCredentialSuffixes)
        if (n.ends_with(suffix)) return true;
    return false;
}

bool TrashService::outsideHome(std::string_view path, std::string_view home) {
    return !asciiLowercased(path).starts_with(asciiLowercased(home) + "/");
}

std::optional<std::string> TrashService::canonical(std::string_view path) {
    // File names are bytes: a name that is not UTF-8 is still the very item the user chose.
    return platform::canonicalBytesPath(path);
}

std::optional<std::string> TrashService::refusal(std::string_view path, Origin origin) const {
    return refusal(path, origin, true);
}

std::optional<std::string> TrashService::suggestionRefusal(std::string_view path) const {
    return refusal(path, Origin::suggestion, false);
}

TrashService TrashService::withMountsNow() const {
    std::optional<std::vector<platform::MountInfoEntry>> table;
    try {
        table = mounts_();
    } catch (...) {
        table.reset();
    }
    TrashService once = *this;
    once.mounts_ = [table] { return table; };
    return once;
}

std::vector<std::optional<std::string>> TrashService::refusals(const std::vector<std::string>& paths,
                                                               Origin origin) const {
    const TrashService once = withMountsNow();
    std::vector<std::optional<std::string>> reasons;
    reasons.reserve(paths.size());
    for (const std::string& path : paths) reasons.push_back(once.refusal(path, origin));
    return reasons;
}

std::vector<CleanupItem> TrashService::withinReach(std::vector<CleanupItem> items) const {
    const TrashService once = withMountsNow();
    std::erase_if(
        items, [&](const CleanupItem& item) { return item.trashable && once.suggestionRefusal(item.path); });
    return items;
}

std::function<std::vector<CleanupItem>(std::vector<CleanupItem>)> TrashService::reach() const {
    return
        [service = *this](std::vector<CleanupItem> items) { return service.withinReach(std::move(items)); };
}

std::optional<std::string> TrashService::refusal(std::string_view givenPath, Origin origin,
                                                 bool askKeepList) const {
    try {
        // 1. Shape, for every origin.
        if (givenPath.empty() || givenPath[0] != '/' || givenPath.find("//") != std::string_view::npos ||
            givenPath.find('\0') != std::string_view::npos || hasDotComponent(givenPath))
            return std::string(kInvalidPath);

        // 2. One trailing slash is dropped.
        const std::string path = withoutOneTrailingSlash(givenPath);
        const std::string lowered = asciiLowercased(path);

        // 3. Applications follow the uninstaller's rules and end here.
        if (origin == Origin::application) {
            if (auto refused = AppUninstaller::removalRefusal(path, home_)) return refused;
            struct stat st {};
            if (::lstat(path.c_str(), &st) != 0) return unexamined(errno);
            return moveRefusal(path, st);
        }

        // 4. App leftovers must lie in a leftover location; their own preference files may go.
        if (origin == Origin::appLeftover && !AppUninstaller::isLeftoverLocation(path, home_))
            return "Not one of the app's own items";
        const std::vector<std::string> trees = treesFor(origin == Origin::appLeftover);

        // 5. Protected folders themselves.
        if (protectedPaths().contains(lowered)) return "Protected folder";

        // 6. The Trash.
        for (const auto& folder : trashFolderForms())
            if (isSameOrBelow(lowered, asciiLowercased(folder))) return "Already in the Trash";

        // 7, 8. Personal data, inside or below.
        for (const auto& tree : trees)
            if (isSameOrBelow(lowered, tree)) return "Personal data — Corvalen never touches it";
        for (const auto& tree : trees)
            if (tree.size() > lowered.size() && tree.starts_with(lowered) && tree[lowered.size()] == '/')
                return "Contains personal data — Corvalen never touches it";

        // 9. Outside the home folder.
        if (outsideHome(path, home_)) {
            if (lowered.starts_with("/volumes/"))
                return "On another disk — Corvalen cleans your home folder on this Mac. Use Finder for "
                       "external "
                       "drives";
            return "Outside your home folder — use the command shown, or Finder";
        }

        // 10, 11, 12. The live disk must still name the item exactly so.
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0) return unexamined(errno);
        if (canonical(path) != path) return std::string(kPathChanged);
        // No rule suggests a symbolic link: one there now replaced what the scan saw, and moving it would
        // free nothing of what was measured (its folders above are held to the same by canonical()).
        if (origin == Origin::suggestion && S_ISLNK(status.st_mode)) return std::string(kPathChanged);
        if (!path.starts_with(home_ + "/")) return std::string(kPathChanged);

        // Linux: what the move itself cannot do, or would do beyond the item.
        if (auto refused = moveRefusal(path, status)) return refused;

        // 13. Suggestions must still be suggestions, and not kept.
        if (origin == Origin::suggestion) {
            bool recognised = false;
            try {
                recognised = recognizes_ && recognizes_(path);
            } catch (...) {
                recognised = false;
            }
            if (!recognised) return "Not a recognised cleanup item — rescan first";
            if (askKeepList && KeepList(store_).paths().contains(path)) return "You chose to keep this";
        }

        // 14. Git history.
        for (auto component : pathComponents(path))
            if (component == ".git") return "Part of a git repository's history";

        // 15. Key and password files.
        std::string_view name = lastComponent(path);
        size_t dot = name.rfind('.');
        bool keyExtension = dot != std::string_view::npos && asciiLowercased(name.substr(dot + 1)) == "key";
        if (isCredentialFile(name) ||
            (keyExtension && S_ISREG(status.st_mode) && status.st_size < kSmallKeyFileLimit))
            return "Looks like a key or password file — Corvalen never touches it";

        return std::nullopt;
    } catch (...) {
        // Only memory exhaustion gets here; refusing is the safe answer.
        return std::string(kPathChanged);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Moving and the journal

std::string TrashService::makeBatchID(double now) {
    char digits[24];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, clampedInt64(now * 1000.0));
    (void)ec;
    std::string id = "b";
    id.append(digits, end);
    id += '-';
    id += base36(secureRandom());
    return id;
}

std::vector<JournalEntry> TrashService::pruned(std::vector<JournalEntry> entries, double now,
                                               size_t appended) {
    double cutoff = now - kJournalMaxAge;
    std::erase_if(entries, [cutoff](const JournalEntry& entry) { return !(entry.date >= cutoff); });
    const size_t kept = std::max(kJournalMaxEntries, appended);
    if (entries.size() > kept) entries.erase(entries.begin(), entries.end() - static_cast<ptrdiff_t>(kept));
    return entries;
}

TrashOutcome TrashService::trash(const std::vector<std::pair<std::string, int64_t>>& items, Origin origin,
                                 const std::optional<std::string>& label, double now) const {
    std::vector<Item> tagged;
    tagged.reserve(items.size());
    for (const auto& [path, size] : items) tagged.push_back(Item{path, size, origin});
    return trash(tagged, label, now);
}

TrashOutcome TrashService::trash(const std::vector<Item>& items, const std::optional<std::string>& label,
                                 double now) const {
    TrashOutcome outcome;
    outcome.batch = makeBatchID(now);
    if (items.empty()) return outcome;
    const platform::QuitDeferral deferral;

    // What each item came to, by its place in `items`, so that both lists keep the input's order.
    std::vector<std::optional<std::string>> reasons(items.size());
    std::vector<std::optional<JournalEntry>> moved(items.size());

    // The items the guard lets move, as they are now: that is what the record holds before they move.
    struct Planned {
        size_t index;
        std::string path;
        struct stat before;
        Birth birth;
    };
    std::vector<Planned> planned;
    size_t adding = 0;
    // The record names each item's place in the Trash through the Trash's real path.
    std::string trashPlace = platform::realTextPath(trashFolder_).value_or(trashFolder_);
    if (trashPlace.size() < trashFolder_.size()) trashPlace = trashFolder_;
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (auto reason = refusal(item.path, item.origin)) {
            reasons[i] = std::move(reason);
            continue;
        }
        // The guard judged the path without its trailing slash; move and record exactly that path, so that
        // Undo finds its folder.
        std::string path = withoutOneTrailingSlash(item.path);
        // What is examined and moved is the item in its folder reached without links, as the trasher
        // takes it.
        struct stat before {};
        if (platform::lstatWithoutLinks(path, &before) != 0) {
            reasons[i] = unexamined(errno);
            continue;
        }
        if (item.kind && !(*item.kind == Kind::folder ? S_ISDIR(before.st_mode) : S_ISREG(before.st_mode))) {
            reasons[i] = std::string(kPathChanged);
            continue;
        }
        // Recorded with the numbers, so that Undo tells the item from a later one given its inode number.
        const auto birth = recordedBirth(path, before);
        if (!birth) {
            reasons[i] = std::string(kPathChanged);
            continue;
        }
        adding += journalBytesFor(item, trashPlace, now, outcome.batch, label);
        planned.push_back(Planned{i, std::move(path), before, *birth});
    }

    // Moves one planned item and checks that the very item arrived; the entry, or why not.
    auto moveOne = [&](const Planned& p) {
        const Item& item = items[p.index];
        struct stat there {};
        // The record holds the item as it was planned: another one in its place now is not moved.
        if (platform::lstatWithoutLinks(p.path, &there) != 0)
            return void(reasons[p.index] = unexamined(errno));
        if (there.st_dev != p.before.st_dev || there.st_ino != p.before.st_ino ||
            (there.st_mode & S_IFMT) != (p.before.st_mode & S_IFMT))
            return void(reasons[p.index] = std::string(kPathChanged));
        std::optional<std::string> trashed;
        try {
            trashed = trasher_->trashIfStill(p.path, ItemIdentity{static_cast<uint64_t>(p.before.st_dev),
                                                                  static_cast<uint64_t>(p.before.st_ino)});
        } catch (const ChangedWhileMoving& e) {
            return void(reasons[p.index] =
                            std::string(e.trashedPath().empty() ? kChangedWhileMoving : kChangedInTrash));
        } catch (const Error& e) {
            return void(reasons[p.index] = moveFailureReason(e.code()).value_or(e.what()));
        } catch (const std::exception& e) {
            return void(reasons[p.index] = e.what());
        } catch (...) {
            return void(reasons[p.index] = PosixError(EIO).what());
        }
        if (!trashed)
            return void(reasons[p.index] =
                            "Moved to the Trash, but macOS didn't say where — use Finder's Put Back");
        struct stat after {};
        if (::lstat(trashed->c_str(), &after) == 0 && after.st_dev == p.before.st_dev &&
            after.st_ino == p.before.st_ino) {
            moved[p.index] = JournalEntry{p.path,
                                          *trashed,
                                          std::max<int64_t>(item.size, 0),
                                          now,
                                          outcome.batch,
                                          static_cast<int64_t>(p.before.st_dev),
                                          static_cast<uint64_t>(p.before.st_ino),
                                          label,
                                          p.birth.born,
                                          p.birth.generation};
            return;
        }
        // Something else reached the Trash (the path was replaced between the guard and the move): put it
        // back where it was taken from, never over anything, and say so when it stays in the Trash.
        bool stranded = false;
        try {
            trasher_->restore(*trashed, p.path);
        } catch (...) {
            struct stat left {};
            stranded = ::lstat(trashed->c_str(), &left) == 0;
        }
        reasons[p.index] = std::string(stranded ? kChangedInTrash : kChangedWhileMoving);
    };

    bool recorded = false;
    std::optional<std::string> unrecordable;
    if (!planned.empty()) {
        try {
            store_.withLockWithin(Store::File::journal, lockLimit_, [&] {
                // Every write of the journal is made under this lock: a temporary of it now is a killed
                // one's.
                store_.removeTemporariesUnderLock(Store::File::journal);
                auto loaded = store_.loadEntries<JournalEntry>(Store::File::journal);
                if (!loaded && store_.presentButUnreadable(Store::File::journal)) throw PosixError(EIO);
                Store::Entries<JournalEntry> current =
                    loaded ? std::move(*loaded) : Store::Entries<JournalEntry>{};
                current.decoded = settled(std::move(current.decoded), true);
                settleKilledUndo(current.decoded, {});
                // Room for the completed record, before anything is written or moved.
                AtomicFile::Reservation room =
                    store_.reserveRewrite<JournalEntry>(Store::File::journal, current, adding);
                const std::vector<Json> kept =
                    store_.keptForRewrite(Store::File::journal, std::move(current.unreadable));
                const std::vector<JournalEntry> earlier = std::move(current.decoded);

                // The batch's record before its moves: each item as it is now, not yet in the Trash.
                std::vector<JournalEntry> entries = earlier;
                for (const Planned& p : planned)
                    entries.push_back(JournalEntry{p.path, "", std::max<int64_t>(items[p.index].size, 0), now,
                                                   outcome.batch, static_cast<int64_t>(p.before.st_dev),
                                                   static_cast<uint64_t>(p.before.st_ino), label,
                                                   p.birth.born, p.birth.generation});
                // Nothing of this batch has moved yet: killed before its first move, it took in nothing.
                store_.clearLockStamp(Store::File::journal);
                store_.saveEntries(pruned(std::move(entries), now, planned.size()), kept,
                                   Store::File::journal);
                recorded = true;
                store_.clearLockNote(Store::File::journal);

                for (const Planned& p : planned) {
                    // What reaches the Trash from now on is this batch's, should it be killed.
                    store_.stampLock(Store::File::journal);
                    moveOne(p);
                }

                entries = earlier;
                size_t count = 0;
                for (const auto& entry : moved)
                    if (entry) entries.push_back(*entry), ++count;
                try {
                    store_.saveEntries(pruned(std::move(entries), now, count), kept, room);
                } catch (const std::bad_alloc&) {
                    throw;
                } catch (const std::exception&) {
                    // The record written before the moves keeps them: Undo settles its entries.
                }
            });
        } catch (const LockBusy&) {
            unrecordable = std::string(kJournalBusy);
        } catch (const PosixError& e) {
            // EIO and EFBIG: the journal is there but cannot be read, or would grow too large to be read.
            unrecordable = e.code() == EIO || e.code() == EFBIG ? std::string(kJournalUnreadable)
                                                                : notRecorded(e.what());
        } catch (const std::exception& e) {
            unrecordable = notRecorded(e.what());
        }
    }

    for (const Planned& p : planned) {
        if (moved[p.index] || reasons[p.index]) continue;
        // Not reached: nothing moved (recorded is false), or the batch was cut short by running out of
        // memory.
        reasons[p.index] = recorded ? notRecorded(PosixError(ENOMEM).what())
                                    : unrecordable.value_or(notRecorded(PosixError(EIO).what()));
    }
    for (size_t i = 0; i < items.size(); ++i) {
        if (moved[i])
            outcome.moved.push_back(std::move(*moved[i]));
        else if (reasons[i])
            outcome.failed.push_back({items[i].path, std::move(*reasons[i])});
    }
    return outcome;
}

std::vector<JournalEntry> TrashService::settled(std::vector<JournalEntry> entries, bool tidy) const {
    if (std::none_of(entries.begin(), entries.end(), isPending)) return entries;
    // A killed batch's moves all began by its last mark; none of them is known without one.
    const std::optional<double> mark = store_.lockStamp(Store::File::journal);
    const double latest = mark ? *mark + kMoveAllowance : -std::numeric_limits<double>::infinity();
    // Whether the .trashinfo of the Trash item at `trashed` says `entry`'s batch moved it there.
    const auto movedBy = [&](const std::string& trashed, const JournalEntry& entry) {
        const TrashInfo::Read read = TrashInfo::of(trashed);
        return read.info && describes(*read.info, entry) && read.info->written <= latest;
    };
    std::map<std::pair<int64_t, uint64_t>, std::vector<size_t>> wanted;
    for (size_t i = 0; i < entries.size(); ++i)
        if (isPending(entries[i]) && entries[i].device && entries[i].inode)
            wanted[{*entries[i].device, *entries[i].inode}].push_back(i);
    // Named as Undo expects them: through the Trash's real path.
    const std::string trash = platform::realTextPath(trashFolder_).value_or(trashFolder_);
    const std::string files = trash + "/files";
    std::vector<std::string> found(entries.size());
    if (DIR* dir = ::opendir(files.c_str())) {
        const int fd = ::dirfd(dir);
        while (const dirent* item = ::readdir(dir)) {
            const std::string name = item->d_name;
            if (name == "." || name == "..") continue;
            struct stat st {};
            if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
            const auto it = wanted.find({static_cast<int64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)});
            if (it == wanted.end()) continue;
            // An inode number freed and taken again is not the item, nor is the item another program put in
            // the Trash after the batch was killed.
            for (size_t i : it->second)
                if (movedBy(files + "/" + name, entries[i]) &&
                    sameItem(entries[i], files + "/" + name, st) == Sameness::same)
                    found[i] = files + "/" + name;
        }
        ::closedir(dir);
    }
    // A move killed between the .trashinfo and the rename left the file for an item still in its place;
    // one killed before it wrote the .trashinfo left it empty, which no Trash viewer can read.
    if (tidy && mark) {
        std::unordered_multimap<std::string, size_t> inPlace;
        std::vector<size_t> unfound;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (!isPending(entries[i]) || !found[i].empty()) continue;
            unfound.push_back(i);
            if (isInPlace(entries[i])) inPlace.emplace(entries[i].path, i);
        }
        // Written at the batch's last move, which began at its mark: an older one is another program's.
        const auto unreadableOfTheBatch = [&](const std::string& name) {
            const std::string info = TrashInfo::fileOf(files + "/" + name);
            struct stat st {};
            if (::lstat(info.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
            const double written =
                static_cast<double>(st.st_mtim.tv_sec) + static_cast<double>(st.st_mtim.tv_nsec) / 1e9;
            if (!(written >= *mark - 1 && written <= latest)) return false;
            if (TrashInfo::of(files + "/" + name).reading != TrashInfo::Reading::damaged) return false;
            return std::any_of(unfound.begin(), unfound.end(), [&](size_t i) {
                return SystemTrasher::mayName(name, lastComponent(entries[i].path));
            });
        };
        std::vector<std::string> names;
        if (DIR* dir = unfound.empty() ? nullptr : ::opendir((trash + "/info").c_str())) {
            while (const dirent* item = ::readdir(dir)) {
                const std::string_view name = item->d_name;
                constexpr std::string_view kSuffix = TrashInfo::kSuffix;
                if (name.size() > kSuffix.size() && name.ends_with(kSuffix))
                    names.emplace_back(name.substr(0, name.size() - kSuffix.size()));
            }
            ::closedir(dir);
        }
        for (const std::string& name : names) {
            if (!emptyPlace(files + "/" + name)) continue;
            if (unreadableOfTheBatch(name)) {
                (void)::unlink(TrashInfo::fileOf(files + "/" + name).c_str());
                continue;
            }
            const auto info = leftoverInfo(files + "/" + name);
            if (!info || !(info->written <= latest)) continue;
            const auto [first, last] = inPlace.equal_range(info->path);
            if (std::any_of(first, last,
                            [&](const auto& at) { return describes(*info, entries[at.second]); }))
                (void)::unlink(TrashInfo::fileOf(files + "/" + name).c_str());
        }
    }
    std::vector<JournalEntry> result;
    result.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!isPending(entries[i])) {
            result.push_back(std::move(entries[i]));
        } else if (!found[i].empty()) {
            entries[i].trashedPath = std::move(found[i]);
            result.push_back(std::move(entries[i]));
        }
    }
    return result;
}

bool TrashService::settleKilledUndo(std::vector<JournalEntry>& entries, std::string_view asked) const {
    const auto note = store_.lockNote(Store::File::journal);
    if (!note || note->empty() || *note == asked) return false;
    const size_t before = entries.size();
    std::erase_if(entries, [&](const JournalEntry& entry) {
        if (entry.batch != *note || isPending(entry) || !emptyPlace(entry.trashedPath) || !isInPlace(entry))
            return false;
        // Put back before the Undo was killed, maybe before it removed the .trashinfo.
        if (const auto info = leftoverInfo(entry.trashedPath); info && describes(*info, entry))
            (void)::unlink(TrashInfo::fileOf(entry.trashedPath).c_str());
        return true;
    });
    return entries.size() != before;
}

void TrashService::settleKilledBatch() const {
    try {
        store_.withLockWithin(Store::File::journal, std::chrono::milliseconds(0), [&] {
            store_.removeTemporariesUnderLock(Store::File::journal);
            const bool noted = store_.lockNote(Store::File::journal).has_value();
            auto journal = store_.loadEntries<JournalEntry>(Store::File::journal);
            if (!journal ||
                (!noted && std::none_of(journal->decoded.begin(), journal->decoded.end(), isPending)))
                return;
            journal->decoded = settled(std::move(journal->decoded), true);
            settleKilledUndo(journal->decoded, {});
            if (rewriteSettled(store_, std::move(*journal))) store_.clearLockNote(Store::File::journal);
        });
    } catch (...) {
        // Busy, or a data folder that cannot be used: the reading that follows settles what it shows.
    }
}

// ---------------------------------------------------------------------------------------------------------
// Batches and Undo

std::vector<TrashBatch> TrashService::batches(int64_t days, double now) const {
    try {
        double cutoff = now + static_cast<double>(days) * -86'400.0;
        settleKilledBatch();
        auto loaded = store_.loadEntries<JournalEntry>(Store::File::journal);
        // A batch cut short shows what of it is in the Trash (one still running, what moved so far).
        auto entries = settled(loaded ? std::move(loaded->decoded) : std::vector<JournalEntry>{}, false);
        std::vector<TrashBatch> result;
        std::unordered_map<std::string, size_t> index;
        for (auto& entry : entries) {
            if (!(entry.date >= cutoff)) continue;
            auto [it, inserted] = index.try_emplace(entry.batch, result.size());
            if (inserted) result.push_back(TrashBatch{entry.batch, entry.date, {}, 0});
            TrashBatch& batch = result[it->second];
            batch.date = std::max(batch.date, entry.date);
            batch.size = addingSaturated(batch.size, entry.size);
            batch.entries.push_back(std::move(entry));
        }
        std::stable_sort(result.begin(), result.end(),
                         [](const TrashBatch& a, const TrashBatch& b) { return a.date > b.date; });
        return result;
    } catch (...) {
        return {};
    }
}

size_t TrashService::unreadableRecords() const {
    try {
        return store_.unreadableCount(store_.loadEntries<JournalEntry>(Store::File::journal),
                                      Store::File::journal);
    } catch (...) {
        return 0;
    }
}

std::optional<Phrase> TrashService::journalProblem() const {
    try {
        if (!store_.presentButUnreadable(Store::File::journal)) return std::nullopt;
        return Phrase{std::string(kJournalProblem), {{store_.url(Store::File::journal)}}};
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<std::string> TrashService::restoreRefusal(const JournalEntry& entry) const {
    try {
        const std::string& path = entry.path;
        const std::string& trashed = entry.trashedPath;

        // 1. Directly in the Trash's files/, named exactly as the Trash stores it.
        std::string files = platform::realTextPath(trashFolder_).value_or(trashFolder_) + "/files/";
        if (!trashed.starts_with(files) || trashed.find('\0') != std::string::npos)
            return std::string(kNotInTrash);
        std::string_view rest = std::string_view(trashed).substr(files.size());
        if (rest.empty() || rest.find('/') != std::string_view::npos || rest == "." || rest == "..")
            return std::string(kNotInTrash);
        struct stat st {};
        bool present = ::lstat(trashed.c_str(), &st) == 0;
        if (present) {
            if (canonical(trashed) != trashed) return std::string(kNotInTrash);
        } else if (platform::realTextPath(std::string(parentPath(trashed))) !=
                   std::string(parentPath(trashed))) {
            return std::string(kNotInTrash);
        }

        // 2, 3. Still there, and still the very item that was moved.
        if (!present) return std::string(kNoLongerInTrash);
        if (!hasIdentity(entry, st)) return std::string(kDifferentItem);
        // The same numbers with another birth: a later item given the freed inode number.
        switch (sameItem(entry, trashed, st)) {
            case Sameness::other:
                return std::string(kNotOurs);
            case Sameness::unknown:
                return std::string(kUnconfirmed);
            case Sameness::same:
                break;
        }
        // The inode number of an item emptied from the Trash goes to the next new file, which may be in the
        // Trash now: the item there is the one moved only while its .trashinfo says so.
        const TrashInfo::Read info = TrashInfo::of(trashed);
        if (!info.info || !describes(*info.info, entry)) return std::string(kNoLongerInTrash);

        // 4. The original place is free (following links, as a file manager's existence test does).
        struct stat there {};
        if (::stat(path.c_str(), &there) == 0) return "Something already exists at the original location";

        // 5. The original place is still one the guard allows.
        bool appBundle = AppUninstaller::isAppBundleLocation(path, home_);
        bool leftover = AppUninstaller::isLeftoverLocation(path, home_);
        std::string lowered = asciiLowercased(path);
        if (!(path.starts_with(home_ + "/") || appBundle)) return std::string(kLocationNotAllowed);
        if (hasDotComponent(path) || path.find('\0') != std::string::npos ||
            path.find("//") != std::string::npos)
            return std::string(kLocationNotAllowed);
        if (protectedPaths().contains(lowered)) return std::string(kLocationNotAllowed);
        if (!appBundle) {
            for (const auto& tree : treesFor(leftover))
                if (isSameOrBelow(lowered, tree)) return std::string(kLocationNotAllowed);
        }

        // 6. Its folder is still the folder it was.
        std::string folder(parentPath(path));
        if (platform::realPath(folder) != folder) return "Original folder moved or was replaced";
        return std::nullopt;
    } catch (...) {
        return "Original folder moved or was replaced";
    }
}

TrashService::UndoResult TrashService::undo(std::string_view batch) const {
    UndoResult result;
    const platform::QuitDeferral deferral;
    auto refuse = [&](const std::string& why) {
        result.error = Phrase{std::string(kUndoUnrecordable), {{store_.directory()}, {why}}};
    };
    try {
        store_.withLockWithin(Store::File::journal, lockLimit_, [&] {
            store_.removeTemporariesUnderLock(Store::File::journal);
            // A journal that is absent or cannot be read now has nothing to put back, and stays as it is.
            auto journal = store_.loadEntries<JournalEntry>(Store::File::journal);
            if (!journal) return;
            // A killed batch's entries are settled for good here, whatever batch is asked for: left pending,
            // they would take in what the user puts in the Trash later.
            bool killed = std::any_of(journal->decoded.begin(), journal->decoded.end(), isPending);
            journal->decoded = settled(std::move(journal->decoded), true);
            // So too what an Undo killed on the way put back, unless it is this batch's.
            const bool noted = store_.lockNote(Store::File::journal).has_value();
            if (settleKilledUndo(journal->decoded, batch)) killed = true;
            if (std::none_of(journal->decoded.begin(), journal->decoded.end(),
                             [&](const JournalEntry& entry) { return entry.batch == batch; })) {
                if ((killed || noted) && rewriteSettled(store_, std::move(*journal)))
                    store_.clearLockNote(Store::File::journal);
                return;
            }
            // Nothing goes back unless the journal can then be rewritten without it: an item back in its
            // place whose entry stays would be answered for again by the next Undo.
            AtomicFile::Reservation room =
                store_.reserveRewrite<JournalEntry>(Store::File::journal, *journal, 0);
            // Killed while it puts items back, this Undo leaves its batch named for the next step to settle.
            store_.setLockNote(Store::File::journal, batch);
            std::vector<JournalEntry> staying;
            for (auto& entry : journal->decoded) {
                if (entry.batch != batch) {
                    staying.push_back(std::move(entry));
                    continue;
                }
                if (auto refused = restoreRefusal(entry)) {
                    // These can never be restored from here; the others may clear up for a later Undo.
                    bool hopeless = *refused == kNoLongerInTrash || *refused == kDifferentItem ||
                                    *refused == kNotInTrash || *refused == kNotOurs;
                    // A process that sees another Trash (or none at this moment) must not forget an item that
                    // is still there: only an item that is gone is dropped.
                    if (!hopeless || !isGone(entry)) {
                        result.failed.push_back(entry.path);
                        staying.push_back(std::move(entry));
                    } else if (*refused == kNoLongerInTrash && emptyPlace(entry.trashedPath) &&
                               isInPlace(entry)) {
                        // Put back already, by an Undo killed before it could say so (maybe before it removed
                        // the .trashinfo): the item stands in its place.
                        const auto info = leftoverInfo(entry.trashedPath);
                        if (info && describes(*info, entry))
                            (void)::unlink(TrashInfo::fileOf(entry.trashedPath).c_str());
                        result.restored.push_back(entry.path);
                    } else {
                        result.failed.push_back(entry.path);
                        if (*refused == kNotOurs) result.notOurs.push_back(entry.path);
                    }
                    continue;
                }
                try {
                    trasher_->restore(entry.trashedPath, entry.path);
                    result.restored.push_back(entry.path);
                } catch (...) {
                    result.failed.push_back(entry.path);
                    staying.push_back(std::move(entry));
                }
            }
            // Nothing left the journal (every entry refused): a refusal writes nothing.
            if (staying.size() == journal->decoded.size() && !killed) {
                store_.clearLockNote(Store::File::journal);
                return;
            }
            try {
                store_.saveEntries(
                    staying, store_.keptForRewrite(Store::File::journal, std::move(journal->unreadable)),
                    room);
                store_.clearLockNote(Store::File::journal);
            } catch (const std::bad_alloc&) {
                throw;
            } catch (const std::exception&) {
                // What went back is back; its entries, left in the journal with the note, are dropped by the
                // next step under the lock (the next Undo of the batch answers them as put back).
            }
        });
    } catch (const LockBusy&) {
        result = UndoResult{};
        result.error = Phrase{std::string(kUndoBusy), {}};
    } catch (const WritePermissionError&) {
        refuse(store_.trustProblem().value_or(PosixError(EACCES).what()));
    } catch (const Error& e) {
        refuse(e.what());
    } catch (const std::exception& e) {
        refuse(e.what());
    } catch (...) {
        refuse(PosixError(EIO).what());
    }
    return result;
}

}  // namespace corvalen
