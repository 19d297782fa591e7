/*
 * Decides which copy of each duplicate set stays and adds up what moving the rest would free.
 * cards() drops the hidden copies first and then picks a keeper for each set left, and both toFree
 * overloads count through extras(), so one set's figure and the total follow the same rule.
 */
#include "views/duplicate_keepers.h"

#include <algorithm>

#include "support/saturating.h"

namespace corvalen::DuplicateKeepers {

std::vector<DuplicateGroup> shownSets(const std::vector<DuplicateGroup>& groups, const HiddenPaths& hidden) {
    return DuplicateGroup::without(groups, [&](const std::string& path) { return hidden.contains(path); });
}

std::string keeper(const DuplicateGroup& set, const Choices& keep, const HiddenPaths& hidden) {
    if (auto chosen = keep.find(set.hash); chosen != keep.end()) {
        const std::string& path = chosen->second;
        const bool shown = std::any_of(set.files.begin(), set.files.end(),
                                       [&](const DuplicateGroup::File& file) { return file.path == path; });
        // A chosen copy that is hidden is still on disk where the user keeps it; one that merely is no
        // longer among the copies (a later search, moved away) would leave no copy kept at all.
        if (shown || hidden.contains(path)) return path;
    }
    // An empty set has no copy to index, so it gives an empty path.
    return set.files.empty() ? std::string() : set.files[set.keeper()].path;
}

std::vector<std::pair<std::string, int64_t>> extras(const DuplicateGroup& set, const std::string& keeper) {
    std::vector<std::pair<std::string, int64_t>> result;
    // With copies A, B and an unmovable C and keeper A, only B is listed. A hidden keeper matches
    // none of the shown copies, so every movable one is listed.
    for (const DuplicateGroup::File& file : set.files)
        if (file.path != keeper && !file.unmovable) result.emplace_back(file.path, file.privateSize);
    return result;
}

int64_t toFree(const DuplicateGroup& set, const std::string& keeper) {
    return saturatedSum(extras(set, keeper), [](const auto& extra) { return extra.second; });
}

std::vector<Card> cards(const std::vector<DuplicateGroup>& groups, const Choices& keep,
                        const HiddenPaths& hidden) {
    std::vector<Card> result;
    for (DuplicateGroup& set : shownSets(groups, hidden)) {
        // Before the set is moved into the card, since the choice reads its hash and files.
        std::string kept = keeper(set, keep, hidden);
        result.push_back({std::move(set), std::move(kept)});
    }
    return result;
}

int64_t toFree(const std::vector<Card>& cards) {
    return saturatedSum(cards, [](const Card& card) { return toFree(card.set, card.keeper); });
}

}  // namespace corvalen::DuplicateKeepers
