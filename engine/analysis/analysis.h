// Where the space of one scan went: storage buckets by path prefix, the few big places worth naming
// (hotspots), the folder picture a snapshot keeps, and the changes between two such pictures.
// Pure functions of the tree, the home folder and (for changes) an existence test; nothing is read or
// stored apart from what that test asks. An Analysis is an immutable value: any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/change.h"
#include "model/disk_node.h"
#include "model/report_rows.h"

namespace corvalen {

// Folder path -> size in bytes, as a snapshot records it.
using SizeMap = std::map<std::string, int64_t>;

struct Analysis {
    struct BucketRule {
        std::string prefix;
        std::string_view key;
        std::string_view label;
        bool operator==(const BucketRule&) const = default;
    };

    // The user's home folder, without a trailing "/" (/Users/ann).
    std::string home;

    explicit Analysis(std::string home) : home(std::move(home)) {}
    bool operator==(const Analysis&) const = default;

    // The 42 prefix rows (prefix, key, label) in table order, built from `home`.
    std::vector<BucketRule> bucketRules() const;

    // The 23 folders that only hold other places ("/", "/Users", the home folder, its Library, ...).
    std::set<std::string> genericFolders() const;

    // The root's size split over the bucket keys, largest first; keys with no bytes are left out.
    // Buckets of equal size come in table order.
    std::vector<Bucket> buckets(const DiskNode& root) const;

    // The bytes at `path` (an absolute path in the tree) that buckets() counts toward the bucket `key`: the
    // node's subtree split as the whole tree's walk splits it. 0 when the path is not in the tree.
    int64_t share(const DiskNode& root, std::string_view path, std::string_view key) const;

    // Walks down from the root, largest first, looking through generic and dominated folders, and
    // returns at most `limit` places of at least `minimum` bytes in the order they were taken.
    std::vector<Hotspot> hotspots(const DiskNode& root, int64_t limit, int64_t minimum) const;

    // Every node of at least `minimum` bytes down to level `maxDepth` (root = 0) whose ancestors all
    // qualify and none is a bundle; `smaller` nodes are never recorded.
    static SizeMap snapshot(const DiskNode& root, int64_t minimum, int64_t maxDepth);

    // Whether anything exists at a path (a symbolic link is followed); the default existence test.
    // Only a definite "no such file" counts as absent. Any thread.
    static bool existsOnDisk(const std::string& path);

    // The folders whose size moved by at least `minimum` bytes between two snapshots, leaving out generic
    // folders, unreadable folders and what lies inside them, and parents that one nested change of the same
    // direction explains by 70 % or more. Largest |delta| first, at most `limit` (a negative limit gives
    // none). `exists` tells a folder that is gone from one that fell below the snapshot's minimum.
    std::vector<Change> changes(const SizeMap& previous, const SizeMap& current,
                                const std::set<std::string>& unreadable,
                                const std::function<bool(const std::string&)>& exists, int64_t minimum,
                                int64_t limit) const;
    std::vector<Change> changes(const SizeMap& previous, const SizeMap& current,
                                const std::set<std::string>& unreadable, int64_t minimum,
                                int64_t limit) const {
        return changes(previous, current, unreadable, existsOnDisk, minimum, limit);
    }
};

}  // namespace corvalen
