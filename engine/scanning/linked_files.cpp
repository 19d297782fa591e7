#include "scanning/linked_files.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "support/paths.h"
#include "support/saturating.h"

namespace corvalen {

namespace {

// Calls visit(element) for the elements of `sorted` (by path) at `path` and below it.
template <class Element, class Visit>
void forEachInside(const std::vector<Element>& sorted, std::string_view path, const Visit& visit) {
    const auto before = [](const Element& element, std::string_view text) { return element.path < text; };
    auto at = std::lower_bound(sorted.begin(), sorted.end(), path, before);
    for (; at != sorted.end() && at->path == path; ++at) visit(*at);
    // Names that continue the item's with a byte below "/" ("a-b", "a.b") sort between it and its contents.
    std::string below(path);
    if (!below.ends_with('/')) below.push_back('/');
    for (at = std::lower_bound(at, sorted.end(), below, before);
         at != sorted.end() && at->path.starts_with(below); ++at)
        visit(*at);
}

template <class Element>
void sortByPath(std::vector<Element>& elements) {
    std::sort(elements.begin(), elements.end(),
              [](const Element& a, const Element& b) { return a.path < b.path; });
}

}  // namespace

LinkedFiles::LinkedFiles(std::vector<Link> links) {
    // Each file's records together, the first by path first: the tree keeps the file's bytes there.
    std::vector<uint32_t> order(links.size());
    std::iota(order.begin(), order.end(), 0U);
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        return std::tie(links[a].device, links[a].inode, links[a].path) <
               std::tie(links[b].device, links[b].inode, links[b].path);
    });
    for (size_t k = 0; k < order.size();) {
        Link& first = links[order[k]];
        uint64_t met = 0;
        uint32_t count = 0;
        std::string_view shared = first.shared();
        size_t end = k;
        for (; end < order.size() && links[order[end]].device == first.device &&
               links[order[end]].inode == first.inode;
             ++end) {
            const Link& link = links[order[end]];
            met += link.met;
            count = std::max(count, link.linkCount);
            if (!isSameOrInside(link.shared(), shared))
                shared = shared.substr(0, sharedFolderLength(shared, link.shared()));
        }
        const auto reach = static_cast<uint32_t>(shared.size() == first.path.size() ? 0 : shared.size());
        kept_.push_back({std::move(first.path), first.size, reach, count != 0 && met >= count});
        for (size_t other = k + 1; other < end; ++other) {
            Link& link = links[order[other]];
            again_.push_back({std::move(link.path), link.size});
        }
        k = end;
    }
    sortByPath(kept_);
    sortByPath(again_);
}

int64_t LinkedFiles::countedAgain(std::string_view path) const {
    int64_t bytes = 0;
    forEachInside(again_, path, [&](const Again& again) { bytes = addingSaturated(bytes, again.size); });
    return bytes;
}

int64_t LinkedFiles::keptElsewhere(std::string_view path) const {
    int64_t bytes = 0;
    forEachInside(kept_, path, [&](const Kept& kept) {
        const std::string_view shared =
            kept.reach == 0 ? std::string_view(kept.path) : std::string_view(kept.path).substr(0, kept.reach);
        if (!kept.whole || !isSameOrInside(shared, path)) bytes = addingSaturated(bytes, kept.size);
    });
    return bytes;
}

int64_t LinkedFiles::freeable(std::string_view path, int64_t size) const {
    if (kept_.empty()) return std::max<int64_t>(0, size);
    return std::clamp<int64_t>(subtractingSaturated(size, keptElsewhere(path)), 0,
                               std::max<int64_t>(0, size));
}

}  // namespace corvalen
