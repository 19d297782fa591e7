// The data folder's records: any bytes decode or are refused, entry by entry, without a crash; what
// decodes is written and read back to the same record. The reader of damaged record files takes any bytes,
// gives back only values that parse, and reads an intact array exactly as the JSON reader does.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "actions/journal_entry.h"
#include "analysis/folder_sample.h"
#include "analysis/history_entry.h"
#include "fuzz_check.h"
#include "pipeline/scan_report.h"
#include "storage/store.h"
#include "support/json_coding.h"
#include "support/salvaged_array.h"

using namespace corvalen;

namespace {

template <class T>
void eachEntry(const Json& all) {
    if (!all.is_array()) return;
    for (const Json& element : all) {
        try {
            const T decoded = element.get<T>();
            const Json again = Json(decoded);
            FUZZ_CHECK(json::parse(json::dump(again)).get<T>() == decoded);
        } catch (const Json::exception&) {
        } catch (const DecodeError&) {
        }
    }
}

// Whether `value` nests more than `limit` arrays and objects; looks no deeper than that.
bool nestsDeeper(const Json& value, size_t limit) {
    if (!value.is_structured()) return false;
    if (limit == 0) return true;
    for (const Json& inner : value)
        if (nestsDeeper(inner, limit - 1)) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const SalvagedArray salvaged = SalvagedArray::read(bytes);
    for (const std::string& run : salvaged.damaged) {
        FUZZ_CHECK(!run.empty() && run.size() <= size);
        FUZZ_CHECK(json::bytes(json::parse(json::dump(SalvagedArray::keep(run))), "unreadable") == run);
    }
    const auto journal = Store::decodeEntries<JournalEntry>(bytes);
    FUZZ_CHECK(journal.decoded.size() + journal.unreadable.size() ==
               salvaged.elements.size() + salvaged.damaged.size());

    Json all;
    try {
        all = json::parse(bytes);
    } catch (const Json::exception&) {
        return 0;
    } catch (const DecodeError&) {
        return 0;
    }
    // Records are flat: the reader takes nothing nested deeper than this for a record.
    if (all.is_array() && !nestsDeeper(all, 65)) {
        FUZZ_CHECK(salvaged.damaged.empty());
        FUZZ_CHECK(Json(salvaged.elements) == all);
    }
    eachEntry<JournalEntry>(all);
    eachEntry<HistoryEntry>(all);
    eachEntry<FolderSample>(all);
    try {
        (void)all.get<ScanReport>();
    } catch (const Json::exception&) {
    } catch (const DecodeError&) {
    }
    return 0;
}
