// Lists one folder at a time as fast as Linux allows: getdents64 into the reader's own 128 KiB buffer, then
// one statx per entry (relative to the open folder, never following a link) asking only for the fields the
// entry needs. A walk that opens every subfolder anyway can leave the subfolders unexamined and take their
// device and time from the descriptor it opens: one name lookup per folder fewer. Where a file system cannot
// list in bulk it falls back to opendir/readdir/fstatat. Directory entries that are mount points (by the
// reader's mount set) get device -1 so a walk never enters them.
//
// A reader serves one thread at a time (its buffer is reused for every folder); parallel work makes one
// reader per task. Readers share nothing but the immutable mount index.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "scanning/dir_entry.h"
#include "scanning/directory_read_error.h"
#include "scanning/path_set.h"

namespace corvalen {

class DirectoryReader final {
  public:
    static constexpr size_t kBufferSize = 131072;
    // Error code of a bulk record that does not fit the bytes read.
    static constexpr int kMalformedRecord = 5;

    // The mount points and their parent folders, built once and shared by all readers of a scan.
    struct MountIndex {
        PathSet mounts;
        PathSet parents;  // folders that directly hold a mount point: only their listings are checked
        static std::shared_ptr<const MountIndex> make(const PathSet& mounts);
    };

    // One entry of a Listing. Names live in the listing's arena, each followed by a NUL.
    struct Item {
        uint32_t nameOffset = 0, nameLength = 0;        // raw bytes
        uint32_t displayOffset = 0, displayLength = 0;  // UTF-8 text (the raw bytes when they are valid)
        bool isDirectory = false;
        // A folder listed without being examined (ListOptions::examineFolders off): device, times and inode
        // are unknown (0) until it is opened; a mount point among them still has device -1.
        bool unexamined = false;
        uint32_t linkCount = 0;
        int64_t device = 0, modified = 0, accessed = 0;
        uint64_t inode = 0;
        int64_t logicalSize = 0, allocatedSize = 0;
    };

    // The entries of one folder, in the order the file system delivered them. Reused folder after folder,
    // so a walk allocates nothing per entry once its listings have grown.
    struct Listing {
        std::vector<Item> items;
        std::string names;
        std::string_view rawName(const Item& item) const {
            return {names.data() + item.nameOffset, item.nameLength};
        }
        const char* rawNameC(const Item& item) const { return names.data() + item.nameOffset; }
        std::string_view name(const Item& item) const {
            return {names.data() + item.displayOffset, item.displayLength};
        }
        void clear() {
            items.clear();
            names.clear();
        }
    };

    // Stand-in for the getdents64 call (same contract), for tests that need a malformed or refused read.
    using BulkCall = long (*)(int fd, void* buffer, size_t size);

    // A reader over a set of mount-point paths (raw bytes); an empty set switches mount marking off.
    explicit DirectoryReader(const PathSet& mounts = {}, BulkCall bulkCall = nullptr);
    explicit DirectoryReader(std::shared_ptr<const MountIndex> mounts, BulkCall bulkCall = nullptr);
    DirectoryReader(const DirectoryReader&) = delete;
    DirectoryReader& operator=(const DirectoryReader&) = delete;

    // The entries of the folder at `path` (raw bytes), without "." and "..". A symbolic link given as the
    // path is not followed. Throws DirectoryReadError(path, errno), or code 5 for a malformed bulk record;
    // nothing of a partly read folder is returned.
    std::vector<DirEntry> list(const std::string& path);

    // The listed folder itself, as its open descriptor tells.
    struct Folder {
        int64_t device = 0;
        int64_t modified = 0;
    };

    // The scanner's path: lists into `out` (cleared first) and returns 0, or the error number with `out`
    // empty. The folder is `name` opened relative to `parentFd` when parentFd >= 0, else `path`; `path` is
    // always the folder's full real path (mount marking uses it). With `keptFd`, the folder stays open and
    // its descriptor is stored there for the caller to close. With `folder`, the folder's own device and
    // time are read from its descriptor, and subfolders that the listing names as folders are left
    // unexamined (Item::unexamined): the caller examines each by listing it.
    int listInto(Listing& out, const std::string& path, int parentFd = -1, const char* name = nullptr,
                 int* keptFd = nullptr, Folder* folder = nullptr);

    // Examines one entry of the folder `parentFd` (when >= 0, by `name`) or at `path`, without following a
    // link: false when it is gone or cannot be examined. Any thread.
    static bool examine(int parentFd, const char* name, const std::string& path, bool& isDirectory,
                        Folder& folder);

    const MountIndex& mounts() const { return *mounts_; }

  private:
    int readBulk(int fd, Listing& out, bool examineFolders);
    int readPortable(int fd, Listing& out, bool examineFolders);
    void markMounts(const std::string& path, Listing& out);

    std::unique_ptr<char[]> buffer_;
    std::shared_ptr<const MountIndex> mounts_;
    BulkCall bulk_;
    std::string key_;
};

}  // namespace corvalen
