// Weight files stored twice: matched by path, then size, then fingerprint.
#include <sys/stat.h>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/long_paths.h"
#include "support/saturating.h"
#include "tools/ai_model_scanner.h"
#include "tools/file_facts.h"

namespace corvalen::AIModelScanner {

namespace {

struct Candidate {
    size_t model;  // index into the model ids
    const AIModel::File* file;
};

bool fromTwoModels(const std::vector<Candidate>& candidates) {
    return std::any_of(candidates.begin(), candidates.end(),
                       [&](const Candidate& c) { return c.model != candidates.front().model; });
}

// Groups items by key, the groups in the order of their first item and each in the given order.
template <class Key, class Item, class KeyOf>
std::vector<std::vector<Item>> groupedInOrder(const std::vector<Item>& items, KeyOf keyOf) {
    std::vector<std::vector<Item>> groups;
    std::unordered_map<Key, size_t> index;
    for (const auto& item : items) {
        const auto [it, added] = index.try_emplace(keyOf(item), groups.size());
        if (added) groups.emplace_back();
        groups[it->second].push_back(item);
    }
    return groups;
}

struct FileIdentity {
    dev_t device;
    ino_t inode;
    bool operator==(const FileIdentity&) const = default;
};

struct FileIdentityHash {
    size_t operator()(const FileIdentity& id) const {
        return std::hash<uint64_t>{}(static_cast<uint64_t>(id.device) * 0x9e3779b97f4a7c15ULL ^
                                     static_cast<uint64_t>(id.inode));
    }
};

// Several paths to one file (hard links) are one file, not copies: removing one of them frees nothing.
// The first candidate keeps it; items that cannot be examined stay for the fingerprint to judge.
std::vector<Candidate> oneOfEachFile(const std::vector<Candidate>& candidates) {
    std::vector<Candidate> kept;
    std::unordered_set<FileIdentity, FileIdentityHash> met;
    for (const auto& candidate : candidates) {
        struct stat st {};
        if (platform::lstatAnyLength(candidate.file->path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            !met.insert({st.st_dev, st.st_ino}).second)
            continue;
        kept.push_back(candidate);
    }
    return kept;
}

}  // namespace

std::vector<ModelDuplicate> duplicates(const std::vector<AIModel>& models) {
    std::vector<std::string> ids;
    ids.reserve(models.size());
    for (const auto& model : models) ids.push_back(model.id());

    std::vector<Candidate> candidates;
    std::unordered_set<std::string_view> paths;
    for (size_t m = 0; m < models.size(); ++m)
        for (const auto& file : models[m].files)
            if (file.size >= kSmallestDuplicate && paths.insert(file.path).second)
                candidates.push_back({m, &file});

    std::vector<ModelDuplicate> results;
    const auto sizeGroups =
        groupedInOrder<int64_t>(candidates, [](const Candidate& c) { return c.file->size; });
    for (const auto& sameSize : sizeGroups) {
        // Two listings of one model are never copies of each other: nothing is read for them.
        if (!fromTwoModels(sameSize)) continue;
        const auto separate = oneOfEachFile(sameSize);
        if (!fromTwoModels(separate)) continue;
        const int64_t size = separate.front().file->size;

        std::vector<std::pair<Candidate, std::string>> printed;
        for (const auto& candidate : separate)
            if (auto fingerprint = FileFacts::fingerprint(candidate.file->path, size))
                printed.emplace_back(candidate, std::move(*fingerprint));
        const auto samePrint = groupedInOrder<std::string>(
            printed, [](const std::pair<Candidate, std::string>& p) { return p.second; });

        for (const auto& group : samePrint) {
            std::vector<Candidate> members;
            for (const auto& [candidate, print] : group) members.push_back(candidate);
            if (!fromTwoModels(members)) continue;
            ModelDuplicate duplicate;
            duplicate.fingerprint = group.front().second;
            duplicate.fileSize = size;
            for (const auto& member : members) {
                const int64_t privateSize = FileFacts::privateSize(member.file->path).value_or(size);
                duplicate.copies.push_back({ids[member.model], member.file->path, privateSize});
            }
            duplicate.wasted = ModelDuplicate::wastedOf(duplicate.copies);
            results.push_back(std::move(duplicate));
        }
    }
    // Equal `wasted` stay in the order they were found, so every scan of one disk lists them alike.
    std::stable_sort(results.begin(), results.end(),
                     [](const ModelDuplicate& a, const ModelDuplicate& b) { return a.wasted > b.wasted; });
    return results;
}

}  // namespace corvalen::AIModelScanner
