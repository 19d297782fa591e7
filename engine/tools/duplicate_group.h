// One set of identical files found by the duplicate search, the copy that stays by default and the bytes that
// removing every other copy would free. Plain values; any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace corvalen {

struct DuplicateGroup {
    struct File {
        std::string path;
        int64_t modified = 0;  // whole seconds since 1970, as listed
        // Bytes that moving this copy away would free: what no clone shares, and 0 when another hard link
        // keeps the file; the listed size when unknown.
        int64_t privateSize = 0;
        // Other hard links (outside the set) keep this file's data: it is one file under several names, and
        // moving this name frees nothing.
        bool linked = false;
        // Why a move to the Trash could never take this copy (the guard's reason: a path too long for the
        // Trash, another file system than the Trash's…): it stays, and frees nothing. Nothing when it may
        // move.
        std::optional<std::string> unmovable = std::nullopt;

        const std::string& id() const { return path; }
        bool operator==(const File&) const = default;
    };

    std::string hash;         // hash text of the content stage that matched the copies
    int64_t size = 0;         // listed size of each copy
    std::vector<File> files;  // at least two, in the order of the search's input
    bool verified = false;    // the hash covered every byte (full SHA-256, or copies of at most 8 MiB)

    const std::string& id() const { return hash; }
    bool operator==(const DuplicateGroup&) const = default;

    // The copy that stays unless the user picks another, as an index into `files` (0 without copies): one
    // that no move can take stays anyway, and moving one that other hard links keep would free nothing, so
    // the oldest of the first such kind there is, else the oldest; the first of several equally old.
    size_t keeper() const;
    // The saturating sum of the private sizes of every copy but keeper() that a move can take; 0 with fewer
    // than two copies.
    int64_t reclaimable() const;

    // The sets less the copies that `gone` names by their path (kept, or moved to the Trash), in the same
    // orders; a set left with fewer than two copies goes, the others keep their hash, size and mark.
    static std::vector<DuplicateGroup> without(const std::vector<DuplicateGroup>& groups,
                                               const std::function<bool(const std::string& path)>& gone);
};

}  // namespace corvalen
