/*
 * Ranks the copies of a set to pick the one that stays, totals what moving the rest would free,
 * and rebuilds sets once copies are gone.
 */
#include "tools/duplicate_group.h"

#include "support/saturating.h"

namespace corvalen {

namespace {

// How much a copy is meant to stay: one no move can take, then one other hard links keep, then any.
int staying(const DuplicateGroup::File& file) {
    return file.unmovable ? 2 : (file.linked ? 1 : 0);
}

}  // namespace

size_t DuplicateGroup::keeper() const {
    size_t kept = 0;
    for (size_t i = 1; i < files.size(); ++i) {
        const File& file = files[i];
        const File& best = files[kept];
        const int rank = staying(file), bestRank = staying(best);
        // Both comparisons are strict, so a tie keeps the earlier index: equal ranks with times
        // 30, 10, 10 give 1.
        if (rank != bestRank ? rank > bestRank : file.modified < best.modified) kept = i;
    }
    return kept;
}

int64_t DuplicateGroup::reclaimable() const {
    if (files.size() < 2) return 0;
    const size_t kept = keeper();
    int64_t total = 0;
    // Of two unmovable copies only one is the keeper, yet the other adds nothing either.
    for (size_t i = 0; i < files.size(); ++i)
        if (i != kept && !files[i].unmovable) total = addingSaturated(total, files[i].privateSize);
    return total;
}

std::vector<DuplicateGroup> DuplicateGroup::without(
    const std::vector<DuplicateGroup>& groups, const std::function<bool(const std::string& path)>& gone) {
    std::vector<DuplicateGroup> left;
    left.reserve(groups.size());
    for (const DuplicateGroup& group : groups) {
        DuplicateGroup set = group;
        // Erasing shifts positions, so a keeper() index taken from the input group may not fit
        // this set.
        std::erase_if(set.files, [&](const File& file) { return gone(file.path); });
        if (set.files.size() >= 2) left.push_back(std::move(set));
    }
    return left;
}

}  // namespace corvalen
