// record_read_bench: what reading a record file costs per byte when it holds junk rather than entries. A
// journal of clean entries is the reference; the same number of bytes of empty objects, of small objects
// that parse but are no entries, of objects that nest, and of texts left open before entries are read as
// the Trash reads its journal (Store::decodeEntries). Prints one JSON line per file: `bytes`, `elements`,
// `seconds` (median of RUNS reads, default 5), `salvage_seconds` (the reader of damaged arrays alone, once),
// `ns_per_byte` and `ratio`, its cost per byte over the clean journal's. ONLY=TEXT reads the clean journal
// and the files whose names hold TEXT.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "actions/journal_entry.h"
#include "storage/store.h"
#include "support/json_coding.h"
#include "support/salvaged_array.h"

using namespace corvalen;

namespace {

std::string entryText(size_t i) {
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

// An array of `piece(i)` for i = 0, 1, ... until it holds about `bytes` bytes.
template <class Piece>
std::string arrayOf(size_t bytes, const Piece& piece) {
    std::string file = "[";
    for (size_t i = 0; file.size() < bytes; ++i) {
        if (i > 0) file += ",";
        file += piece(i);
    }
    return file + "]";
}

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
    constexpr size_t kBytes = 4'000'000;
    const std::vector<std::pair<const char*, std::string>> files = {
        {"clean journal", arrayOf(kBytes, entryText)},
        {"empty objects", arrayOf(kBytes, [](size_t) { return std::string("{}"); })},
        {"small objects", arrayOf(kBytes, [](size_t i) { return "{\"a\":" + std::to_string(i) + "}"; })},
        {"objects with an entry's keys of other types",
         arrayOf(kBytes, [](size_t) { return std::string(R"({"path":1,"trashedPath":[],"size":"x"})"); })},
        {"nested objects",
         arrayOf(kBytes, [](size_t) { return std::string(R"({"a":{"b":{"c":[{"d":1},{"e":2}]}}})"); })},
        {"a text left open before each entry",
         arrayOf(kBytes, [](size_t i) { return "\"abc" + entryText(i); })},
    };
    double reference = 0;
    const char* only = std::getenv("ONLY");
    for (const auto& [name, file] : files) {
        if (only && name != files.front().first && std::string(name).find(only) == std::string::npos)
            continue;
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
