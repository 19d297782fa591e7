#include "scanning/scanner.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <limits>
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

struct Scanner::Run {
    const Walker& walker;
    WorkPool& pool;
    CancelToken& cancel;
    const ProgressHandler& progress;
    std::mutex counterMutex;
    int64_t finished = 0;  // tasks ended (under counterMutex)
    int64_t total = 0;     // tasks planned so far (under counterMutex)
};

Scanner::Timestamp Scanner::statPath(const std::string& real) {
    struct stat st;
    if (::lstat(real.c_str(), &st) != 0) throw DirectoryReadError(real, errno ? errno : EIO);
    return {static_cast<int64_t>(st.st_dev), static_cast<int64_t>(st.st_mtim.tv_sec)};
}

namespace {

// Every walk task below the skeleton in the order serial planning lists them (depth first, listing
// order), with what listing the folders found merged into `main` in the same order.
void collect(Scanner::Skeleton& skeleton, Accumulator& main, std::vector<Scanner::Skeleton::Child*>& tasks) {
    if (skeleton.unreadable) main.deny(skeleton.display);
    main.absorb(skeleton.acc);
    for (Scanner::Skeleton::Child& child : skeleton.children) {
        if (child.split)
            collect(*child.split, main, tasks);
        else
            tasks.push_back(&child);
    }
}

// A divided folder is never walked whole: its time is that of its listing and of all its parts, what one
// walk of it would have taken. Recorded, like a task's, when it reaches the timing threshold.
double splitTime(const Scanner::Skeleton& skeleton, bool record, Timings& timings) {
    double seconds = skeleton.seconds;
    for (const Scanner::Skeleton::Child& child : skeleton.children) {
        if (child.split)
            seconds += splitTime(*child.split, true, timings);
        else if (child.result)
            seconds += child.result->seconds;
    }
    if (record && seconds >= kTimingThreshold) timings.emplace(skeleton.display, seconds);
    return seconds;
}

}  // namespace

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
    Run run{walker, pool, cancel, progress, {}, 0, 0};

    // The root is listed here; the folders below it that are divided further are planned by jobs that run
    // ahead of the walks, while the walks already known start.
    Skeleton skeleton;
    skeleton.display = config.rootDisplayPath();
    skeleton.name = lastComponent(skeleton.display);
    skeleton.real = config.root;
    skeleton.modified = root.modified;
    {
        DirectoryReader reader(mounts);
        plan(skeleton, reader, run);
    }
    queue(skeleton, run);
    int64_t planned = 0;
    {
        std::lock_guard<std::mutex> lock(run.counterMutex);
        planned = run.total;
    }
    report(progress, {ScanProgress::Phase::scanning, 0, planned, std::string()});
    pool.run();

    if (cancel.isCancelled()) throw ScanCancelled();
    const int64_t total = run.total;
    report(progress, {ScanProgress::Phase::analyzing, total, total, std::string()});

    // Merged in the order serial planning gives, longest first by the previous scan's times (equal times
    // in planning order), so the result does not depend on which thread planned or walked what.
    Accumulator main;
    std::vector<Skeleton::Child*> tasks;
    collect(skeleton, main, tasks);
    std::vector<double> expected(tasks.size());
    for (size_t i = 0; i < tasks.size(); ++i)
        expected[i] = previousTime(config, tasks[i]->task.display, kUntimedTask);
    std::vector<size_t> order(tasks.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return expected[a] > expected[b]; });
    Timings timings;
    for (size_t index : order) {
        Skeleton::Child& child = *tasks[index];
        if (!child.result) continue;
        TaskResult& result = *child.result;
        main.absorb(result.acc);
        for (const auto& [path, seconds] : result.acc.timings) timings.emplace(path, seconds);
        if (result.seconds >= kTimingThreshold) timings.insert_or_assign(child.task.display, result.seconds);
    }
    splitTime(skeleton, false, timings);

    RawScan scan;
    scan.projectJunk = main.projectJunk;
    DiskNode tree = finalize(skeleton, skeleton.display, scan.projectJunk);
    scan.tree = anchor(std::move(tree), skeleton.display);
    if (!main.links.empty()) main.linkRuns.push_back(std::move(main.links));
    scan.links = settleLinks(scan.tree, std::move(main.linkRuns), &main, scan.hardlinkBytesDeduped);
    // Build output was sized as its walk counted it: a file linked in several tasks (or twice directly in a
    // planned folder) counted at each. Sized as the tree now, so it is never bigger than there.
    if (!scan.links.empty())
        for (ProjectJunk& junk : scan.projectJunk)
            junk.size =
                std::max<int64_t>(0, subtractingSaturated(junk.size, scan.links.countedAgain(junk.path)));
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

void Scanner::queue(Skeleton& skeleton, Run& run) const {
    // The children are complete and stay where they are: each job fills only its own.
    for (Skeleton::Child& child : skeleton.children) {
        if (child.split) {
            run.pool.add(std::numeric_limits<double>::infinity(),
                         [this, &split = *child.split, &run](WalkContext& context) {
                             if (run.cancel.isCancelled()) return;
                             plan(split, context.reader, run);
                             queue(split, run);
                         });
            continue;
        }
        {
            std::lock_guard<std::mutex> lock(run.counterMutex);
            ++run.total;
        }
        run.pool.add(previousTime(configuration, child.task.display, kUntimedTask),
                     [&child, &run](WalkContext& context) { walkTask(child, run, context); });
    }
}

void Scanner::walkTask(Skeleton::Child& child, Run& run, WalkContext& context) {
    if (run.cancel.isCancelled()) return;
    const WalkTask& task = child.task;
    Accumulator acc;
    context.real = task.real;
    context.display = task.display;
    const Clock::time_point began = Clock::now();
    Walker::Result walked = run.walker.walk(context, task.modified, 0, task.override, acc);
    const double seconds = secondsSince(began);
    // On this thread, so that the run only merges the tasks' sorted folders.
    acc.links.seal();
    child.result.emplace(TaskResult{std::move(walked.node), walked.isVenv, std::move(acc), seconds});
    int64_t done = 0, total = 0;
    {
        std::lock_guard<std::mutex> lock(run.counterMutex);
        done = ++run.finished;
        total = run.total;
    }
    reportFromWorker(run.progress, {ScanProgress::Phase::scanning, done, total, task.display});
}

void Scanner::plan(Skeleton& skeleton, DirectoryReader& reader, Run& run) const {
    const ScanConfiguration& config = configuration;
    const Clock::time_point began = Clock::now();
    const std::string& real = skeleton.real;
    const std::string& display = skeleton.display;
    Accumulator& acc = skeleton.acc;
    std::vector<DirEntry> entries;
    try {
        entries = reader.list(real);
    } catch (const DirectoryReadError&) {
        skeleton.unreadable = true;
        skeleton.seconds = secondsSince(began);
        return;
    }
    for (const DirEntry& entry : entries) {
        skeleton.names.insert(entry.name);
        if (entry.name == "pyvenv.cfg") skeleton.isVenv = true;
    }
    const std::optional<FileKind> forced = fileKindOverride(display);
    uint32_t linkFolder = LinkTable::kNoRecord;

    for (const DirEntry& entry : entries) {
        // Paths and node names keep the name's own bytes, as the walk does: one that is not UTF-8 must
        // still name the item it stands for. The classes go by the text.
        std::string childReal = joinPath(real, entry.rawName);
        std::string childDisplay = joinPath(display, entry.rawName);
        if (entry.isDirectory) {
            if (!run.walker.covers(entry.device)) continue;
            const bool split = !isPlanningBundle(entry.name) &&
                               (config.splitPoints.contains(childDisplay) ||
                                previousTime(config, childDisplay, 0) >= config.splitSeconds);
            Skeleton::Child& child = skeleton.children.emplace_back();
            child.name = entry.rawName;
            if (split) {
                child.split = std::make_unique<Skeleton>();
                child.split->name = entry.rawName;
                child.split->real = std::move(childReal);
                child.split->display = std::move(childDisplay);
                child.split->modified = entry.modified;
            } else {
                child.task = {std::move(childReal), std::move(childDisplay), entry.modified,
                              fileKindOverride(forced, entry.name)};
            }
            continue;
        }
        const int64_t allocated = entry.allocatedSize;
        const FileKind kind = forced ? *forced : fileKindOf(entry.name);
        // Every link is recorded here; the hard-link step resolves repeats.
        if (entry.linkCount >= 2) {
            if (linkFolder == LinkTable::kNoRecord) linkFolder = acc.links.addFolder(display);
            LinkRecord record;
            record.inode = entry.inode;
            record.device = entry.device;
            record.size = allocated;
            record.folder = linkFolder;
            record.linkCount = entry.linkCount;
            record.kind = kind;
            acc.links.add(record, entry.rawName, false);
        }
        skeleton.fileBytes = addingSaturated(skeleton.fileBytes, allocated);
        skeleton.fileCount = addingSaturated(skeleton.fileCount, 1);
        acc.addToKind(kind, allocated);
        if (allocated >= config.largeFileThreshold)
            acc.largeFiles.push_back(largeFileOf(childDisplay, allocated, entry));
        if (allocated >= MB)
            skeleton.fileNodes.emplace_back(entry.rawName, allocated, 1, entry.modified, Kind::file,
                                            std::vector<DiskNode>{});
    }
    acc.links.seal();
    skeleton.seconds = secondsSince(began);
}

DiskNode Scanner::finalize(Skeleton& skeleton, const std::string& display,
                           std::vector<ProjectJunk>& junk) const {
    if (skeleton.unreadable) return DiskNode(skeleton.name, 0, 0, skeleton.modified, Kind::unreadable, {});
    int64_t size = skeleton.fileBytes, files = skeleton.fileCount;
    std::vector<DiskNode> children = std::move(skeleton.fileNodes);
    for (Skeleton::Child& child : skeleton.children) {
        DiskNode node;
        bool isVenv = false;
        std::string path;
        if (!child.split) {
            if (!child.result) continue;
            node = std::move(child.result->node);
            isVenv = child.result->isVenv;
            path = child.task.display;
        } else {
            path = joinPath(display, child.name);
            node = finalize(*child.split, path, junk);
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
    std::vector<LinkTable> tables;
    tables.push_back(LinkedFiles::tableOf(links));
    int64_t removed = 0;
    settleLinks(tree, std::move(tables), tallies, removed);
    return removed;
}

LinkedFiles Scanner::settleLinks(DiskNode& tree, std::vector<LinkTable> tables, Accumulator* tallies,
                                 int64_t& removed) {
    removed = 0;
    return LinkedFiles(std::move(tables), [&](std::string_view path, const LinkRecord& link) {
        subtract(tree, pathComponents(path), 0, link.size);
        removed = addingSaturated(removed, link.size);
        if (tallies) {
            auto kind = static_cast<size_t>(link.kind);
            tallies->typeBytes[kind] =
                std::max<int64_t>(0, subtractingSaturated(tallies->typeBytes[kind], link.size));
            tallies->typeFiles[kind] = std::max<int64_t>(0, tallies->typeFiles[kind] - 1);
        }
    });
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
