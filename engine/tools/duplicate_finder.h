// The duplicate-file search: listing the candidate files of a folder, the staged search that turns a list
// of files into sets of identical files while reading as little as it can (size, then a 3 MiB fingerprint,
// then the sampled or full hash, each through the hash cache), the rule of which files are the user's own,
// and the byte-for-byte confirmation that runs right before extra copies move to the Trash. Nothing here
// throws or keeps state between calls. Callers run these off the GUI thread: they block on the disk.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scanning/cancel_token.h"
#include "tools/duplicate_cache.h"
#include "tools/duplicate_group.h"
#include "tools/duplicate_progress.h"
#include "tools/duplicate_stats.h"

namespace corvalen::DuplicateFinder {

// What a folder's listing learned of a file besides its size and time, so that the search need not ask again:
// enough for its identity key (FileFacts::identity), the sparse test and what moving it would free.
struct ListedStatus {
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t allocated = 0;            // bytes of the blocks allocated to it
    int64_t modifiedNanoseconds = 0;  // beside the listed file's whole seconds
    int64_t changed = 0;              // status change, whole seconds
    int64_t changedNanoseconds = 0;
    uint64_t links = 0;  // hard links; 0 where unknown
    bool operator==(const ListedStatus&) const = default;
};

// One file to compare: its path, its size as listed, its modification time in whole seconds, and its status
// when a listing took it (collect); nothing: the search takes it.
struct ListedFile {
    std::string path;
    int64_t size = 0;
    int64_t modified = 0;
    std::optional<ListedStatus> status;
    bool operator==(const ListedFile&) const = default;
};

struct Listing {
    std::vector<ListedFile> files;  // in walk order
    bool truncated = false;         // the walk stopped at its limit
    bool unreadable = false;        // the root folder could not be opened or listed
};

inline constexpr int64_t kListedEvery = 2'000;
inline constexpr int64_t kFingerprintCap = 3'145'728;
inline constexpr int64_t kSampledCap = 5'242'880;

// Walks `root` depth first, without following links, and lists every regular file of at least `minimum`
// bytes. Hidden items (names starting with "."), the insides of bundles, and folders named "node_modules",
// home + "/Library", or ending in ".photoslibrary" or ".app" are passed over (the root itself is never
// tested). Nor does it walk into a mount point inside the root, as the scan does not: what a move to the
// Trash could never take from it (a second disk or a tmpfs mounted inside), nor a bind mount of the same
// file system, whose files are those of the folder it shows. Every
// regular file visited counts toward `limit`: past it the walk stops with `truncated`.
// `listed(count)` is called every 2,000 regular files and once at the end, on the calling thread.
// Unreadable folders are skipped silently (a root that cannot be listed gives an empty listing marked
// `unreadable`); a cancelled walk gives an empty, untruncated listing.
// Each folder is opened relative to its parent's descriptor and never through a link (the root only at its
// last component), and its files are examined relative to its own, so a folder swapped for a link while
// the walk runs leads nowhere else; paths are reported as walked. However deep the folders go, each costs
// the same time and the walk keeps one path: a folder that let its descriptor go is found again through the
// subfolder the walk leaves, checked to be the folder listed. `folderListed(path)` (tests) is called right
// after each folder was listed, before the walk goes into it.
Listing collect(const std::string& root, const std::string& home, int64_t minimum, int64_t limit,
                const CancelToken& cancel, const std::function<void(int64_t)>& listed = nullptr,
                const std::function<void(const std::string&)>& folderListed = nullptr);

// A folder chosen for a search, resolved the one way every caller resolves it (the Duplicates page, the
// command line and the find_duplicates tool): `path` with every link, "." and ".." resolved (a leading "~"
// is `home`), so a suggested folder that is a link is searched where it leads; and `home`, the spelling
// of the home folder that `path` is or lies in (`home` itself, or its resolved path when the home folder
// is a link), nothing when it lies outside. Whose files count as the user's own is decided on `path`.
struct SearchRoot {
    std::string path;
    std::optional<std::string> home;
};
// Nothing when `folder` is empty, holds a NUL (which would cut the path the system sees) or cannot be
// resolved (missing, unreadable on the way). `path` may be something other than a folder: callers check.
std::optional<SearchRoot> searchRoot(std::string_view folder, const std::string& home);

// The standard user folders that exist as folders (links followed): Downloads, Documents, Desktop, Movies,
// Pictures, Music, in that order.
std::vector<std::string> suggestedFolders(const std::string& home);

// The sets of identical files among `files`, largest reclaimable first. Only files of at least `minimum`
// listed bytes take part; with `home`, only the user's own files (isUserFile); of several paths to one file
// (one device and inode: hard links, linked folders, a bind mount), whatever its link count, only the first
// listed; sparse files never. Files sharing a size are fingerprinted,
// files sharing a fingerprint get the content hash (the full SHA-256 with `fullHash`, else the sampled
// hash), and files sharing that form a set. A file whose fingerprint would cover it whole (up to
// kFingerprintCap) goes straight to its content hash, which reads it once: up to 8 MiB the sampled hash is
// the full SHA-256, so either kind serves from the cache. Hashes go through `cache` when given. Hashing runs
// on a few worker threads at the lowest I/O priority; the calling thread's I/O priority is lowered as well
// and restored before returning, and `progress` is called only on the calling thread, as the content stage
// advances. A cancelled search gives no sets. A hash is looked up in the cache by the file's identity key as
// its listing took it (a file listed without its status: taken at that moment), and a computed hash is
// stored only under the key the file still had once read. Only the file the listing saw (its device and
// inode) is ever read or served from the cache for a path: one that leads to another file by now, as
// through a folder swapped for a link, drops out. Each copy's privateSize is what moving it would free, and
// `linked` whether other hard links keep it: from the listing's status where it tells (its link count, and
// its allocated bytes on a file system whose files cannot share blocks), else FileFacts::freeable.
// `betweenStages` (tests) is called on the calling thread after the fingerprints, before the content stage.
std::vector<DuplicateGroup> find(const std::vector<ListedFile>& files, const std::optional<std::string>& home,
                                 int64_t minimum, bool fullHash, DuplicateCache* cache,
                                 const CancelToken& cancel, DuplicateStats& stats,
                                 const std::function<void(const DuplicateProgress&)>& progress = nullptr,
                                 const std::function<void()>& betweenStages = nullptr);

// Whether `path` is one of the user's own documents under `home` (without a trailing "/"): inside home,
// not under its top-level Library, not hidden anywhere on the way, and not inside an ".app", ".photoslibrary"
// or ".bundle" folder or a "node_modules" tree. Compares texts only.
bool isUserFile(std::string_view path, std::string_view home);

// The extras that are byte-for-byte identical to `keeper` and are not the keeper itself (by path, or by
// device and inode), in the order given. Runs at the lowest I/O priority and restores the thread's.
std::vector<std::string> confirmed(const std::string& keeper, const std::vector<std::string>& extras,
                                   const CancelToken& cancel);

}  // namespace corvalen::DuplicateFinder
