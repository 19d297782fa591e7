// The settings one scanner run works with. A plain value; a run works on its own copy. Any thread.
//
// Two path spaces meet here. `root` is a real path (raw bytes, where the folder lies); results use display
// paths: `displayRoot` followed by the part of a real path below `root` ("/" stands for the root when
// `displayRoot` is empty). Every set and map below holds display paths, except `mounts` (real paths).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scanning/path_set.h"
#include "support/paths.h"

namespace corvalen {

struct ScanConfiguration {
    std::string root;         // real path of the folder to scan
    std::string displayRoot;  // display path standing for `root`; empty means "/"
    std::string home;         // the user's home folder as a display path (keep-all lists, project detection)
    int64_t minNodeSize = 10 * MB;          // smallest child that pruning keeps as its own node
    int64_t maxChildren = 60;               // most children pruning keeps under one folder
    int64_t largeFileThreshold = 100 * MB;  // files of at least this allocated size are large files
    PathSet keepAll;         // folders pruned with the keep-all limits (children >= 1 MiB, up to 4,000)
    PathSet keepAllParents;  // folders whose every direct subfolder is a keep-all folder
    // Folders pruning keeps as their own node whatever their size, also when unreadable, with every folder
    // on the way to them (System Data is measured from them, and the rules look into the home folder);
    // `keptNodeParents` holds their parents. keepNode adds one.
    PathSet keptNodes;
    PathSet keptNodeParents;
    PathSet splitPoints;        // folders planning always splits into their subfolders
    Timings previousTimings;    // walk seconds per folder from the previous run (its RawScan::timings)
    double splitSeconds = 2.0;  // a folder whose previous time is at least this is split by planning
    PathSet mounts;  // real paths of mount points no reader enters; MountTable::current() when made
    // The file systems the scan covers, by device number; empty means the one holding `root`.
    std::vector<int64_t> allowedDevices;
    // Worker threads of the walk; 0 means one per processor core.
    int threads = 0;
    // Most worker threads while the walk waits on the device (a cold cache): the scan adds workers up to
    // this many as its listings read from the disk. 0 means four per core when `threads` is 0, and no
    // growth otherwise.
    int maxThreads = 0;

    // A configuration with every other field at its default; `displayRoot` absent means the root itself.
    // Reads the mount table. Any thread.
    ScanConfiguration(std::string root, std::optional<std::string> displayRoot, std::string home);

    // The whole-disk scan for a home folder: root "/", empty display root, the keep-all, keep-all-parent
    // and split-point lists, the System Data places and the home folder as kept nodes, the mount table less
    // the mount points on the way to the home folder, and as allowed devices the file systems of "/" and of
    // those mount points (one device when the home folder lies on the root file system). Never throws except
    // on memory exhaustion.
    static ScanConfiguration wholeDisk(const std::string& home);

    // The scan the application, the command and the MCP server make for a home folder: the whole disk, or
    // only the folder that the environment variable CORVALEN_TEST_SCAN_ROOT names by an absolute path when
    // it is a folder (tests drive the real executables over a fixture tree with it).
    static ScanConfiguration ofTheDisk(const std::string& home);

    // True when pruning keeps the children of the folder at this display path with the keep-all limits:
    // it is in `keepAll`, or its parent is in `keepAllParents`.
    bool keepsAllChildren(std::string_view displayPath) const;

    // Adds a display path and the folders on the way to it (below the root "/") to the kept nodes.
    void keepNode(std::string_view displayPath);

    // The display path of the root: `displayRoot`, or "/" when that is empty.
    std::string rootDisplayPath() const { return displayRoot.empty() ? std::string("/") : displayRoot; }
};

}  // namespace corvalen
