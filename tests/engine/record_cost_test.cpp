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
#include "storage/store.h"
#include "support/json_coding.h"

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

std::string journalEntryText(size_t i) {
    JournalEntry entry;
    entry.path = "/home/ann/projects/app-" + std::to_string(i) + "/node_modules";
    entry.trashedPath = "/home/ann/.local/share/Trash/files/node_modules." + std::to_string(i);
    entry.size = static_cast<int64_t>(1'000'000 + i);
    entry.date = 1'750'000'000.0 + static_cast<double>(i);
    entry.batch = "batch-" + std::to_string(i / 10);
    entry.device = 66305;
    entry.inode = 1'000'000 + i;
    return json::dump(Json(entry));
}

template <class Piece>
std::string arrayOf(size_t bytes, const Piece& piece) {
    std::string file = "[";
    for (size_t i = 0; file.size() < bytes; ++i) {
        if (i > 0) file += ",";
        file += piece(i);
    }
    return file + "]";
}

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
    constexpr size_t kBytes = 200'000;
    size_t entries = 0;
    const double clean = allocationsPerByte(arrayOf(kBytes, journalEntryText), entries);
    ASSERT_GT(entries, 500u);
    ASSERT_GT(clean, 0.0);

    struct Junk {
        const char* name;
        std::string file;
    };
    const std::vector<Junk> junk = {
        {"empty objects", arrayOf(kBytes, [](size_t) { return std::string("{}"); })},
        {"small objects", arrayOf(kBytes, [](size_t i) { return "{\"a\":" + std::to_string(i) + "}"; })},
        {"an entry's keys holding values of other types",
         arrayOf(kBytes, [](size_t) { return std::string(R"({"path":1,"trashedPath":[],"size":"x"})"); })},
        {"nested objects",
         arrayOf(kBytes, [](size_t) { return std::string(R"({"a":{"b":{"c":[{"d":1},{"e":2}]}}})"); })},
        {"texts, numbers and words",
         arrayOf(kBytes, [](size_t i) { return std::to_string(i) + ",\"t\",null"; })},
        {"a text left open before each entry",
         arrayOf(kBytes, [](size_t i) { return "\"abc" + journalEntryText(i); })},
        {"junk between entries", arrayOf(kBytes, [](size_t i) { return "{},[1]," + journalEntryText(i); })},
        {"words that do not parse", arrayOf(kBytes, [](size_t i) { return "nope," + journalEntryText(i); })},
    };
    for (const Junk& j : junk) {
        SCOPED_TRACE(j.name);
        size_t records = 0;
        const double cost = allocationsPerByte(j.file, records);
        EXPECT_GT(records, 500u);
        EXPECT_LE(cost, clean) << cost / clean << " times the allocations per byte of entries";
    }
}
