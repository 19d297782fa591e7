// dupes_bench ROOT [--full] [--cache FILE] [--min-size BYTES] [--sets FILE]: one duplicate search of ROOT as
// `corvalen --duplicates --folder ROOT` runs it (the candidate listing, then the staged search through the
// hash cache in FILE, saved afterwards), printed as one JSON line: the sets and files found, the search's
// own counters, the bytes this process read (/proc/self/io), the seconds (the cache's load: the wait for it
// after the listing it overlaps) and the peak memory. --sets writes every set (one path per line, a blank
// line after each set) for comparison with other tools.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <future>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "platform/heap_pages.h"
#include "support/json_coding.h"
#include "tools/duplicate_cache.h"
#include "tools/duplicate_finder.h"
#include "tools/duplicate_search.h"

using namespace corvalen;

namespace {

int64_t ioField(const std::string& name) {
    std::ifstream in("/proc/self/io");
    std::string key;
    int64_t value = 0;
    while (in >> key >> value)
        if (key == name + ":") return value;
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string root, sets;
    std::optional<std::string> cacheFile;
    bool full = false;
    int64_t minimum = 1'048'576;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--full") {
            full = true;
        } else if (arg == "--cache" && i + 1 < argc) {
            cacheFile = argv[++i];
        } else if (arg == "--min-size" && i + 1 < argc) {
            minimum = std::stoll(argv[++i]);
        } else if (arg == "--sets" && i + 1 < argc) {
            sets = argv[++i];
        } else if (root.empty() && !arg.starts_with("--")) {
            root = arg;
        } else {
            std::cerr << "usage: dupes_bench ROOT [--full] [--cache FILE] [--min-size BYTES] [--sets FILE]\n";
            return 64;
        }
    }
    if (root.empty()) {
        std::cerr << "usage: dupes_bench ROOT [--full] [--cache FILE] [--min-size BYTES] [--sets FILE]\n";
        return 64;
    }

    // As `corvalen --duplicates` does before it searches.
    platform::useLargeHeapPages();
    const auto start = std::chrono::steady_clock::now();
    CancelToken never;
    const auto since = [](std::chrono::steady_clock::time_point from) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
    };
    // As the search does: the cache loads while the folder is listed.
    auto loadingCache =
        std::async(std::launch::async, [&] { return std::make_unique<DuplicateCache>(cacheFile); });
    auto step = std::chrono::steady_clock::now();
    // The folder itself stands for the home folder: its Library subfolder would be passed over.
    auto listing = DuplicateFinder::collect(root, root, minimum, DuplicateSearch::kListingLimit, never);
    const double listingSeconds = since(step);
    step = std::chrono::steady_clock::now();
    auto loadedCache = loadingCache.get();
    DuplicateCache& cache = *loadedCache;
    const double loading = since(step);
    step = std::chrono::steady_clock::now();
    DuplicateStats stats;
    auto groups = DuplicateFinder::find(listing.files, std::nullopt, minimum, full, &cache, never, stats);
    const double searchSeconds = since(step);
    step = std::chrono::steady_clock::now();
    cache.save();
    const double savingSeconds = since(step);
    const double seconds = since(start);

    int64_t files = 0;
    std::ofstream out;
    if (!sets.empty()) out.open(sets);
    for (const auto& group : groups) {
        files += static_cast<int64_t>(group.files.size());
        if (out.is_open()) {
            for (const auto& file : group.files) out << file.path << "\n";
            out << "\n";
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const Json line = {{"listed", static_cast<int64_t>(listing.files.size())},
                       {"sets", static_cast<int64_t>(groups.size())},
                       {"files_in_sets", files},
                       {"candidates", stats.candidates()},
                       {"fingerprinted", stats.fingerprinted()},
                       {"fully_read", stats.fullyRead()},
                       {"hashed_bytes_estimate", stats.bytesRead()},
                       {"rchar", ioField("rchar")},
                       {"read_bytes", ioField("read_bytes")},
                       {"seconds", seconds},
                       {"cache_load_seconds", loading},
                       {"listing_seconds", listingSeconds},
                       {"search_seconds", searchSeconds},
                       {"cache_save_seconds", savingSeconds},
                       {"peak_rss_bytes", static_cast<int64_t>(usage.ru_maxrss) * 1024}};
    std::cout << line.dump() << "\n";
    return 0;
}
