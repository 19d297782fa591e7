#include "tools/duplicate_cache.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <plist/plist.h>

#include "platform/late_library.h"
#include "platform/small_files.h"
#include "support/atomic_file.h"
#include "support/clean_text.h"
#include "support/hex_digits.h"
#include "support/paths.h"
#include "support/property_list_guard.h"
#include "support/saturating.h"
#include "tools/duplicate_finder.h"
#include "tools/file_facts.h"

namespace corvalen {

namespace {

// The cache is made again by the next search when its file is lost: a save does not wait for the device
// (which took a tenth of a second and more on a busy disk, most of a saving).
constexpr AtomicFile::Durability kDurability = AtomicFile::Durability::none;

// A saved cache nests four levels (top, entries, entry, hashes) and holds about a dozen values per file.
constexpr PropertyListGuard::Limits kCacheLimits{16, 2'000'000, 2'000'000};

// libplist's calls, opened on first use: only a cache file this program did not write needs them, and
// loading the library at every start would cost each search milliseconds for nothing.
struct Plist {
    decltype(&plist_from_memory) fromMemory = nullptr;
    decltype(&plist_free) free = nullptr;
    decltype(&plist_get_node_type) nodeType = nullptr;
    decltype(&plist_get_uint_val) uintValue = nullptr;
    decltype(&plist_get_string_ptr) stringPointer = nullptr;
    decltype(&plist_dict_get_item) dictItem = nullptr;
    decltype(&plist_dict_get_size) dictSize = nullptr;
    decltype(&plist_dict_new_iter) dictIterator = nullptr;
    decltype(&plist_dict_next_item) dictNext = nullptr;
    decltype(&plist_array_get_size) arraySize = nullptr;
    decltype(&plist_array_get_item) arrayItem = nullptr;
};

// Nothing when the library or one of its calls cannot be found.
const Plist* plist() {
    static const Plist* const loaded =
        platform::lateCalls<Plist>(CORVALEN_PLIST_SONAME, [](Plist& calls, const auto& find) {
            return find(calls.fromMemory, "plist_from_memory") && find(calls.free, "plist_free") &&
                   find(calls.nodeType, "plist_get_node_type") &&
                   find(calls.uintValue, "plist_get_uint_val") &&
                   find(calls.stringPointer, "plist_get_string_ptr") &&
                   find(calls.dictItem, "plist_dict_get_item") &&
                   find(calls.dictSize, "plist_dict_get_size") &&
                   find(calls.dictIterator, "plist_dict_new_iter") &&
                   find(calls.dictNext, "plist_dict_next_item") &&
                   find(calls.arraySize, "plist_array_get_size") &&
                   find(calls.arrayItem, "plist_array_get_item");
        });
    return loaded;
}

struct PlistFree {
    const Plist* calls;
    void operator()(plist_t node) const { calls->free(node); }
};
using PlistHandle = std::unique_ptr<void, PlistFree>;

std::optional<int64_t> integerValue(const Plist& calls, plist_t node) {
    if (!node || calls.nodeType(node) != PLIST_UINT) return std::nullopt;
    uint64_t value = 0;
    calls.uintValue(node, &value);
    return static_cast<int64_t>(value);  // stored as two's complement
}

std::optional<std::string> stringValue(const Plist& calls, plist_t node) {
    if (!node || calls.nodeType(node) != PLIST_STRING) return std::nullopt;
    uint64_t length = 0;
    const char* text = calls.stringPointer(node, &length);
    if (!text) return std::nullopt;
    return std::string(text, static_cast<size_t>(length));
}

std::optional<DuplicateCache::Entry> decodeEntry(const Plist& calls, plist_t node) {
    if (!node || calls.nodeType(node) != PLIST_DICT) return std::nullopt;
    plist_t hashes = calls.dictItem(node, "hashes");
    auto used = integerValue(calls, calls.dictItem(node, "used"));
    if (!hashes || calls.nodeType(hashes) != PLIST_ARRAY || !used) return std::nullopt;
    const uint32_t size = calls.arraySize(hashes);
    if (size % 2 != 0) return std::nullopt;
    DuplicateCache::Entry entry;
    entry.used = *used;
    for (uint32_t i = 0; i < size; i += 2) {
        auto letter = stringValue(calls, calls.arrayItem(hashes, i));
        auto text = stringValue(calls, calls.arrayItem(hashes, i + 1));
        if (!letter || !text) return std::nullopt;
        auto kind = fromRaw<DuplicateCache::Kind>(*letter);
        if (!kind) return std::nullopt;
        entry.hashes[*kind] = std::move(*text);
    }
    return entry;
}

// Decodes valid UTF-8 (see nextUtf8Scalar), handing each scalar to `scalar`; false at the first fault.
template <typename Scalar>
bool decodeUtf8(std::string_view text, const Scalar& scalar) {
    for (size_t i = 0; i < text.size();) {
        const auto next = nextUtf8Scalar(text, i);
        if (!next) return false;
        scalar(*next);
    }
    return true;
}

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Writes the cache's document as a binary property list ("bplist00": the objects, a table of their offsets,
// and a trailer that sizes the table and the references). libplist's own writer takes time that grows with
// the square of the entries; this one is linear. Equal hash texts and equal numbers are written once and
// referred to; strings are ASCII, or UTF-16 where they hold other characters. An entry whose key or hash
// text is not valid UTF-8 (only a damaged file can have given it) cannot be written and is left out.
class CacheWriter {
  public:
    std::string write(const DuplicateCache::Saved& saved) {
        // Objects, numbered in the order they are written: the top dictionary, its two keys, the run and
        // the entries dictionary; the keys and kind letters every entry refers to; then each entry's key,
        // dictionary and hashes array, and last the distinct numbers and hash texts.
        enum : uint64_t { top, runKey, entriesKey, runValue, entriesValue, hashesKey, usedKey, firstKind };
        constexpr uint64_t kFixed = firstKind + 3;
        std::vector<const std::pair<const std::string, DuplicateCache::Entry>*> entries;
        entries.reserve(saved.entries.size());
        std::vector<int64_t> numbers;
        std::vector<std::string_view> texts;
        std::unordered_map<int64_t, uint64_t> numberIds;
        std::unordered_map<std::string_view, uint64_t> textIds;
        std::vector<uint64_t> ids;  // of each entry's number and hash texts, in the order written
        numberIds.reserve(64);
        textIds.reserve(saved.entries.size() * 2);
        const auto writable = [](std::string_view text) {
            return isAscii(text) || decodeUtf8(text, [](char32_t) {});
        };
        for (const auto& entry : saved.entries) {
            bool fits = writable(entry.first);
            for (const auto& [kind, text] : entry.second.hashes) fits = fits && writable(text);
            if (!fits) continue;
            entries.push_back(&entry);
            auto number = numberIds.emplace(entry.second.used, numbers.size());
            if (number.second) numbers.push_back(entry.second.used);
            ids.push_back(number.first->second);
            for (const auto& [kind, text] : entry.second.hashes) {
                auto known = textIds.emplace(text, texts.size());
                if (known.second) texts.push_back(text);
                ids.push_back(known.first->second);
            }
        }
        const uint64_t count = entries.size();
        const uint64_t firstKey = kFixed, firstDict = firstKey + count, firstArray = firstDict + count;
        const uint64_t firstNumber = firstArray + count, firstText = firstNumber + numbers.size();
        const uint64_t objects = firstText + texts.size();
        refSize_ = widthFor(objects);
        offsets_.clear();
        offsets_.reserve(objects);
        out_ = "bplist00";
        out_.reserve(static_cast<size_t>(objects) * (12 + 2 * refSize_) + 64 * texts.size());

        begin();
        container(0xD, 2);
        for (uint64_t id : {runKey, entriesKey, runValue, entriesValue}) ref(id);
        begin();
        string("run");
        begin();
        string("entries");
        begin();
        integer(saved.run);
        begin();
        container(0xD, count);
        for (uint64_t i = 0; i < count; ++i) ref(firstKey + i);
        for (uint64_t i = 0; i < count; ++i) ref(firstDict + i);
        begin();
        string("hashes");
        begin();
        string("used");
        for (auto kind :
             {DuplicateCache::Kind::fingerprint, DuplicateCache::Kind::sampled, DuplicateCache::Kind::full}) {
            begin();
            string(rawValue(kind));
        }
        for (const auto* entry : entries) {
            begin();
            string(entry->first);
        }
        for (uint64_t i = 0, at = 0; i < count; ++i) {
            begin();
            container(0xD, 2);
            ref(hashesKey);
            ref(usedKey);
            ref(firstArray + i);
            ref(firstNumber + ids[at]);
            at += 1 + entries[i]->second.hashes.size();
        }
        for (uint64_t i = 0, at = 0; i < count; ++i) {
            const auto& hashes = entries[i]->second.hashes;
            begin();
            container(0xA, 2 * hashes.size());
            ++at;
            for (const auto& [kind, text] : hashes) {
                ref(firstKind + static_cast<uint64_t>(kind));
                ref(firstText + ids[at++]);
            }
        }
        for (int64_t number : numbers) {
            begin();
            integer(number);
        }
        for (std::string_view text : texts) {
            begin();
            string(text);
        }

        return finish(objects, top);
    }

    // The same document from `count` entries given by accessors, none of which holds text beyond ASCII:
    // key(i, buffer) gives entry i's key (written into `buffer` of kKeyRoom bytes, or elsewhere), used(i) its
    // run, kinds(i, each) calls each(kind) for the kinds of its hashes, and hashes(i, each) calls
    // each(kind, text) for its hashes in the same order (text valid for the call only). The hash texts are
    // written once per entry that holds them, as each is formatted only when written.
    static constexpr size_t kKeyRoom = 256;
    template <typename Key, typename Used, typename Kinds, typename Hashes>
    std::string writeEach(int64_t run, uint64_t count, const Key& key, const Used& used, const Kinds& kinds,
                          const Hashes& hashes) {
        enum : uint64_t { top, runKey, entriesKey, runValue, entriesValue, hashesKey, usedKey, firstKind };
        constexpr uint64_t kFixed = firstKind + 3;
        std::vector<int64_t> numbers;
        std::unordered_map<int64_t, uint64_t> numberIds;
        std::vector<uint32_t> numberOf(count);
        std::vector<uint8_t> hashCount(count);
        uint64_t texts = 0;
        // Most entries were used in the latest run: the run before is asked of the map no more.
        std::optional<std::pair<int64_t, uint32_t>> last;
        for (uint64_t i = 0; i < count; ++i) {
            const int64_t value = used(i);
            if (!last || last->first != value) {
                auto number = numberIds.emplace(value, numbers.size());
                if (number.second) numbers.push_back(value);
                last.emplace(value, static_cast<uint32_t>(number.first->second));
            }
            numberOf[i] = last->second;
            kinds(i, [&](DuplicateCache::Kind) { ++hashCount[i]; });
            texts += hashCount[i];
        }
        const uint64_t firstKey = kFixed, firstDict = firstKey + count, firstArray = firstDict + count;
        const uint64_t firstNumber = firstArray + count, firstText = firstNumber + numbers.size();
        const uint64_t objects = firstText + texts;
        refSize_ = widthFor(objects);
        offsets_.clear();
        offsets_.reserve(objects);
        out_ = "bplist00";
        out_.reserve(static_cast<size_t>(objects) * (12 + 2 * refSize_) + 66 * texts + 48 * count);

        begin();
        container(0xD, 2);
        for (uint64_t id : {runKey, entriesKey, runValue, entriesValue}) ref(id);
        begin();
        string("run");
        begin();
        string("entries");
        begin();
        integer(run);
        begin();
        container(0xD, count);
        for (uint64_t i = 0; i < count; ++i) ref(firstKey + i);
        for (uint64_t i = 0; i < count; ++i) ref(firstDict + i);
        begin();
        string("hashes");
        begin();
        string("used");
        for (auto kind :
             {DuplicateCache::Kind::fingerprint, DuplicateCache::Kind::sampled, DuplicateCache::Kind::full}) {
            begin();
            string(rawValue(kind));
        }
        char buffer[kKeyRoom];
        for (uint64_t i = 0; i < count; ++i) {
            begin();
            asciiString(key(i, buffer));
        }
        for (uint64_t i = 0; i < count; ++i) {
            begin();
            container(0xD, 2);
            ref(hashesKey);
            ref(usedKey);
            ref(firstArray + i);
            ref(firstNumber + numberOf[i]);
        }
        for (uint64_t i = 0, text = firstText; i < count; ++i) {
            begin();
            container(0xA, 2 * uint64_t{hashCount[i]});
            kinds(i, [&](DuplicateCache::Kind kind) {
                ref(firstKind + static_cast<uint64_t>(kind));
                ref(text++);
            });
        }
        for (int64_t number : numbers) {
            begin();
            integer(number);
        }
        for (uint64_t i = 0; i < count; ++i) {
            hashes(i, [&](DuplicateCache::Kind, std::string_view text) {
                begin();
                asciiString(text);
            });
        }

        return finish(objects, top);
    }

  private:
    // The offset table and the trailer that end every file.
    std::string finish(uint64_t objects, uint64_t top) {
        const uint64_t table = out_.size();
        const size_t offsetSize = widthFor(table);
        for (uint64_t offset : offsets_) bigEndian(offset, offsetSize);
        out_.append(6, '\0');  // unused, and the sort version
        out_ += static_cast<char>(offsetSize);
        out_ += static_cast<char>(refSize_);
        bigEndian(objects, 8);
        bigEndian(top, 8);
        bigEndian(table, 8);
        return std::move(out_);
    }

    // The fewest of 1, 2, 4 or 8 bytes that hold values below `limit`.
    static size_t widthFor(uint64_t limit) {
        return limit <= 0xFF ? 1 : limit <= 0xFFFF ? 2 : limit <= 0xFFFF'FFFF ? 4 : 8;
    }

    void begin() { offsets_.push_back(out_.size()); }

    void bigEndian(uint64_t value, size_t width) {
        char bytes[8];
        for (size_t i = 0; i < width; ++i)
            bytes[i] = static_cast<char>((value >> (8 * (width - 1 - i))) & 0xFF);
        out_.append(bytes, width);
    }

    // Non-negative numbers in the fewest bytes, which readers take as unsigned; others in eight, which they
    // take as signed.
    void integer(int64_t value) {
        const size_t width = value < 0 ? 8 : widthFor(static_cast<uint64_t>(value));
        out_ += static_cast<char>(0x10 | (width == 1 ? 0 : width == 2 ? 1 : width == 4 ? 2 : 3));
        bigEndian(static_cast<uint64_t>(value), width);
    }

    // A marker of `type` with its count: in its low four bits, or as a number that follows.
    void container(unsigned type, uint64_t count) {
        if (count < 15) {
            out_ += static_cast<char>((type << 4) | count);
        } else {
            out_ += static_cast<char>((type << 4) | 0xF);
            integer(static_cast<int64_t>(count));
        }
    }

    void ref(uint64_t id) { bigEndian(id, refSize_); }

    // Text known to be ASCII (an identity key, a digest's hexadecimal digits): written as it is.
    void asciiString(std::string_view text) {
        container(0x5, text.size());
        out_ += text;
    }

    void string(std::string_view text) {
        if (isAscii(text)) {
            asciiString(text);
            return;
        }
        // Checked valid before any object was written.
        std::u16string units;
        decodeUtf8(text, [&](char32_t scalar) {
            if (scalar >= 0x10000) {
                units.push_back(static_cast<char16_t>(0xD800 + ((scalar - 0x10000) >> 10)));
                units.push_back(static_cast<char16_t>(0xDC00 + ((scalar - 0x10000) & 0x3FF)));
            } else {
                units.push_back(static_cast<char16_t>(scalar));
            }
        });
        container(0x6, units.size());
        for (char16_t unit : units) bigEndian(unit, 2);
    }

    std::string out_;
    std::vector<uint64_t> offsets_;
    size_t refSize_ = 1;
};

// Reads the document the cache writes (a binary property list whose top dictionary holds exactly "run" and
// "entries", and each entry exactly "hashes" and "used") straight into a sink, where libplist would first
// build a node for every object and for every copy of a shared one. Whatever it does not claim (another
// format or layout, a duplicate entry key, numbers of 16 bytes, text with NUL, bytes beyond ASCII in a
// one-byte string or lone UTF-16 surrogates) it leaves to libplist, so a file it reads is read as libplist
// reads it. Every value is read within the object area, and the values it hands out are bounded. ASCII
// text is handed out in place, the rest decoded into scratch space: a sink copies what it keeps.
//
// The sink: run(value); reserve(entries); entry(key, used), false for a key it already holds; then
// hash(kind, text) for each pair of that entry in the order stored.
class CacheReader {
  public:
    explicit CacheReader(std::string_view bytes)
        : p_(reinterpret_cast<const unsigned char*>(bytes.data())), n_(bytes.size()) {}

    template <typename Sink>
    bool read(Sink& sink) {
        constexpr size_t kTrailer = 32;
        if (n_ < 8 + kTrailer || std::string_view(reinterpret_cast<const char*>(p_), 8) != "bplist00")
            return false;
        const unsigned char* trailer = p_ + n_ - kTrailer;
        offsetSize_ = trailer[6];
        refSize_ = trailer[7];
        count_ = bigEndian(trailer + 8, 8);
        const uint64_t top = bigEndian(trailer + 16, 8);
        table_ = bigEndian(trailer + 24, 8);
        if (offsetSize_ < 1 || offsetSize_ > 8 || refSize_ < 1 || refSize_ > 8) return false;
        if (count_ == 0 || top >= count_) return false;
        if (table_ < 8 || table_ > n_ - kTrailer || count_ > (n_ - kTrailer - table_) / offsetSize_)
            return false;

        Object root;
        if (!object(top, root) || root.type != 0xD || root.count != 2) return false;
        std::optional<uint64_t> run, entries;
        for (uint64_t i = 0; i < 2; ++i) {
            std::string_view key;
            if (!string(ref(root, i), scratch_, key)) return false;
            if (key == "run") run = ref(root, 2 + i);
            if (key == "entries") entries = ref(root, 2 + i);
        }
        int64_t runValue = 0;
        Object list;
        if (!run || !entries || !integer(*run, runValue) || !object(*entries, list) || list.type != 0xD)
            return false;
        sink.run(runValue);
        sink.reserve(static_cast<size_t>(list.count));
        for (uint64_t i = 0; i < list.count; ++i) {
            std::string_view key;
            if (!string(ref(list, i), keyScratch_, key) || !entry(ref(list, list.count + i), key, sink))
                return false;
        }
        return true;
    }

  private:
    // An object's marker, its count (of bytes, units or references), and where its contents start.
    struct Object {
        unsigned type = 0;
        unsigned info = 0;
        uint64_t count = 0;
        uint64_t at = 0;
    };

    static uint64_t bigEndian(const unsigned char* bytes, size_t width) {
        uint64_t value = 0;
        for (size_t i = 0; i < width; ++i) value = (value << 8) | bytes[i];
        return value;
    }

    // The object numbered `id`; false when it lies outside the object area, or its contents would.
    bool object(uint64_t id, Object& out) {
        // Shared objects are read again for each reference: bound the values handed out.
        if (id >= count_ || ++read_ > kCacheLimits.expandedNodes) return false;
        uint64_t at = bigEndian(p_ + table_ + id * offsetSize_, offsetSize_);
        if (at < 8 || at >= table_) return false;
        out.type = p_[at] >> 4;
        out.info = p_[at] & 0xF;
        ++at;
        if (out.type == 0x1) {
            out.count = uint64_t{1} << out.info;
        } else if (out.info != 0xF) {
            out.count = out.info;
        } else {
            if (at >= table_ || (p_[at] >> 4) != 0x1 || (p_[at] & 0xF) > 3) return false;
            const size_t width = size_t{1} << (p_[at] & 0xF);
            if (width > table_ - at - 1) return false;
            out.count = bigEndian(p_ + at + 1, width);
            at += 1 + width;
        }
        out.at = at;
        const uint64_t room = table_ - at;
        switch (out.type) {
            case 0x1:
                return out.info <= 3 && out.count <= room;
            case 0x5:
                return out.count <= room;
            case 0x6:
                return out.count <= room / 2;
            case 0xA:
                return out.count <= room / refSize_;
            case 0xD:
                return out.count <= room / refSize_ / 2;
            default:
                return false;
        }
    }

    uint64_t ref(const Object& container, uint64_t i) const {
        return bigEndian(p_ + container.at + i * refSize_, refSize_);
    }

    bool integer(uint64_t id, int64_t& out) {
        Object o;
        if (!object(id, o) || o.type != 0x1) return false;
        out = static_cast<int64_t>(bigEndian(p_ + o.at, static_cast<size_t>(o.count)));  // two's complement
        return true;
    }

    // The text of string `id`: in place when it is ASCII, else decoded into `scratch`.
    bool string(uint64_t id, std::string& scratch, std::string_view& out) {
        Object o;
        if (!object(id, o)) return false;
        const unsigned char* bytes = p_ + o.at;
        if (o.type == 0x5) {
            if (!std::all_of(bytes, bytes + o.count, [](unsigned char c) { return c != 0 && c < 0x80; }))
                return false;
            out = std::string_view(reinterpret_cast<const char*>(bytes), static_cast<size_t>(o.count));
            return true;
        }
        if (o.type != 0x6) return false;
        scratch.clear();
        for (uint64_t i = 0; i < o.count; ++i) {
            char32_t unit = static_cast<char32_t>(bigEndian(bytes + 2 * i, 2));
            if (unit == 0 || (unit >= 0xDC00 && unit <= 0xDFFF)) return false;
            if (unit >= 0xD800 && unit <= 0xDBFF) {
                if (++i == o.count) return false;
                const char32_t low = static_cast<char32_t>(bigEndian(bytes + 2 * i, 2));
                if (low < 0xDC00 || low > 0xDFFF) return false;
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            }
            appendUtf8(scratch, unit);
        }
        out = scratch;
        return true;
    }

    static void appendUtf8(std::string& out, char32_t scalar) {
        if (scalar < 0x80) {
            out += static_cast<char>(scalar);
        } else if (scalar < 0x800) {
            out += static_cast<char>(0xC0 | (scalar >> 6));
            out += static_cast<char>(0x80 | (scalar & 0x3F));
        } else if (scalar < 0x10000) {
            out += static_cast<char>(0xE0 | (scalar >> 12));
            out += static_cast<char>(0x80 | ((scalar >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (scalar & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (scalar >> 18));
            out += static_cast<char>(0x80 | ((scalar >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((scalar >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (scalar & 0x3F));
        }
    }

    template <typename Sink>
    bool entry(uint64_t id, std::string_view key, Sink& sink) {
        Object o;
        if (!object(id, o) || o.type != 0xD || o.count != 2) return false;
        std::optional<uint64_t> hashes, used;
        for (uint64_t i = 0; i < 2; ++i) {
            std::string_view name;
            if (!string(ref(o, i), scratch_, name)) return false;
            if (name == "hashes") hashes = ref(o, 2 + i);
            if (name == "used") used = ref(o, 2 + i);
        }
        Object list;
        int64_t usedValue = 0;
        if (!hashes || !used || !integer(*used, usedValue) || !object(*hashes, list) || list.type != 0xA ||
            list.count % 2 != 0)
            return false;
        // The pairs are checked whole before the sink sees the entry: a bad one fails the file anyway.
        if (!sink.entry(key, usedValue)) return false;
        for (uint64_t i = 0; i < list.count; i += 2) {
            std::string_view letter, text;
            if (!string(ref(list, i), scratch_, letter)) return false;
            auto kind = fromRaw<DuplicateCache::Kind>(letter);
            if (!kind || !string(ref(list, i + 1), scratch_, text)) return false;
            sink.hash(*kind, text);
        }
        return true;
    }

    const unsigned char* p_;
    size_t n_;
    size_t offsetSize_ = 1, refSize_ = 1;
    uint64_t count_ = 0, table_ = 0;
    uint64_t read_ = 0;  // objects read so far
    std::string scratch_, keyScratch_;
};

// Fills a Saved value.
struct SavedSink {
    DuplicateCache::Saved saved;
    DuplicateCache::Entry* current = nullptr;
    void run(int64_t value) { saved.run = value; }
    void reserve(size_t count) { saved.entries.reserve(count); }
    bool entry(std::string_view key, int64_t used) {
        auto [it, added] = saved.entries.try_emplace(std::string(key));
        if (!added) return false;
        it->second.used = used;
        current = &it->second;
        return true;
    }
    void hash(DuplicateCache::Kind kind, std::string_view text) { current->hashes[kind] = std::string(text); }
};

constexpr size_t kinds = 3;

size_t indexOf(DuplicateCache::Kind kind) {
    return static_cast<size_t>(kind);
}

}  // namespace

// Fills the cache itself from a file's bytes.
class DuplicateCache::Filler {
  public:
    explicit Filler(DuplicateCache& cache) : cache_(cache) {}
    void run(int64_t value) { cache_.run_ = value; }
    void reserve(size_t count) {
        // The count is the file's word until its entries are read: room for what a saved cache holds.
        count = std::min(count, kMaxEntries);
        cache_.records_.reserve(count);
        cache_.digests_.reserve(count + count / 4);
    }
    bool entry(std::string_view key, int64_t used) {
        record_ = nullptr;
        other_ = nullptr;
        if (auto parsed = Key::parse(key)) {
            bool added = false;
            record_ = &cache_.insert(*parsed, added);
            if (!added) return false;
            record_->used = used;
            return true;
        }
        auto [it, added] = cache_.others_.try_emplace(std::string(key));
        if (!added) return false;
        it->second.used = used;
        other_ = &it->second;
        return true;
    }
    void hash(Kind kind, std::string_view text) {
        if (record_)
            cache_.set(*record_, kind, text);
        else
            other_->hashes[kind] = std::string(text);
    }

  private:
    DuplicateCache& cache_;
    Record* record_ = nullptr;
    Entry* other_ = nullptr;
};

DuplicateCache::DuplicateCache(std::optional<std::string> path) : path_(std::move(path)) {
    load();
}

DuplicateCache::DuplicateCache(const Store& store)
    : path_(joinPath(store.directory(), kFileName)), store_(store) {
    load();
}

void DuplicateCache::load() {
    if (!path_ || (store_ && !store_->isTrusted())) return;
    // Read into memory, not mapped: another program (a sync or backup tool) may cut the file short while it
    // is decoded, and a mapping would then fault beyond its end. Only a regular file is read, opened without
    // waiting (a FIFO in its place is refused at once).
    std::optional<std::string> file;
    try {
        file = platform::readSmallFile(*path_, static_cast<size_t>(Store::kMaxReadBytes),
                                       platform::Links::refuse);
    } catch (const std::exception&) {
    }
    if (!file || file->empty()) return;
    Filler filler(*this);
    bool read = false;
    try {
        read = CacheReader(*file).read(filler);
    } catch (const std::exception&) {
    }
    if (!read) {
        clear();
        auto saved = decodeThroughLibplist(*file);
        if (!saved) {
            run_ = 1;
            return;
        }
        adopt(std::move(*saved));
    }
    run_ = addingSaturated(run_, 1);
    inFile_ = records_.size() + others_.size();
}

void DuplicateCache::clear() {
    records_ = {};
    digests_ = {};
    odd_ = {};
    slots_ = {};
    others_ = {};
    run_ = 0;
}

void DuplicateCache::adopt(Saved&& saved) {
    clear();
    run_ = saved.run;
    records_.reserve(saved.entries.size());
    for (auto& [key, entry] : saved.entries) putEntry(key, entry);
}

DuplicateCache::Record* DuplicateCache::find(const Key& key) {
    if (slots_.empty()) return nullptr;
    const size_t mask = slots_.size() - 1;
    for (size_t at = FileFacts::IdentityKeyHash{}(key)&mask;; at = (at + 1) & mask) {
        const uint32_t slot = slots_[at];
        if (slot == 0) return nullptr;
        if (records_[slot - 1].key == key) return &records_[slot - 1];
    }
}

DuplicateCache::Record& DuplicateCache::insert(const Key& key, bool& added) {
    if (Record* found = find(key)) {
        added = false;
        return *found;
    }
    added = true;
    // At most half full, so probes stay short.
    if ((records_.size() + 1) * 2 > slots_.size())
        reindex(std::max(records_.size() + 1, records_.capacity()));
    const size_t mask = slots_.size() - 1;
    size_t at = FileFacts::IdentityKeyHash{}(key)&mask;
    while (slots_[at] != 0) at = (at + 1) & mask;
    records_.push_back(Record{key, 0, {kNone, kNone, kNone}});
    slots_[at] = static_cast<uint32_t>(records_.size());
    return records_.back();
}

void DuplicateCache::reindex(size_t room) {
    size_t size = 1024;
    while (size < room * 2) size *= 2;
    slots_.assign(size, 0);
    const size_t mask = size - 1;
    for (size_t i = 0; i < records_.size(); ++i) {
        size_t at = FileFacts::IdentityKeyHash{}(records_[i].key) & mask;
        while (slots_[at] != 0) at = (at + 1) & mask;
        slots_[at] = static_cast<uint32_t>(i + 1);
    }
}

void DuplicateCache::setDigest(Record& record, Kind kind, const Digest& value) {
    uint32_t& hash = record.hashes[indexOf(kind)];
    if (hash != kNone && !(hash & kOdd)) {
        digests_[hash] = value;
        return;
    }
    hash = static_cast<uint32_t>(digests_.size());
    digests_.push_back(value);
}

void DuplicateCache::set(Record& record, Kind kind, std::string_view text) {
    if (auto value = digest(text)) {
        setDigest(record, kind, *value);
        return;
    }
    uint32_t& hash = record.hashes[indexOf(kind)];
    if (hash != kNone && (hash & kOdd)) {
        odd_[hash & ~kOdd] = std::string(text);
        return;
    }
    hash = static_cast<uint32_t>(odd_.size()) | kOdd;
    odd_.emplace_back(text);
}

std::string DuplicateCache::textOf(uint32_t hash) const {
    return (hash & kOdd) ? odd_[hash & ~kOdd] : text(digests_[hash]);
}

// Puts `entry` under `key` (under the lock, or before the cache is shared).
void DuplicateCache::putEntry(const std::string& key, const Entry& entry) {
    if (auto parsed = Key::parse(key)) {
        bool added = false;
        Record& record = insert(*parsed, added);
        record.used = entry.used;
        for (const auto& [kind, text] : entry.hashes) set(record, kind, text);
        return;
    }
    others_[key] = entry;
}

std::optional<std::string> DuplicateCache::hash(Kind kind, const std::string& path,
                                                const std::function<std::optional<std::string>()>& compute) {
    auto found = lookup(kind, path);
    if (found.text) return found.text;
    auto computed = compute();
    if (computed && found.key) remember(kind, path, *found.key, *computed);
    return computed;
}

DuplicateCache::Lookup DuplicateCache::lookup(Kind kind, const std::string& path) {
    Lookup result{FileFacts::identity(path), std::nullopt};
    if (result.key) result.text = stored(kind, *result.key);
    return result;
}

std::optional<std::string> DuplicateCache::stored(Kind kind, const std::string& key) {
    std::lock_guard<std::mutex> guard(lock_);
    if (auto parsed = Key::parse(key)) {
        Record* record = find(*parsed);
        if (!record || record->hashes[indexOf(kind)] == kNone) return std::nullopt;
        record->used = run_;
        return textOf(record->hashes[indexOf(kind)]);
    }
    auto found = others_.find(key);
    if (found == others_.end()) return std::nullopt;
    auto text = found->second.hashes.find(kind);
    if (text == found->second.hashes.end()) return std::nullopt;
    found->second.used = run_;
    return text->second;
}

std::optional<DuplicateCache::Digest> DuplicateCache::stored(Kind kind, const Key& key) {
    std::lock_guard<std::mutex> guard(lock_);
    Record* record = find(key);
    if (!record) return std::nullopt;
    const uint32_t hash = record->hashes[indexOf(kind)];
    if (hash == kNone || (hash & kOdd)) return std::nullopt;
    record->used = run_;
    return digests_[hash];
}

void DuplicateCache::remember(Kind kind, const std::string& path, const std::string& key,
                              const std::string& text) {
    // A file that changed while it was hashed may have been read half old, half new.
    if (FileFacts::identity(path) != key) return;
    store(kind, key, text);
}

void DuplicateCache::store(Kind kind, const std::string& key, const std::string& text) {
    std::lock_guard<std::mutex> guard(lock_);
    if (auto parsed = Key::parse(key)) {
        bool added = false;
        Record& record = insert(*parsed, added);
        record.used = run_;
        const uint32_t held = record.hashes[indexOf(kind)];
        if (held == kNone || textOf(held) != text) {
            set(record, kind, text);
            record.changed = true;
        }
    } else {
        Entry& entry = others_[key];
        auto& held = entry.hashes[kind];
        if (held != text) othersChanged_ = true;
        held = text;
        entry.used = run_;
    }
    dirty_ = true;
}

void DuplicateCache::store(Kind kind, const Key& key, const Digest& value) {
    std::lock_guard<std::mutex> guard(lock_);
    bool added = false;
    Record& record = insert(key, added);
    record.used = run_;
    const uint32_t held = record.hashes[indexOf(kind)];
    if (held == kNone || (held & kOdd) || digests_[held] != value) {
        setDigest(record, kind, value);
        record.changed = true;
    }
    dirty_ = true;
}

std::string DuplicateCache::text(const Digest& value) {
    return FileFacts::hex(std::span<const unsigned char>(value.data(), value.size()));
}

std::optional<DuplicateCache::Digest> DuplicateCache::digest(std::string_view text) {
    if (text.size() != 64) return std::nullopt;
    Digest value{};
    for (size_t i = 0; i < 32; ++i) {
        const int high = lowerHexValue(text[2 * i]), low = lowerHexValue(text[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        value[i] = static_cast<unsigned char>(high << 4 | low);
    }
    return value;
}

DuplicateCache::Saved DuplicateCache::saved() const {
    std::lock_guard<std::mutex> guard(lock_);
    Saved saved;
    saved.run = run_;
    saved.entries.reserve(records_.size() + others_.size());
    for (const Record& record : records_) {
        Entry& entry = saved.entries[record.key.text()];
        entry.used = record.used;
        for (size_t k = 0; k < kinds; ++k)
            if (record.hashes[k] != kNone) entry.hashes[static_cast<Kind>(k)] = textOf(record.hashes[k]);
    }
    for (const auto& [key, entry] : others_) saved.entries.emplace(key, entry);
    return saved;
}

// The store clears away its stale temporaries by the names it knows.
static_assert(std::find(Store::kOtherFiles.begin(), Store::kOtherFiles.end(), DuplicateCache::kFileName) !=
              Store::kOtherFiles.end());

void DuplicateCache::save() {
    if (!path_) return;
    std::optional<std::string> bytes;
    {
        std::lock_guard<std::mutex> guard(lock_);
        if (!dirty_) return;
        dirty_ = false;
        trim();
        // Only the runs that used the entries would change: the next load counts from the file's run again,
        // as after a search that found every hash.
        const bool differs = differsFromFile();
        for (Record& record : records_) record.changed = false;
        othersChanged_ = false;
        inFile_ = records_.size() + others_.size();
        if (!differs) return;
        if (store_ && !store_->isTrusted()) return;
        // Entries that are all identity keys and digests are written straight from their records.
        if (others_.empty() && odd_.empty()) {
            try {
                bytes = CacheWriter().writeEach(
                    run_, records_.size(),
                    [&](uint64_t i, char* buffer) {
                        return std::string_view(buffer, records_[i].key.write(buffer));
                    },
                    [&](uint64_t i) { return records_[i].used; },
                    [&](uint64_t i, const auto& each) {
                        for (size_t k = 0; k < kinds; ++k)
                            if (records_[i].hashes[k] != kNone) each(static_cast<Kind>(k));
                    },
                    [&](uint64_t i, const auto& each) {
                        for (size_t k = 0; k < kinds; ++k) {
                            const uint32_t hash = records_[i].hashes[k];
                            if (hash == kNone) continue;
                            char text[64];
                            writeLowerHex(
                                {reinterpret_cast<const char*>(digests_[hash].data()), digests_[hash].size()},
                                text);
                            each(static_cast<Kind>(k), std::string_view(text, sizeof text));
                        }
                    });
            } catch (const std::exception&) {
                return;
            }
        }
    }
    // A search killed while it saved left a temporary as large as the cache.
    AtomicFile::removeStaleTemporaries(std::string(parentPath(*path_)), {std::string(lastComponent(*path_))});
    if (!bytes) bytes = encode(saved());
    if (!bytes) return;
    try {
        AtomicFile::write(*bytes, *path_, 0600, kDurability);
    } catch (const std::exception&) {
    }
}

bool DuplicateCache::differsFromFile() const {
    if (othersChanged_) return true;
    // Without a changed entry everything held came from the file: it differs only when some went.
    for (const Record& record : records_)
        if (record.changed) return true;
    return records_.size() + others_.size() != inFile_;
}

int64_t DuplicateCache::spared(Kind kind, int64_t size) {
    size = std::max<int64_t>(size, 0);
    switch (kind) {
        case Kind::fingerprint:
            return std::min(size, DuplicateFinder::kFingerprintCap);
        case Kind::sampled:
            return size <= FileFacts::kWholeFileLimit ? size : DuplicateFinder::kSampledCap;
        case Kind::full:
            return size;
    }
    return 0;
}

void DuplicateCache::trim() {
    const size_t total = records_.size() + others_.size();
    if (total <= kMaxEntries) return;
    // Ranked by the run that last needed them, then by the reading their hashes spare a search (only a
    // record's digests can serve one), then in the order held.
    struct Rank {
        int64_t used;
        int64_t spared;
        size_t at;  // a record's index; the others after them
    };
    std::vector<Rank> ranks;
    ranks.reserve(total);
    for (size_t i = 0; i < records_.size(); ++i) {
        const Record& record = records_[i];
        int64_t bytes = 0;
        for (size_t k = 0; k < kinds; ++k)
            if (record.hashes[k] != kNone && !(record.hashes[k] & kOdd))
                bytes = addingSaturated(bytes, spared(static_cast<Kind>(k), record.key.size));
        ranks.push_back({record.used, bytes, i});
    }
    std::vector<std::unordered_map<std::string, Entry>::iterator> others;
    others.reserve(others_.size());
    for (auto it = others_.begin(); it != others_.end(); ++it) {
        ranks.push_back({it->second.used, 0, records_.size() + others.size()});
        others.push_back(it);
    }
    const auto before = [](const Rank& a, const Rank& b) {
        if (a.used != b.used) return a.used > b.used;
        if (a.spared != b.spared) return a.spared > b.spared;
        return a.at < b.at;
    };
    std::nth_element(ranks.begin(), ranks.begin() + static_cast<std::ptrdiff_t>(kMaxEntries), ranks.end(),
                     before);
    std::vector<bool> kept(total, false);
    for (size_t i = 0; i < kMaxEntries; ++i) kept[ranks[i].at] = true;

    std::vector<Record> records;
    std::vector<Digest> digests;
    std::vector<std::string> odd;
    records.reserve(kMaxEntries);
    digests.reserve(kMaxEntries);
    for (size_t i = 0; i < records_.size(); ++i) {
        if (!kept[i]) continue;
        Record& record = records.emplace_back(records_[i]);
        for (uint32_t& hash : record.hashes) {
            if (hash == kNone) continue;
            if (hash & kOdd) {
                odd.push_back(std::move(odd_[hash & ~kOdd]));
                hash = static_cast<uint32_t>(odd.size() - 1) | kOdd;
            } else {
                digests.push_back(digests_[hash]);
                hash = static_cast<uint32_t>(digests.size() - 1);
            }
        }
    }
    for (size_t i = 0; i < others.size(); ++i)
        if (!kept[records_.size() + i]) others_.erase(others[i]);
    records_ = std::move(records);
    digests_ = std::move(digests);
    odd_ = std::move(odd);
    reindex(records_.size());
}

int64_t DuplicateCache::run() const {
    std::lock_guard<std::mutex> guard(lock_);
    return run_;
}

size_t DuplicateCache::count() const {
    std::lock_guard<std::mutex> guard(lock_);
    return records_.size() + others_.size();
}

std::optional<std::string> DuplicateCache::encode(const Saved& saved) {
    try {
        return CacheWriter().write(saved);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<DuplicateCache::Saved> DuplicateCache::decode(std::string_view bytes) {
    SavedSink sink;
    if (CacheReader(bytes).read(sink)) return std::move(sink.saved);
    return decodeThroughLibplist(bytes);
}

std::optional<DuplicateCache::Saved> DuplicateCache::decodeThroughLibplist(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > UINT32_MAX || !PropertyListGuard::isTame(bytes, kCacheLimits))
        return std::nullopt;
    const Plist* calls = plist();
    if (!calls) return std::nullopt;
    plist_t parsed = nullptr;
    calls->fromMemory(bytes.data(), static_cast<uint32_t>(bytes.size()), &parsed);
    PlistHandle root(parsed, PlistFree{calls});
    if (!root || calls->nodeType(root.get()) != PLIST_DICT) return std::nullopt;
    auto run = integerValue(*calls, calls->dictItem(root.get(), "run"));
    plist_t entries = calls->dictItem(root.get(), "entries");
    if (!run || !entries || calls->nodeType(entries) != PLIST_DICT) return std::nullopt;

    Saved saved;
    saved.run = *run;
    saved.entries.reserve(calls->dictSize(entries));
    plist_dict_iter iterator = nullptr;
    calls->dictIterator(entries, &iterator);
    bool ok = iterator != nullptr;
    while (ok) {
        char* key = nullptr;
        plist_t value = nullptr;
        calls->dictNext(entries, iterator, &key, &value);
        if (!key) break;
        std::string name(key);
        std::free(key);
        auto entry = decodeEntry(*calls, value);
        if (!entry)
            ok = false;
        else
            saved.entries[std::move(name)] = std::move(*entry);
    }
    std::free(iterator);
    if (!ok) return std::nullopt;
    return saved;
}

}  // namespace corvalen
