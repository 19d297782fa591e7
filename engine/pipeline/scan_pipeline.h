// One scan end to end: takes the scan lock, walks the disk while the developer tools are asked in
// parallel, turns the raw scan into suggestions, volume figures, a snapshot with its changes, buckets,
// hotspots and large files, and saves the report, snapshot, history, folder history and timings. For a
// scheduled scan it also lets the notification policy decide, without saving the policy's state.
// Synchronous: the caller's thread is blocked for the whole scan, so run it off any UI thread.
#pragma once

#include <functional>
#include <string>

#include "analysis/scan_trigger.h"
#include "model/report_rows.h"
#include "notify/notification_settings.h"
#include "pipeline/pipeline_records.h"
#include "pipeline/volume_info.h"
#include "rules/cleanup_item.h"
#include "rules/tool_snapshot.h"
#include "scanning/cancel_token.h"
#include "scanning/scan_configuration.h"
#include "scanning/scan_progress.h"
#include "storage/store.h"

namespace corvalen {

struct ScanPipeline {
    using ProgressHandler = std::function<void(const ScanProgress&)>;
    using Probe = std::function<ToolSnapshot(const std::string& home)>;

    static constexpr double kProbeWaitSeconds = 5.0;
    static constexpr int64_t kSnapshotMinimum = 104'857'600;
    static constexpr int64_t kSnapshotDepth = 8;
    static constexpr int64_t kChangeMinimum = 314'572'800;
    static constexpr int64_t kChangeLimit = 12;
    static constexpr int64_t kHotspotLimit = 15;
    static constexpr int64_t kHotspotMinimum = 1'073'741'824;
    static constexpr size_t kLargeFilesKept = 500;
    static constexpr size_t kHistoryKept = 200;
    static constexpr int64_t kFolderSampleMinimum = 524'288'000;
    static constexpr int64_t kFolderSampleLimit = 400;
    static constexpr size_t kFolderSamplesKept = 52;

    Store store;
    ScanConfiguration configuration;  // its previousTimings are replaced by the saved ones
    NotificationSettings notificationSettings;
    bool probeTools = true;
    ScanTrigger trigger = ScanTrigger::manual;

    // The developer-tool probe (ToolProbe::collect unless a test puts in another) and how long the run
    // waits for it after the scan.
    Probe probe;
    double probeWait = kProbeWaitSeconds;
    // The suggestions the run keeps of those the rules make: the trash guard's judgement of what can move
    // (TrashService::reach), so that nothing every move of which would be refused is saved or counted.
    // Every caller that saves a report for people to act on sets it; empty keeps every suggestion.
    std::function<std::vector<CleanupItem>(std::vector<CleanupItem>)> withinReach;
    // The volume figures of the run (diskInfo unless a test puts in others).
    std::function<DiskInfo(const std::string& home, const std::string& root)> volume;

    ScanPipeline(Store store, ScanConfiguration configuration, NotificationSettings notificationSettings,
                 bool probeTools, ScanTrigger trigger);

    // Runs the scan; `now` (seconds since 1970) dates everything written. Throws PipelineError when the
    // scan cannot start (the data folder is not the user's own or cannot be written: nothing read or
    // written), ScanCancelled when cancelled (nothing written), the scanner's errors, and the store's errors
    // when the report, snapshot or history cannot be saved. `progress` is called from the scanner's threads.
    PipelineResult run(CancelToken& cancel, double now, const ProgressHandler& progress = {}) const;

    // Saves the policy state of a scheduled run once its notification has been dealt with; a failed save
    // is ignored.
    void commitNotificationState(const NotificationState& state) const;

    static DiskInfo diskInfo(const std::string& home, const std::string& root) {
        return corvalen::diskInfo(home, root);
    }
    static bool hasFullDiskAccess(const std::string& home) { return corvalen::hasFullDiskAccess(home); }
};

}  // namespace corvalen
