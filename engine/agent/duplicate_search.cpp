#include "agent/duplicate_search.h"

#include <sys/stat.h>

#include <climits>
#include <optional>

#include "agent/tool_arguments.h"
#include "support/saturating.h"
#include "tools/duplicate_cache.h"
#include "tools/duplicate_finder.h"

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

// The folder argument resolved and accepted: the resolved folder is the home folder itself or one whose
// files count as the user's own, in the spelling of the home folder it lies in.
DuplicateFinder::SearchRoot acceptedRoot(std::string_view argument, const std::string& home) {
    auto root = DuplicateFinder::searchRoot(argument, home);
    if (!root) throw FolderRefused(kNoSuchFolder);
    struct stat st {};
    if (::stat(root->path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) throw FolderRefused(kNotAFolder);
    if (!root->home ||
        (root->path != *root->home && !DuplicateFinder::isUserFile(root->path + "/x", *root->home)))
        throw FolderRefused(kOutsideHome);
    return *root;
}

}  // namespace

std::string folder(std::string_view argument, const std::string& home) {
    return acceptedRoot(argument, home).path;
}

int64_t minimumBytes(const Json& arguments) {
    const int64_t megabytes = clamped(
        ToolArguments::integer(arguments, "min_size_mb").value_or(kDefaultMinimumMB), 1, kMaxMinimumMB);
    return megabytes * 1'048'576;
}

Result search(const Json& arguments, const Store& store, const std::string& home,
              const std::function<std::shared_ptr<const ScanReport>()>& report, const Options& options) {
    DuplicateCache cache(store);
    SavesOnExit saves(cache);
    const CancelToken never;
    const CancelToken& cancel = options.cancel ? *options.cancel : never;
    DuplicateStats stats;
    Result result;
    std::vector<DuplicateFinder::ListedFile> files;
    int64_t minimum = kReportMinimum;
    std::string searchHome = home;
    if (auto argument = ToolArguments::text(arguments, "folder")) {
        // With a linked home folder the resolved folder lies below the link's target, and only that
        // spelling of the home folder counts its files as the user's own.
        auto [root, rootHome] = acceptedRoot(*argument, home);
        searchHome = std::move(*rootHome);
        minimum = minimumBytes(arguments);
        std::function<void(int64_t)> listed;
        if (options.progress)
            listed = [&](int64_t count) { options.progress(DuplicateProgress{0, 0, count}); };
        auto listing = DuplicateFinder::collect(root, searchHome, minimum, DuplicateFinder::kListingLimit,
                                                cancel, listed);
        files = std::move(listing.files);
        result.truncated = listing.truncated;
    } else {
        const auto saved = report();
        for (const auto& file : saved->largeFiles) files.push_back({file.path, file.size, file.modified});
    }
    result.groups = DuplicateFinder::find(files, searchHome, minimum, options.fullHash, &cache, cancel, stats,
                                          options.progress);
    return result;
}

Json groupJSON(const DuplicateGroup& group) {
    Json paths = Json::array();
    for (const auto& file : group.files) paths.push_back(file.path);
    // A set matched by samples of large files agrees in those samples only until the byte check before a
    // move; the assistant is told so, as the command line's text says "(matched by samples)".
    return {{"file_size", group.size},
            {"reclaimable", group.reclaimable()},
            {"matched_by_samples", !group.verified},
            {"files", std::move(paths)}};
}

Json resultJSON(const Result& result) {
    Json groups = Json::array();
    for (size_t i = 0; i < result.groups.size() && i < kListedGroups; ++i)
        groups.push_back(groupJSON(result.groups[i]));
    Json object = {
        {"reclaimable_bytes",
         saturatedSum(result.groups, [](const DuplicateGroup& g) { return g.reclaimable(); })},
        {"group_count", static_cast<int64_t>(result.groups.size())},
        {"groups", std::move(groups)},
    };
    if (result.groups.size() > kListedGroups) object["note"] = kManyGroupsNote;
    if (result.truncated) object["truncated"] = kTruncatedNote;
    return object;
}

Json run(const Json& arguments, const Store& store, const std::string& home,
         const std::function<std::shared_ptr<const ScanReport>()>& report, const Options& options) {
    return resultJSON(search(arguments, store, home, report, options));
}

}  // namespace corvalen::DuplicateSearch
