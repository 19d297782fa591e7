// The saved state of the disk as the window shows it: the current report, the scan history, the folder
// samples and the folders that keep growing, the progress and error of a scan the user started, and the
// disk map's layout of the report. It loads that state from the data folder, runs whole-disk scans with
// progress and Stop, notices through a folder watcher when another process (a scheduled scan, the command
// line, an assistant) rewrote the data folder, and wipes the saved scan data on request. What happened
// reaches the app model as one signal, scanEvent().
//
// Lives on the GUI thread, where all its state changes; it never waits there on the disk. File work runs
// in its pools: reads and the layout on one, the scan and the deletion of data on a serial one (so that
// a deletion and a scan asked for after it never overlap). Results come back by queued calls:
// - every load and every publication of new state takes a generation number, and a load's result is
//   published only when no newer load or publication started since (the newest started wins, not the last
//   to finish);
// - a load reads the report's modification date before the report, so a report rewritten while it was
//   read is seen as changed by the next check;
// - progress passes a ProgressThrottle, and a queued update is dropped unless its cancel token is still
//   the current scan's.
// Old reports are freed on a pool thread: a big tree takes a while to free.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "actions/trash_batch.h"
#include "analysis/folder_sample.h"
#include "analysis/folder_trend.h"
#include "analysis/history_entry.h"
#include "map/sunburst_layout.h"
#include "pipeline/pipeline_records.h"
#include "pipeline/scan_pipeline.h"
#include "pipeline/scan_report.h"
#include "platform/folder_watcher.h"
#include "platform/services.h"
#include "scanning/cancel_token.h"
#include "scanning/scan_progress.h"
#include "services/progress_throttle.h"
#include "services/scan_progress_value.h"
#include "storage/store.h"
#include "support/relay.h"

namespace corvalen {

class TrashService;

// What the scan controller tells the app model.
struct ScanEvent {
    enum class Kind {
        loaded,         // a load finished and its state is published
        scanned,        // a scan of this controller finished and its results are published
        cleared,        // deleteData() wiped the saved scan data
        folderChanged,  // the data folder changed but report.json did not
    };

    Kind kind = Kind::loaded;
    // Only for `loaded`: the kept paths, the trash batches of the last kTrashBatchDays days (newest first),
    // and whether the report's date differs from the one held before (a report where there was none, none
    // where there was one, or another date).
    std::set<std::string> keep;
    std::vector<TrashBatch> batches;
    bool newReport = false;
    // Only for `scanned`: the scan history could not be read and the scan was saved without it; what to
    // do, naming the file.
    QString historyProblem;
};

class ScanController final : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool hasReport READ hasReport NOTIFY reportChanged)
    Q_PROPERTY(bool isScanning READ isScanning NOTIFY isScanningChanged)
    Q_PROPERTY(corvalen::ScanProgressValue progress READ progressValue NOTIFY progressChanged)
    Q_PROPERTY(bool hasScanError READ hasScanError NOTIFY scanErrorChanged)
    Q_PROPERTY(QString scanError READ scanErrorText NOTIFY scanErrorChanged)
    Q_PROPERTY(bool hasMapLayout READ hasMapLayout NOTIFY mapLayoutChanged)

  public:
    static constexpr int64_t kTrashBatchDays = 3650;
    static constexpr int64_t kTrendMinSamples = 3;
    static constexpr int64_t kTrendMinDelta = 524'288'000;
    static constexpr int64_t kTrendLimit = 8;
    // The CPU nice value of the scan's threads (the scan pool's thread keeps it).
    static constexpr int kScanNice = 5;

    // Runs one pipeline on the scan's worker thread; the default is ScanPipeline::run.
    using Runner = std::function<PipelineResult(ScanPipeline& pipeline, CancelToken& cancel, double now,
                                                const ScanPipeline::ProgressHandler& progress)>;
    // What tests put in instead of the real pipeline run and the throttle's clock.
    struct Seams {
        Runner run;
        ProgressThrottle::Clock monotonic = ProgressThrottle::steadySeconds;
        // Called on the pool thread after a load read the data folder, before it hands the state back.
        std::function<void()> afterLoadRead;
    };

    // Over the home folder and data folder of `services`, read once now. Starts watching the data folder;
    // when it cannot be watched, outside changes go unnoticed and nothing is reported.
    explicit ScanController(Services services, QObject* parent = nullptr);
    ScanController(Services services, Seams seams, QObject* parent = nullptr);
    // Cancels a running scan; waits for the pools' work to end.
    ~ScanController() override;

    // --- State (GUI thread) ---

    // The report shown; shared with the views and workers that read it, never changed in place.
    const std::shared_ptr<const ScanReport>& report() const { return report_; }
    bool hasReport() const { return report_ != nullptr; }
    const std::vector<HistoryEntry>& history() const { return history_; }
    // Stored records of the history, the folder history and the trash journal that could not be read at
    // the last load or scan (in their files or set aside in the data folder), and, in the user's words, each
    // of those files that is there but could not be read at all; change with historyChanged.
    size_t unreadableRecords() const { return unreadableRecords_; }
    const QStringList& recordsProblems() const { return recordsProblems_; }
    const std::vector<FolderSample>& folderSamples() const { return folderSamples_; }
    const std::vector<FolderTrend>& growingFolders() const { return growingFolders_; }
    // The running scan's progress; nothing when no scan runs.
    const std::optional<ScanProgress>& progress() const { return progress_; }
    ScanProgressValue progressValue() const { return ScanProgressValue(progress_); }
    // Why the last scan failed; a cancelled scan leaves nothing.
    const std::optional<QString>& scanError() const { return scanError_; }
    bool hasScanError() const { return scanError_.has_value(); }
    QString scanErrorText() const { return scanError_.value_or(QString()); }
    bool isScanning() const { return isScanning_; }
    // The map layout, and the date of the report it was built for.
    const std::shared_ptr<const SunburstLayout>& mapLayout() const { return mapLayout_; }
    const std::optional<double>& mapLayoutDate() const { return mapLayoutDate_; }
    bool hasMapLayout() const { return mapLayout_ != nullptr; }
    // The running scan's cancel token; nothing when no scan runs.
    const std::shared_ptr<CancelToken>& cancelToken() const { return cancel_; }
    const Store& store() const { return store_; }
    const std::string& home() const { return home_; }
    bool isWatching() const { return watcher_ != nullptr; }

    // --- Operations (GUI thread) ---

    // Reads the saved state off the GUI thread and publishes it, then sends `loaded`; a load overtaken by a
    // newer one (or by a scan's or deletion's publication) publishes nothing.
    Q_INVOKABLE void load();
    // Loads again when report.json changed since the state was last loaded or written here; nothing while
    // a scan runs.
    Q_INVOKABLE void reloadIfChanged();
    // Starts one whole-disk scan; nothing while one runs.
    Q_INVOKABLE void scan();
    // Stops the running scan: the previous state stays and no error is shown.
    Q_INVOKABLE void stop();
    // Removes the saved scan files (report, history, snapshot, timings, notification state, folder history;
    // the keep list and the trash journal stay), clears the state and sends `cleared`. Nothing while a scan
    // runs. While a scan of another process holds the scan lock nothing is removed either, and
    // `deleteRefused` says why.
    Q_INVOKABLE void deleteData();
    // Builds the map layout of the current report when there is none for its date yet.
    Q_INVOKABLE void buildMapLayout();
    // The alert that showed the error was dismissed.
    Q_INVOKABLE void clearScanError();

  signals:
    void reportChanged();
    void historyChanged();
    void folderSamplesChanged();
    void growingFoldersChanged();
    void progressChanged();
    void scanErrorChanged();
    void isScanningChanged();
    void mapLayoutChanged();
    void scanEvent(const corvalen::ScanEvent& event);
    // deleteData() removed nothing: a scheduled scan (or another Corvalen) is scanning.
    void deleteRefused(const QString& message);

  private:
    struct LoadResult;
    struct ScanOutcome;
    // What could not be read of the records the History page shows: how many of the history's, the folder
    // history's and the Undo journal's records (in the files and set aside), and, in the user's words, the
    // files that could not be read at all.
    struct RecordsHealth {
        size_t unreadable = 0;
        QStringList problems;
    };
    // Reads the data folder; any thread.
    static RecordsHealth recordsHealth(const Store& store, const TrashService& trash);

    // The folder watcher's call: the reload rule, then `folderChanged` when report.json did not change.
    void externalChange();
    void checkReport(bool external);
    void publishLoad(uint64_t generation, LoadResult& result);
    void finishScan(const std::shared_ptr<CancelToken>& token, ScanOutcome& outcome);
    void applyProgress(const std::shared_ptr<CancelToken>& token, const ScanProgress& progress);
    void setReport(std::shared_ptr<const ScanReport> report);
    void setRecords(size_t unreadable, QStringList problems);
    void setProgress(std::optional<ScanProgress> progress);
    void setScanning(bool scanning);
    void sendEvent(ScanEvent::Kind kind);
    // Lets a pool thread free what was replaced.
    template <class T>
    void discard(T value);

    Services services_;
    Seams seams_;
    std::string home_;
    Store store_;

    std::shared_ptr<const ScanReport> report_;
    std::vector<HistoryEntry> history_;
    size_t unreadableRecords_ = 0;
    QStringList recordsProblems_;
    std::vector<FolderSample> folderSamples_;
    std::vector<FolderTrend> growingFolders_;
    std::optional<ScanProgress> progress_;
    std::optional<QString> scanError_;
    bool isScanning_ = false;
    std::shared_ptr<const SunburstLayout> mapLayout_;
    std::optional<double> mapLayoutDate_;
    // The report date a layout is being built for, so that repeated calls do not build it twice.
    std::optional<double> layoutBuilding_;
    std::shared_ptr<CancelToken> cancel_;
    std::optional<double> loadedReportDate_;
    uint64_t generation_ = 0;

    std::shared_ptr<Relay<ScanController>> relay_;
    std::unique_ptr<FolderWatcher> watcher_;
    // Declared last: destroyed first, so their work ends while everything it reports to still exists.
    QThreadPool writes_;
    QThreadPool reads_;
};

}  // namespace corvalen

Q_DECLARE_METATYPE(corvalen::ScanEvent)
