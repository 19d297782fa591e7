#include <malloc.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

#include "platform/heap_pages.h"

using namespace corvalen;

namespace {

// Whether the byte at `address` lies in a mapping marked for large pages ("hg" in its VmFlags).
bool markedForLargePages(const void* address) {
    const auto at = reinterpret_cast<uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
        uintptr_t from = 0, to = 0;
        char dash = 0;
        std::istringstream range(line);
        if (range >> std::hex >> from >> dash >> to && dash == '-' && line.find(' ') != std::string::npos &&
            line.find(':') > line.find(' ')) {
            inside = from <= at && at < to;
            continue;
        }
        if (inside && line.starts_with("VmFlags:")) return line.find(" hg") != std::string::npos;
    }
    return false;
}

// The C library's arenas so far: a thread started after the set-up may take an arena left by an earlier
// thread, which the set-up cannot change (in a test process that ran other tests first).
int arenas() {
    char* text = nullptr;
    size_t length = 0;
    FILE* out = open_memstream(&text, &length);
    if (!out) return -1;
    malloc_info(0, out);
    std::fclose(out);
    int count = 0;
    for (std::string_view rest(text, length); rest.find("<heap nr=") != std::string_view::npos; ++count)
        rest.remove_prefix(rest.find("<heap nr=") + 1);
    std::free(text);
    return count;
}

}  // namespace

// Each test runs in a process of its own, so the heap's settings stay with this one. Blocks allocated after
// the setting, large ones and those of another thread too, come from the heap marked for large pages, and
// are memory like any other.
TEST(HeapPages, LaterBlocksComeFromTheMarkedHeap) {
    constexpr size_t kBlock = size_t{4} << 20;
    if (arenas() > 1)
        GTEST_SKIP() << "other threads' arenas came first: run this test in a process of its own";
    if (!platform::useLargeHeapPages(size_t{16} << 20)) GTEST_SKIP() << "this system marks no large pages";
    auto* first = static_cast<unsigned char*>(std::malloc(kBlock));
    unsigned char* other = nullptr;
    std::thread([&] { other = static_cast<unsigned char*>(std::malloc(kBlock)); }).join();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(other, nullptr);
    // The heap is marked from the first large page boundary past where it grew: the first block may begin
    // before it, and ends past it.
    EXPECT_TRUE(markedForLargePages(first + kBlock - 1));
    EXPECT_TRUE(markedForLargePages(other));
    EXPECT_TRUE(markedForLargePages(other + kBlock - 1));
    std::memset(first, 1, kBlock);
    std::memset(other, 2, kBlock);
    EXPECT_EQ(first[kBlock - 1] + other[0], 3);
    std::free(first);
    std::free(other);
}
