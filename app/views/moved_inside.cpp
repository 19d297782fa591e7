/*
 * Works out how much of a listed folder or model has already been moved away, and takes that off
 * the cleanup items. shrunk() asks below() for the moves inside an item's folder, and looks up
 * items that name a model in the file sizes remember() gathered beforehand.
 */
#include "views/moved_inside.h"

#include <algorithm>

#include "support/paths.h"
#include "support/saturating.h"

namespace corvalen::MovedInside {

namespace {

// Whether a moved path lies strictly between `folder` and `path` (so `path` went along with it).
bool insideAnotherMove(const Moved& moved, std::string_view folder, std::string path) {
    // The climb stops before `folder` itself: for folder /a and path /a/b/c only /a/b is looked
    // up.
    for (size_t slash = path.rfind('/'); slash != std::string::npos && slash > folder.size();
         slash = path.rfind('/')) {
        path.resize(slash);
        if (moved.contains(path)) return true;
    }
    return false;
}

}  // namespace

int64_t below(const Moved& moved, std::string_view folder) {
    if (!folder.starts_with('/')) return 0;
    // The closing slash keeps /ab out of /a. The map is sorted, so the matches lie side by side
    // and the loop can end at the first other path.
    const std::string prefix = folder == "/" ? std::string("/") : std::string(folder) + "/";
    int64_t total = 0;
    for (auto it = moved.lower_bound(prefix); it != moved.end() && it->first.starts_with(prefix); ++it) {
        if (it->first.size() == prefix.size()) continue;
        // With /a/b at 30 and /a/b/c at 10 both moved, only the 30 counts for /a.
        if (insideAnotherMove(moved, prefix.size() == 1 ? std::string_view() : folder, it->first)) continue;
        total = addingSaturated(total, std::max<int64_t>(it->second, 0));
    }
    return total;
}

bool remember(ModelFiles& files, const ModelInventory& inventory) {
    bool changed = false;
    for (const AIModel& model : inventory.models) {
        // An item with an absolute path is measured by below(), from the moves inside its folder.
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
    // The predicate also rewrites the item: 100 with 30 gone stays as 70, with 100 gone it is
    // erased, and one that lost nothing is kept as it is.
    std::erase_if(items, [&](CleanupItem& item) {
        int64_t gone = below(moved, item.path);
        if (auto model = models.find(item.path); model != models.end())
            for (const auto& [path, size] : model->second)
                if (listedAtOrAbove(moved, path) != moved.end())
                    gone = addingSaturated(gone, std::max<int64_t>(size, 0));
        if (gone <= 0) return false;
        item.size = subtractingSaturated(item.size, gone);
        return item.size <= 0;
    });
    return items;
}

}  // namespace corvalen::MovedInside
