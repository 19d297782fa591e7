// Measures a folder tree (in practice the whole disk) with all processor cores, in three stages:
//   1. planning lists the upper folders itself and cuts the tree into walk tasks: split points and
//      folders that took at least `splitSeconds` in the previous scan are divided into their subfolders.
//      Only the root is listed before the walks start; every folder that is divided further is planned by
//      a job of its own, ahead of the walks, so that planning a wide tree does not hold up the start;
//   2. the tasks run in parallel, longest first (by previous time), each walk on its worker's own reader
//      and tallies; a task that leaves cores idle hands its remaining subfolders to them;
//   3. the results are joined, in the order serial planning would have listed the tasks, into one pruned
//      tree, anchored under "/", with hard-linked files counted once, and returned with the tallies and the
//      folder timings for the next scan's planning. Those timings are this scan's own: a divided folder is
//      timed by the work of its parts, so a folder that was slow once (a cold disk) is divided only for as
//      long as it stays slow.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "model/disk_node.h"
#include "model/file_kind.h"
#include "scanning/accumulator.h"
#include "scanning/cancel_token.h"
#include "scanning/directory_read_error.h"
#include "scanning/raw_scan.h"
#include "scanning/scan_configuration.h"
#include "scanning/scan_progress.h"

namespace corvalen {

class DirectoryReader;
class Walker;
struct WalkContext;

class Scanner {
  public:
    using ProgressHandler = std::function<void(const ScanProgress&)>;

    // One unit of parallel work: a folder walked whole by one task.
    struct WalkTask {
        std::string real;
        std::string display;
        int64_t modified = 0;
        std::optional<FileKind> override;  // the class its path forces on its contents
    };

    // What one walk task found.
    struct TaskResult {
        DiskNode node;
        bool isVenv = false;
        Accumulator acc;
        double seconds = 0;
    };

    // The planned upper part of the tree: one object per folder planning listed itself.
    struct Skeleton {
        struct Child {
            std::string name;
            std::unique_ptr<Skeleton> split;   // for a split: the sub-skeleton
            WalkTask task;                     // otherwise: the task that walks the subfolder
            std::optional<TaskResult> result;  // filled by the task's job
        };
        std::string name;
        std::string real, display;
        int64_t modified = 0;
        int64_t fileBytes = 0;  // allocated bytes of the files directly in the folder
        int64_t fileCount = 0;
        std::vector<DiskNode> fileNodes;        // a file node for each such file of at least 1 MiB
        std::vector<Child> children;            // subfolders that take part, in listing order
        std::unordered_set<std::string> names;  // names of all entries
        bool isVenv = false;                    // an entry named "pyvenv.cfg" is in the folder
        bool unreadable = false;
        Accumulator acc;     // what listing the folder found (files, links, large files)
        double seconds = 0;  // the time listing it took
    };

    explicit Scanner(ScanConfiguration configuration) : configuration(std::move(configuration)) {}

    ScanConfiguration configuration;

    // Runs the scan, blocking the caller until it is over. `progress` (may be empty) is called from any
    // thread, possibly out of order: (planning, 0, 0, root), (scanning, 0, n, ""), one (scanning, k, n,
    // task display path) per finished task, then (analyzing, n, n, ""); an exception thrown by the
    // callback on a worker thread is dropped. Throws DirectoryReadError when the root cannot be examined
    // (before any report) and ScanCancelled when the token was cancelled.
    RawScan run(CancelToken& cancel, const ProgressHandler& progress = {}) const;

    // Hangs a finished tree under the components of its display path, below a root named "/" whose
    // ancestors carry the tree's size, files and time. Any thread.
    static DiskNode anchor(DiskNode tree, std::string_view displayPath);

    // Takes every further link of a hard-linked file (grouped by device and inode; the first by path keeps
    // its bytes) out of the anchored tree: its size and one file from each node on its path down to the
    // deepest kept one. With `tallies`, also out of its kind's totals. Returns the bytes removed.
    static int64_t dedupeHardlinks(DiskNode& tree, const std::vector<Link>& links,
                                   Accumulator* tallies = nullptr);
    // The same for the link tables of a run, with what moving a folder frees; `removed` is set to the bytes
    // taken out.
    static LinkedFiles settleLinks(DiskNode& tree, std::vector<LinkTable> tables, Accumulator* tallies,
                                   int64_t& removed);

  private:
    struct Run;
    struct Timestamp {
        int64_t device = 0;
        int64_t modified = 0;
    };

    static Timestamp statPath(const std::string& real);
    // Lists the skeleton's folder (its real and display paths and time are set) and fills it: files
    // counted, subfolders as tasks or splits; queues a job for each of them on the run.
    void plan(Skeleton& skeleton, DirectoryReader& reader, Run& run) const;
    void queue(Skeleton& skeleton, Run& run) const;
    // The body of one walk task: walks the child's folder into its result and reports it.
    static void walkTask(Skeleton::Child& child, Run& run, WalkContext& context);
    DiskNode finalize(Skeleton& skeleton, const std::string& display, std::vector<ProjectJunk>& junk) const;
    static void subtract(DiskNode& node, const std::vector<std::string_view>& components, size_t from,
                         int64_t amount);
};

}  // namespace corvalen
