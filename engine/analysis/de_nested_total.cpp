#include "analysis/de_nested_total.h"

#include <algorithm>
#include <string>
#include <vector>

#include "support/saturating.h"

namespace corvalen {

namespace {

struct Entry {
    std::string key;  // the path with one "/" appended
    int64_t size;
    const std::vector<SharedFile>* shared;
};

int64_t total(std::vector<Entry> entries) {
    // Appending "/" makes a folder sort directly before everything inside it (byte order).
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.key < b.key; });
    int64_t sum = 0;
    std::vector<const std::vector<SharedFile>*> shared;
    const std::string* anchor = nullptr;
    for (const Entry& entry : entries) {
        // A longer key that begins with the anchor's key is a path below anchor + "/"; an equal key is
        // the same path again and counts.
        if (anchor && entry.key.size() > anchor->size() && entry.key.starts_with(*anchor)) continue;
        anchor = &entry.key;
        if (entry.size > 0) sum = addingSaturated(sum, entry.size);
        if (!entry.shared->empty()) shared.push_back(entry.shared);
    }
    // A file several items hold (a blob two Ollama tags name) is on the disk once, and goes only with the
    // last of them: it counts once, and only when all of them are counted.
    return addingSaturated(sum, sharedOnce(shared, true));
}

}  // namespace

int64_t deNestedTotal(std::span<const CleanupItem> items) {
    std::vector<Entry> entries;
    entries.reserve(items.size());
    for (const CleanupItem& item : items) entries.push_back({item.path + "/", item.size, &item.shared});
    return total(std::move(entries));
}

int64_t deNestedTotal(std::span<const CleanupItem* const> items) {
    std::vector<Entry> entries;
    entries.reserve(items.size());
    for (const CleanupItem* item : items) entries.push_back({item->path + "/", item->size, &item->shared});
    return total(std::move(entries));
}

}  // namespace corvalen
