// One walk task of a scan: lists every folder below the task's folder once, adds up allocated sizes and
// file counts bottom-up, sorts files into kinds, notes large files, hard links, project build output and
// Python environments, and returns the folder as a DiskNode pruned to the children worth showing.
// Everything else it learns goes into the task's Accumulator.
//
// A Walker is shared read-only by all tasks of a run. With a WorkPool, a walk that sees idle threads hands
// the rest of a folder's subfolders to them; each such part is walked with its own tallies and merged back
// in listing order, so the result is the same as that of the walk on one thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/disk_node.h"
#include "model/file_kind.h"
#include "scanning/accumulator.h"
#include "scanning/cancel_token.h"
#include "scanning/directory_reader.h"
#include "scanning/scan_configuration.h"

namespace corvalen {

struct WalkContext;
class WorkPool;
struct ForkGroup;
struct SeenBefore;

class Walker {
  public:
    // Folders more than this many levels below the task's folder are counted as denied, not listed.
    static constexpr int kMaxDepth = 128;

    struct Result {
        DiskNode node;
        bool isVenv = false;   // the folder itself holds a file named "pyvenv.cfg"
        int64_t modified = 0;  // the folder's own modification time
        bool absent = false;   // the folder is not part of the scan (another device, or gone)
    };

    // The `modified` of a subfolder its parent's listing left unexamined: the walk examines it when it opens
    // it and leaves it out (Result::absent) when it lies on a device the scan does not cover.
    static constexpr int64_t kUnexamined = INT64_MIN;

    // `device` is the scan root's; the configuration's allowedDevices (when not empty) widen it.
    Walker(ScanConfiguration configuration, int64_t device, CancelToken& cancel, WorkPool* pool = nullptr);

    ScanConfiguration configuration;
    int64_t device;
    CancelToken& cancel;
    WorkPool* pool;

    // Walks the folder at `real` (display path `display`, modification time `modified` from its entry),
    // `depth` levels below the task's folder, with the class its path forces on its contents. Never throws
    // a listing error: an unreadable folder becomes an `unreadable` node and a denied count. A cancelled
    // walk returns empty folder nodes. Any thread; the reader and accumulator are the caller's own.
    Result walk(const std::string& real, const std::string& display, int64_t modified, int depth,
                std::optional<FileKind> override, DirectoryReader& reader, Accumulator& acc) const;

    // The same on a worker's context, whose `real` and `display` hold the folder's paths (used by the
    // scanner's task bodies).
    Result walk(WalkContext& context, int64_t modified, int depth, std::optional<FileKind> override,
                Accumulator& acc) const;

    // The children pruning keeps of a folder's child nodes (given size and files, display path): those
    // of at least the minimum, largest first (stable), at most the limit, then one `smaller` node for the
    // rest when it is 1 byte or more. Keep-all folders use 1 MiB and 4,000. Any thread.
    static std::vector<DiskNode> prune(std::vector<DiskNode> children, int64_t size, int64_t files,
                                       std::string_view display, const ScanConfiguration& configuration);

    // True when a directory on this device belongs to the scan.
    bool covers(int64_t entryDevice) const;
    // True when a subfolder of a listing may belong to the scan: on a covered device, or not examined yet
    // (and no mount point).
    bool mayCover(const DirectoryReader::Item& entry) const {
        return entry.unexamined ? entry.device != -1 : covers(entry.device);
    }

    // The walk of one folder whose paths are in the context; names are left to the caller. Used by the
    // work pool to run handed-out subfolders.
    // `seen`: the files a handed-out part treats as counted before it (nullptr for a whole task).
    Result walkFolder(WalkContext& context, Accumulator& acc, const SeenBefore* seen, int parentFd,
                      const char* rawName, int depth, int64_t modified, std::optional<FileKind> forced) const;

  private:
    void handOut(ForkGroup& group, WalkContext& context, const Accumulator& acc, const SeenBefore* seen,
                 const DirectoryReader::Listing& listing, int fd, uint32_t from, int depth,
                 std::optional<FileKind> forced) const;
};

}  // namespace corvalen
