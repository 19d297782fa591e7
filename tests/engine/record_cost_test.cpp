// What reading a record file full of junk costs, against one of entries. Counted in allocations (what
// parsing an element and keeping it as a record of its own costs) rather than in time, which a shared
// machine makes too noisy to judge by: this program's operator new counts those of a thread that asks.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "actions/journal_entry.h"
#include "fixtures/damaged_records.h"
#include "storage/store.h"

#if defined(__SANITIZE_ADDRESS__)
#define CORVALEN_COUNTS_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CORVALEN_COUNTS_ALLOCATIONS 0
#endif
#endif
#ifndef CORVALEN_COUNTS_ALLOCATIONS
#define CORVALEN_COUNTS_ALLOCATIONS 1
#endif

namespace {
thread_local bool countingAllocations = false;
thread_local size_t allocationsCounted = 0;
}  // namespace

// The sanitizers' own allocator keeps its checks: nothing is counted under it.
#if CORVALEN_COUNTS_ALLOCATIONS
void* operator new(std::size_t size) {
    if (countingAllocations) ++allocationsCounted;
    while (true) {
        if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
        std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}
// Not inlined where a new's pointer is deleted: the compiler would take the free for a mismatch.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

using namespace corvalen;

namespace {

// Allocations per byte of reading `file` as the Trash reads its journal, and how many records it gave.
double allocationsPerByte(const std::string& file, size_t& records) {
    allocationsCounted = 0;
    countingAllocations = true;
    {
        const auto read = Store::decodeEntries<JournalEntry>(file);
        records = read.decoded.size() + read.unreadable.size();
    }
    countingAllocations = false;
    return static_cast<double>(allocationsCounted) / static_cast<double>(file.size());
}

}  // namespace

// Junk between entries, or instead of them, costs no more per byte than entries do: elements that cannot be
// entries are not parsed, and what is kept of them is where they stand, not a value each.
TEST(RecordCost, JunkCostsNoMoreThanEntriesPerByte) {
    if (!CORVALEN_COUNTS_ALLOCATIONS) GTEST_SKIP() << "allocations are not counted under the sanitizers";
    const std::vector<corvalen::testing::JunkFile> files = corvalen::testing::junkFiles(200'000);
    size_t entries = 0;
    const double clean = allocationsPerByte(files.front().bytes, entries);
    ASSERT_GT(entries, 500u);
    ASSERT_GT(clean, 0.0);

    for (size_t i = 1; i < files.size(); ++i) {
        SCOPED_TRACE(files[i].name);
        size_t records = 0;
        const double cost = allocationsPerByte(files[i].bytes, records);
        EXPECT_GT(records, 500u);
        EXPECT_LE(cost, clean) << cost / clean << " times the allocations per byte of entries";
    }
}
