/*
 * Scans the disk into the data folder and prints what was found; the text summary also serves the
 * saved report. runScan builds the store, gives the pipeline a cancel token and, on a terminal, a
 * progress callback, then gets the keep list and formats the finished report. summaryText returns
 * a string and writes nothing itself, so its callers decide where it goes. Results go to stdout,
 * progress and errors to stderr. The clock and the choice of store are shared with the other
 * commands.
 */
#include "scan_command.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <mutex>
#include <optional>
#include <sstream>

#include "actions/trash_service.h"
#include "agent_commands.h"
#include "analysis/cleanup_summary.h"
#include "exit_codes.h"
#include "notify/format.h"
#include "pipeline/scan_pipeline.h"
#include "platform/home.h"
#include "platform/linux_wording.h"
#include "scanning/scan_cancelled.h"
#include "storage/keep_list.h"
#include "terminal.h"

namespace corvalen::cli {

// Wall-clock time in seconds since 1970, the unit whenText expects; 1 s and 500,000,000 ns give
// 1.5.
double nowSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

namespace {

// Seconds with one decimal; figures no scan takes are written in exponent form rather than cut.
std::string secondsText(double seconds) {
    if (!std::isfinite(seconds)) return "?";
    char buffer[64];
    // Below 1e15 the fixed form stays far under 64 bytes, while a value near the top of double's
    // range would need over 300 digits. 12.34 becomes "12.3".
    auto result = std::abs(seconds) < 1e15
                      ? std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::fixed, 1)
                      : std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::general, 3);
    if (result.ec != std::errc()) return "?";
    return std::string(buffer, result.ptr);
}

// " on 2026-12-14 at 09:12" in local time; empty for a date the calendar cannot show.
std::string whenText(double date) {
    // The range is checked before the cast below, as converting a double that time_t cannot hold
    // is undefined.
    if (!std::isfinite(date) || std::abs(date) > 1e15) return "";
    // floor takes dates before 1970 down as well: -0.5 becomes -1, where a plain cast would give
    // 0.
    time_t seconds = static_cast<time_t>(std::floor(date));
    struct tm local {};
    if (!localtime_r(&seconds, &local)) return "";
    char buffer[64];
    // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
    int n = std::snprintf(buffer, sizeof buffer, " on %04d-%02d-%02d at %02d:%02d", local.tm_year + 1900,
                          local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
    // snprintf returns the length the full text needs, so 64 or more means that it was cut.
    if (n <= 0 || static_cast<size_t>(n) >= sizeof buffer) return "";
    return std::string(buffer, static_cast<size_t>(n));
}

// Pads on the left so that sizes line up at their right edge: "shared" at width 9 gets three
// spaces in front.
std::string pad(std::string text, size_t width) {
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

// One line on a terminal, rewritten in place at most ten times a second.
class ProgressLine {
  public:
    ProgressLine() : enabled_(isatty(STDERR_FILENO) == 1) {}
    ~ProgressLine() { clear(); }

    bool enabled() const { return enabled_; }

    void show(const ScanProgress& progress) {
        // show and clear take the same lock, so calls from different threads cannot mix their
        // output or upset the time and phase kept for the limit.
        std::lock_guard<std::mutex> guard(mutex_);
        auto now = std::chrono::steady_clock::now();
        bool phaseChanged = progress.phase != lastPhase_;
        // A new phase is drawn even within the 100 ms, or a short one might never appear.
        if (!phaseChanged && now - lastShown_ < std::chrono::milliseconds(100)) return;
        lastShown_ = now;
        lastPhase_ = progress.phase;
        // The cast drops the decimals, so 0.999 shows as 99% and not as 100%.
        int percent = static_cast<int>(std::clamp(progress.fraction(), 0.0, 1.0) * 100.0);
        std::string phase = progress.phase == ScanProgress::Phase::planning    ? "Planning"
                            : progress.phase == ScanProgress::Phase::scanning  ? "Scanning"
                            : progress.phase == ScanProgress::Phase::analyzing ? "Analyzing"
                                                                               : "Done";
        std::string line = phase + " " + std::to_string(percent) + "%";
        if (!progress.current.empty()) line += "  " + printable(progress.current);
        // A line of 101 bytes or more keeps its first 97 and gets three dots, 100 in all.
        if (line.size() > 100) line = line.substr(0, 97) + "...";
        std::fprintf(stderr, "\r\033[K%s", line.c_str());
        std::fflush(stderr);
        shown_ = true;
    }

    void clear() {
        std::lock_guard<std::mutex> guard(mutex_);
        if (!shown_) return;
        std::fputs("\r\033[K", stderr);
        std::fflush(stderr);
        shown_ = false;
    }

  private:
    bool enabled_;
    bool shown_ = false;
    std::mutex mutex_;
    std::chrono::steady_clock::time_point lastShown_{};
    // Starts as done so that a first call with any other phase counts as a change and is drawn.
    ScanProgress::Phase lastPhase_ = ScanProgress::Phase::done;
};

}  // namespace

Store storeFor(const Options& options) {
    if (options.store.empty()) return Store::standard();
    return Store::given(options.store);
}

std::string summaryText(const ScanReport& report, const std::set<std::string>& keep, size_t top,
                        bool withDate, const MovedInside::Moved& moved) {
    std::ostringstream out;
    const DiskInfo& disk = report.disk;
    out << "Scanned " << Format::bytes(report.scannedBytes) << " in " << report.fileCount << " files";
    if (withDate) out << whenText(report.date);
    out << " (" << secondsText(report.duration) << " s).\n";
    if (report.deniedCount > 0)
        out << report.deniedCount << (report.deniedCount == 1 ? " folder" : " folders")
            << " could not be read; their sizes are not counted.\n";
    out << "Disk " << printable(disk.volumeName) << ": " << Format::bytes(disk.used()) << " used, "
        << Format::bytes(disk.free) << " free of " << Format::bytes(disk.total) << ".\n";

    // The totals and the list below come from this one summary, so what it leaves out is missing
    // from both.
    const CleanupSummary summary = MovedInside::visible(report.items, keep, moved);
    out << "\nSafe to clean: " << Format::bytes(summary.safe) << "\n";
    out << "Review:        " << Format::bytes(summary.review) << "\n";

    if (!summary.visible.empty()) {
        out << "\nLargest suggestions:\n";
        size_t shown = 0;
        for (const auto& item : summary.visible) {
            // The count is compared before it grows: with top 10, ten items are printed and the
            // eleventh ends the loop; with 0 only the heading appears.
            if (shown++ == top) break;
            // An item whose every byte another one holds too frees nothing alone: it names that one instead.
            const bool onlyShared = item.size <= 0 && !item.sharedWith.empty();
            out << "  " << pad(onlyShared ? "shared" : Format::bytes(item.size), 9) << "  "
                << (item.safety == Safety::safe ? "Safe  " : "Review") << "  " << printableName(item.title)
                << "  " << printableName(Format::shortPath(item.path, report.home));
            if (!item.sharedWith.empty()) {
                out << "  (shared with ";
                for (size_t i = 0; i < item.sharedWith.size(); ++i)
                    out << (i > 0 ? ", " : "") << printableName(item.sharedWith[i]);
                out << ")";
            }
            out << "\n";
        }
    }
    if (!report.buckets.empty()) {
        out << "\nWhere the space went:\n";
        size_t shown = 0;
        for (const auto& bucket : report.buckets) {
            // At most eight buckets are listed, whatever top says.
            if (shown++ == 8) break;
            out << "  " << pad(Format::bytes(bucket.size), 9) << "  " << bucket.label << "\n";
        }
    }
    return out.str();
}

int runScan(const Options& options) {
    std::optional<Store> chosen;
    try {
        chosen.emplace(storeFor(options));
    } catch (const std::exception& error) {
        std::cerr << "corvalen: " << error.what() << "\n";
        return kExitFailed;
    }
    const Store& store = *chosen;
    std::string home = platform::homeDirectory();
    ScanPipeline pipeline(store, ScanConfiguration::ofTheDisk(home), NotificationSettings{}, true,
                          ScanTrigger::manual);
    pipeline.withinReach = TrashService::standard(home, store).reach();
    CancelToken cancel;
    // Declared after the token it refers to, so it is destroyed first and never holds a dead
    // reference.
    InterruptCancels interrupts(cancel);

    ProgressLine line;
    ScanPipeline::ProgressHandler progress;
    // The handler keeps a reference to line, which must therefore live until run returns. Without
    // a terminal the handler stays empty.
    if (line.enabled()) progress = [&line](const ScanProgress& p) { line.show(p); };
    try {
        PipelineResult result = pipeline.run(cancel, nowSeconds(), progress);
        line.clear();
        // A history problem is only reported: the summary still follows and the status stays 0.
        if (result.historyProblem) std::cerr << "corvalen: " << result.historyProblem->filled() << "\n";
        // Asked for after the scan, which can take long, so that the summary goes by the list as
        // it stands at the end.
        const auto keep = KeepList(store).paths();
        std::cout << (options.json ? summaryJSONText(result.report, keep, options.top, nowSeconds())
                                   : summaryText(result.report, keep, static_cast<size_t>(options.top)));
        return kExitOk;
    } catch (const PipelineError& error) {
        line.clear();
        std::cerr << "corvalen: " << platform::wording(error.what()) << "\n";
        // A scan that is already running has its own status, 2, so that a script can tell it from
        // a failure and try later.
        return error.which() == PipelineError::Case::alreadyScanning ? kExitScanRunning : kExitFailed;
    } catch (const ScanCancelled&) {
        line.clear();
        std::cerr << "corvalen: scan cancelled\n";
        return kExitFailed;
    } catch (const std::exception& error) {
        line.clear();
        std::cerr << "corvalen: " << error.what() << "\n";
        return kExitFailed;
    }
}

}  // namespace corvalen::cli
