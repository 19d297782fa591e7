/*
 * Adds up the sizes of files that several holders may list, counting each path once, and hashes
 * and converts the file record.
 */
#include "rules/shared_file.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "support/hashing.h"
#include "support/saturating.h"

namespace corvalen {

size_t hashValue(const SharedFile& file) {
    return hashFields(file.path, file.size, file.holders);
}

int64_t sharedOnce(std::span<const std::vector<SharedFile>* const> holders, bool whole) {
    struct Met {
        const SharedFile* file;
        int64_t listed = 0;
    };
    std::vector<Met> met;
    // The keys are views of the callers' paths, so the vectors behind `holders` must stay
    // unchanged during the call.
    std::unordered_map<std::string_view, size_t> index;
    for (const std::vector<SharedFile>* files : holders)
        for (const SharedFile& file : *files) {
            const auto [it, added] = index.try_emplace(file.path, met.size());
            if (added) met.push_back({&file, 0});
            ++met[it->second].listed;
        }
    int64_t sum = 0;
    // With `whole`, a file with 3 holders that only 2 of the given lists name adds nothing, as the
    // third still keeps it.
    for (const Met& file : met)
        if (!whole || file.listed >= file.file->holders)
            sum = addingSaturated(sum, std::max<int64_t>(file.file->size, 0));
    return sum;
}

void to_json(Json& j, const SharedFile& file) {
    j = Json{{"size", file.size}, {"holders", file.holders}};
    json::putBytes(j, "path", file.path);
}

void from_json(const Json& j, SharedFile& file) {
    file.path = json::bytes(j, "path");
    file.size = json::int64(j, "size");
    file.holders = json::int64(j, "holders");
}

}  // namespace corvalen
