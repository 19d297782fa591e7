// The hashes the duplicate search already computed, keyed by the file's identity key (which changes
// whenever the file changes), so a repeated search over unchanged files reads almost nothing. Lives in the
// data folder as the binary property list "duplicate-hashes.plist": loaded once before a search, used by
// every hashing step, saved once after it, and rewritten only when something new was stored. Each load
// counts one more run; entries remember the last run that needed them, and of the most recently needed ones
// the 60,000 that spare the most reading are kept. One cache serves one search; every member may be called
// from any thread.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "storage/store.h"
#include "support/raw_values.h"
#include "tools/file_facts.h"

namespace corvalen {

class DuplicateCache final {
  public:
    // Which hash an entry holds (raw values as stored).
    enum class Kind { fingerprint, sampled, full };

    struct Entry {
        std::map<Kind, std::string> hashes;  // hash text per kind
        int64_t used = 0;                    // the run in which the entry was last stored or found
        bool operator==(const Entry&) const = default;
    };

    // The file's top level.
    struct Saved {
        int64_t run = 0;
        std::unordered_map<std::string, Entry> entries;
        bool operator==(const Saved&) const = default;
    };

    static constexpr size_t kMaxEntries = 60'000;
    static constexpr std::string_view kFileName = "duplicate-hashes.plist";

    // Loads `path` (nothing: a cache in memory only). A missing, unreadable or undecodable file gives an
    // empty cache with run 1 and is left where it is; otherwise run is the saved run plus 1.
    explicit DuplicateCache(std::optional<std::string> path);
    // The cache file of the store's data folder; used only while the folder is trusted.
    explicit DuplicateCache(const Store& store);
    DuplicateCache(const DuplicateCache&) = delete;
    DuplicateCache& operator=(const DuplicateCache&) = delete;

    // The stored hash of `kind` for the file at `path` (marking the entry used in this run), or compute()'s
    // result, stored only when the file's identity key is the same before and after computing it. A file
    // without an identity key (missing, not a regular file) is computed and never stored. The lock is not
    // held while compute() runs.
    std::optional<std::string> hash(Kind kind, const std::string& path,
                                    const std::function<std::optional<std::string>()>& compute);

    // hash() in two halves, for callers that compute the hashes of several files at once. lookup() gives
    // the file's identity key now (nothing: never stored) and the stored hash of `kind` (marking the entry
    // used in this run); remember() stores a hash computed after a lookup that gave `key` and no hash,
    // unless the file's key has changed since.
    struct Lookup {
        std::optional<std::string> key;
        std::optional<std::string> text;
    };
    Lookup lookup(Kind kind, const std::string& path);
    // The stored hash of `kind` for an identity key the caller has just taken (marking the entry used).
    std::optional<std::string> stored(Kind kind, const std::string& key);
    void remember(Kind kind, const std::string& path, const std::string& key, const std::string& text);
    // Stores a hash computed of the file whose identity key was `key` both when it was looked up and once it
    // was read (the caller compared them).
    void store(Kind kind, const std::string& key, const std::string& text);

    // The same, by the identity key's numbers and the digest's 32 bytes, for the search: nothing is spelled
    // out or allocated. A held text that is not a digest's lowercase hexadecimal (only a damaged or foreign
    // file can have given it) is not found this way.
    using Key = FileFacts::IdentityKey;
    using Digest = std::array<unsigned char, 32>;
    std::optional<Digest> stored(Kind kind, const Key& key);
    void store(Kind kind, const Key& key, const Digest& digest);
    // A digest's hash text, and the digest of a hash text (nothing unless 64 lowercase hexadecimal digits).
    static std::string text(const Digest& digest);
    static std::optional<Digest> digest(std::string_view text);

    // Writes the file when a hash was stored since the load or the last save, first keeping only the
    // kMaxEntries entries that spare a search the most (trim); when none of the new hashes is kept and the
    // trim drops nothing the file holds (a repeated search past the limit computes the same small files
    // again each time), the file stays as it is. Never throws; a failed write leaves the old file.
    void save();

    // The bytes a search reads for a hash of `kind` of a file of `size`, which a held one spares it.
    static int64_t spared(Kind kind, int64_t size);

    int64_t run() const;
    size_t count() const;

    // The file's bytes for a value (a binary property list; the hashes of an entry as an array that
    // alternates kind and hash text; an entry holding text that is not UTF-8 is left out), and the value of
    // a property list in any format. Nothing when the value cannot be encoded, or when the bytes are not a
    // property list of that layout. decode() reads the binary lists encode() writes itself and leaves
    // anything else to libplist; decodeThroughLibplist() always goes through libplist, and gives the same.
    static std::optional<std::string> encode(const Saved& saved);
    static std::optional<Saved> decode(std::string_view bytes);
    static std::optional<Saved> decodeThroughLibplist(std::string_view bytes);

    // Everything held, as the file's value (for save, and for tests).
    Saved saved() const;

    // Filled straight from a file's bytes (see load).
    class Filler;

  private:
    // An entry keyed by an identity key: its hashes as indexes into digests_ (or, with kOdd set, into
    // odd_), kNone where absent. Held in one array with an open-addressed index, so that a load makes no
    // allocation per entry and a lookup compares numbers.
    static constexpr uint32_t kNone = UINT32_MAX;
    static constexpr uint32_t kOdd = 0x8000'0000;
    struct Record {
        Key key;
        int64_t used = 0;
        std::array<uint32_t, 3> hashes{kNone, kNone, kNone};
        bool changed = false;  // added or given another hash since the file was read or written
    };

    void load();
    // Keeps the kMaxEntries entries needed in the latest runs, and of those needed in one run the ones
    // whose hashes spare the most reading (the largest files): a search past the limit keeps what it would
    // read longest. Under the lock.
    void trim();
    // Whether what a save would write differs from the file in more than the runs that used each entry: a
    // changed entry is kept, or the trim dropped one the file holds. Under the lock.
    bool differsFromFile() const;
    // Rebuilds the index with room for `room` records.
    void reindex(size_t room);
    void clear();
    void adopt(Saved&& saved);
    Record* find(const Key& key);
    Record& insert(const Key& key, bool& added);
    void set(Record& record, Kind kind, std::string_view text);
    void setDigest(Record& record, Kind kind, const Digest& digest);
    std::string textOf(uint32_t hash) const;
    void putEntry(const std::string& key, const Entry& entry);

    mutable std::mutex lock_;
    std::vector<Record> records_;
    std::vector<Digest> digests_;
    std::vector<std::string> odd_;                   // hash texts that are no digest's text
    std::vector<uint32_t> slots_;                    // record index + 1, 0 for none; a power of two long
    std::unordered_map<std::string, Entry> others_;  // entries whose key is no identity key's text
    int64_t run_ = 1;
    bool dirty_ = false;
    size_t inFile_ = 0;           // entries the file held when it was read or written
    bool othersChanged_ = false;  // an entry of others_ was added or changed since
    const std::optional<std::string> path_;
    const std::optional<Store> store_;
};

template <>
struct RawValues<DuplicateCache::Kind> {
    static constexpr std::array<std::pair<DuplicateCache::Kind, std::string_view>, 3> table = {{
        {DuplicateCache::Kind::fingerprint, "f"},
        {DuplicateCache::Kind::sampled, "s"},
        {DuplicateCache::Kind::full, "h"},
    }};
};

}  // namespace corvalen
