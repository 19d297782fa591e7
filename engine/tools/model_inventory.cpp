#include "tools/model_inventory.h"

#include "support/hashing.h"
#include "support/saturating.h"

namespace corvalen {

int64_t ModelInventory::total() const {
    return saturatedSum(models, [](const AIModel& model) { return model.size; });
}

int64_t ModelInventory::wasted() const {
    return saturatedSum(duplicates, [](const ModelDuplicate& duplicate) { return duplicate.wasted; });
}

size_t hashValue(const ModelInventory& inventory) {
    size_t seed = 0;
    for (const auto& model : inventory.models) hashCombine(seed, hashValue(model));
    for (const auto& duplicate : inventory.duplicates) hashCombine(seed, hashValue(duplicate));
    return seed;
}

}  // namespace corvalen
