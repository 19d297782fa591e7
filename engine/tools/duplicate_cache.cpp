#include "tools/duplicate_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include <plist/plist.h>

#include "support/atomic_file.h"
#include "support/paths.h"
#include "support/property_list_guard.h"
#include "support/saturating.h"
#include "tools/file_facts.h"

namespace corvalen {

namespace {

// A saved cache nests four levels (top, entries, entry, hashes) and holds about a dozen values per file.
constexpr PropertyListGuard::Limits kCacheLimits{16, 2'000'000, 2'000'000};

struct PlistFree {
    void operator()(plist_t node) const { plist_free(node); }
};
using PlistHandle = std::unique_ptr<void, PlistFree>;

// The file's bytes when it is a regular file of at most the store's read limit (not followed through a
// link at its end, and opened without blocking on a named pipe); nothing otherwise.
std::optional<std::string> readCacheFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > Store::kMaxReadBytes) {
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes(static_cast<size_t>(st.st_size) + 1, '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    // A file that grew while it was read is not the file that was measured.
    if (done > static_cast<size_t>(st.st_size)) return std::nullopt;
    bytes.resize(done);
    return bytes;
}

std::optional<int64_t> integerValue(plist_t node) {
    if (!node || plist_get_node_type(node) != PLIST_UINT) return std::nullopt;
    uint64_t value = 0;
    plist_get_uint_val(node, &value);
    return static_cast<int64_t>(value);  // stored as two's complement
}

std::optional<std::string> stringValue(plist_t node) {
    if (!node || plist_get_node_type(node) != PLIST_STRING) return std::nullopt;
    uint64_t length = 0;
    const char* text = plist_get_string_ptr(node, &length);
    if (!text) return std::nullopt;
    return std::string(text, static_cast<size_t>(length));
}

std::optional<DuplicateCache::Entry> decodeEntry(plist_t node) {
    if (!node || plist_get_node_type(node) != PLIST_DICT) return std::nullopt;
    plist_t hashes = plist_dict_get_item(node, "hashes");
    auto used = integerValue(plist_dict_get_item(node, "used"));
    if (!hashes || plist_get_node_type(hashes) != PLIST_ARRAY || !used) return std::nullopt;
    const uint32_t size = plist_array_get_size(hashes);
    if (size % 2 != 0) return std::nullopt;
    DuplicateCache::Entry entry;
    entry.used = *used;
    for (uint32_t i = 0; i < size; i += 2) {
        auto letter = stringValue(plist_array_get_item(hashes, i));
        auto text = stringValue(plist_array_get_item(hashes, i + 1));
        if (!letter || !text) return std::nullopt;
        auto kind = fromRaw<DuplicateCache::Kind>(*letter);
        if (!kind) return std::nullopt;
        entry.hashes[*kind] = std::move(*text);
    }
    return entry;
}

}  // namespace

DuplicateCache::DuplicateCache(std::optional<std::string> path) : path_(std::move(path)) {
    load();
}

DuplicateCache::DuplicateCache(const Store& store)
    : path_(joinPath(store.directory(), kFileName)), store_(store) {
    load();
}

void DuplicateCache::load() {
    if (!path_ || (store_ && !store_->isTrusted())) return;
    auto bytes = readCacheFile(*path_);
    if (!bytes) return;
    auto saved = decode(*bytes);
    if (!saved) return;
    entries_ = std::move(saved->entries);
    run_ = addingSaturated(saved->run, 1);
}

std::optional<std::string> DuplicateCache::hash(Kind kind, const std::string& path,
                                                const std::function<std::optional<std::string>()>& compute) {
    auto found = lookup(kind, path);
    if (found.text) return found.text;
    auto computed = compute();
    if (computed && found.key) remember(kind, path, *found.key, *computed);
    return computed;
}

DuplicateCache::Lookup DuplicateCache::lookup(Kind kind, const std::string& path) {
    Lookup result{FileFacts::identity(path), std::nullopt};
    if (!result.key) return result;
    std::lock_guard<std::mutex> guard(lock_);
    auto found = entries_.find(*result.key);
    if (found != entries_.end()) {
        auto stored = found->second.hashes.find(kind);
        if (stored != found->second.hashes.end()) {
            found->second.used = run_;
            result.text = stored->second;
        }
    }
    return result;
}

void DuplicateCache::remember(Kind kind, const std::string& path, const std::string& key,
                              const std::string& text) {
    // A file that changed while it was hashed may have been read half old, half new.
    if (FileFacts::identity(path) != key) return;
    std::lock_guard<std::mutex> guard(lock_);
    Entry& entry = entries_[key];
    entry.hashes[kind] = text;
    entry.used = run_;
    dirty_ = true;
}

void DuplicateCache::save() {
    if (!path_) return;
    Saved saved;
    {
        std::lock_guard<std::mutex> guard(lock_);
        if (!dirty_) return;
        dirty_ = false;
        if (entries_.size() > kMaxEntries) {
            std::vector<std::pair<std::string, Entry>> pairs(std::make_move_iterator(entries_.begin()),
                                                             std::make_move_iterator(entries_.end()));
            std::stable_sort(pairs.begin(), pairs.end(),
                             [](const auto& a, const auto& b) { return a.second.used > b.second.used; });
            pairs.resize(kMaxEntries);
            entries_.clear();
            for (auto& pair : pairs) entries_.insert(std::move(pair));
        }
        saved.run = run_;
        saved.entries = entries_;
    }
    if (store_ && !store_->isTrusted()) return;
    auto bytes = encode(saved);
    if (!bytes) return;
    try {
        AtomicFile::write(*bytes, *path_, 0600);
    } catch (const std::exception&) {
    }
}

int64_t DuplicateCache::run() const {
    std::lock_guard<std::mutex> guard(lock_);
    return run_;
}

size_t DuplicateCache::count() const {
    std::lock_guard<std::mutex> guard(lock_);
    return entries_.size();
}

std::optional<std::string> DuplicateCache::encode(const Saved& saved) {
    PlistHandle root(plist_new_dict());
    plist_t entries = plist_new_dict();
    for (const auto& [key, entry] : saved.entries) {
        plist_t hashes = plist_new_array();
        for (const auto& [kind, text] : entry.hashes) {
            plist_array_append_item(hashes, plist_new_string(std::string(rawValue(kind)).c_str()));
            plist_array_append_item(hashes, plist_new_string(text.c_str()));
        }
        plist_t item = plist_new_dict();
        plist_dict_set_item(item, "hashes", hashes);
        plist_dict_set_item(item, "used", plist_new_uint(static_cast<uint64_t>(entry.used)));
        plist_dict_set_item(entries, key.c_str(), item);
    }
    plist_dict_set_item(root.get(), "run", plist_new_uint(static_cast<uint64_t>(saved.run)));
    plist_dict_set_item(root.get(), "entries", entries);
    char* bytes = nullptr;
    uint32_t length = 0;
    plist_to_bin(root.get(), &bytes, &length);
    if (!bytes) return std::nullopt;
    std::string result(bytes, length);
    plist_to_bin_free(bytes);
    return result;
}

std::optional<DuplicateCache::Saved> DuplicateCache::decode(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > UINT32_MAX || !PropertyListGuard::isTame(bytes, kCacheLimits))
        return std::nullopt;
    plist_t parsed = nullptr;
    plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &parsed);
    PlistHandle root(parsed);
    if (!root || plist_get_node_type(root.get()) != PLIST_DICT) return std::nullopt;
    auto run = integerValue(plist_dict_get_item(root.get(), "run"));
    plist_t entries = plist_dict_get_item(root.get(), "entries");
    if (!run || !entries || plist_get_node_type(entries) != PLIST_DICT) return std::nullopt;

    Saved saved;
    saved.run = *run;
    saved.entries.reserve(plist_dict_get_size(entries));
    plist_dict_iter iterator = nullptr;
    plist_dict_new_iter(entries, &iterator);
    bool ok = iterator != nullptr;
    while (ok) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(entries, iterator, &key, &value);
        if (!key) break;
        std::string name(key);
        std::free(key);
        auto entry = decodeEntry(value);
        if (!entry)
            ok = false;
        else
            saved.entries[std::move(name)] = std::move(*entry);
    }
    std::free(iterator);
    if (!ok) return std::nullopt;
    return saved;
}

}  // namespace corvalen
