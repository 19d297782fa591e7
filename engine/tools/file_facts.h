// Facts about one regular file for the duplicate search and the model inventory: the bytes only this file
// holds, a key that changes whenever the file changes, three content hashes of increasing cost and a
// byte-for-byte comparison. Paths are never followed through a symbolic link at their last component, and
// only regular files are opened (without blocking, so a named pipe in a file's place cannot hang a caller).
// Reads leave the page cache as they found it: pages that were cached stay, pages read only for this are
// given back. Nothing throws or keeps state; failures are nothing or false. Any thread, any number at once.
#pragma once

#include <linux/fiemap.h>
#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "scanning/cancel_token.h"

namespace corvalen::FileFacts {

inline constexpr int64_t kReadBlock = 1'048'576;       // every read buffer; head, middle and tail pieces
inline constexpr int64_t kHalfBlock = 524'288;         // centres the fingerprint's middle piece
inline constexpr int64_t kSample = 65'536;             // one spread sample of the sampled hash
inline constexpr int64_t kWholeFileLimit = 8'388'608;  // sampled hashes up to here cover the whole file
inline constexpr int64_t kSampleCount = 48;
inline constexpr int64_t kSampleSpan = 2'162'688;  // head piece + one sample, taken off before spreading
inline constexpr size_t kHashedTogether = 16;      // files the *Each functions hold open at once

// Which file a path named when it was listed: its device and inode.
struct FileId {
    uint64_t device = 0;
    uint64_t inode = 0;
    bool operator==(const FileId&) const = default;
};

// Bytes of this file's data that no other file (a reflink clone) shares: the extents FIEMAP does not flag
// as shared; its allocated blocks where the file system keeps no extent map (tmpfs, NFS), so a sparse file
// is not counted at its length. Nothing when the path is not a regular file or cannot be opened.
std::optional<int64_t> privateSize(const std::string& path);

// What moving this path to the Trash would free: with other hard links (they keep its data) 0 and `linked`,
// else privateSize. Nothing when privateSize gives nothing, or when the file there is not `expected`.
// `listed`: see SizedPath.
struct Freeable {
    int64_t bytes = 0;
    bool linked = false;
    bool operator==(const Freeable&) const = default;
};
std::optional<Freeable> freeable(const std::string& path, bool listed = false,
                                 const std::optional<FileId>& expected = std::nullopt);

// Whether files on the file system holding `path` may share blocks with each other (reflink clones), so
// that only their extent maps tell what moving one frees. False only for file systems known to have no
// shared blocks (ext2/3/4), where a file of one link frees exactly its allocated blocks; true when unsure.
bool mayShareExtents(const std::string& path);

// What one FIEMAP answer's extent records add up to: the bytes of the extents not flagged as shared
// (saturating), whether the file's last extent was among them (records after it are not counted), and
// the offset the next question starts at (the end of the last record).
struct ExtentTally {
    int64_t unshared = 0;
    bool last = false;
    uint64_t next = 0;
    bool operator==(const ExtentTally&) const = default;
};
ExtentTally tallyExtents(std::span<const struct fiemap_extent> extents);

// Whether the file's contents live only in the cloud. Linux has no such files: always false.
bool isDataless(const std::string& path);

// SHA-256 of the whole file as hash text, read sequentially in 1 MiB blocks; `read(n)` is told each block's
// byte count after it was hashed. Nothing when refused, on a read error, or when `cancel` is set before a
// block.
std::optional<std::string> sha256(const std::string& path, const CancelToken& cancel,
                                  const std::function<void(int64_t)>& read = nullptr);

// A file to hash among others: its path and the size it was listed with, which places and prefixes the
// pieces of the fingerprint and the sampled hash; `listed` when a listing found a regular file there a moment
// ago, which spares the look before the open (the open itself still refuses anything else). With `expected`,
// only that file is read: another one found at the path (through a folder swapped for a link since the
// listing, say) is refused.
struct SizedPath {
    std::string path;
    int64_t size = 0;
    bool listed = false;
    std::optional<FileId> expected = std::nullopt;
};

// The hashes of several files, each exactly what the one-file function gives for that path and size
// (nothing where it gives nothing). Files listed with the same size are read together and share one running
// hash while their bytes agree, since SHA-256 carries its state forward: copies are hashed once and files
// that part late cost only what follows, though every file is still read whole to compare. Sharing is among
// up to kHashedTogether neighbours in `files`. `read(i, n)` is told that files[i] gave its next n bytes.
// `cancel` is read before each step of reading; once it is set, what is unfinished is nothing. With
// `identities`, each hashed file's identity key once it was read (of the open file: what was read, whatever
// its path names by then) goes into the same place, nothing elsewhere.
std::vector<std::optional<std::string>> sha256Each(
    const std::vector<SizedPath>& files, const CancelToken& cancel,
    const std::function<void(size_t, int64_t)>& read = nullptr,
    std::vector<std::optional<std::string>>* identities = nullptr);
std::vector<std::optional<std::string>> sampledHashEach(
    const std::vector<SizedPath>& files, const CancelToken& cancel,
    std::vector<std::optional<std::string>>* identities = nullptr);
std::vector<std::optional<std::string>> fingerprintEach(
    const std::vector<SizedPath>& files, const CancelToken& cancel,
    std::vector<std::optional<std::string>>* identities = nullptr);

// Both files open, have the same size and the same bytes (compared in 1 MiB blocks; `cancel` is read
// before each block, so two empty files compare equal without looking at it).
bool identical(const std::string& first, const std::string& second, const CancelToken& cancel);

// identical(), and false when both paths name one file (same device and inode, as through a hard link or a
// linked folder): a file is never a copy of itself.
bool identicalCopies(const std::string& first, const std::string& second, const CancelToken& cancel);

// "device:inode:size:mtime.nanoseconds:ctime.nanoseconds" from lstat (numbers in decimal, nanoseconds
// without leading zeros), for regular files only; it changes when the file is rewritten, touched or has its
// status changed.
std::optional<std::string> identity(const std::string& path);
// The same key from a status already taken with lstat (nothing unless it shows a regular file).
std::optional<std::string> identity(const struct stat& status);

// An identity key as its seven numbers, so that keys are compared and hashed without their text.
struct IdentityKey {
    int64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modified = 0;
    int64_t modifiedNanoseconds = 0;
    int64_t changed = 0;
    int64_t changedNanoseconds = 0;
    bool operator==(const IdentityKey&) const = default;

    // The key's text, as identity() writes it.
    std::string text() const;
    // Writes the text into `out` (at least kTextMax bytes) and gives its length.
    static constexpr size_t kTextMax = 160;
    size_t write(char* out) const;
    // The numbers of a text exactly as text() writes it; nothing for any other text (another spelling of
    // the same numbers included), so that a key read back stands for the same text.
    static std::optional<IdentityKey> parse(std::string_view text);
};
struct IdentityKeyHash {
    size_t operator()(const IdentityKey& key) const noexcept;
};
// The key of a status already taken with lstat (nothing unless it shows a regular file).
std::optional<IdentityKey> identityKey(const struct stat& status);

// sha256Each, sampledHashEach and fingerprintEach as the digests' 32 bytes and the identity keys' numbers
// (nothing spelled out per file), for the duplicate search.
using Digest = std::array<unsigned char, 32>;
std::vector<std::optional<Digest>> sha256Digests(
    const std::vector<SizedPath>& files, const CancelToken& cancel,
    const std::function<void(size_t, int64_t)>& read = nullptr,
    std::vector<std::optional<IdentityKey>>* identities = nullptr);
std::vector<std::optional<Digest>> sampledDigests(
    const std::vector<SizedPath>& files, const CancelToken& cancel,
    std::vector<std::optional<IdentityKey>>* identities = nullptr);
std::vector<std::optional<Digest>> fingerprintDigests(
    const std::vector<SizedPath>& files, const CancelToken& cancel,
    std::vector<std::optional<IdentityKey>>* identities = nullptr);

// Up to 8 MiB: the file's SHA-256 text. Larger: SHA-256 of the size (8 bytes, little-endian), the first and
// last 1 MiB and 48 samples of 64 KiB spread between them; at most 5 MiB read. `size` is the caller's listed
// size: it places the reads and is hashed, never compared with the file.
std::optional<std::string> sampledHash(const std::string& path, int64_t size);

// SHA-256 of the size (8 bytes, little-endian) and up to 1 MiB read at the start, around the middle and at
// the end (as placed by `size`); at most 3 MiB read.
std::optional<std::string> fingerprint(const std::string& path, int64_t size);

// Lowercase hexadecimal, two characters per byte, high nibble first.
std::string hex(std::span<const unsigned char> bytes);
std::string hex(std::string_view bytes);

}  // namespace corvalen::FileFacts
