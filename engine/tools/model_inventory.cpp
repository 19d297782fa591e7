/*
 * Totals the disk use of local models and derives a smaller inventory once some are gone. Sizes
 * are split into what a model holds alone and the files it shares, so that a shared file enters
 * the sum once. Removal goes from model paths to ids, and from those ids to the copies in the
 * duplicates, whose wasted bytes are then counted anew.
 */
#include "tools/model_inventory.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "support/hashing.h"
#include "support/saturating.h"

namespace corvalen {

int64_t ModelInventory::total() const {
    return heldOnce(models, std::nullopt);
}

int64_t ModelInventory::heldOnce(const std::vector<AIModel>& models, std::optional<AIModel::Source> source) {
    int64_t own = 0;
    std::vector<const std::vector<SharedFile>*> shared;
    for (const AIModel& model : models) {
        if (source && model.source != *source) continue;
        int64_t size = std::max<int64_t>(model.size, 0);
        // Takes the shared files out of the model's own part, since sharedOnce adds them below.
        // With size 10 and shared files of 8 and 5 the rest falls to 2, then to 0 instead of -3.
        for (const SharedFile& file : model.shared)
            size = std::max<int64_t>(subtractingSaturated(size, std::max<int64_t>(file.size, 0)), 0);
        own = addingSaturated(own, size);
        shared.push_back(&model.shared);
    }
    return addingSaturated(own, sharedOnce(shared, false));
}

int64_t ModelInventory::wasted() const {
    return saturatedSum(duplicates, [](const ModelDuplicate& duplicate) { return duplicate.wasted; });
}

ModelInventory ModelInventory::without(const std::function<bool(const std::string& path)>& gone) const {
    ModelInventory left;
    std::set<std::string> goneIDs;
    for (const AIModel& model : models) {
        if (gone(model.path))
            goneIDs.insert(model.id());
        else
            left.models.push_back(model);
    }
    // With no model gone the duplicates need no rework, and a copy of the whole inventory is
    // returned.
    if (goneIDs.empty()) return *this;
    // An id that a model left also names stays held.
    for (const AIModel& model : left.models) goneIDs.erase(model.id());
    for (const ModelDuplicate& duplicate : duplicates) {
        ModelDuplicate kept = duplicate;
        std::erase_if(kept.copies,
                      [&](const ModelDuplicate::Copy& copy) { return goneIDs.contains(copy.modelID); });
        // Counts models, not copies: two copies left in a single model no longer make a duplicate.
        std::set<std::string_view> holders;
        for (const ModelDuplicate::Copy& copy : kept.copies) holders.insert(copy.modelID);
        if (holders.size() < 2) continue;
        kept.wasted = ModelDuplicate::wastedOf(kept.copies);
        left.duplicates.push_back(std::move(kept));
    }
    // Largest `wasted` first, as the scan orders them.
    std::stable_sort(left.duplicates.begin(), left.duplicates.end(),
                     [](const ModelDuplicate& a, const ModelDuplicate& b) { return a.wasted > b.wasted; });
    return left;
}

size_t hashValue(const ModelInventory& inventory) {
    size_t seed = 0;
    for (const auto& model : inventory.models) hashCombine(seed, hashValue(model));
    for (const auto& duplicate : inventory.duplicates) hashCombine(seed, hashValue(duplicate));
    return seed;
}

}  // namespace corvalen
