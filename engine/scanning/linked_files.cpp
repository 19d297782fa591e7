#include "scanning/linked_files.h"

#include <algorithm>
#include <unordered_map>

#include "support/saturating.h"

namespace corvalen {

LinkedFiles::LinkedFiles(std::vector<Link> links) {
    std::unordered_map<FileId, uint32_t, FileIdHash> index;
    entries_.reserve(links.size());
    for (Link& link : links) {
        auto [at, added] =
            index.try_emplace(FileId{link.device, link.inode}, static_cast<uint32_t>(files_.size()));
        if (added) files_.push_back({link.size, 0});
        File& file = files_[at->second];
        file.links = std::max(file.links, link.linkCount);
        entries_.push_back({std::move(link.path), at->second, link.counted ? Role::counted : Role::seen});
    }
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.path < b.path; });
    // As the tree's dedupe: the first counted link by path keeps the file's bytes.
    std::vector<bool> kept(files_.size(), false);
    for (Entry& entry : entries_) {
        if (entry.role != Role::counted || kept[entry.file]) continue;
        kept[entry.file] = true;
        entry.role = Role::kept;
    }
}

template <class Visit>
void LinkedFiles::forEachInside(std::string_view path, const Visit& visit) const {
    const auto before = [](const Entry& entry, std::string_view text) { return entry.path < text; };
    auto at = std::lower_bound(entries_.begin(), entries_.end(), path, before);
    for (; at != entries_.end() && at->path == path; ++at) visit(*at);
    // Names that continue the item's with a byte below "/" ("a-b", "a.b") sort between it and its contents.
    std::string below(path);
    if (!below.ends_with('/')) below.push_back('/');
    for (at = std::lower_bound(at, entries_.end(), below, before);
         at != entries_.end() && at->path.starts_with(below); ++at)
        visit(*at);
}

int64_t LinkedFiles::countedAgain(std::string_view path) const {
    int64_t bytes = 0;
    forEachInside(path, [&](const Entry& entry) {
        if (entry.role == Role::counted) bytes = addingSaturated(bytes, files_[entry.file].size);
    });
    return bytes;
}

int64_t LinkedFiles::keptElsewhere(std::string_view path) const {
    // Links met inside, per file the tree counts inside.
    std::unordered_map<uint32_t, uint32_t> inside;
    std::vector<uint32_t> kept;
    forEachInside(path, [&](const Entry& entry) {
        ++inside[entry.file];
        if (entry.role == Role::kept) kept.push_back(entry.file);
    });
    int64_t bytes = 0;
    for (uint32_t file : kept)
        if (inside[file] < files_[file].links) bytes = addingSaturated(bytes, files_[file].size);
    return bytes;
}

int64_t LinkedFiles::freeable(std::string_view path, int64_t size) const {
    if (entries_.empty()) return std::max<int64_t>(0, size);
    return std::clamp<int64_t>(subtractingSaturated(size, keptElsewhere(path)), 0,
                               std::max<int64_t>(0, size));
}

}  // namespace corvalen
