/*
 * Takes a batch's label from its first entry and hashes a batch over the same four fields that its
 * equality compares.
 */
#include "actions/trash_batch.h"

#include <functional>

namespace corvalen {

std::optional<std::string> TrashBatch::label() const {
    if (entries.empty()) return std::nullopt;
    return entries.front().label;
}

size_t hashValue(const TrashBatch& batch) {
    size_t seed = std::hash<std::string>{}(batch.id);
    auto combine = [&seed](size_t value) {
        seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
    };
    combine(std::hash<double>{}(batch.date));
    combine(batch.entries.size());
    // Mixing depends on order, so the same entries listed differently generally hash differently.
    for (const auto& entry : batch.entries) combine(hashValue(entry));
    combine(std::hash<int64_t>{}(batch.size));
    return seed;
}

}  // namespace corvalen
