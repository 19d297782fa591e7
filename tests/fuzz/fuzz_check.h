// What the harnesses share: an oracle failure ends the run with the input saved, as a crash does; and a
// scratch folder of their own for what they must put on the disk.
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#define FUZZ_CHECK(condition)                                                                    \
    do {                                                                                         \
        if (!(condition)) {                                                                      \
            std::fprintf(stderr, "oracle failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                        \
        }                                                                                        \
    } while (0)

// A new folder below $TMPDIR (/tmp without it), removed with everything in it when the process ends
// normally. One per process (the first call names it); an empty string when no folder can be made.
inline std::string fuzzScratch(const char* name) {
    static std::string made;
    if (!made.empty()) return made;
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/corvalen-fuzz-" + name + "-XXXXXX";
    if (!::mkdtemp(pattern.data())) return {};
    made = pattern;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(made, ignored);
    });
    return made;
}
