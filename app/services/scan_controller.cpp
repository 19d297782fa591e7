#include "services/scan_controller.h"

#include <QMetaObject>

#include <array>
#include <exception>
#include <mutex>
#include <utility>

#include "actions/trash_service.h"
#include "analysis/trends.h"
#include "platform/process_priority.h"
#include "scanning/scan_cancelled.h"
#include "storage/keep_list.h"
#include "storage/scan_lock.h"
#include "support/preferences.h"
#include "support/run_in_pool.h"
#include "support/texts.h"

namespace corvalen {

namespace {

// What deleteData() removes, in this order. The keep list, the trash journal and the scan lock stay.
constexpr std::array<Store::File, 6> kScanDataFiles = {
    Store::File::report,  Store::File::history,       Store::File::snapshot,
    Store::File::timings, Store::File::notifications, Store::File::folderHistory,
};

std::vector<FolderTrend> trendsOf(const std::vector<FolderSample>& samples) {
    return Trends::growingFolders(samples, ScanController::kTrendMinSamples, ScanController::kTrendMinDelta,
                                  ScanController::kTrendLimit);
}

}  // namespace

// What a load read, handed from the pool to the GUI thread.
struct ScanController::LoadResult {
    bool ok = false;
    std::optional<double> reportDate;
    std::shared_ptr<const ScanReport> report;
    std::vector<HistoryEntry> history;
    std::vector<FolderSample> folderSamples;
    std::vector<FolderTrend> trends;
    std::set<std::string> keep;
    std::vector<TrashBatch> batches;
    size_t unreadableRecords = 0;  // of the history and the journal
};

// How a scan ended.
struct ScanController::ScanOutcome {
    bool cancelled = false;
    std::optional<std::string> error;
    std::shared_ptr<const ScanReport> report;
    std::vector<HistoryEntry> history;
    std::vector<FolderSample> folderSamples;
    std::vector<FolderTrend> trends;
    std::optional<double> reportDate;
};

// The way from the scan's worker threads to the controller. The controller unhooks itself when it goes;
// an update is posted under the lock, so the controller cannot go while one is being posted, and Qt drops
// what was posted to it once it is gone.
ScanController::ScanController(Services services, QObject* parent)
    : ScanController(std::move(services), Seams{}, parent) {}

ScanController::ScanController(Services services, Seams seams, QObject* parent)
    : QObject(parent),
      services_(std::move(services)),
      seams_(std::move(seams)),
      home_(services_.home()),
      store_(services_.store()),
      relay_(std::make_shared<Relay<ScanController>>(this)) {
    if (!seams_.run) {
        seams_.run = [](ScanPipeline& pipeline, CancelToken& cancel, double now,
                        const ScanPipeline::ProgressHandler& progress) {
            return pipeline.run(cancel, now, progress);
        };
    }
    if (!seams_.monotonic) seams_.monotonic = ProgressThrottle::steadySeconds;
    // The scan and the deletion of data take turns; reads go on meanwhile.
    writes_.setMaxThreadCount(1);
    reads_.setMaxThreadCount(2);
    watcher_ = FolderWatcher::watch(QString::fromStdString(store_.directory()), this);
    if (watcher_) connect(watcher_.get(), &FolderWatcher::changed, this, &ScanController::externalChange);
}

ScanController::~ScanController() {
    if (cancel_) cancel_->cancel();
    relay_->unhook();
}

template <class T>
void ScanController::discard(T value) {
    // Moved all the way into the task, so that no copy left here can end up freeing it on this thread.
    auto box = std::make_shared<T>(std::move(value));
    reads_.start(std::function<void()>([box = std::move(box)]() mutable { box.reset(); }));
}

// ---------------------------------------------------------------------------------------------------------
// Loading

void ScanController::load() {
    const uint64_t generation = ++generation_;
    auto work = [store = store_, home = home_, trasher = services_.trasher, clock = services_.clock,
                 afterRead = seams_.afterLoadRead] {
        auto result = std::make_shared<LoadResult>();
        try {
            // The date first: if the report is replaced while it is read, the date is already older than the
            // file's and the next check loads again.
            result->reportDate = store.modificationDate(Store::File::report);
            result->folderSamples = store.load<std::vector<FolderSample>>(Store::File::folderHistory)
                                        .value_or(std::vector<FolderSample>{});
            if (auto report = store.load<ScanReport>(Store::File::report))
                result->report = std::make_shared<const ScanReport>(std::move(*report));
            // One entry that does not decode costs only itself; the window says how many could not be read.
            if (auto history = store.loadEntries<HistoryEntry>(Store::File::history)) {
                result->history = std::move(history->decoded);
                result->unreadableRecords = history->unreadable.size();
            }
            result->unreadableRecords += store.setAsideCount(Store::File::history);
            result->keep = KeepList(store).paths();
            const TrashService trash(home, store, trasher, {});
            result->batches = trash.batches(kTrashBatchDays, clock->now());
            result->unreadableRecords += trash.unreadableRecords();
            result->trends = trendsOf(result->folderSamples);
            result->ok = true;
            if (afterRead) afterRead();
        } catch (...) {
            // Out of memory or worse: publish nothing rather than an empty state.
            result->ok = false;
        }
        return result;
    };
    runInPool(&reads_, this, std::move(work), [this, generation](const std::shared_ptr<LoadResult>& result) {
        publishLoad(generation, *result);
    });
}

void ScanController::publishLoad(uint64_t generation, LoadResult& result) {
    if (!result.ok || generation != generation_) {
        discard(std::move(result.report));
        return;
    }
    // A report where there was none, none where there was one, or another date.
    const bool newReport = (report_ == nullptr) != (result.report == nullptr) ||
                           (report_ && result.report && report_->date != result.report->date);
    setReport(std::move(result.report));
    discard(std::exchange(history_, std::move(result.history)));
    unreadableRecords_ = result.unreadableRecords;
    emit historyChanged();
    discard(std::exchange(folderSamples_, std::move(result.folderSamples)));
    emit folderSamplesChanged();
    growingFolders_ = std::move(result.trends);
    emit growingFoldersChanged();
    loadedReportDate_ = result.reportDate;

    ScanEvent event;
    event.kind = ScanEvent::Kind::loaded;
    event.keep = std::move(result.keep);
    event.batches = std::move(result.batches);
    event.newReport = newReport;
    emit scanEvent(event);
}

void ScanController::reloadIfChanged() {
    checkReport(false);
}

void ScanController::externalChange() {
    checkReport(true);
}

void ScanController::checkReport(bool external) {
    // The scan's own writes are not outside changes; it publishes their state itself.
    if (isScanning_) return;
    runInPool(
        &reads_, this, [store = store_] { return store.modificationDate(Store::File::report); },
        [this, external](std::optional<double> date) {
            if (isScanning_) return;
            if (date != loadedReportDate_) {
                load();
            } else if (external) {
                sendEvent(ScanEvent::Kind::folderChanged);
            }
        });
}

// ---------------------------------------------------------------------------------------------------------
// Scanning

void ScanController::scan() {
    if (isScanning_) return;
    auto token = std::make_shared<CancelToken>();
    cancel_ = token;
    setScanning(true);
    if (scanError_) {
        scanError_.reset();
        emit scanErrorChanged();
    }
    setProgress(ScanProgress{ScanProgress::Phase::planning, 0, 0, ""});

    auto throttle = std::make_shared<ProgressThrottle>(seams_.monotonic);
    ScanPipeline::ProgressHandler onProgress = [relay = relay_, token,
                                                throttle](const ScanProgress& progress) {
        if (!throttle->pass(progress.phase == ScanProgress::Phase::scanning)) return;
        relay->post(
            [token, progress](ScanController* receiver) { receiver->applyProgress(token, progress); });
    };

    auto work = [services = services_, store = store_, run = seams_.run, token,
                 onProgress = std::move(onProgress)] {
        auto outcome = std::make_shared<ScanOutcome>();
        // The scanner's threads inherit this: however many it starts, the GUI thread gets a CPU first.
        platform::lowerThreadPriority(kScanNice);
        try {
            // Read here rather than on the GUI thread: the home folder, the mount table and the settings
            // file.
            const std::string home = services.home();
            ScanPipeline pipeline(store, services.scanConfiguration(home), Preferences().notifications(),
                                  true, ScanTrigger::manual);
            pipeline.withinReach = services.trashService().reach();
            PipelineResult result = run(pipeline, *token, services.clock->now(), onProgress);
            outcome->trends = trendsOf(result.folderSamples);
            // Read right after the run's own writes, so that they are not taken for an outside change.
            outcome->reportDate = store.modificationDate(Store::File::report);
            outcome->report = std::make_shared<const ScanReport>(std::move(result.report));
            outcome->history = std::move(result.history);
            outcome->folderSamples = std::move(result.folderSamples);
        } catch (const ScanCancelled&) {
            outcome->cancelled = true;
        } catch (const std::exception& failure) {
            outcome->error = failure.what();
        } catch (...) {
            outcome->error = "The scan failed for an unknown reason.";
        }
        return outcome;
    };
    runInPool(&writes_, this, std::move(work),
              [this, token](const std::shared_ptr<ScanOutcome>& outcome) { finishScan(token, *outcome); });
}

void ScanController::finishScan(const std::shared_ptr<CancelToken>& token, ScanOutcome& outcome) {
    if (token != cancel_) return;
    if (outcome.report) {
        // Newer than any load started before it.
        ++generation_;
        setReport(std::move(outcome.report));
        discard(std::exchange(history_, std::move(outcome.history)));
        emit historyChanged();
        discard(std::exchange(folderSamples_, std::move(outcome.folderSamples)));
        emit folderSamplesChanged();
        growingFolders_ = std::move(outcome.trends);
        emit growingFoldersChanged();
        loadedReportDate_ = outcome.reportDate;
        sendEvent(ScanEvent::Kind::scanned);
    } else if (!outcome.cancelled) {
        // The engine's English, worded for this system and language where the "Kit" table has it.
        scanError_ = kitText(outcome.error.value_or(std::string()));
        emit scanErrorChanged();
    }
    setProgress(std::nullopt);
    cancel_.reset();
    setScanning(false);
}

void ScanController::applyProgress(const std::shared_ptr<CancelToken>& token, const ScanProgress& progress) {
    // An update of an earlier scan, or one that arrives after its scan ended, is dropped.
    if (!cancel_ || token != cancel_) return;
    setProgress(progress);
}

void ScanController::stop() {
    if (cancel_) cancel_->cancel();
}

void ScanController::clearScanError() {
    if (!scanError_) return;
    scanError_.reset();
    emit scanErrorChanged();
}

// ---------------------------------------------------------------------------------------------------------
// Deleting data

void ScanController::deleteData() {
    if (isScanning_) return;
    runInPool(
        &writes_, this,
        [store = store_] {
            // A scan in another process writes these files when it ends: holding the lock keeps it from
            // starting meanwhile, and a scan already holding it keeps them. A folder that cannot be locked
            // (missing, untrusted) is left to remove()'s own checks.
            std::optional<ScanLock> lock;
            try {
                lock.emplace(store);
            } catch (const ScanLock::Failure& failure) {
                if (failure.which() == ScanLock::Failure::Case::busy) return false;
            }
            for (Store::File file : kScanDataFiles) store.remove(file);
            return true;
        },
        [this](bool removed) {
            if (!removed) {
                emit deleteRefused(kitText(PipelineError::kAlreadyScanning));
                return;
            }
            // Whatever a load started before now read is gone.
            ++generation_;
            if (mapLayout_) {
                discard(std::move(mapLayout_));
                mapLayout_.reset();
            }
            mapLayoutDate_.reset();
            emit mapLayoutChanged();
            setReport(nullptr);
            discard(std::exchange(history_, {}));
            emit historyChanged();
            discard(std::exchange(folderSamples_, {}));
            emit folderSamplesChanged();
            growingFolders_.clear();
            emit growingFoldersChanged();
            loadedReportDate_.reset();
            sendEvent(ScanEvent::Kind::cleared);
        });
}

// ---------------------------------------------------------------------------------------------------------
// The map layout

void ScanController::buildMapLayout() {
    if (!report_) return;
    const double date = report_->date;
    if (mapLayoutDate_ == date || layoutBuilding_ == date) return;
    layoutBuilding_ = date;
    auto work = [report = report_]() -> std::shared_ptr<const SunburstLayout> {
        try {
            return std::make_shared<const SunburstLayout>(report->tree);
        } catch (...) {
            return nullptr;
        }
    };
    runInPool(&reads_, this, std::move(work),
              [this, date](const std::shared_ptr<const SunburstLayout>& layout) {
                  if (layoutBuilding_ == date) layoutBuilding_.reset();
                  if (!layout) return;
                  // A newer report arrived meanwhile: its own build publishes.
                  if (!report_ || report_->date != date) return;
                  discard(std::exchange(mapLayout_, layout));
                  mapLayoutDate_ = date;
                  emit mapLayoutChanged();
              });
}

// ---------------------------------------------------------------------------------------------------------
// Small setters

void ScanController::setReport(std::shared_ptr<const ScanReport> report) {
    discard(std::exchange(report_, std::move(report)));
    emit reportChanged();
}

void ScanController::setProgress(std::optional<ScanProgress> progress) {
    if (progress_ == progress) return;
    progress_ = std::move(progress);
    emit progressChanged();
}

void ScanController::setScanning(bool scanning) {
    if (isScanning_ == scanning) return;
    isScanning_ = scanning;
    emit isScanningChanged();
}

void ScanController::sendEvent(ScanEvent::Kind kind) {
    ScanEvent event;
    event.kind = kind;
    emit scanEvent(event);
}

}  // namespace corvalen
