// The duplicate search as assistants and the command line ask for it (the `find_duplicates` tool and
// `corvalen --duplicates`): the folder argument's rule (a folder of the user's own files inside the home
// folder), the minimum size argument, the search over that folder or over the last scan's large files
// through the shared hash cache, and the agent-facing result object. The MCP tool calls run() unchanged;
// its errors are corvalen::Error values whose text the assistant sees word for word. Blocks on the disk:
// call it off the GUI thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pipeline/scan_report.h"
#include "scanning/cancel_token.h"
#include "storage/store.h"
#include "support/error.h"
#include "support/json_coding.h"
#include "tools/duplicate_group.h"
#include "tools/duplicate_progress.h"

namespace corvalen::DuplicateSearch {

inline constexpr std::string_view kNoSuchFolder = "That folder doesn't exist.";
inline constexpr std::string_view kNotAFolder = "That's not a folder.";
inline constexpr std::string_view kOutsideHome =
    "Only folders inside your home folder can be searched (not ~/Library or hidden folders).";
inline constexpr std::string_view kManyGroupsNote = "Showing the 100 sets that free the most.";
inline constexpr std::string_view kTruncatedNote =
    "The folder holds more files than one search lists; only part was compared. Try a subfolder.";

inline constexpr int64_t kReportMinimum = 104'857'600;  // large files of the last scan: 100 MiB and up
inline constexpr int64_t kDefaultMinimumMB = 5;
inline constexpr int64_t kMaxMinimumMB = 10'240;
inline constexpr size_t kListedGroups = 100;

// A folder argument that cannot be searched; the text is one of the three above.
class FolderRefused : public Error {
  public:
    explicit FolderRefused(std::string_view message) : Error(std::string(message), 0) {}
};

// The folder argument resolved as every caller resolves a search's folder (DuplicateFinder::searchRoot:
// "~", links, "." and ".."). Accepted when it is the home folder itself or a folder whose files count as
// the user's own (DuplicateFinder::isUserFile of the folder + "/x"); when the home folder is a link, its
// resolved path counts as well. A text holding NUL names no folder. Throws FolderRefused.
std::string folder(std::string_view argument, const std::string& home);

// `min_size_mb` in bytes: 5 MiB when absent or not a number, else the number cut toward zero and clamped
// to 1 ... 10,240 MiB.
int64_t minimumBytes(const Json& arguments);

struct Result {
    std::vector<DuplicateGroup> groups;  // largest reclaimable first
    bool truncated = false;              // the folder's listing stopped at its bound
};

struct Options {
    bool fullHash = false;                // the command line's --full; the tool never asks
    const CancelToken* cancel = nullptr;  // nothing: a token nobody sets
    // Listing progress (listedFiles set) and then hashing progress; called on the calling thread.
    std::function<void(const DuplicateProgress&)> progress;
};

// Searches `folder` (text argument; with `min_size_mb`) or, without one, the large files of the report that
// `report` gives (100 MiB and up), for `home`, through the hash cache of `store`. The cache is saved on
// every way out once it was opened. Throws FolderRefused, or what `report` throws.
Result search(const Json& arguments, const Store& store, const std::string& home,
              const std::function<std::shared_ptr<const ScanReport>()>& report, const Options& options = {});

// The duplicate-set object: file_size, reclaimable, matched_by_samples (true when the hash covered samples
// of the files only, not every byte) and files (the paths in the group's order).
Json groupJSON(const DuplicateGroup& group);

// The tool's result object: reclaimable_bytes over all groups, group_count, the first 100 groups, `note`
// when there are more, and `truncated` when the listing was cut.
Json resultJSON(const Result& result);

// search() and resultJSON() together: the `find_duplicates` tool.
Json run(const Json& arguments, const Store& store, const std::string& home,
         const std::function<std::shared_ptr<const ScanReport>()>& report, const Options& options = {});

}  // namespace corvalen::DuplicateSearch
