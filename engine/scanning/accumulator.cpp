#include "scanning/accumulator.h"

#include <algorithm>

#include "support/paths.h"
#include "support/saturating.h"

namespace corvalen {

namespace {

// Where a record's links are held once it also holds those in `folder`.
uint32_t reachWith(const Link& link, std::string_view folder) {
    const std::string_view shared = link.shared();
    if (isSameOrInside(folder, shared)) return link.reach;
    return static_cast<uint32_t>(sharedFolderLength(shared, folder));
}

}  // namespace

void Link::meet(uint32_t links, std::string_view folder) {
    met = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{met} + links, UINT32_MAX));
    reach = reachWith(*this, folder);
}

void Accumulator::deny(std::string_view displayPath) {
    ++denied;
    if (deniedSample.size() < kTaskSampleLimit) deniedSample.emplace_back(displayPath);
}

void Accumulator::absorb(Accumulator& other) {
    largeFiles.insert(largeFiles.end(), other.largeFiles.begin(), other.largeFiles.end());
    projectJunk.insert(projectJunk.end(), other.projectJunk.begin(), other.projectJunk.end());
    for (size_t k = 0; k < typeBytes.size(); ++k) {
        typeBytes[k] = addingSaturated(typeBytes[k], other.typeBytes[k]);
        typeFiles[k] = addingSaturated(typeFiles[k], other.typeFiles[k]);
    }
    denied = addingSaturated(denied, other.denied);
    for (const auto& path : other.deniedSample) {
        if (deniedSample.size() >= kRunSampleLimit) break;
        deniedSample.push_back(path);
    }
    links.insert(links.end(), std::make_move_iterator(other.links.begin()),
                 std::make_move_iterator(other.links.end()));
    other.links.clear();
    other.seenInodes.clear();
    other.metBefore.clear();
}

void Accumulator::addToKind(FileKind kind, int64_t bytes) {
    auto k = static_cast<size_t>(kind);
    typeBytes[k] = addingSaturated(typeBytes[k], bytes);
    typeFiles[k] = addingSaturated(typeFiles[k], 1);
}

std::vector<TypeTotal> Accumulator::typeTotals() const {
    std::vector<TypeTotal> totals;
    for (FileKind kind : kAllFileKinds) {
        auto k = static_cast<size_t>(kind);
        if (typeBytes[k] >= 1) totals.push_back({kind, typeBytes[k], typeFiles[k]});
    }
    std::stable_sort(totals.begin(), totals.end(),
                     [](const TypeTotal& a, const TypeTotal& b) { return a.size > b.size; });
    return totals;
}

}  // namespace corvalen
