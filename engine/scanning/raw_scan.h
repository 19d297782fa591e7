// What one scanner run returns: the pruned tree anchored under "/", the tallies and the folder timings.
// Every path in it is a display path. Plain value.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/disk_node.h"
#include "model/report_rows.h"
#include "scanning/linked_files.h"
#include "scanning/path_set.h"
#include "scanning/project_rules.h"

namespace corvalen {

struct RawScan {
    DiskNode tree;                         // anchored under "/", hard-linked files counted once
    std::vector<LargeFile> largeFiles;     // every file of at least the threshold, largest first
    std::vector<ProjectJunk> projectJunk;  // project build output and environments found, sized as the tree
    std::vector<TypeTotal> types;  // bytes and files per kind (a hard-linked file once), largest first
    int64_t deniedCount = 0;       // folders not listed, plus folders cut off by the depth limit
    std::vector<std::string> deniedSample;  // display paths of such folders, at most 400
    Timings timings;                        // walk seconds by display path; the next run's previousTimings
    int64_t hardlinkBytesDeduped = 0;       // bytes taken out because several hard links named one file
    LinkedFiles links;                      // every link of hard-linked files met: what moving a folder frees
    int64_t taskCount = 0;                  // walk tasks the run planned
    double duration = 0;                    // seconds from the start of the run to the result

    // The bytes and files the scan measured (the tree's root).
    int64_t scannedBytes() const { return tree.size; }
    int64_t fileCount() const { return tree.files; }

    bool operator==(const RawScan&) const = default;
};

}  // namespace corvalen
