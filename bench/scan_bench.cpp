// scan_bench ROOT [--threads N] [--max-threads M]: runs the scanner once over ROOT (a first scan: no previous
// timings) and prints one JSON line with what it measured, how long the run took, the workers it started
// and the peak resident memory. --threads fixes the worker count; --max-threads lets it grow to M while
// the walk waits on the device (the default: one worker per core, growing to four per core).
// scan_bench --whole-disk [--threads N] runs the whole-disk configuration of the current home folder.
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
#include <string>
#include <thread>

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
    std::fprintf(stderr, "usage: scan_bench ROOT|--whole-disk [--threads N] [--max-threads M]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string root;
    int threads = 0, maxThreads = 0;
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
        RawScan scan = Scanner(configuration).run(cancel);
        stop();
        struct rusage usage {};
        getrusage(RUSAGE_SELF, &usage);
        Json line = {{"root", root},
                     {"scanned_bytes", scan.scannedBytes()},
                     {"file_count", scan.fileCount()},
                     {"task_count", scan.taskCount},
                     {"denied", scan.deniedCount},
                     {"hardlink_bytes_deduped", scan.hardlinkBytesDeduped},
                     {"seconds", scan.duration},
                     {"peak_threads", peakThreads.load()},
                     {"peak_rss_bytes", static_cast<int64_t>(usage.ru_maxrss) * 1024}};
        std::cout << json::dump(line) << '\n';
    } catch (const std::exception& error) {
        stop();
        std::fprintf(stderr, "scan_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
