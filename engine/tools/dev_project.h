// A code project that holds rebuildable clutter, with the git state read from its repository files.
// Plain values, built by ProjectScanner from a report's suggestions and never stored. Any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/cleanup_item.h"

namespace corvalen {

struct DevProject {
    struct Git {
        // The current branch; the first 8 characters of HEAD for a detached HEAD; control and format
        // characters removed, at most 80 scalars.
        std::optional<std::string> branch;
        std::optional<int64_t> lastCommit;  // seconds since 1970 of HEAD's newest reflog entry
        std::optional<bool> dirty;          // a working-tree file newer than the index
        bool operator==(const Git&) const = default;
    };

    std::string path;                     // the project folder, as the suggestions name it
    std::string name;                     // its last component
    std::vector<CleanupItem> clutter;     // the trashable suggestions of the project, largest first
    int64_t clutterSize = 0;              // their bytes, nested items counted once
    std::optional<int64_t> lastActivity;  // seconds since 1970: newest clutter time or HEAD movement
    std::optional<Git> git;               // absent when not read or without a usable .git entry

    const std::string& id() const { return path; }
    bool operator==(const DevProject&) const = default;

    // True when the last activity lies more than `days` days before `now` (seconds since 1970); false
    // without a last activity.
    bool isStale(double now, int days) const;
};

size_t hashValue(const DevProject::Git& git);
size_t hashValue(const DevProject& project);

}  // namespace corvalen
