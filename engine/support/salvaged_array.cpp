#include "support/salvaged_array.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/utf8.h"

namespace corvalen {

namespace {

constexpr size_t kNone = std::string_view::npos;
// Records are flat; anything nested deeper is damage, and the scan keeps no deeper stack.
constexpr size_t kMaxDepth = 64;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

size_t skipSpace(std::string_view bytes, size_t i) {
    while (i < bytes.size() && isSpace(bytes[i])) ++i;
    return i;
}

enum class Expect { value, valueOrClose, keyOrClose, key, colon, commaOrClose };

// A value the scan met that the salvage may have to take apart: every object and array, and every other
// value standing directly in an array (values of an object's keys are never records of their own).
struct Node {
    size_t begin = 0;
    size_t end = kNone;     // one past its last byte; kNone for a container that never closed
    size_t parent = kNone;  // index of its container in the tape
    char kind = 0;          // '{', '[', or 0 for any other value
};

struct Scan {
    std::vector<Node> tape;  // in the order the values start; tape[0] is the value scanned, when any
    bool complete = false;
    size_t end = 0;             // one past the value, when complete
    size_t failure = 0;         // the byte the scan could not take (or the end of the bytes), when not
    size_t lastString = kNone;  // the opening quote of the last text read before the failure
};

// The value that starts at `begin` as far as its brackets, texts, colons and commas are in order (numbers
// and words are left to the parser): complete, or where it went wrong, into `scan` (`open` is room for the
// containers open, kept between calls as `scan`'s tape is, so that small values cost no allocation). Reads
// each byte once.
void scanValue(std::string_view bytes, size_t begin, Scan& scan, std::vector<size_t>& open) {
    const size_t n = bytes.size();
    scan.tape.clear();
    scan.complete = false;
    scan.end = 0;
    scan.failure = 0;
    scan.lastString = kNone;
    open.clear();
    Expect expect = Expect::value;
    size_t i = begin;
    auto fail = [&](size_t at) { scan.failure = at; };
    // Records a value that starts at `at` and, for one that is not a container, ends at `end`.
    auto record = [&](size_t at, char kind, size_t end = kNone) {
        const size_t parent = open.empty() ? kNone : open.back();
        if (kind == 0 && parent != kNone && scan.tape[parent].kind == '{') return;
        scan.tape.push_back(Node{at, end, parent, kind});
    };
    while (i < n) {
        const char c = bytes[i];
        if (isSpace(c)) {
            ++i;
            continue;
        }
        const bool wantsValue = expect == Expect::value || expect == Expect::valueOrClose;
        switch (c) {
            case '{':
            case '[':
                if (!wantsValue || open.size() == kMaxDepth) return fail(i);
                record(i, c);
                open.push_back(scan.tape.size() - 1);
                expect = c == '{' ? Expect::keyOrClose : Expect::valueOrClose;
                ++i;
                continue;
            case '}':
            case ']': {
                const char opener = c == '}' ? '{' : '[';
                const Expect empty = c == '}' ? Expect::keyOrClose : Expect::valueOrClose;
                if (open.empty() || scan.tape[open.back()].kind != opener ||
                    (expect != empty && expect != Expect::commaOrClose))
                    return fail(i);
                scan.tape[open.back()].end = i + 1;
                open.pop_back();
                ++i;
                break;
            }
            case ',':
                if (expect != Expect::commaOrClose) return fail(i);
                expect = scan.tape[open.back()].kind == '{' ? Expect::key : Expect::value;
                ++i;
                continue;
            case ':':
                if (expect != Expect::colon) return fail(i);
                expect = Expect::value;
                ++i;
                continue;
            case '"': {
                const bool isKey = expect == Expect::keyOrClose || expect == Expect::key;
                if (!isKey && !wantsValue) return fail(i);
                scan.lastString = i;
                // A backslash escapes the byte after it: a quote there does not end the text.
                size_t j = i + 1;
                while (j < n && bytes[j] != '"') {
                    if (static_cast<unsigned char>(bytes[j]) < 0x20) return fail(j);
                    j += bytes[j] == '\\' ? 2 : 1;
                }
                if (j >= n) return fail(n);
                if (isKey) {
                    expect = Expect::colon;
                    i = j + 1;
                    continue;
                }
                record(i, 0, j + 1);
                i = j + 1;
                break;
            }
            default: {
                // A number or a word; the parser judges its letters.
                if (!wantsValue) return fail(i);
                const size_t word = i;
                while (i < n && !isSpace(bytes[i]) && std::string_view(",:[]{}\"").find(bytes[i]) == kNone)
                    ++i;
                record(word, 0, i);
                break;
            }
        }
        // A value is complete.
        if (open.empty()) {
            scan.complete = true;
            scan.end = i;
            return;
        }
        expect = Expect::commaOrClose;
    }
    return fail(n);
}

// Which elements a reading parses.
struct Reading {
    enum class Parse { all, shaped, none } parse = Parse::all;
    std::span<const json::Member> shape;
};

bool isWordEnd(char c) {
    return isSpace(c) || c == ',' || c == ':' || c == '[' || c == ']' || c == '{' || c == '}' || c == '"';
}

// The end of the text whose opening quote is at `quote` (one past its closing quote), in a value the scan
// found complete.
size_t textEnd(std::string_view value, size_t quote) {
    size_t j = quote + 1;
    while (j < value.size() && value[j] != '"') j += value[j] == '\\' ? 2 : 1;
    return std::min(j + 1, value.size());
}

// Whether the object `value` (complete as the scan found it) may hold each member of `shape` with a value of
// its kind, judged from its bytes alone: false only when the parsed value could not (json::hasMembers).
// Of a key given twice the last counts, as the parser keeps it; a key written with escapes may be any.
bool mayHaveShape(std::string_view value, std::span<const json::Member> shape) {
    constexpr size_t kMaxMembers = 16;
    if (value.empty() || value.front() != '{') return false;
    if (shape.size() > kMaxMembers) return true;
    std::array<char, kMaxMembers> last{};  // the first byte of the last value under each key; 0 for none
    size_t depth = 0;
    bool keyNext = false;
    for (size_t i = 0; i < value.size();) {
        const char c = value[i];
        if (c == '"') {
            const size_t end = textEnd(value, i);
            if (depth == 1 && keyNext) {
                const std::string_view key = value.substr(i + 1, end - i - 2);
                if (key.find('\\') != std::string_view::npos) return true;
                size_t v = end;
                while (v < value.size() && (isSpace(value[v]) || value[v] == ':')) ++v;
                for (size_t m = 0; m < shape.size(); ++m)
                    if (shape[m].key == key) last[m] = v < value.size() ? value[v] : 0;
                keyNext = false;
            }
            i = end;
            continue;
        }
        if (c == '{' || c == '[') {
            ++depth;
            keyNext = c == '{' && depth == 1;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == ',' && depth == 1) {
            keyNext = true;
        }
        ++i;
    }
    for (size_t m = 0; m < shape.size(); ++m) {
        const char first = last[m];
        switch (shape[m].holds) {
            case json::Holds::text:
                if (first != '"') return false;
                break;
            case json::Holds::number:
                if (first != '-' && (first < '0' || first > '9')) return false;
                break;
            case json::Holds::object:
                if (first != '{') return false;
                break;
        }
    }
    return true;
}

enum class Validity { valid, invalid, unsure };

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The code unit of the escape \uXXXX at `at` (its backslash), or -1 when it is none.
long codeUnit(std::string_view value, size_t at) {
    if (at + 6 > value.size() || value[at] != '\\' || value[at + 1] != 'u') return -1;
    long unit = 0;
    for (size_t k = at + 2; k < at + 6; ++k) {
        const int digit = hexValue(value[k]);
        if (digit < 0) return -1;
        unit = unit * 16 + digit;
    }
    return unit;
}

// Whether the text at `quote` is one the parser takes: known escapes, surrogates in pairs, and UTF-8 as
// the parser accepts it (no overlongs, surrogates or values above U+10FFFF). Sets `end` past it.
bool isText(std::string_view value, size_t quote, size_t& end) {
    const auto byte = [&](size_t k) { return k < value.size() ? static_cast<unsigned char>(value[k]) : 0u; };
    size_t i = quote + 1;
    while (i < value.size()) {
        const unsigned char c = byte(i);
        if (c == '"') {
            end = i + 1;
            return true;
        }
        if (c < 0x20) return false;
        if (c == '\\') {
            const char escaped = static_cast<char>(byte(i + 1));
            if (escaped != 'u') {
                if (std::string_view("\"\\/bfnrt").find(escaped) == kNone) return false;
                i += 2;
                continue;
            }
            const long unit = codeUnit(value, i);
            if (unit < 0 || (unit >= 0xDC00 && unit <= 0xDFFF)) return false;
            if (unit >= 0xD800 && unit <= 0xDBFF) {
                const long low = codeUnit(value, i + 6);
                if (low < 0xDC00 || low > 0xDFFF) return false;
                i += 12;
            } else {
                i += 6;
            }
            continue;
        }
        if (c < 0x80) {
            ++i;
            continue;
        }
        const size_t length = platform::utf8SequenceLength(value.substr(i));
        if (length == 0) return false;
        i += length;
    }
    return false;
}

// Whether `word` is a literal or a number the parser takes: invalid when it is neither, unsure when it is
// a number that might be too large for a double (the parser refuses those), valid otherwise.
Validity wordValidity(std::string_view word) {
    if (word == "true" || word == "false" || word == "null") return Validity::valid;
    size_t i = 0;
    const auto digits = [&] {
        const size_t from = i;
        while (i < word.size() && word[i] >= '0' && word[i] <= '9') ++i;
        return i - from;
    };
    if (i < word.size() && word[i] == '-') ++i;
    if (i >= word.size()) return Validity::invalid;
    size_t whole = 0;
    if (word[i] == '0') {
        ++i;
        whole = 1;
    } else {
        whole = digits();
        if (whole == 0) return Validity::invalid;
    }
    if (i < word.size() && word[i] == '.') {
        ++i;
        if (digits() == 0) return Validity::invalid;
    }
    bool exponent = false;
    if (i < word.size() && (word[i] == 'e' || word[i] == 'E')) {
        ++i;
        if (i < word.size() && (word[i] == '+' || word[i] == '-')) ++i;
        if (digits() == 0) return Validity::invalid;
        exponent = true;
    }
    if (i != word.size()) return Validity::invalid;
    // Below 10^308 every number is finite.
    return exponent || whole > 308 ? Validity::unsure : Validity::valid;
}

// Whether the parser takes `value`, whose brackets, texts, colons and commas the scan found in order: what
// is left to judge is its texts and words.
Validity validity(std::string_view value) {
    Validity result = Validity::valid;
    for (size_t i = 0; i < value.size();) {
        const char c = value[i];
        if (c == '"') {
            if (!isText(value, i, i)) return Validity::invalid;
        } else if (isWordEnd(c)) {
            ++i;
        } else {
            const size_t word = i;
            while (i < value.size() && !isWordEnd(value[i])) ++i;
            const Validity judged = wordValidity(value.substr(word, i - word));
            if (judged == Validity::invalid) return judged;
            if (judged == Validity::unsure) result = judged;
        }
    }
    return result;
}

// A run without the separators around it, and the array's closing bracket when it ends the file.
std::string_view trimmed(std::string_view run, bool endsFile) {
    auto separator = [](char c) { return isSpace(c) || c == ','; };
    while (!run.empty() && separator(run.front())) run.remove_prefix(1);
    while (!run.empty() && separator(run.back())) run.remove_suffix(1);
    if (endsFile && !run.empty() && run.back() == ']') {
        run.remove_suffix(1);
        while (!run.empty() && separator(run.back())) run.remove_suffix(1);
    }
    return run;
}

bool onlySeparators(std::string_view run) {
    return std::all_of(run.begin(), run.end(),
                       [](char c) { return isSpace(c) || c == ',' || c == '[' || c == ']'; });
}

// What a reading has found so far, handed over as it is found: each element, and the damaged run before it
// (the bytes between it and the element before it that are more than separators).
class Collector {
  public:
    Collector(std::string_view bytes, size_t start, const Reading& reading, SalvagedArray::Finds& finds)
        : bytes_(bytes), reading_(reading), finds_(finds), from_(start) {}

    // Takes the value from `begin` to `end` as an element when it parses: parsed, or, when the reading does
    // not want it, only judged.
    bool take(size_t begin, size_t end) {
        const std::string_view text = bytes_.substr(begin, end - begin);
        // The parser passes over a byte-order mark at the start of what it is given, but one inside the array
        // is junk like any other word, as the judging without parsing finds it.
        if (text.starts_with(kByteOrderMark)) return false;
        bool wanted = reading_.parse == Reading::Parse::all ||
                      (reading_.parse == Reading::Parse::shaped && mayHaveShape(text, reading_.shape));
        std::optional<Json> value;
        if (!wanted) {
            const Validity judged = validity(text);
            if (judged == Validity::invalid || (judged == Validity::unsure && !json::parsed(text)))
                return false;
        } else {
            value = json::parsed(text);
            if (!value) return false;
            wanted = reading_.parse == Reading::Parse::all || json::hasMembers(*value, reading_.shape);
        }
        keepRun(begin);
        from_ = end;
        ++taken_;
        if (wanted) {
            finds_.parsed(*value, {begin, end});
        } else {
            finds_.other({begin, end});
        }
        return true;
    }

    // The damaged run from the last element to the end of the bytes.
    void finish() { keepRun(bytes_.size()); }

    size_t taken() const { return taken_; }
    // Where the last element taken ends (the start of the bytes read before any is).
    size_t lastEnd() const { return from_; }

  private:
    void keepRun(size_t to) {
        const std::string_view run = trimmed(bytes_.substr(from_, to - from_), to == bytes_.size());
        if (onlySeparators(run)) return;
        const auto at = static_cast<size_t>(run.data() - bytes_.data());
        finds_.damaged({at, at + run.size()});
    }

    std::string_view bytes_;
    const Reading& reading_;
    SalvagedArray::Finds& finds_;
    size_t from_;
    size_t taken_ = 0;
};

// Takes the elements out of one scanned value: what parses of it, or of the values inside it.
class Surfacer {
  public:
    // Room for the tree of values, kept between calls as the scan's tape is.
    struct Room {
        std::vector<size_t> first, next, last;
    };

    Surfacer(const Scan& scan, Collector& collector, Room& room)
        : tape_(scan.tape), collector_(collector), first_(room.first), next_(room.next) {
        first_.assign(tape_.size(), kNone);
        next_.assign(tape_.size(), kNone);
        std::vector<size_t>& last = room.last;
        last.assign(tape_.size(), kNone);
        for (size_t k = 1; k < tape_.size(); ++k) {
            const size_t parent = tape_[k].parent;
            if (last[parent] == kNone) {
                first_[parent] = k;
            } else {
                next_[last[parent]] = k;
            }
            last[parent] = k;
        }
    }

    void surface(size_t k) {
        const Node& node = tape_[k];
        if (node.kind != '[' && node.end != kNone && collector_.take(node.begin, node.end)) return;
        surfaceInside(k);
    }

    // An array, a value cut short, or an object that does not parse: what is inside it may.
    void surfaceInside(size_t k) {
        for (size_t child = first_[k]; child != kNone; child = next_[child]) surface(child);
    }

  private:
    const std::vector<Node>& tape_;
    Collector& collector_;
    std::vector<size_t>& first_;
    std::vector<size_t>& next_;
};

// The next place an object may start at or after `from`: "{" and a key, which cannot stand inside a text
// this system wrote (its quotes are escaped there). The end of the bytes when there is none.
size_t nextObject(std::string_view bytes, size_t from) {
    for (size_t c = from; c < bytes.size(); ++c) {
        if (bytes[c] != '{') continue;
        const size_t key = skipSpace(bytes, c + 1);
        if (key < bytes.size() && bytes[key] == '"') return c;
    }
    return bytes.size();
}

// Whether the text that starts at `begin` and ends at `end` closed on the opening quote of an object's first
// key: it ends in "{" (and spaces) before its closing quote. A text this system wrote holds "{" before a
// quote only escaped, so that is a text left open before an object, which it swallowed the start of.
bool swallowedAnObject(std::string_view bytes, size_t begin, size_t end) {
    size_t at = end - 1;  // the closing quote
    while (at > begin + 1 && bytes[at - 1] == ' ') --at;
    return at > begin + 1 && bytes[at - 1] == '{';
}

// Whether a value ending at `end` stands as a value of the array: the bytes after it are its comma, the
// array's closing bracket or nothing.
bool endsAnElement(std::string_view bytes, size_t end) {
    const size_t next = skipSpace(bytes, end);
    return next == bytes.size() || bytes[next] == ',' || bytes[next] == ']';
}

void readWith(std::string_view bytes, const Reading& reading, SalvagedArray::Finds& finds) {
    const size_t n = bytes.size();
    size_t start = 0;
    if (bytes.starts_with(kByteOrderMark)) start = kByteOrderMark.size();
    start = skipSpace(bytes, start);
    if (start < n && bytes[start] == '[') ++start;

    Collector collector(bytes, start, reading, finds);
    // A scan after a failed one starts at or after every earlier failure (but inside the text the last one
    // failed in), so each byte is scanned a few times at most, however the bytes are damaged.
    size_t floor = 0;
    size_t i = start;
    Scan scan;
    std::vector<size_t> open;
    Surfacer::Room room;
    while (true) {
        while (i < n && (isSpace(bytes[i]) || bytes[i] == ',')) ++i;
        if (i >= n) break;
        if (bytes[i] == ']' && skipSpace(bytes, i + 1) == n) break;
        scanValue(bytes, i, scan, open);
        // A text left open before an entry closes on the quote of the entry's first key and parses: read
        // the entry from its brace inside that text. A text of the array itself (`"{"`) is followed by a
        // comma or the closing bracket, never by the rest of a key.
        if (scan.complete && bytes[i] == '"' && swallowedAnObject(bytes, i, scan.end) &&
            !endsAnElement(bytes, scan.end)) {
            i = bytes.rfind('{', scan.end - 1);
            continue;
        }
        const size_t taken = collector.taken();
        if (!scan.tape.empty()) {
            const Node& value = scan.tape[0];
            // The usual record takes no look inside.
            const bool whole =
                value.kind != '[' && value.end != kNone && collector.take(value.begin, value.end);
            if (!whole && scan.tape.size() > 1) Surfacer(scan, collector, room).surfaceInside(0);
        }
        if (scan.complete && collector.taken() > taken) {
            i = scan.end;
            continue;
        }
        // Damaged from here: read on at the next object. A value that is complete but gave nothing is
        // damage as a whole. A text cut short swallows what follows it up to the next quote, the start of
        // the next record among it: then read on inside that text.
        size_t resume = scan.complete ? scan.end : scan.failure;
        if (!scan.complete && scan.lastString != kNone) resume = scan.lastString + 1;
        resume = std::max({resume, i + 1, floor, collector.taken() > 0 ? collector.lastEnd() : size_t{0}});
        floor = std::max(floor, scan.complete ? scan.end : scan.failure);
        i = nextObject(bytes, resume);
    }
    collector.finish();
}

// Keeps what a reading finds in a SalvagedArray.
class Keeper final : public SalvagedArray::Finds {
  public:
    explicit Keeper(SalvagedArray& out) : out_(out) {}
    void parsed(Json& element, SalvagedArray::Span span) override {
        out_.elements.push_back(std::move(element));
        out_.spans.push_back(span);
    }
    void other(SalvagedArray::Span span) override { out_.others.push_back(span); }
    void damaged(SalvagedArray::Span span) override { out_.damagedSpans.push_back(span); }

  private:
    SalvagedArray& out_;
};

// Counts what a reading finds.
class Counter final : public SalvagedArray::Finds {
  public:
    void parsed(Json&, SalvagedArray::Span) override { ++count; }
    void other(SalvagedArray::Span) override { ++count; }
    void damaged(SalvagedArray::Span) override { ++count; }
    size_t count = 0;
};

}  // namespace

SalvagedArray SalvagedArray::read(std::string_view bytes) {
    SalvagedArray out;
    Keeper keeper(out);
    readWith(bytes, Reading{}, keeper);
    out.damaged.reserve(out.damagedSpans.size());
    for (const Span& span : out.damagedSpans)
        out.damaged.emplace_back(bytes.substr(span.begin, span.end - span.begin));
    return out;
}

SalvagedArray SalvagedArray::readShaped(std::string_view bytes, std::span<const json::Member> shape) {
    SalvagedArray out;
    Keeper keeper(out);
    readWith(bytes, Reading{Reading::Parse::shaped, shape}, keeper);
    return out;
}

void SalvagedArray::readShaped(std::string_view bytes, std::span<const json::Member> shape, Finds& finds) {
    readWith(bytes, Reading{Reading::Parse::shaped, shape}, finds);
}

size_t SalvagedArray::count(std::string_view bytes) {
    Counter counter;
    readWith(bytes, Reading{Reading::Parse::none, {}}, counter);
    return counter.count;
}

Json SalvagedArray::keep(const std::string& run) {
    Json kept = Json::object();
    json::putBytes(kept, "unreadable", run);
    return kept;
}

bool SalvagedArray::isKept(const Json& element) {
    if (!element.is_object() || element.empty() || element.size() > 2) return false;
    const auto text = element.find("unreadable");
    if (text == element.end() || !text->is_string()) return false;
    if (element.size() == 1) return true;
    const auto hex = element.find("unreadableBytes");
    return hex != element.end() && hex->is_string();
}

UnreadableRecords::UnreadableRecords(std::vector<Json> kept) : kept_(std::move(kept)) {}

void UnreadableRecords::Places::put(uint64_t value) {
    while (value >= 0x80) {
        packed_.push_back(static_cast<uint8_t>(value | 0x80));
        value >>= 7;
    }
    packed_.push_back(static_cast<uint8_t>(value));
}

void UnreadableRecords::Places::add(SalvagedArray::Span span) {
    // Spans come in file order; one that does not is kept all the same (its distance is signed).
    const auto distance = static_cast<int64_t>(span.begin - lastEnd_);
    put((static_cast<uint64_t>(distance) << 1) ^ static_cast<uint64_t>(distance >> 63));
    put(span.end - span.begin);
    lastEnd_ = span.end;
    ++count_;
}

std::vector<SalvagedArray::Span> UnreadableRecords::Places::all() const {
    std::vector<SalvagedArray::Span> spans;
    spans.reserve(count_);
    size_t at = 0, end = 0;
    const auto get = [&] {
        uint64_t value = 0;
        for (int shift = 0; at < packed_.size(); shift += 7) {
            const uint8_t byte = packed_[at++];
            value |= static_cast<uint64_t>(byte & 0x7F) << shift;
            if (byte < 0x80) break;
        }
        return value;
    };
    for (size_t k = 0; k < count_; ++k) {
        const uint64_t zigzag = get();
        const auto distance = static_cast<int64_t>((zigzag >> 1) ^ (~(zigzag & 1) + 1));
        const size_t begin = end + static_cast<size_t>(distance);
        end = begin + get();
        spans.push_back({begin, end});
    }
    return spans;
}

std::vector<Json> UnreadableRecords::elements() const {
    std::vector<Json> all = kept_;
    all.reserve(size());
    const auto at = [&](SalvagedArray::Span span) {
        return std::string_view(*bytes_).substr(span.begin, span.end - span.begin);
    };
    for (const SalvagedArray::Span& span : elements_.all()) {
        const std::string_view element = at(span);
        // Parsing and writing again would reorder keys, round big numbers and merge keys given twice: its
        // bytes as they were, unless an earlier rewrite kept them so already.
        auto parsed = json::parsed(element);
        if (parsed && SalvagedArray::isKept(*parsed)) {
            all.push_back(std::move(*parsed));
        } else {
            all.push_back(SalvagedArray::keep(std::string(element)));
        }
    }
    for (const SalvagedArray::Span& span : damage_.all())
        all.push_back(SalvagedArray::keep(std::string(at(span))));
    return all;
}

}  // namespace corvalen
