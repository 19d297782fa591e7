// What one pipeline run hands back, and the error it throws when it cannot start.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/folder_sample.h"
#include "analysis/history_entry.h"
#include "notify/notification.h"
#include "notify/notification_state.h"
#include "pipeline/scan_report.h"
#include "support/error.h"
#include "support/phrase.h"

namespace corvalen {

struct PipelineResult {
    ScanReport report;                                   // the report the run has just saved
    std::optional<Notification> notification;            // only for a scheduled scan
    std::optional<NotificationState> notificationState;  // only for a scheduled scan; commit it after posting
    std::vector<HistoryEntry> history;                   // at most 200, oldest first, this run's last
    std::vector<FolderSample> folderSamples;             // at most 52, oldest first, this run's last
    // The history could not be read and was left as it was (`history` is then empty): which file, and
    // what to do.
    std::optional<Phrase> historyProblem;
};

class PipelineError : public Error {
  public:
    enum class Case { dataFolder, alreadyScanning };

    static constexpr const char* kAlreadyScanning =
        "A scan is already running (the app or a scheduled scan). Try again in a minute.";
    static constexpr int kAlreadyScanningCode = 2;
    static constexpr int kDataFolderCode = 1;

    // The data folder is not the user's own, or the lock file cannot be opened: the store's message.
    static PipelineError dataFolder(const std::string& message) {
        return PipelineError(Case::dataFolder, message, kDataFolderCode);
    }
    static PipelineError alreadyScanning() {
        return PipelineError(Case::alreadyScanning, kAlreadyScanning, kAlreadyScanningCode);
    }

    Case which() const { return which_; }
    bool operator==(const PipelineError& other) const {
        return which_ == other.which_ && std::string(what()) == other.what();
    }

  private:
    PipelineError(Case which, const std::string& message, int code) : Error(message, code), which_(which) {}
    Case which_;
};

}  // namespace corvalen
