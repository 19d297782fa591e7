// The data folder's records: any bytes decode or are refused, entry by entry, without a crash; what
// decodes is written and read back to the same record. The reader of damaged record files takes any bytes,
// gives back only values that parse, each with the place it stands (and judges those it does not parse as
// the parser would), reads an intact array exactly as the JSON reader does (an array in it gives its
// elements), and still reads every entry of an intact array of objects when junk (brackets that open and
// never close, cut values, stray words, a text left open before an entry keyed as records are) stands
// between them.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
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

// The values of an array, with every array among them replaced by its own values, as the reader of
// damaged record files gives them.
void flatten(const Json& array, std::vector<Json>& out) {
    for (const Json& value : array) {
        if (value.is_array()) {
            flatten(value, out);
        } else {
            out.push_back(value);
        }
    }
}

// Whether `part` stands in `whole` in order, others between them allowed.
bool inOrderWithin(const std::vector<Json>& part, const std::vector<Json>& whole) {
    size_t at = 0;
    for (const Json& value : whole)
        if (at < part.size() && value == part[at]) ++at;
    return at == part.size();
}

// Junk that may stand between two entries and must cost only itself: a bracket that opens an array the
// file's own closing bracket then closes, a run of openers that never close, a value cut short, words.
const std::array<std::string, 21> kJunk = {
    "[",
    "[[",
    "[[[",
    "[1,",
    "[1 2",
    "[{",
    "{",
    "}",
    "]",
    "]]",
    ":",
    ",,",
    "1",
    "x",
    "tru",
    "{\"a\":",
    "{\"a\":{",
    "{\"a\":[1,",
    std::string("\x01junk\0{}}", 9),
    "{\"a\":[{\"a\":[{\"a\":[{\"a\":[{\"a\":[{\"a\":[{\"a\":[{\"a\":[{\"a\":[{\"a\":[{\"a\":[{\"a\":[{\"a\":["
    "{\"a\":[{"
    "\"a\":[{\"a\":[{\"a\":[{\"a\":[{\"a\":[{\"a\":[",
    "\"a\":[",
};

// A text left open before an entry: it closes on the quote of the entry's first key, so it costs only
// itself before entries that have one, as records always do.
const std::array<std::string, 5> kOpenTexts = {
    "\"abc", "\"", "\"abc\\", "\"\\\"", "{\"a\":1,\"b\":\"",
};

// Whether an open text before `entry` costs only itself: the reader tells a text that swallowed an entry's
// brace from a text of the array by what follows its closing quote, the rest of the first key rather than
// a comma or the array's end. A first key that begins with a comma or a closing bracket (after spaces)
// reads as the array going on, and the entry goes with the text. Records' keys are the names this system
// writes, none of which begins so.
bool openTextCostsOnlyItself(const Json& entry) {
    if (entry.empty()) return false;
    const std::string& key = entry.begin().key();
    const size_t first = key.find_first_not_of(' ');
    return first == std::string::npos || (key[first] != ',' && key[first] != ']');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const SalvagedArray salvaged = SalvagedArray::read(bytes);
    for (const std::string& run : salvaged.damaged) {
        FUZZ_CHECK(!run.empty() && run.size() <= size);
        FUZZ_CHECK(json::bytes(json::parse(json::dump(SalvagedArray::keep(run))), "unreadable") == run);
    }
    // Each element stands where it says, after the one before it.
    FUZZ_CHECK(salvaged.spans.size() == salvaged.elements.size());
    for (size_t k = 0; k < salvaged.spans.size(); ++k) {
        const SalvagedArray::Span span = salvaged.spans[k];
        FUZZ_CHECK(span.begin < span.end && span.end <= size);
        FUZZ_CHECK(k == 0 || salvaged.spans[k - 1].end <= span.begin);
        FUZZ_CHECK(json::parse(bytes.substr(span.begin, span.end - span.begin)) == salvaged.elements[k]);
    }
    // The reading that parses only what may be a journal entry finds the same: those elements parsed, the
    // others judged without parsing and placed alike, the same damage; and the count counts it all.
    const SalvagedArray shaped = SalvagedArray::readShaped(bytes, JournalEntry::kShape);
    size_t parsed = 0, other = 0;
    for (size_t k = 0; k < salvaged.elements.size(); ++k) {
        if (json::hasMembers(salvaged.elements[k], JournalEntry::kShape)) {
            FUZZ_CHECK(parsed < shaped.spans.size() && shaped.spans[parsed] == salvaged.spans[k] &&
                       shaped.elements[parsed] == salvaged.elements[k]);
            ++parsed;
        } else {
            FUZZ_CHECK(other < shaped.others.size() && shaped.others[other] == salvaged.spans[k]);
            ++other;
        }
    }
    FUZZ_CHECK(parsed == shaped.spans.size() && other == shaped.others.size());
    FUZZ_CHECK(shaped.damagedSpans == salvaged.damagedSpans);
    FUZZ_CHECK(SalvagedArray::count(bytes) == salvaged.elements.size() + salvaged.damaged.size());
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
        std::vector<Json> entries;
        flatten(all, entries);
        FUZZ_CHECK(salvaged.damaged.empty());
        FUZZ_CHECK(salvaged.elements == entries);

        // The same entries with each junk before one of them (or after the last): every entry is still read.
        const bool objects =
            std::all_of(entries.begin(), entries.end(), [](const Json& entry) { return entry.is_object(); });
        if (!entries.empty() && objects) {
            const size_t before = static_cast<size_t>(data[size / 2]) % (entries.size() + 1);
            const auto withJunk = [&](const std::string& junk) {
                std::string file = "[";
                for (size_t k = 0; k <= entries.size(); ++k) {
                    if (k > 0) file += ",";
                    if (k == before) file += junk;
                    if (k < entries.size()) file += json::dump(entries[k]);
                }
                return file + "]";
            };
            for (const std::string& junk : kJunk)
                FUZZ_CHECK(inOrderWithin(entries, SalvagedArray::read(withJunk(junk)).elements));
            const bool keyed = std::all_of(entries.begin(), entries.end(), openTextCostsOnlyItself);
            if (keyed)
                for (const std::string& junk : kOpenTexts)
                    FUZZ_CHECK(inOrderWithin(entries, SalvagedArray::read(withJunk(junk)).elements));
        }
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
