// record_read_bench: what reading a record file costs per byte when it holds junk rather than entries. A
// journal of clean entries is the reference; the same number of bytes of each kind of junk the readers'
// tests use (empty, small, wrongly typed and nested objects, bare values, texts left open before entries,
// junk between entries) are read as the Trash reads its journal (Store::decodeEntries). Prints one JSON line
// per file: `bytes`, `elements`, `seconds` (median of RUNS reads, default 5), `salvage_seconds` (the reader
// of damaged arrays alone, once), `ns_per_byte` and `ratio`, its cost per byte over the clean journal's.
// ONLY=TEXT reads the clean journal and the files whose names hold TEXT.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "actions/journal_entry.h"
#include "fixtures/damaged_records.h"
#include "storage/store.h"
#include "support/salvaged_array.h"

using namespace corvalen;

namespace {

double secondsToRead(const std::string& file, size_t& elements) {
    const auto start = std::chrono::steady_clock::now();
    const auto read = Store::decodeEntries<JournalEntry>(file);
    const auto end = std::chrono::steady_clock::now();
    elements = read.decoded.size() + read.unreadable.size();
    return std::chrono::duration<double>(end - start).count();
}

}  // namespace

int main() {
    const int runs = std::getenv("RUNS") ? std::max(1, std::atoi(std::getenv("RUNS"))) : 5;
    const std::vector<corvalen::testing::JunkFile> files = corvalen::testing::junkFiles(4'000'000);
    double reference = 0;
    const char* only = std::getenv("ONLY");
    for (const auto& [name, file] : files) {
        if (only && name != files.front().name && std::string(name).find(only) == std::string::npos) continue;
        std::vector<double> times;
        size_t elements = 0;
        for (int run = 0; run < runs; ++run) times.push_back(secondsToRead(file, elements));
        std::sort(times.begin(), times.end());
        const double median = times[times.size() / 2];
        const double perByte = median * 1e9 / static_cast<double>(file.size());
        if (reference == 0) reference = perByte;
        const auto start = std::chrono::steady_clock::now();
        (void)SalvagedArray::read(file);
        const double salvage =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf(
            "{\"file\":\"%s\",\"bytes\":%zu,\"elements\":%zu,\"seconds\":%.4f,\"salvage_seconds\":%.4f,"
            "\"ns_per_byte\":%.2f,\"ratio\":%.2f}\n",
            name, file.size(), elements, median, salvage, perByte, perByte / reference);
    }
    return 0;
}
