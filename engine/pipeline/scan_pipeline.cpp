#include "pipeline/scan_pipeline.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "analysis/analysis.h"
#include "analysis/cleanup_summary.h"
#include "analysis/de_nested_total.h"
#include "analysis/snapshot.h"
#include "notify/notification_policy.h"
#include "notify/scan_facts.h"
#include "rules/cleanup_rules.h"
#include "rules/tool_probe.h"
#include "scanning/scan_cancelled.h"
#include "scanning/scanner.h"
#include "storage/keep_list.h"
#include "storage/scan_lock.h"
#include "support/json_coding.h"
#include "support/saturating.h"

namespace corvalen {

namespace {

// What the probe thread and the run share. The probe may outlive the run when it times out, so the state
// lives in a shared_ptr and the thread is detached.
struct ProbeBox {
    std::mutex mutex;
    std::condition_variable signalled;
    bool done = false;
    ToolSnapshot snapshot;
};

template <class T>
void keepLast(std::vector<T>& list, size_t count) {
    if (list.size() > count) list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(count));
}

std::optional<ScanFacts::Category> topSafeCategory(const CleanupSummary& summary) {
    std::map<CleanupCategory, std::vector<const CleanupItem*>> groups;
    for (const auto& item : summary.visible)
        if (item.safety == Safety::safe) groups[item.category].push_back(&item);
    std::optional<ScanFacts::Category> top;
    for (const auto& [category, items] : groups) {
        int64_t total = deNestedTotal(std::span<const CleanupItem* const>(items));
        if (!top || total > top->size) top = ScanFacts::Category{std::string(label(category)), total};
    }
    return top;
}

}  // namespace

ScanPipeline::ScanPipeline(Store store, ScanConfiguration configuration,
                           NotificationSettings notificationSettings, bool probeTools, ScanTrigger trigger)
    : store(std::move(store)),
      configuration(std::move(configuration)),
      notificationSettings(std::move(notificationSettings)),
      probeTools(probeTools),
      trigger(trigger),
      probe([](const std::string& home) { return ToolProbe::collect(home); }),
      volume(
          [](const std::string& home, const std::string& root) { return corvalen::diskInfo(home, root); }) {}

namespace {

// A record of the scan that cannot be written (a full disk, an I/O error) fails the run with the data
// folder named: the system's words alone do not say where.
template <class Write>
void writeRecord(const Store& store, const Write& write) {
    try {
        write();
    } catch (const PosixError& error) {
        throw PosixError(error.code(), "Can't write to the Corvalen data folder " + store.directory() + ": " +
                                           systemErrorText(error.code()));
    }
}

}  // namespace

PipelineResult ScanPipeline::run(CancelToken& cancel, double now, const ProgressHandler& progress) const {
    std::optional<ScanLock> lock;
    try {
        lock.emplace(store);
    } catch (const ScanLock::Failure& failure) {
        if (failure.which() == ScanLock::Failure::Case::busy) throw PipelineError::alreadyScanning();
        throw PipelineError::dataFolder(failure.what());
    }
    // A scan whose results cannot be saved is minutes lost: say so before it starts.
    if (auto problem = store.writeProblem()) throw PipelineError::dataFolder(*problem);
    store.removeStaleTemporaries();

    ScanConfiguration config = configuration;
    config.previousTimings.clear();
    if (auto timings = store.load<std::map<std::string, double>>(Store::File::timings))
        for (const auto& [text, seconds] : *timings)
            config.previousTimings.emplace(json::pathOfText(text), seconds);

    auto box = std::make_shared<ProbeBox>();
    {
        Probe probeCall = probeTools ? probe : Probe();
        std::string home = config.home;
        std::thread([box, probeCall, home] {
            ToolSnapshot snapshot;
            if (probeCall) {
                try {
                    snapshot = probeCall(home);
                } catch (...) {
                    // A probe never fails a scan: nothing learned is the same as an empty answer.
                }
            }
            std::lock_guard<std::mutex> guard(box->mutex);
            box->snapshot = std::move(snapshot);
            box->done = true;
            box->signalled.notify_all();
        }).detach();
    }

    RawScan raw = Scanner(config).run(cancel, progress);

    ToolSnapshot tools;
    {
        auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(probeWait));
        // The cancel flag may be set from a signal handler, which cannot wake the wait: look at it often.
        constexpr auto kCancelPoll = std::chrono::milliseconds(20);
        std::unique_lock<std::mutex> guard(box->mutex);
        while (!box->done && !cancel.isCancelled()) {
            auto moment = std::chrono::steady_clock::now();
            if (moment >= deadline) break;
            box->signalled.wait_until(guard, std::min(deadline, moment + kCancelPoll));
        }
        if (!box->done && !cancel.isCancelled())
            std::fputs("corvalen: developer tools didn't answer in time\n", stderr);
        tools = box->snapshot;
    }

    if (cancel.isCancelled()) throw ScanCancelled();

    std::set<std::string> keep = KeepList(store).paths();
    std::vector<CleanupItem> items =
        CleanupRules(config.home).items(raw.tree, raw.projectJunk, tools, &raw.links);
    // Build output elsewhere on the disk, or in folders this user cannot change, would only be refused.
    if (withinReach) items = withinReach(std::move(items));
    DiskInfo disk = volume ? volume(config.home, config.root) : diskInfo(config.home, config.root);
    int64_t used = subtractingSaturated(disk.total, disk.free);

    Analysis analysis(config.home);
    SizeMap sizes = Analysis::snapshot(raw.tree, kSnapshotMinimum, kSnapshotDepth);
    std::optional<ChangeSummary> changes;
    if (auto previous = store.load<Snapshot>(Store::File::snapshot)) {
        std::set<std::string> unreadable(raw.deniedSample.begin(), raw.deniedSample.end());
        unreadable.insert(previous->unreadable.begin(), previous->unreadable.end());
        changes =
            ChangeSummary{previous->date, subtractingSaturated(used, previous->used),
                          analysis.changes(previous->sizes, sizes, unreadable, kChangeMinimum, kChangeLimit)};
    }

    CleanupSummary summary(items, keep);
    int64_t reclaimableTotal = addingSaturated(summary.safe, summary.review);

    ScanReport report;
    report.version = 1;
    report.date = now;
    report.duration = raw.duration;
    report.home = config.home;
    report.disk = disk;
    report.scannedBytes = raw.tree.size;
    report.fileCount = raw.tree.files;
    report.buckets = analysis.buckets(raw.tree);
    report.hotspots = analysis.hotspots(raw.tree, kHotspotLimit, kHotspotMinimum);
    report.items = std::move(items);
    report.largeFiles = std::move(raw.largeFiles);
    if (report.largeFiles.size() > kLargeFilesKept) report.largeFiles.resize(kLargeFilesKept);
    report.types = raw.types;
    report.changes = changes;
    report.deniedCount = raw.deniedCount;
    report.taskCount = raw.taskCount;
    report.tree = std::move(raw.tree);
    writeRecord(store, [&] { store.save(report, Store::File::report); });

    writeRecord(store, [&] {
        store.save(Snapshot{now, used, sizes, raw.deniedSample}, Store::File::snapshot);
    });

    // Entries that do not decode are set aside (or kept in the file when they cannot be), the others kept.
    // A history that is there but cannot be read now is left as it is rather than replaced by this scan
    // alone; the scan itself is not lost for it.
    std::optional<Store::Entries<HistoryEntry>> recorded;
    std::optional<Phrase> unreadableHistory;
    try {
        recorded = store.entriesForRewrite<HistoryEntry>(Store::File::history);
    } catch (const PosixError&) {
        unreadableHistory = historyProblem(store);
        if (!unreadableHistory) throw;
    }
    std::vector<HistoryEntry> history;
    if (recorded) {
        HistoryEntry entry;
        entry.date = now;
        entry.used = used;
        entry.free = disk.free;
        entry.reclaimableSafe = summary.safe;
        entry.reclaimableReview = subtractingSaturated(reclaimableTotal, summary.safe);
        entry.trigger = trigger;
        if (changes) {
            if (auto top = changes->topChange()) {
                entry.topChangePath = top->path;
                entry.topChangeDelta = top->delta;
            }
        }
        history = std::move(recorded->decoded);
        history.push_back(std::move(entry));
        keepLast(history, kHistoryKept);
        writeRecord(store, [&] { store.saveEntries(history, recorded->unreadable, Store::File::history); });
    }

    // The folder history only feeds trends: a scan is not lost for it, and one that cannot be read now is
    // left as it is.
    std::vector<FolderSample> samples;
    std::optional<std::vector<Json>> keptSamples;
    try {
        auto folderHistory = store.entriesForRewrite<FolderSample>(Store::File::folderHistory);
        samples = std::move(folderHistory.decoded);
        keptSamples = std::move(folderHistory.unreadable);
    } catch (const PosixError&) {
    }
    samples.push_back(FolderSample::fromSnapshot(now, sizes, kFolderSampleMinimum, kFolderSampleLimit));
    keepLast(samples, kFolderSamplesKept);
    if (keptSamples) {
        try {
            store.saveEntries(samples, *keptSamples, Store::File::folderHistory);
        } catch (const std::exception&) {
        }
    }
    try {
        store.save(json::pathKeyed(raw.timings), Store::File::timings);
    } catch (const std::exception&) {
        // Without timings the next scan only plans less well.
    }

    PipelineResult result{std::move(report),  std::nullopt,       std::nullopt,
                          std::move(history), std::move(samples), std::move(unreadableHistory)};

    if (trigger == ScanTrigger::scheduled) {
        ScanFacts facts;
        facts.total = disk.total;
        facts.free = disk.free;
        if (changes) {
            facts.usedDelta = changes->usedDelta;
            facts.topGrowth = changes->topGrowth();
        }
        facts.reclaimableSafe = summary.safe;
        facts.reclaimableTotal = reclaimableTotal;
        facts.topCategory = topSafeCategory(summary);
        NotificationState state =
            store.load<NotificationState>(Store::File::notifications).value_or(NotificationState{});
        auto decision = NotificationPolicy{notificationSettings}.decide(facts, state, now);
        result.notification = decision.notification;
        result.notificationState = decision.state;
    }
    return result;
}

std::optional<Phrase> ScanPipeline::historyProblem(const Store& store) {
    try {
        if (!store.presentButUnreadable(Store::File::history)) return std::nullopt;
        return Phrase{std::string(kHistoryProblem), {{store.url(Store::File::history)}}};
    } catch (...) {
        return std::nullopt;
    }
}

void ScanPipeline::commitNotificationState(const NotificationState& state) const {
    try {
        store.save(state, Store::File::notifications);
    } catch (const std::exception&) {
        // Losing the state only means a notification may repeat sooner.
    }
}

}  // namespace corvalen
