// scan_bench ROOT [--threads N] [--max-threads M]: runs the scanner once over ROOT (a first scan: no previous
// timings) and prints one JSON line with what it measured, how long the run took, the workers it started
// and the peak resident memory. --threads fixes the worker count; --max-threads lets it grow to M while
// the walk waits on the device (the default: one worker per core, growing to four per core).
// scan_bench --whole-disk [--threads N] runs the whole-disk configuration of the current home folder.
//
// Rescans, as the pipeline runs them: --timings FILE gives the first scan the previous timings saved in FILE
// (a timings.json); --rescans K runs K more scans, each planned with the timings of the scan before it, and
// prints one line per scan; --save-timings FILE writes the last scan's timings to FILE.
#include <sys/resource.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "platform/home.h"
#include "scanning/scanner.h"
#include "support/json_coding.h"

using namespace corvalen;

namespace {

// Threads of this process now, from /proc; 0 when it cannot tell.
int threadCount() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("Threads:")) return std::atoi(line.c_str() + 8);
    return 0;
}

int usage() {
    std::fprintf(stderr,
                 "usage: scan_bench ROOT|--whole-disk [--threads N] [--max-threads M] [--timings FILE] "
                 "[--rescans K] [--save-timings FILE]\n");
    return 2;
}

std::optional<Timings> readTimings(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        Json j = json::parse(bytes);
        if (!j.is_object()) return std::nullopt;
        Timings timings;
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it.value().is_number()) timings.emplace(it.key(), it.value().get<double>());
        return timings;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool writeTimings(const std::string& path, const Timings& timings) {
    Json j = Json::object();
    for (const auto& [key, seconds] : timings) j[key] = seconds;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << json::dump(j);
    return static_cast<bool>(out);
}

// The largest time in the timings and how many of them reach `seconds`.
std::pair<double, int> slowest(const Timings& timings, double seconds) {
    double top = 0;
    int reaching = 0;
    for (const auto& [path, value] : timings) {
        top = std::max(top, value);
        if (value >= seconds) ++reaching;
    }
    return {top, reaching};
}

}  // namespace

int main(int argc, char** argv) {
    std::string root;
    int threads = 0, maxThreads = 0, rescans = 0;
    std::string timingsIn, timingsOut;
    bool wholeDisk = false;
    auto count = [](std::string_view value, int& out) {
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), out);
        return ec == std::errc() && end == value.data() + value.size() && out >= 1 && out <= 4096;
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--threads" && i + 1 < argc) {
            if (!count(argv[++i], threads)) return usage();
        } else if (arg == "--max-threads" && i + 1 < argc) {
            if (!count(argv[++i], maxThreads)) return usage();
        } else if (arg == "--rescans" && i + 1 < argc) {
            if (!count(argv[++i], rescans)) return usage();
        } else if (arg == "--timings" && i + 1 < argc) {
            timingsIn = argv[++i];
        } else if (arg == "--save-timings" && i + 1 < argc) {
            timingsOut = argv[++i];
        } else if (arg == "--whole-disk" && root.empty() && !wholeDisk) {
            wholeDisk = true;
        } else if (root.empty() && !wholeDisk && !arg.starts_with("--")) {
            root = arg;
        } else {
            return usage();
        }
    }
    if (root.empty() && !wholeDisk) return usage();

    ScanConfiguration configuration = wholeDisk
                                          ? ScanConfiguration::wholeDisk(platform::homeDirectory())
                                          : ScanConfiguration(root, std::nullopt, platform::homeDirectory());
    if (wholeDisk) root = configuration.root;
    configuration.threads = threads;
    configuration.maxThreads = maxThreads;
    if (!timingsIn.empty()) {
        std::optional<Timings> previous = readTimings(timingsIn);
        if (!previous) {
            std::fprintf(stderr, "scan_bench: cannot read timings from %s\n", timingsIn.c_str());
            return 1;
        }
        configuration.previousTimings = std::move(*previous);
    }
    CancelToken cancel;
    // The most workers alive during the run (every thread but this sampler; the main thread is one), looked
    // at every few milliseconds: how far the scan grew. The sampler is woken when the scan ends, so its
    // last sleep is not part of the run's time.
    std::mutex mutex;
    std::condition_variable ended;
    bool running = true;
    std::atomic<int> peakThreads{0};
    std::jthread sampler([&] {
        std::unique_lock<std::mutex> lock(mutex);
        while (running) {
            lock.unlock();
            int now = threadCount() - 1;
            if (now > peakThreads.load()) peakThreads.store(now);
            lock.lock();
            ended.wait_for(lock, std::chrono::milliseconds(5), [&] { return !running; });
        }
    });
    const auto stop = [&] {
        {
            std::lock_guard<std::mutex> lock(mutex);
            running = false;
        }
        ended.notify_all();
    };
    try {
        for (int k = 0; k <= rescans; ++k) {
            const auto [previousTop, previousSplitting] =
                slowest(configuration.previousTimings, configuration.splitSeconds);
            // When planning ended (the first scanning report) and when the walks ended (analyzing).
            using Clock = std::chrono::steady_clock;
            std::atomic<int64_t> planned{0}, walked{0};
            const Clock::time_point began = Clock::now();
            const auto since = [&] {
                return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - began).count();
            };
            const Scanner::ProgressHandler phases = [&](const ScanProgress& progress) {
                int64_t none = 0;
                if (progress.phase == ScanProgress::Phase::scanning && progress.done == 0)
                    planned.compare_exchange_strong(none, since());
                else if (progress.phase == ScanProgress::Phase::analyzing)
                    walked.compare_exchange_strong(none, since());
            };
            RawScan scan = Scanner(configuration).run(cancel, phases);
            if (k == rescans) stop();
            struct rusage usage {};
            getrusage(RUSAGE_SELF, &usage);
            Json line = {{"root", root},
                         {"scanned_bytes", scan.scannedBytes()},
                         {"file_count", scan.fileCount()},
                         {"task_count", scan.taskCount},
                         {"denied", scan.deniedCount},
                         {"hardlink_bytes_deduped", scan.hardlinkBytesDeduped},
                         {"seconds", scan.duration},
                         {"planning_seconds", static_cast<double>(planned.load()) / 1e9},
                         {"walking_seconds", static_cast<double>(walked.load() - planned.load()) / 1e9},
                         {"peak_threads", peakThreads.load()},
                         {"peak_rss_bytes", static_cast<int64_t>(usage.ru_maxrss) * 1024}};
            if (!configuration.previousTimings.empty() || rescans > 0) {
                line["scan"] = k;
                line["previous_timings"] = configuration.previousTimings.size();
                line["previous_slowest"] = previousTop;
                line["previous_splitting"] = previousSplitting;
                line["timings"] = scan.timings.size();
            }
            std::cout << json::dump(line) << std::endl;
            configuration.previousTimings = std::move(scan.timings);
        }
        if (!timingsOut.empty() && !writeTimings(timingsOut, configuration.previousTimings)) {
            std::fprintf(stderr, "scan_bench: cannot write timings to %s\n", timingsOut.c_str());
            return 1;
        }
    } catch (const std::exception& error) {
        stop();
        std::fprintf(stderr, "scan_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
