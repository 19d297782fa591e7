// scan_bench ROOT [--threads N]: runs the scanner once over ROOT (a first scan: no previous timings) and
// prints one JSON line with what it measured, how long the run took and the peak resident memory.
// scan_bench --whole-disk [--threads N] runs the whole-disk configuration of the current home folder.
#include <sys/resource.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "platform/home.h"
#include "scanning/scanner.h"
#include "support/json_coding.h"

using namespace corvalen;

namespace {

int usage() {
    std::fprintf(stderr, "usage: scan_bench ROOT|--whole-disk [--threads N]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string root;
    int threads = 0;
    bool wholeDisk = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--threads" && i + 1 < argc) {
            std::string_view value = argv[++i];
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), threads);
            if (ec != std::errc() || end != value.data() + value.size() || threads < 1 || threads > 4096) return usage();
        } else if (arg == "--whole-disk" && root.empty() && !wholeDisk) {
            wholeDisk = true;
        } else if (root.empty() && !wholeDisk && !arg.starts_with("--")) {
            root = arg;
        } else {
            return usage();
        }
    }
    if (root.empty() && !wholeDisk) return usage();

    ScanConfiguration configuration = wholeDisk ? ScanConfiguration::wholeDisk(platform::homeDirectory())
                                                : ScanConfiguration(root, std::nullopt, platform::homeDirectory());
    if (wholeDisk) root = configuration.root;
    configuration.threads = threads;
    CancelToken cancel;
    try {
        RawScan scan = Scanner(configuration).run(cancel);
        struct rusage usage {};
        getrusage(RUSAGE_SELF, &usage);
        Json line = {{"root", root},
                     {"scanned_bytes", scan.scannedBytes()},
                     {"file_count", scan.fileCount()},
                     {"task_count", scan.taskCount},
                     {"denied", scan.deniedCount},
                     {"hardlink_bytes_deduped", scan.hardlinkBytesDeduped},
                     {"seconds", scan.duration},
                     {"peak_rss_bytes", static_cast<int64_t>(usage.ru_maxrss) * 1024}};
        std::cout << json::dump(line) << '\n';
    } catch (const std::exception& error) {
        std::fprintf(stderr, "scan_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
