// The duplicate search's hash cache file: any bytes load without a crash and lookups answer.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tools/duplicate_cache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = [] {
        char folder[] = "/tmp/corvalen-fuzz-cache-XXXXXX";
        const char* made = ::mkdtemp(folder);
        return std::string(made ? made : "/tmp") + "/duplicate-cache.json";
    }();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    corvalen::DuplicateCache cache(path);
    for (auto kind : {corvalen::DuplicateCache::Kind::fingerprint, corvalen::DuplicateCache::Kind::sampled,
                      corvalen::DuplicateCache::Kind::full})
        (void)cache.stored(kind, "key");
    return 0;
}
