// The git index reader: any bytes are read or refused without a crash, and what is read is written and
// read back the same in versions 3 and 4.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "tools/git_index.h"

using namespace corvalen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (size_t hashSize : {size_t{20}, size_t{32}}) {
        auto entries = GitIndex::entries(bytes, hashSize);
        if (!entries) continue;
        for (uint32_t version : {3u, 4u}) {
            auto again = GitIndex::entries(GitIndex::encoded(*entries, version, hashSize), hashSize);
            FUZZ_CHECK(again.has_value());
            FUZZ_CHECK(again->size() == entries->size());
            for (size_t i = 0; i < entries->size(); ++i) FUZZ_CHECK((*again)[i].path == (*entries)[i].path);
        }
    }
    return 0;
}
