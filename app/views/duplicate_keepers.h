// Which copy of a set of identical files stays, and what moving the others frees: the one rule the
// Duplicates page (its cards, header and removals) and the sidebar's Duplicates badge both count with, so
// the two never tell different figures. The chosen copies are the tools store's (by set hash); a set
// without a choice keeps its own default (DuplicateGroup::keeper). Pure; any thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "analysis/hidden_paths.h"
#include "tools/duplicate_group.h"

namespace corvalen::DuplicateKeepers {

// Set hash -> the path of the copy the user chose to keep.
using Choices = std::map<std::string, std::string>;

// A shown set with the copy that stays.
struct Card {
    DuplicateGroup set;
    std::string keeper;
    bool operator==(const Card&) const = default;
};

// The search's sets without hidden copies (in order), and without the sets left with fewer than two.
std::vector<DuplicateGroup> shownSets(const std::vector<DuplicateGroup>& groups, const HiddenPaths& hidden);

// The copy that stays: the chosen one while it is still a shown copy or is hidden (the user keeps it
// elsewhere); else the set's own (DuplicateGroup::keeper).
std::string keeper(const DuplicateGroup& set, const Choices& keep, const HiddenPaths& hidden);
// Every copy but the keeper that a move can take, in order, with the bytes only it holds (a clone carries
// close to nothing into the Trash record). A copy no move can take stays as the keeper does.
std::vector<std::pair<std::string, int64_t>> extras(const DuplicateGroup& set, const std::string& keeper);
// What moving the extras of this keeper frees: the bytes only they hold (a copy that another hard link
// keeps frees nothing, whichever copy stays).
int64_t toFree(const DuplicateGroup& set, const std::string& keeper);

// The shown sets of `groups`, each with its keeper.
std::vector<Card> cards(const std::vector<DuplicateGroup>& groups, const Choices& keep,
                        const HiddenPaths& hidden);
// What the cards could free with their keepers, summed with saturation.
int64_t toFree(const std::vector<Card>& cards);

}  // namespace corvalen::DuplicateKeepers
