// The hashes the duplicate search already computed, keyed by the file's identity key (which changes
// whenever the file changes), so a repeated search over unchanged files reads almost nothing. Lives in the
// data folder as the binary property list "duplicate-hashes.plist": loaded once before a search, used by
// every hashing step, saved once after it, and rewritten only when something new was stored. Each load
// counts one more run; entries remember the last run that needed them, and the 60,000 most recently needed
// ones are kept. One cache serves one search; every member may be called from any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "storage/store.h"
#include "support/raw_values.h"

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

    // Writes the file when a hash was stored since the load or the last save, first keeping only the
    // kMaxEntries most recently used entries. Never throws; a failed write leaves the old file.
    void save();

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

  private:
    void load();

    mutable std::mutex lock_;
    std::unordered_map<std::string, Entry> entries_;
    int64_t run_ = 1;
    bool dirty_ = false;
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
