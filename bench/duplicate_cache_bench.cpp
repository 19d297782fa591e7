// duplicate_cache_bench: how long the duplicate hash cache takes to save and to load at its full size of
// 60,000 entries (each with a fingerprint and a full hash, as a search with --full leaves them). Saving is
// the encoding and the atomic write, loading the read and the decoding. The references: libplist's own
// binary writer (plist_to_bin, with the building of its tree) on the same document, and reading the same
// file through the structure check and libplist. Counter: `file_bytes`.
#include <benchmark/benchmark.h>
#include <plist/plist.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/atomic_file.h"
#include "tools/duplicate_cache.h"

using namespace corvalen;

namespace {

DuplicateCache::Saved fullCache() {
    DuplicateCache::Saved saved;
    saved.run = 12;
    const auto text = [](size_t i, char salt) {
        char digits[65];
        std::snprintf(digits, sizeof digits, "%c%063zx", salt, i * 2654435761u);
        return std::string(digits);
    };
    for (size_t i = 0; i < DuplicateCache::kMaxEntries; ++i) {
        const std::string key = "66305:" + std::to_string(1'000'000 + i * 37) + ":" +
                                std::to_string(1'048'576 + i) + ":1700000000.123456789:1700000001.987654321";
        saved.entries[key] = {{{DuplicateCache::Kind::fingerprint, text(i, 'a')},
                               {DuplicateCache::Kind::full, text(i / 2, 'b')}},
                              static_cast<int64_t>(1 + i % 12)};
    }
    return saved;
}

const DuplicateCache::Saved& cache() {
    static const DuplicateCache::Saved saved = fullCache();
    return saved;
}

// A folder of its own for the files, removed at exit.
const std::string& folder() {
    static const std::string path = [] {
        char name[] = "/tmp/duplicate-cache-bench-XXXXXX";
        std::string made = ::mkdtemp(name) ? name : "/tmp";
        std::atexit([] { std::filesystem::remove_all(folder()); });
        return made;
    }();
    return path;
}

void Save(benchmark::State& state) {
    const std::string path = folder() + "/" + std::string(DuplicateCache::kFileName);
    const auto& saved = cache();
    size_t bytes = 0;
    for (auto _ : state) {
        auto encoded = DuplicateCache::encode(saved);
        if (!encoded) state.SkipWithError("encoding failed");
        AtomicFile::write(*encoded, path, 0600);
        bytes = encoded->size();
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(Save)->Unit(benchmark::kMillisecond);

void Load(benchmark::State& state) {
    const std::string path = folder() + "/loaded.plist";
    AtomicFile::write(*DuplicateCache::encode(cache()), path, 0600);
    for (auto _ : state) {
        DuplicateCache loaded(path);
        if (loaded.count() != DuplicateCache::kMaxEntries) state.SkipWithError("the file did not load whole");
    }
}
BENCHMARK(Load)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The reference for loading: the same bytes through the structure check and libplist.
void LibplistReader(benchmark::State& state) {
    const auto bytes = *DuplicateCache::encode(cache());
    for (auto _ : state) {
        auto saved = DuplicateCache::decodeThroughLibplist(bytes);
        if (!saved || saved->entries.size() != DuplicateCache::kMaxEntries)
            state.SkipWithError("the file did not decode whole");
    }
}
BENCHMARK(LibplistReader)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The reference for saving: libplist's binary writer on the same document.
void LibplistWriter(benchmark::State& state) {
    const auto& saved = cache();
    size_t bytes = 0;
    for (auto _ : state) {
        plist_t root = plist_new_dict();
        plist_t entries = plist_new_dict();
        for (const auto& [key, entry] : saved.entries) {
            plist_t hashes = plist_new_array();
            for (const auto& [kind, text] : entry.hashes) {
                plist_array_append_item(hashes, plist_new_string(std::string(rawValue(kind)).c_str()));
                plist_array_append_item(hashes, plist_new_string(text.c_str()));
            }
            plist_t item = plist_new_dict();
            plist_dict_set_item(item, "hashes", hashes);
            plist_dict_set_item(item, "used", plist_new_uint(static_cast<uint64_t>(entry.used)));
            plist_dict_set_item(entries, key.c_str(), item);
        }
        plist_dict_set_item(root, "run", plist_new_uint(static_cast<uint64_t>(saved.run)));
        plist_dict_set_item(root, "entries", entries);
        char* encoded = nullptr;
        uint32_t length = 0;
        plist_to_bin(root, &encoded, &length);
        bytes = length;
        plist_to_bin_free(encoded);
        plist_free(root);
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(LibplistWriter)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
