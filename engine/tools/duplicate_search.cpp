#include "tools/duplicate_search.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <future>
#include <memory>
#include <system_error>
#include <utility>

#include "platform/file_names.h"
#include "platform/long_paths.h"
#include "support/paths.h"
#include "tools/duplicate_stats.h"

namespace corvalen::DuplicateSearch {

namespace {

// Saves the cache however the search ends.
class SavesOnExit {
  public:
    explicit SavesOnExit(DuplicateCache& cache) : cache_(cache) {}
    ~SavesOnExit() { cache_.save(); }
    SavesOnExit(const SavesOnExit&) = delete;
    SavesOnExit& operator=(const SavesOnExit&) = delete;

  private:
    DuplicateCache& cache_;
};

// Where an absolute path that cannot be resolved would lead: its names taken one after another from "/",
// each link followed (its target read, up to the system's own limit of links), "." and ".." applied to
// what they follow, and names that are not there taken as written.
std::string whereItLeads(std::string_view path) {
    std::deque<std::string> names;
    for (std::string_view name : pathComponents(path)) names.emplace_back(name);
    std::string out = "/";
    int links = 0;
    while (!names.empty()) {
        const std::string name = std::move(names.front());
        names.pop_front();
        if (name == ".") continue;
        if (name == "..") {
            out = std::string(parentPath(out));
            if (out.empty()) out = "/";
            continue;
        }
        std::string next = joinPath(out, name);
        struct stat st {};
        std::vector<char> target(4096);
        ssize_t length = 0;
        if (::lstat(next.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && ++links <= 40 &&
            (length = ::readlink(next.c_str(), target.data(), target.size())) > 0 &&
            static_cast<size_t>(length) < target.size()) {
            const std::string_view to(target.data(), static_cast<size_t>(length));
            const auto parts = pathComponents(to);
            names.insert(names.begin(), parts.begin(), parts.end());
            if (to.starts_with("/")) out = "/";
            continue;
        }
        out = std::move(next);
    }
    return out;
}

// Whether a folder that cannot be resolved lies where no search may look: outside the home folder (by
// "..", or through a link that leaves it) or in the folders whose files are not the user's own. Said so
// rather than that it is missing or unreadable, which would tell what is there.
bool outsideUsersFolders(std::string_view argument, const std::string& home) {
    std::string path(argument);
    if (path.starts_with("~")) path = home + path.substr(1);
    if (!path.starts_with("/") || path.find('\0') != std::string::npos) return false;
    const std::string leads = whereItLeads(path);
    for (const std::optional<std::string>& spelling :
         {std::optional<std::string>(home), platform::realPath(home)}) {
        if (!spelling) continue;
        if (leads == *spelling || DuplicateFinder::isUserFile(leads + "/x", *spelling)) return false;
    }
    return true;
}

// The folder resolved and accepted: the resolved folder is the home folder itself or one whose files count
// as the user's own, in the spelling of the home folder it lies in.
DuplicateFinder::SearchRoot acceptedRoot(std::string_view argument, const std::string& home) {
    errno = 0;
    auto root = DuplicateFinder::searchRoot(argument, home);
    if (!root) {
        const int error = errno;
        if (!argument.empty() && outsideUsersFolders(argument, home)) throw FolderRefused(kOutsideHome);
        if (error == ENAMETOOLONG) throw FolderRefused(kFolderTooLong);
        if (error == EACCES) throw FolderRefused(kUnreadableFolder);
        throw FolderRefused(kNoSuchFolder);
    }
    struct stat st {};
    if (::stat(root->path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) throw FolderRefused(kNotAFolder);
    if (!root->home ||
        (root->path != *root->home && !DuplicateFinder::isUserFile(root->path + "/x", *root->home)))
        throw FolderRefused(kOutsideHome);
    return *root;
}

// Where a folder search lists, and the home folder (in the spelling of the listed paths) that decides which
// files are the user's own; nothing: all of them. With a linked home folder the resolved folder lies below
// the link's target, and only that spelling of the home folder counts its files as the user's own.
DuplicateFinder::SearchRoot rootOf(const std::string& folder, Folders folders, const std::string& home) {
    if (folders == Folders::userOwn) return acceptedRoot(folder, home);
    if (auto resolved = DuplicateFinder::searchRoot(folder, home)) return *resolved;
    return {folder, isSameOrInside(folder, home) ? std::optional<std::string>(home) : std::nullopt};
}

// Marks the copies a move could never take, and orders the sets by what moving the others frees again.
void markUnmovable(std::vector<DuplicateGroup>& groups, const decltype(Options::unmovable)& unmovable) {
    std::vector<std::string> paths;
    for (const DuplicateGroup& group : groups)
        for (const DuplicateGroup::File& file : group.files) paths.push_back(file.path);
    std::vector<std::optional<std::string>> reasons = unmovable(paths);
    if (reasons.size() != paths.size()) return;
    size_t next = 0;
    for (DuplicateGroup& group : groups)
        for (DuplicateGroup::File& file : group.files) file.unmovable = std::move(reasons[next++]);
    std::stable_sort(groups.begin(), groups.end(), [](const DuplicateGroup& a, const DuplicateGroup& b) {
        return a.reclaimable() > b.reclaimable();
    });
}

}  // namespace

std::string folder(std::string_view argument, const std::string& home) {
    return acceptedRoot(argument, home).path;
}

int64_t minimumBytes(int64_t megabytes) {
    return std::clamp(megabytes, kLeastMinimumMB, kMostMinimumMB) * kMegabyte;
}

std::vector<DuplicateFinder::ListedFile> listedLargeFiles(const std::vector<LargeFile>& files) {
    std::vector<DuplicateFinder::ListedFile> listed;
    listed.reserve(files.size());
    for (const LargeFile& file : files) {
        struct stat st {};
        if (platform::lstatAnyLength(file.path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        listed.push_back({file.path, static_cast<int64_t>(st.st_size), file.modified, std::nullopt});
    }
    return listed;
}

Result search(const Request& request, const Store& store, const std::string& home,
              const std::function<std::vector<DuplicateFinder::ListedFile>()>& largeFiles,
              const Options& options) {
    const CancelToken never;
    const CancelToken& cancel = options.cancel ? *options.cancel : never;
    Result result;
    std::vector<DuplicateFinder::ListedFile> files;
    std::optional<std::string> searchHome = home;
    int64_t minimum = kReportMinimum;
    std::optional<DuplicateFinder::SearchRoot> root;
    if (request.folder) root = rootOf(*request.folder, request.folders, home);
    // The cache loads while the files are listed: a repeated search spends most of its time on the two.
    std::future<std::unique_ptr<DuplicateCache>> loading;
    try {
        loading =
            std::async(std::launch::async, [&store] { return std::make_unique<DuplicateCache>(store); });
    } catch (const std::system_error&) {
        // No thread to spare: loaded below.
    }
    if (root) {
        searchHome = std::move(root->home);
        minimum = request.minimum;
        std::function<void(int64_t)> listed;
        if (options.progress)
            listed = [&](int64_t count) { options.progress(DuplicateProgress{0, 0, count}); };
        const std::string& listingHome = searchHome ? *searchHome : home;
        const int64_t limit = options.steps.listingLimit;
        auto listing =
            options.steps.list
                ? options.steps.list(root->path, listingHome, minimum, limit, cancel, listed)
                : DuplicateFinder::collect(root->path, listingHome, minimum, limit, cancel, listed);
        if (cancel.isCancelled()) return {};
        if (listing.unreadable && request.folders == Folders::userOwn) throw FolderRefused(kUnreadableFolder);
        files = std::move(listing.files);
        result.truncated = listing.truncated;
    } else {
        files = largeFiles();
    }
    std::unique_ptr<DuplicateCache> loaded =
        loading.valid() ? loading.get() : std::make_unique<DuplicateCache>(store);
    DuplicateCache& cache = *loaded;
    SavesOnExit saves(cache);
    if (options.steps.find) {
        result.groups = options.steps.find(files, searchHome, minimum, &cache, cancel, options.progress);
    } else {
        DuplicateStats stats;
        result.groups = DuplicateFinder::find(files, searchHome, minimum, options.fullHash, &cache, cancel,
                                              stats, options.progress);
    }
    if (options.unmovable && !result.groups.empty()) markUnmovable(result.groups, options.unmovable);
    return result;
}

}  // namespace corvalen::DuplicateSearch
