// The threads of one scan. They take the scan's jobs (walk tasks, and the planning of folders that are
// cut into tasks) from one queue, highest priority first; a job may queue more while the run goes on. A
// thread without a job helps walks that handed out subfolders (a ForkGroup) and otherwise waits. Each
// thread owns one WalkContext (reader, buffers) for the whole run.
//
// A pool may grow while its walks wait on the device: a cold walk spends its time in reads that the disk
// answers sooner when more of them are in flight, so a worker that finds it has read from the device adds
// another, up to the pool's maximum. A warm walk reads nothing from the device and keeps its first count.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "scanning/accumulator.h"
#include "scanning/directory_reader.h"
#include "scanning/walker.h"

namespace corvalen {

struct WalkContext;

// The hard-linked files a handed-out part must treat as counted before it: what the handing walk had
// counted when it handed out (read-only until the group is done), the handing folder's own link files
// listed before the part, and the same for the walks that handed out the handing walk. Every file in it
// was counted before the part in walk order, so a part never skips a file the one-thread walk counts.
struct SeenBefore {
    const LinkTable* counted = nullptr;
    const std::unordered_map<FileId, uint32_t, FileIdHash>* folderLinks = nullptr;  // first listing position
    uint32_t position = 0;
    const SeenBefore* outer = nullptr;

    bool contains(const FileId& id) const {
        for (const SeenBefore* level = this; level; level = level->outer) {
            if (level->counted->contains(id)) return true;
            auto it = level->folderLinks->find(id);
            if (it != level->folderLinks->end() && it->second < level->position) return true;
        }
        return false;
    }
};

// One subfolder handed out by a walk.
struct ForkJob {
    std::string real, display;
    int64_t modified = 0;
    std::optional<FileKind> forced;
    int depth = 0;
    int parentFd = -1;              // the handing walk keeps its folder open until the group is done
    const char* rawName = nullptr;  // the subfolder's name inside that folder
    SeenBefore seen;
};

struct ForkResult {
    Walker::Result result;
    Accumulator acc;  // the part's own tallies, merged by the handing walk in listing order
    double seconds = 0;
};

// The rest of one folder's subfolders; lives on the handing walk's stack until every job has ended.
struct ForkGroup {
    const Walker* walker = nullptr;
    std::unordered_map<FileId, uint32_t, FileIdHash> folderLinks;  // the handing folder's link files
    std::vector<ForkJob> jobs;
    std::vector<ForkResult> results;
    size_t next = 0;       // next job to claim (under the pool's lock)
    size_t remaining = 0;  // jobs not finished (under the pool's lock)
};

class WorkPool {
  public:
    // `threads` workers in all (the calling thread of run() is one of them). With `forceHandOut` every walk
    // hands out its subfolders even without idle threads (tests compare that with a plain walk).
    WorkPool(int threads, std::shared_ptr<const DirectoryReader::MountIndex> mounts,
             bool forceHandOut = false);
    WorkPool(const WorkPool&) = delete;
    WorkPool& operator=(const WorkPool&) = delete;

    int threads() const { return threads_; }

    // Lets run() add workers, up to `maxThreads` in all, while walks wait on the device (see
    // noteListing). With `always`, every listing counts as one that waited (tests). Call before run().
    void growUpTo(int maxThreads, bool always = false);

    // Workers the last run() started in all, the calling thread included. After run().
    int started() const noexcept { return started_.load(std::memory_order_relaxed); }

    // True while the pool may still add workers; walks report their listings only then. Any thread.
    bool growing() const noexcept { return growing_.load(std::memory_order_relaxed); }

    // Called by a walk after each listing while growing(). About once a millisecond per worker it looks
    // whether the thread has read from the device since its last look (a listing that waited on the disk)
    // and if so adds one worker. Any worker thread, with its own context.
    void noteListing(WalkContext& context);

    using Job = std::function<void(WalkContext&)>;

    // Queues a job for run(): jobs start highest priority first, equal priorities in the order queued.
    // Before run(), or from a job of the running run. Any thread.
    void add(double priority, Job job);

    // Runs every queued job, and every job they queue, spread over the threads (the caller's included), and
    // returns when all of them and every handed-out part have ended. Jobs must not throw. One run at a time.
    void run();

    // Runs body(i, context) for every i in [0, count), each index once, in index order as far as threads
    // allow.
    void run(size_t count, const std::function<void(size_t, WalkContext&)>& body);

    // True when a walk should hand out the rest of its subfolders: some thread is idle and no handed-out
    // job is waiting. A hint (relaxed reads), any thread.
    bool wantsHelp() const noexcept {
        return forceHandOut_ ||
               idle_.load(std::memory_order_relaxed) > unclaimed_.load(std::memory_order_relaxed);
    }

    // Offers the group's jobs to idle threads, runs unclaimed ones on the owner's context (and other
    // groups' jobs while waiting), and returns when all of the group's jobs have ended.
    void runGroup(ForkGroup& group, WalkContext& owner);

  private:
    bool startWorkerLocked();  // under growMutex_; false when no thread could be made
    void workerLoop(WalkContext& context);
    bool claimLocked(ForkGroup*& group, size_t& index);
    static void runJob(ForkGroup& group, size_t index, WalkContext& context);

    int threads_;
    std::shared_ptr<const DirectoryReader::MountIndex> mounts_;
    bool forceHandOut_;
    int maxThreads_;
    bool growAlways_ = false;

    // Growth: the added workers, and the descriptor budget they run with (under growMutex_).
    std::mutex growMutex_;
    std::vector<std::jthread> helpers_;
    int budget_ = 0;
    bool closing_ = false;
    std::atomic<bool> growing_{false};
    std::atomic<int> started_{0};

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<ForkGroup*> open_;  // groups with unclaimed jobs, oldest first
    std::atomic<int> idle_{0};
    std::atomic<int> unclaimed_{0};
    // The jobs not started, a heap by (priority, order queued); and the jobs queued or running. Under mutex_.
    struct Queued {
        double priority = 0;
        uint64_t sequence = 0;
        Job job;
    };
    std::vector<Queued> queue_;
    uint64_t sequence_ = 0;
    size_t pending_ = 0;
};

}  // namespace corvalen
