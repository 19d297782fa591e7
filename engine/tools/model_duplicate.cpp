/*
 * Finds the bytes a set of duplicate weight files wastes from the copies' private sizes, and
 * hashes the records field by field.
 */
#include "tools/model_duplicate.h"

#include <algorithm>

#include "support/hashing.h"
#include "support/saturating.h"

namespace corvalen {

int64_t ModelDuplicate::wastedOf(const std::vector<Copy>& copies) {
    std::vector<int64_t> sizes;
    sizes.reserve(copies.size());
    for (const Copy& copy : copies) sizes.push_back(copy.privateSize);
    std::sort(sizes.begin(), sizes.end());
    // The smallest goes because one copy has to stay: sizes 9, 3 and 5 sort to 3, 5, 9 and give
    // 14. A lone copy gives 0.
    if (!sizes.empty()) sizes.erase(sizes.begin());
    return saturatedSum(sizes, [](int64_t value) { return value; });
}

size_t hashValue(const ModelDuplicate::Copy& copy) {
    return hashFields(copy.modelID, copy.path, copy.privateSize);
}

size_t hashValue(const ModelDuplicate& duplicate) {
    size_t seed = hashFields(duplicate.fingerprint, duplicate.fileSize);
    for (const auto& copy : duplicate.copies) hashCombine(seed, hashValue(copy));
    hashCombine(seed, hashFields(duplicate.wasted));
    return seed;
}

}  // namespace corvalen
