// The one duplicate search behind the Duplicates page, the find_duplicates tool and `corvalen --duplicates`:
// what it looks at (one folder, or the large files of the last scan), the folder check with its refusal
// texts, the minimum sizes and limits, and the run through the shared hash cache. The callers differ only in
// what they hand in and how they show the result. Blocks on the disk: call it off the GUI thread.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/report_rows.h"
#include "scanning/cancel_token.h"
#include "storage/store.h"
#include "support/error.h"
#include "support/saturating.h"
#include "tools/duplicate_cache.h"
#include "tools/duplicate_finder.h"
#include "tools/duplicate_group.h"
#include "tools/duplicate_progress.h"

namespace corvalen::DuplicateSearch {

inline constexpr std::string_view kNoSuchFolder = "That folder doesn't exist.";
inline constexpr std::string_view kNotAFolder = "That's not a folder.";
inline constexpr std::string_view kUnreadableFolder = "That folder can't be read.";
inline constexpr std::string_view kFolderTooLong = "That folder's path is too long.";
inline constexpr std::string_view kOutsideHome =
    "Only folders inside your home folder can be searched (not ~/Library or hidden folders).";

inline constexpr int64_t kMegabyte = 1'048'576;             // the minimum's MB
inline constexpr int64_t kReportMinimum = 100 * kMegabyte;  // large files of the last scan: 100 MiB and up
inline constexpr int64_t kListingLimit = 400'000;           // regular files a folder's listing visits
inline constexpr int64_t kLeastMinimumMB = 1;
inline constexpr int64_t kDefaultMinimumMB = 5;
// The most an assistant or the command line asks for; the Duplicates page takes any stored minimum whose
// bytes fit.
inline constexpr int64_t kMostMinimumMB = 10'240;
inline constexpr int64_t kMostStoredMinimumMB = kInt64Max / kMegabyte;

// A folder that cannot be searched; the text is one of those above.
class FolderRefused : public Error {
  public:
    explicit FolderRefused(std::string_view message) : Error(std::string(message), 0) {}
};

// The folder resolved as every caller resolves a search's folder (DuplicateFinder::searchRoot: "~", links,
// "." and ".."). Accepted when it is the home folder itself or a folder whose files count as the user's own
// (DuplicateFinder::isUserFile of the folder + "/x"); when the home folder is a link, its resolved path
// counts as well. A text holding NUL names no folder; one too long for the system, or with a folder on its
// way that cannot be searched, is refused as such. Throws FolderRefused.
std::string folder(std::string_view argument, const std::string& home);

// A minimum asked for in MB (by an assistant or on the command line), clamped to 1 … 10,240, in bytes.
int64_t minimumBytes(int64_t megabytes);

// Which folders a search may look in.
enum class Folders {
    // The home folder and the folders of the user's own files in it; others are refused with FolderRefused
    // (assistants and the command line, which take any text).
    userOwn,
    // Any folder the user picked in the window: one outside the home folder is searched without the rule of
    // the user's own files, and one that cannot be resolved is listed as given.
    any,
};

// What a search looks at: one folder for files of at least `minimum` bytes, or (no folder) the large files of
// the last scan, of kReportMinimum and up.
struct Request {
    std::optional<std::string> folder;  // "~" stands for the home folder
    int64_t minimum = kReportMinimum;   // bytes; only for a folder
    Folders folders = Folders::userOwn;
};

struct Result {
    std::vector<DuplicateGroup> groups;  // largest reclaimable first (counting only copies a move can take)
    bool truncated = false;              // the folder's listing stopped at its limit
    bool operator==(const Result&) const = default;
};

// The two engine steps of a search: DuplicateFinder::collect and DuplicateFinder::find. Tests put in their
// own; an empty member is the engine's.
struct Steps {
    std::function<DuplicateFinder::Listing(const std::string& root, const std::string& home, int64_t minimum,
                                           int64_t limit, const CancelToken& cancel,
                                           const std::function<void(int64_t)>& listed)>
        list;
    std::function<std::vector<DuplicateGroup>(const std::vector<DuplicateFinder::ListedFile>& files,
                                              const std::optional<std::string>& home, int64_t minimum,
                                              DuplicateCache* cache, const CancelToken& cancel,
                                              const std::function<void(const DuplicateProgress&)>& progress)>
        find;
    int64_t listingLimit = kListingLimit;
};

struct Options {
    bool fullHash = false;                // the command line's --full; the window and the tool never ask
    const CancelToken* cancel = nullptr;  // nothing: a token nobody sets
    // Listing progress (listedFiles set) and then hashing progress; called on the calling thread.
    std::function<void(const DuplicateProgress&)> progress;
    Steps steps;
    // Why a move to the Trash would refuse each of `paths` up front, in order (TrashService::refusals with
    // the origin of a file the user picks), asked once for the copies of every set found; such a copy stays
    // (DuplicateGroup::File::unmovable). Empty: every copy counts as one a move can take.
    std::function<std::vector<std::optional<std::string>>(const std::vector<std::string>& paths)> unmovable;
};

// The large files of a scan as a search of them lists them: each with the length of its contents from an
// lstat taken now, as a folder's listing takes it, and the report's path and time. The report's size is the
// room a file takes, which differs between copies of the same bytes laid out differently (more extents, one
// more block for their index). A file gone, or no longer a regular file, is left out. Blocks on the disk.
std::vector<DuplicateFinder::ListedFile> listedLargeFiles(const std::vector<LargeFile>& files);

// Searches the request's folder, or the files `largeFiles` gives (called only without a folder), for `home`,
// through the hash cache of `store`: loaded while the candidates are listed, and saved on every way out
// after that. A search cancelled while listing gives nothing and leaves the cache alone. Throws
// FolderRefused (for the user's own folders also when the folder cannot be listed: it is not empty of
// copies, it was not searched), or what `largeFiles` throws.
Result search(const Request& request, const Store& store, const std::string& home,
              const std::function<std::vector<DuplicateFinder::ListedFile>()>& largeFiles,
              const Options& options = {});

}  // namespace corvalen::DuplicateSearch
