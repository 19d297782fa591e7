/*
 * Selects the largest folders of a scan's size map for the folder history and converts such a
 * sample to and from JSON.
 */
#include "analysis/folder_sample.h"

#include <algorithm>
#include <vector>

#include "analysis/snapshot.h"

namespace corvalen {

FolderSample FolderSample::fromSnapshot(double date, const SizeMap& snapshot, int64_t minimum,
                                        int64_t limit) {
    std::vector<const SizeMap::value_type*> entries;
    // Holds pointers into `snapshot` rather than copies; they stay valid because the map is not
    // changed while they are used.
    for (const auto& entry : snapshot)
        if (entry.second >= minimum) entries.push_back(&entry);
    // Stable, so among equal sizes the snapshot's own order decides which entries fit within
    // `limit`.
    std::stable_sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->second > b->second; });
    FolderSample sample{date, {}};
    for (size_t i = 0; i < entries.size() && static_cast<int64_t>(i) < limit; ++i)
        sample.sizes.insert(*entries[i]);
    return sample;
}

void to_json(Json& j, const FolderSample& sample) {
    j = Json{{"date", sample.date}, {"sizes", json::pathKeyed(sample.sizes)}};
}

void from_json(const Json& j, FolderSample& sample) {
    sample.date = json::number(j, "date");
    sample.sizes = json::sizeMap(j, "sizes");
}

}  // namespace corvalen
