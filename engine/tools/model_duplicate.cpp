#include "tools/model_duplicate.h"

#include "support/hashing.h"

namespace corvalen {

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
