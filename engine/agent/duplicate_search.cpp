#include "agent/duplicate_search.h"

#include "agent/agent_records.h"
#include "agent/tool_arguments.h"
#include "support/saturating.h"

namespace corvalen::DuplicateSearch {

int64_t minimumBytes(const Json& arguments) {
    return minimumBytes(ToolArguments::integer(arguments, "min_size_mb").value_or(kDefaultMinimumMB));
}

decltype(Options::unmovable) refusedBy(TrashService service) {
    return [service = std::move(service)](const std::vector<std::string>& paths) {
        return service.refusals(paths, TrashService::Origin::userChoice);
    };
}

Result search(const Json& arguments, const Store& store, const std::string& home,
              const std::function<std::shared_ptr<const ScanReport>()>& report, const Options& options) {
    Request request;
    if (auto folder = ToolArguments::text(arguments, "folder")) {
        request.folder = std::move(*folder);
        request.minimum = minimumBytes(arguments);
    }
    const auto largeFiles = [&] {
        // Held while it is read: a caller may hand out a report that nothing else keeps (the command line
        // loads it anew), which the temporary alone would free before the files were read.
        const std::shared_ptr<const ScanReport> saved = report();
        if (!saved) return std::vector<DuplicateFinder::ListedFile>{};
        return listedLargeFiles(saved->largeFiles);
    };
    return DuplicateSearch::search(request, store, home, largeFiles, options);
}

Json groupJSON(const DuplicateGroup& group) {
    Json paths = Json::array();
    for (const auto& file : group.files) paths.push_back(file.path);
    // A set matched by samples of large files agrees in those samples only until the byte check before a
    // move; the assistant is told so, as the command line's text says "(matched by samples)".
    Json object = {{"file_size", group.size},
                   {"reclaimable", group.reclaimable()},
                   {"matched_by_samples", !group.verified},
                   {"files", std::move(paths)}};
    // Copies a move could never take stay, and what they hold is not counted as space.
    Json unmovable = Json::array();
    for (const auto& file : group.files)
        if (file.unmovable) unmovable.push_back(AgentRecords::refusalJSON(file.path, *file.unmovable));
    if (!unmovable.empty()) object["unmovable"] = std::move(unmovable);
    return object;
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
