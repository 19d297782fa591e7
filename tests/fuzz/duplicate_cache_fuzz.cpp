// The duplicate search's hash cache file: any bytes load without a crash and lookups answer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "fuzz_check.h"
#include "tools/duplicate_cache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = [] {
        const std::string folder = fuzzScratch("cache");
        // An empty folder name would put the cache file at the filesystem root, so the run stops
        // instead.
        if (folder.empty()) std::abort();
        return folder + "/duplicate-cache.json";
    }();
    {
        // The block closes the stream, so every byte is on file before the cache opens it;
        // truncation keeps a longer earlier input from leaving its tail behind.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    corvalen::DuplicateCache cache(path);
    for (auto kind : {corvalen::DuplicateCache::Kind::fingerprint, corvalen::DuplicateCache::Kind::sampled,
                      corvalen::DuplicateCache::Kind::full})
        (void)cache.stored(kind, "key");
    return 0;
}
