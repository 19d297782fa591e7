// The data folder's records: any bytes decode or are refused, entry by entry, without a crash; what
// decodes is written and read back to the same record.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "actions/journal_entry.h"
#include "analysis/folder_sample.h"
#include "analysis/history_entry.h"
#include "fuzz_check.h"
#include "pipeline/scan_report.h"
#include "support/json_coding.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Json all;
    try {
        all = json::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const Json::exception&) {
        return 0;
    } catch (const DecodeError&) {
        return 0;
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
