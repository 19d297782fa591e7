// Where the other names of hard-linked files are: the Duplicates page says where the other name of a copy
// is, since moving one name of such a file to the Trash frees nothing. A walk that reads only folder
// listings (each entry carries its inode) and confirms a match with lstat; it never follows a link, never
// leaves the file system of the files it looks for, and walks hidden folders too (model stores live
// there). Blocks on the disk; any thread.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "scanning/cancel_token.h"

namespace corvalen::LinkNames {

// Entries a walk reads at most: a large home holds a few million.
inline constexpr size_t kMostEntries = 4'000'000;

struct Found {
    // Per path asked about: its other names below the root, in the order walked.
    std::map<std::string, std::vector<std::string>> names;
    // The walk saw all it could (not stopped by the entry limit or the token): a path without every other
    // name has them outside the root, or in folders that could not be read.
    bool complete = false;
    bool operator==(const Found&) const = default;
};

// The other names below `root` of each of `paths` that is a regular file of more than one link (others
// get an empty list). One walk serves all; it ends once every other name is found.
Found otherNames(const std::vector<std::string>& paths, const std::string& root, const CancelToken& cancel,
                 size_t mostEntries = kMostEntries);

}  // namespace corvalen::LinkNames
