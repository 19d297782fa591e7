// The entries of a git index file (".git/index", versions 2, 3 and 4) as far as the dirty test needs them:
// each tracked path with the size and modification time git recorded for it, and its content's object id. The
// bytes come from another program and are never trusted: the entry count in the header only bounds the
// reading, every length is checked against what is there, and anything malformed makes the whole index
// unreadable rather than half read. Pure functions on bytes; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvalen::GitIndex {

inline constexpr int64_t kMaxIndexBytes = 64 * 1024 * 1024;  // larger index files are not read

struct Entry {
    std::string path;      // relative to the work tree, '/' separated, bytes as git stores them
    uint32_t mode = 0;     // git's mode: 0100644, 0100755, 0120000 (link), 0160000 (submodule)
    uint32_t size = 0;     // the file's size, cut to 32 bits as git stores it
    uint32_t seconds = 0;  // modification time
    uint32_t nanoseconds = 0;
    std::string id;                // the content's object id as stored: 20 bytes (SHA-1) or 32 (SHA-256)
    uint16_t stage = 0;            // 0, or 1 to 3 for a conflict
    bool assumeUnchanged = false;  // assume-valid: git does not look at the file
    bool skipWorktree = false;     // sparse checkout: the file is not expected in the work tree
    bool intentToAdd = false;      // added with -N: counts as a change
    bool operator==(const Entry&) const = default;
};

// The entries of an index file in the order stored, or nothing when the bytes are no index of a
// version from 2 to 4 or are cut or malformed anywhere in the entries. `hashSize` is the object id's
// length (20 for SHA-1 repositories, 32 for SHA-256).
std::optional<std::vector<Entry>> entries(std::string_view bytes, size_t hashSize = 20);

// The object id length of the repository that wrote the index, told by its trailing checksum: 20 when its
// last 20 bytes are the SHA-1 of what precedes them, 32 when its last 32 are the SHA-256; nothing when
// neither is (git may leave the checksum out).
std::optional<size_t> hashSize(std::string_view bytes);

// The index file's bytes again for `entries` in `version` (2 to 4), without extensions or the trailing
// checksum (zeros): for tests and the fuzz harness's round trip.
std::string encoded(const std::vector<Entry>& entries, uint32_t version, size_t hashSize = 20);

}  // namespace corvalen::GitIndex
