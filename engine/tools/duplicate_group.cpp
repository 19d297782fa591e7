#include "tools/duplicate_group.h"

#include <algorithm>

#include "support/saturating.h"

namespace corvalen {

int64_t DuplicateGroup::reclaimable() const {
    if (files.size() < 2) return 0;
    auto oldest = std::min_element(files.begin(), files.end(),
                                   [](const File& a, const File& b) { return a.modified < b.modified; });
    int64_t total = 0;
    for (auto it = files.begin(); it != files.end(); ++it)
        if (it != oldest) total = addingSaturated(total, it->privateSize);
    return total;
}

}  // namespace corvalen
