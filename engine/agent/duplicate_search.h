// The duplicate search as assistants and the command line ask for it (the `find_duplicates` tool and
// `corvalen --duplicates`): the arguments (a folder text, `min_size_mb`) turned into the engine's one search
// (tools/duplicate_search.h), and the agent-facing result object. The MCP tool calls run() unchanged; its
// errors are corvalen::Error values whose text the assistant sees word for word. Blocks on the disk: call it
// off the GUI thread.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "actions/trash_service.h"
#include "pipeline/scan_report.h"
#include "storage/store.h"
#include "support/json_coding.h"
#include "tools/duplicate_group.h"
#include "tools/duplicate_search.h"

namespace corvalen::DuplicateSearch {

inline constexpr std::string_view kManyGroupsNote = "Showing the 100 sets that free the most.";
inline constexpr std::string_view kTruncatedNote =
    "The folder holds more files than one search lists; only part was compared. Try a subfolder.";
inline constexpr size_t kListedGroups = 100;

// `min_size_mb` in bytes: 5 MiB when absent or not a number, else the number cut toward zero and clamped
// to 1 ... 10,240 MiB.
int64_t minimumBytes(const Json& arguments);

// The copies `service` would refuse to move to the Trash up front, as Options::unmovable asks: the guard of
// a file the user picks, the way the Duplicates page moves extra copies.
decltype(Options::unmovable) refusedBy(TrashService service);

// Searches `folder` (text argument; with `min_size_mb`, only in the user's own folders) or, without one, the
// large files of the report that `report` gives, for `home`, through the hash cache of `store`; copies a move
// could never take are marked through `options.unmovable` (refusedBy). Throws FolderRefused, or what
// `report` throws.
Result search(const Json& arguments, const Store& store, const std::string& home,
              const std::function<std::shared_ptr<const ScanReport>()>& report, const Options& options = {});

// The duplicate-set object: file_size, reclaimable, matched_by_samples (true when the hash covered samples
// of the files only, not every byte), files (the paths in the group's order) and, when a move could never
// take some of them, `unmovable`: each such copy's path and reason, in the same order.
Json groupJSON(const DuplicateGroup& group);

// The tool's result object: reclaimable_bytes over all groups, group_count, the first 100 groups, `note`
// when there are more, and `truncated` when the listing was cut.
Json resultJSON(const Result& result);

// search() and resultJSON() together: the `find_duplicates` tool.
Json run(const Json& arguments, const Store& store, const std::string& home,
         const std::function<std::shared_ptr<const ScanReport>()>& report, const Options& options = {});

}  // namespace corvalen::DuplicateSearch
