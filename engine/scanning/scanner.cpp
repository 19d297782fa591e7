#include "scanning/scanner.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <numeric>
#include <thread>
#include <unordered_map>

#include "scanning/directory_reader.h"
#include "scanning/scan_cancelled.h"
#include "scanning/walk_context.h"
#include "scanning/walker.h"
#include "scanning/work_pool.h"
#include "support/paths.h"
#include "support/saturating.h"

namespace corvalen {

namespace {

using Clock = std::chrono::steady_clock;
using Kind = DiskNode::Kind;

constexpr double kUntimedTask = 0.05;
// Workers per core while listings wait on the device: a cold walk keeps that many reads in flight. Warm,
// the walk runs on one worker per core.
constexpr int kThreadsPerCoreWaiting = 4;
// Folders planning never divides: bundles and photo libraries are walked whole.
bool isPlanningBundle(std::string_view name) {
    return name.ends_with(".app") || name.ends_with(".framework") || name.ends_with(".bundle") ||
           name.ends_with(".photoslibrary");
}

double previousTime(const ScanConfiguration& configuration, std::string_view display, double fallback) {
    auto it = configuration.previousTimings.find(display);
    return it == configuration.previousTimings.end() ? fallback : it->second;
}

void report(const Scanner::ProgressHandler& progress, ScanProgress value) {
    if (progress) progress(value);
}

// From a worker thread an escaping exception would end the process; a progress report is not worth that.
void reportFromWorker(const Scanner::ProgressHandler& progress, ScanProgress value) noexcept {
    try {
        report(progress, std::move(value));
    } catch (...) {
    }
}

}  // namespace

struct Scanner::TaskResult {
    DiskNode node;
    bool isVenv = false;
    Accumulator acc;
    double seconds = 0;
};

Scanner::Timestamp Scanner::statPath(const std::string& real) {
    struct stat st;
    if (::lstat(real.c_str(), &st) != 0) throw DirectoryReadError(real, errno ? errno : EIO);
    return {static_cast<int64_t>(st.st_dev), static_cast<int64_t>(st.st_mtim.tv_sec)};
}

RawScan Scanner::run(CancelToken& cancel, const ProgressHandler& progress) const {
    const Clock::time_point start = Clock::now();
    const ScanConfiguration& config = configuration;
    const Timestamp root = statPath(config.root);
    report(progress, {ScanProgress::Phase::planning, 0, 0, config.root});

    auto mounts = DirectoryReader::MountIndex::make(config.mounts);
    const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    const int threads = config.threads > 0 ? config.threads : cores;
    WorkPool pool(threads, mounts);
    if (config.maxThreads > 0)
        pool.growUpTo(config.maxThreads);
    else if (config.threads <= 0)
        pool.growUpTo(kThreadsPerCoreWaiting * cores);
    const Walker walker(config, root.device, cancel, &pool);

    Accumulator main;
    std::vector<WalkTask> tasks;
    const std::string rootDisplay = config.rootDisplayPath();
    std::unique_ptr<Skeleton> skeleton;
    {
        DirectoryReader reader(mounts);
        skeleton = plan(config.root, rootDisplay, root.modified, tasks, main, reader, walker);
    }

    // Longest first by the previous scan's times; equal times keep planning order.
    const size_t n = tasks.size();
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t{0});
    std::vector<double> expected(n);
    for (size_t i = 0; i < n; ++i) expected[i] = previousTime(config, tasks[i].display, kUntimedTask);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return expected[a] > expected[b]; });

    std::vector<std::optional<TaskResult>> results(n);
    std::mutex counterMutex;
    int64_t finishedTasks = 0;
    const auto total = static_cast<int64_t>(n);
    report(progress, {ScanProgress::Phase::scanning, 0, total, std::string()});

    pool.run(n, [&](size_t i, WalkContext& context) {
        if (cancel.isCancelled()) return;
        const size_t index = order[i];
        const WalkTask& task = tasks[index];
        Accumulator acc;
        context.real = task.real;
        context.display = task.display;
        const Clock::time_point began = Clock::now();
        Walker::Result walked = walker.walk(context, task.modified, 0, task.override, acc);
        const double seconds = secondsSince(began);
        results[index].emplace(TaskResult{std::move(walked.node), walked.isVenv, std::move(acc), seconds});
        int64_t done = 0;
        {
            std::lock_guard<std::mutex> lock(counterMutex);
            done = ++finishedTasks;
        }
        reportFromWorker(progress, {ScanProgress::Phase::scanning, done, total, task.display});
    });

    if (cancel.isCancelled()) throw ScanCancelled();
    report(progress, {ScanProgress::Phase::analyzing, total, total, std::string()});

    Timings timings;
    for (size_t index : order) {
        if (!results[index]) continue;
        TaskResult& result = *results[index];
        main.absorb(result.acc);
        for (const auto& [path, seconds] : result.acc.timings) timings.emplace(path, seconds);
        if (result.seconds >= kTimingThreshold)
            timings.insert_or_assign(tasks[index].display, result.seconds);
    }
    // A split folder is never walked whole, so it keeps the time that made it split.
    for (const std::string& split : main.splits) {
        if (timings.contains(split)) continue;
        auto previous = config.previousTimings.find(split);
        if (previous != config.previousTimings.end() && previous->second >= config.splitSeconds)
            timings.emplace(split, previous->second);
    }

    RawScan scan;
    scan.projectJunk = main.projectJunk;
    DiskNode tree = finalize(*skeleton, rootDisplay, results, scan.projectJunk);
    scan.tree = anchor(std::move(tree), rootDisplay);
    scan.hardlinkBytesDeduped = dedupeHardlinks(scan.tree, main.links, &main);
    scan.largeFiles = std::move(main.largeFiles);
    std::stable_sort(scan.largeFiles.begin(), scan.largeFiles.end(),
                     [](const LargeFile& a, const LargeFile& b) { return a.size > b.size; });
    scan.types = main.typeTotals();
    scan.deniedCount = main.denied;
    scan.deniedSample = std::move(main.deniedSample);
    scan.timings = std::move(timings);
    scan.taskCount = total;
    scan.duration = secondsSince(start);
    return scan;
}

std::unique_ptr<Scanner::Skeleton> Scanner::plan(const std::string& real, const std::string& display,
                                                 int64_t modified, std::vector<WalkTask>& tasks,
                                                 Accumulator& acc, DirectoryReader& reader,
                                                 const Walker& walker) const {
    const ScanConfiguration& config = configuration;
    auto skeleton = std::make_unique<Skeleton>();
    skeleton->name = lastComponent(display);
    skeleton->modified = modified;
    std::vector<DirEntry> entries;
    try {
        entries = reader.list(real);
    } catch (const DirectoryReadError&) {
        acc.deny(display);
        skeleton->unreadable = true;
        return skeleton;
    }
    for (const DirEntry& entry : entries) {
        skeleton->names.insert(entry.name);
        if (entry.name == "pyvenv.cfg") skeleton->isVenv = true;
    }
    const std::optional<FileKind> forced = fileKindOverride(display);

    for (const DirEntry& entry : entries) {
        std::string childReal = joinPath(real, entry.rawName);
        std::string childDisplay = joinPath(display, entry.name);
        if (entry.isDirectory) {
            if (!walker.covers(entry.device)) continue;
            const bool split = !isPlanningBundle(entry.name) &&
                               (config.splitPoints.contains(childDisplay) ||
                                previousTime(config, childDisplay, 0) >= config.splitSeconds);
            Skeleton::Child child;
            child.name = entry.name;
            if (split) {
                acc.splits.push_back(childDisplay);
                child.split = plan(childReal, childDisplay, entry.modified, tasks, acc, reader, walker);
            } else {
                tasks.push_back({std::move(childReal), childDisplay, entry.modified,
                                 fileKindOverride(forced, entry.name)});
                child.task = tasks.size() - 1;
                child.taskDisplay = std::move(childDisplay);
            }
            skeleton->children.push_back(std::move(child));
            continue;
        }
        const int64_t allocated = entry.allocatedSize;
        const FileKind kind = forced ? *forced : fileKindOf(entry.name);
        // Every link is recorded here; the hard-link step resolves repeats.
        if (entry.linkCount >= 2)
            acc.links.push_back({entry.inode, allocated, childDisplay, entry.device, kind});
        skeleton->fileBytes = addingSaturated(skeleton->fileBytes, allocated);
        skeleton->fileCount = addingSaturated(skeleton->fileCount, 1);
        acc.addToKind(kind, allocated);
        if (allocated >= config.largeFileThreshold)
            acc.largeFiles.push_back({childDisplay, allocated, entry.modified, entry.accessed});
        if (allocated >= MB)
            skeleton->fileNodes.emplace_back(entry.name, allocated, 1, entry.modified, Kind::file,
                                             std::vector<DiskNode>{});
    }
    return skeleton;
}

DiskNode Scanner::finalize(const Skeleton& skeleton, const std::string& display,
                           std::vector<std::optional<TaskResult>>& results,
                           std::vector<ProjectJunk>& junk) const {
    if (skeleton.unreadable) return DiskNode(skeleton.name, 0, 0, skeleton.modified, Kind::unreadable, {});
    int64_t size = skeleton.fileBytes, files = skeleton.fileCount;
    std::vector<DiskNode> children = skeleton.fileNodes;
    for (const Skeleton::Child& child : skeleton.children) {
        DiskNode node;
        bool isVenv = false;
        std::string path;
        if (!child.split) {
            auto& result = results[child.task];
            if (!result) continue;
            node = std::move(result->node);
            isVenv = result->isVenv;
            path = child.taskDisplay;
        } else {
            path = joinPath(display, child.name);
            node = finalize(*child.split, path, results, junk);
            isVenv = child.split->isVenv;
        }
        size = addingSaturated(size, node.size);
        files = addingSaturated(files, node.files);
        auto kind = ProjectRules::kind(child.name, skeleton.names, path, isVenv, configuration.home);
        if (kind && node.size >= MB) junk.push_back({path, node.size, skeleton.modified, *kind});
        children.push_back(std::move(node));
    }
    return DiskNode(skeleton.name, size, files, skeleton.modified, Kind::folder,
                    Walker::prune(std::move(children), size, files, display, configuration));
}

DiskNode Scanner::anchor(DiskNode tree, std::string_view displayPath) {
    auto parts = pathComponents(displayPath);
    if (parts.empty()) {
        tree.name = "/";
        return tree;
    }
    tree.name = std::string(parts.back());
    const int64_t size = tree.size, files = tree.files, modified = tree.modified;
    for (size_t k = parts.size() - 1; k-- > 0;) {
        std::vector<DiskNode> only;
        only.push_back(std::move(tree));
        tree = DiskNode(std::string(parts[k]), size, files, modified, Kind::folder, std::move(only));
    }
    std::vector<DiskNode> only;
    only.push_back(std::move(tree));
    return DiskNode("/", size, files, modified, Kind::folder, std::move(only));
}

int64_t Scanner::dedupeHardlinks(DiskNode& tree, const std::vector<Link>& links, Accumulator* tallies) {
    std::unordered_map<FileId, std::vector<size_t>, FileIdHash> groups;
    for (size_t i = 0; i < links.size(); ++i) groups[FileId{links[i].device, links[i].inode}].push_back(i);
    int64_t removed = 0;
    for (auto& [id, members] : groups) {
        if (members.size() < 2) continue;
        std::stable_sort(members.begin(), members.end(),
                         [&](size_t a, size_t b) { return links[a].path < links[b].path; });
        for (size_t k = 1; k < members.size(); ++k) {
            const Link& link = links[members[k]];
            subtract(tree, pathComponents(link.path), 0, link.size);
            removed = addingSaturated(removed, link.size);
            if (tallies) {
                auto kind = static_cast<size_t>(link.kind);
                tallies->typeBytes[kind] =
                    std::max<int64_t>(0, subtractingSaturated(tallies->typeBytes[kind], link.size));
                tallies->typeFiles[kind] = std::max<int64_t>(0, tallies->typeFiles[kind] - 1);
            }
        }
    }
    return removed;
}

void Scanner::subtract(DiskNode& node, const std::vector<std::string_view>& components, size_t from,
                       int64_t amount) {
    DiskNode* current = &node;
    for (;;) {
        current->size = std::max<int64_t>(0, subtractingSaturated(current->size, amount));
        current->files = std::max<int64_t>(0, current->files - 1);
        if (from == components.size()) return;
        DiskNode* next = nullptr;
        for (DiskNode& child : current->children)
            if (child.kind != Kind::smaller && child.name == components[from]) {
                next = &child;
                break;
            }
        if (!next) {
            for (DiskNode& child : current->children)
                if (child.kind == Kind::smaller) {
                    child.size = std::max<int64_t>(0, subtractingSaturated(child.size, amount));
                    child.files = std::max<int64_t>(0, child.files - 1);
                    break;
                }
            return;
        }
        current = next;
        ++from;
    }
}

}  // namespace corvalen
