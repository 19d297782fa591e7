#include "scanning/work_pool.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <system_error>
#include <thread>

#include "scanning/walk_context.h"

namespace corvalen {

namespace {

// How often a worker looks whether it has read from the device: often enough to grow within a few
// milliseconds of a cold start, rarely enough that a warm walk does not feel the usage call.
constexpr auto kLookEvery = std::chrono::milliseconds(1);

// Blocks this thread has read from a device so far; 0 when the system does not say.
long threadDeviceReads() {
    struct rusage usage {};
    return ::getrusage(RUSAGE_THREAD, &usage) == 0 ? usage.ru_inblock : 0;
}

}  // namespace

WorkPool::WorkPool(int threads, std::shared_ptr<const DirectoryReader::MountIndex> mounts, bool forceHandOut)
    : threads_(threads < 1 ? 1 : threads),
      mounts_(std::move(mounts)),
      forceHandOut_(forceHandOut),
      maxThreads_(threads_) {}

void WorkPool::growUpTo(int maxThreads, bool always) {
    maxThreads_ = std::max(threads_, maxThreads);
    growAlways_ = always;
}

namespace {

// Heap order of queued jobs: the top is the highest priority, and among equals the first queued.
struct LaterJob {
    template <class Queued>
    bool operator()(const Queued& a, const Queued& b) const {
        return a.priority != b.priority ? a.priority < b.priority : a.sequence > b.sequence;
    }
};

}  // namespace

void WorkPool::add(double priority, Job job) {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back({priority, sequence_++, std::move(job)});
    std::push_heap(queue_.begin(), queue_.end(), LaterJob{});
    ++pending_;
    if (idle_.load(std::memory_order_relaxed) > 0) wake_.notify_all();
}

void WorkPool::run(size_t count, const std::function<void(size_t, WalkContext&)>& body) {
    for (size_t i = 0; i < count; ++i) add(0, [&body, i](WalkContext& context) { body(i, context); });
    run();
}

void WorkPool::run() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (pending_ == 0) return;
    }
    started_.store(1, std::memory_order_relaxed);
    {
        std::lock_guard<std::mutex> lock(growMutex_);
        // Shared out over every worker the run may start, so that growing stays within the limit.
        budget_ = WalkContext::descriptorBudget(maxThreads_);
        closing_ = false;
        helpers_.reserve(static_cast<size_t>(maxThreads_ - 1));
        for (int t = 1; t < threads_; ++t)
            if (!startWorkerLocked()) break;
        growing_.store(started_.load(std::memory_order_relaxed) < maxThreads_, std::memory_order_relaxed);
    }
    DirectoryReader reader(mounts_);
    WalkContext context(reader, budget_);
    context.deviceReads = threadDeviceReads();
    workerLoop(context);
    std::vector<std::jthread> joining;
    {
        // Every job has ended, so no listing is left to add a worker; closing_ makes sure of it.
        std::lock_guard<std::mutex> lock(growMutex_);
        closing_ = true;
        growing_.store(false, std::memory_order_relaxed);
        joining.swap(helpers_);
    }
    joining.clear();  // joins
}

bool WorkPool::startWorkerLocked() {
    try {
        helpers_.emplace_back([this, budget = budget_] {
            DirectoryReader reader(mounts_);
            WalkContext context(reader, budget);
            context.deviceReads = threadDeviceReads();
            workerLoop(context);
        });
    } catch (const std::system_error&) {
        // No thread to be had: the workers running already finish the walk.
        maxThreads_ = started_.load(std::memory_order_relaxed);
        return false;
    }
    started_.fetch_add(1, std::memory_order_relaxed);
    return true;
}

void WorkPool::noteListing(WalkContext& context) {
    if (!growAlways_) {
        const auto now = std::chrono::steady_clock::now();
        if (now < context.nextLook) return;
        context.nextLook = now + kLookEvery;
        const long reads = threadDeviceReads();
        const bool waited = context.deviceReads >= 0 && reads > context.deviceReads;
        context.deviceReads = reads;
        if (!waited) return;
    }
    // A worker already adding one is enough; the next look that finds reads adds another.
    std::unique_lock<std::mutex> lock(growMutex_, std::try_to_lock);
    if (!lock.owns_lock() || closing_) return;
    if (started_.load(std::memory_order_relaxed) < maxThreads_) startWorkerLocked();
    if (started_.load(std::memory_order_relaxed) >= maxThreads_)
        growing_.store(false, std::memory_order_relaxed);
}

void WorkPool::workerLoop(WalkContext& context) {
    // Jobs first; without one, help the walks that handed out parts; with neither, wait until a job or a
    // part comes, or every job has ended (only running jobs queue jobs or hand out parts, so nothing new can
    // come after that).
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        if (!queue_.empty()) {
            std::pop_heap(queue_.begin(), queue_.end(), LaterJob{});
            Job job = std::move(queue_.back().job);
            queue_.pop_back();
            lock.unlock();
            job(context);
            job = nullptr;
            lock.lock();
            if (--pending_ == 0) wake_.notify_all();
            continue;
        }
        ForkGroup* group = nullptr;
        size_t part = 0;
        if (claimLocked(group, part)) {
            lock.unlock();
            runJob(*group, part, context);
            lock.lock();
            if (--group->remaining == 0) wake_.notify_all();
            continue;
        }
        if (pending_ == 0) break;
        idle_.fetch_add(1, std::memory_order_relaxed);
        wake_.wait(lock);
        idle_.fetch_sub(1, std::memory_order_relaxed);
    }
}

bool WorkPool::claimLocked(ForkGroup*& group, size_t& index) {
    if (open_.empty()) return false;
    group = open_.front();
    index = group->next++;
    unclaimed_.fetch_sub(1, std::memory_order_relaxed);
    if (group->next == group->jobs.size()) open_.pop_front();
    return true;
}

void WorkPool::runGroup(ForkGroup& group, WalkContext& owner) {
    std::unique_lock<std::mutex> lock(mutex_);
    group.next = 0;
    group.remaining = group.jobs.size();
    if (group.jobs.empty()) return;
    open_.push_back(&group);
    unclaimed_.fetch_add(static_cast<int>(group.jobs.size()), std::memory_order_relaxed);
    wake_.notify_all();
    for (;;) {
        if (group.next < group.jobs.size()) {
            size_t job = group.next++;
            unclaimed_.fetch_sub(1, std::memory_order_relaxed);
            if (group.next == group.jobs.size()) {
                for (auto it = open_.begin(); it != open_.end(); ++it)
                    if (*it == &group) {
                        open_.erase(it);
                        break;
                    }
            }
            lock.unlock();
            runJob(group, job, owner);
            lock.lock();
            --group.remaining;
            continue;
        }
        if (group.remaining == 0) break;
        ForkGroup* other = nullptr;
        size_t job = 0;
        if (claimLocked(other, job)) {
            lock.unlock();
            runJob(*other, job, owner);
            lock.lock();
            if (--other->remaining == 0) wake_.notify_all();
            continue;
        }
        idle_.fetch_add(1, std::memory_order_relaxed);
        wake_.wait(lock);
        idle_.fetch_sub(1, std::memory_order_relaxed);
    }
}

void WorkPool::runJob(ForkGroup& group, size_t index, WalkContext& context) {
    ForkJob& job = group.jobs[index];
    ForkResult& out = group.results[index];
    // The context may be in the middle of a walk of its own (a walk helping while it waits).
    std::string savedReal = std::move(context.real);
    std::string savedDisplay = std::move(context.display);
    context.real = std::move(job.real);
    context.display = std::move(job.display);
    auto start = std::chrono::steady_clock::now();
    out.result = group.walker->walkFolder(context, out.acc, &job.seen, job.parentFd, job.rawName, job.depth,
                                          job.modified, job.forced);
    out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    context.real = std::move(savedReal);
    context.display = std::move(savedDisplay);
}

}  // namespace corvalen
