/*
 * Turns journal batches into a map from moved path to bytes, then uses it to reduce cleanup
 * suggestions. `since` builds the map, `below` adds up what left a folder, `shrunk` takes that off
 * each item, and `visible` also hides kept and moved paths. The sums saturate, and negative sizes
 * count as zero.
 */
#include "actions/moved_inside.h"

#include <algorithm>

#include <cmath>

#include "actions/trash_service.h"
#include "analysis/hidden_paths.h"
#include "support/paths.h"
#include "support/saturating.h"

namespace corvalen::MovedInside {

namespace {

// Whether a moved path lies strictly between `folder` and `path` (so `path` went along with it).
bool insideAnotherMove(const Moved& moved, std::string_view folder, std::string path) {
    // For folder "/a" and path "/a/b/c/d" this tests "/a/b/c" and "/a/b", then stops at the slash
    // that ends the folder.
    for (size_t slash = path.rfind('/'); slash != std::string::npos && slash > folder.size();
         slash = path.rfind('/')) {
        path.resize(slash);
        if (moved.contains(path)) return true;
    }
    return false;
}

}  // namespace

Moved since(const std::vector<TrashBatch>& batches, double date) {
    Moved moved;
    // Oldest first, so that a path moved again counts with its latest move.
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        // Written as a negation so that a NaN on either side skips the batch.
        if (!(batch->date >= date)) continue;
        for (const JournalEntry& entry : batch->entries) moved[entry.path] = entry.size;
    }
    return moved;
}

Moved since(const TrashService& service, double date, double now) {
    // Whole days back to the scan and one more; the journal keeps no more than a year.
    const double days = std::clamp(std::ceil((now - date) / 86'400), 0.0, 366.0) + 1;
    // A scan 36 hours old asks for 3 days; the date filter then drops batches made before the
    // scan.
    return since(service.batches(static_cast<int64_t>(days), now), date);
}

int64_t below(const Moved& moved, std::string_view folder) {
    if (!folder.starts_with('/')) return 0;
    const std::string prefix = folder == "/" ? std::string("/") : std::string(folder) + "/";
    int64_t total = 0;
    // Paths sharing a prefix are neighbours in the sorted map, and the closing slash keeps "/ab"
    // out of "/a".
    for (auto it = moved.lower_bound(prefix); it != moved.end() && it->first.starts_with(prefix); ++it) {
        if (it->first.size() == prefix.size()) continue;
        if (insideAnotherMove(moved, prefix.size() == 1 ? std::string_view() : folder, it->first)) continue;
        total = addingSaturated(total, std::max<int64_t>(it->second, 0));
    }
    return total;
}

bool remember(ModelFiles& files, const ModelInventory& inventory) {
    bool changed = false;
    for (const AIModel& model : inventory.models) {
        // Models with an absolute path are left to `below`.
        if (model.path.starts_with('/')) continue;
        for (const AIModel::File& file : model.files) {
            auto [at, added] = files[model.path].try_emplace(file.path, file.size);
            if (!added && at->second == file.size) continue;
            at->second = file.size;
            changed = true;
        }
    }
    return changed;
}

std::vector<CleanupItem> shrunk(std::vector<CleanupItem> items, const Moved& moved,
                                const ModelFiles& models) {
    if (moved.empty()) return items;
    std::erase_if(items, [&](CleanupItem& item) {
        int64_t gone = below(moved, item.path);
        // A path without a leading slash gets 0 from `below`, so such a model loses only its
        // weight files. One shared by two models counts against both.
        if (auto model = models.find(item.path); model != models.end())
            for (const auto& [path, size] : model->second)
                if (listedAtOrAbove(moved, path) != moved.end())
                    gone = addingSaturated(gone, std::max<int64_t>(size, 0));
        // With nothing gone the item stays as it is, even at size 0; otherwise 100 bytes less 30
        // leaves 70, and less 100 drops it.
        if (gone <= 0) return false;
        item.size = subtractingSaturated(item.size, gone);
        return item.size <= 0;
    });
    return items;
}

CleanupSummary visible(const std::vector<CleanupItem>& items, const std::set<std::string>& keep,
                       const Moved& moved) {
    HiddenPaths hidden{keep, {}};
    for (const auto& entry : moved) hidden.removed.insert(hidden.removed.end(), entry.first);
    return CleanupSummary(shrunk(items, moved),
                          [&hidden](std::string_view path) { return hidden.contains(path); });
}

}  // namespace corvalen::MovedInside
