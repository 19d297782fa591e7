#include "agent/duplicate_search.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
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

}  // namespace

namespace {

std::optional<std::string> resolved(const std::string& path) {
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return std::nullopt;
    std::string result(real);
    std::free(real);
    return result;
}

// `home` as it is spelled inside `folder`: `home` itself, or its resolved path when the home folder is a
// link and the resolved folder lies below its target; nothing when the folder is not the user's.
std::optional<std::string> homeOf(const std::string& folder, const std::string& home) {
    const auto inside = [&](const std::string& h) {
        return folder == h || DuplicateFinder::isUserFile(folder + "/x", h);
    };
    if (inside(home)) return home;
    if (auto real = resolved(home); real && *real != home && inside(*real)) return real;
    return std::nullopt;
}

}  // namespace

std::string folder(std::string_view argument, const std::string& home) {
    std::string path(argument);
    if (path.starts_with("~")) path = home + path.substr(1);
    const auto canonical = resolved(path);
    if (!canonical) throw FolderRefused(kNoSuchFolder);
    struct stat st {};
    if (::stat(canonical->c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) throw FolderRefused(kNotAFolder);
    if (!homeOf(*canonical, home)) throw FolderRefused(kOutsideHome);
    return *canonical;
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
        const std::string root = folder(*argument, home);
        // With a linked home folder the resolved folder lies below the link's target, and only that
        // spelling of the home folder counts its files as the user's own.
        searchHome = homeOf(root, home).value_or(home);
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
    return {{"file_size", group.size}, {"reclaimable", group.reclaimable()}, {"files", std::move(paths)}};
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
