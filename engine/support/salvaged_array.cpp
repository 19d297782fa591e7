#include "support/salvaged_array.h"

#include <algorithm>
#include <optional>

namespace corvalen {

namespace {

constexpr size_t kNone = std::string_view::npos;
// Records are flat; anything nested deeper is damage, and the scan keeps no deeper stack.
constexpr size_t kMaxDepth = 64;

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

// Takes the value from `begin` to `end` as an element when it parses.
bool take(std::string_view bytes, size_t begin, size_t end, SalvagedArray& out) {
    auto value = json::parsed(bytes.substr(begin, end - begin));
    if (!value) return false;
    out.elements.push_back(std::move(*value));
    out.spans.push_back({begin, end});
    return true;
}

// Takes the elements out of one scanned value: what parses of it, or of the values inside it.
class Surfacer {
  public:
    Surfacer(std::string_view bytes, const Scan& scan, SalvagedArray& out)
        : bytes_(bytes),
          tape_(scan.tape),
          out_(out),
          first_(tape_.size(), kNone),
          next_(tape_.size(), kNone) {
        std::vector<size_t> last(tape_.size(), kNone);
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
        if (node.kind != '[' && node.end != kNone && take(bytes_, node.begin, node.end, out_)) return;
        // An array, a value cut short, or an object that does not parse: what is inside it may.
        for (size_t child = first_[k]; child != kNone; child = next_[child]) surface(child);
    }

  private:
    std::string_view bytes_;
    const std::vector<Node>& tape_;
    SalvagedArray& out_;
    std::vector<size_t> first_;
    std::vector<size_t> next_;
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

}  // namespace

SalvagedArray SalvagedArray::read(std::string_view bytes) {
    SalvagedArray out;
    const size_t n = bytes.size();
    size_t start = 0;
    if (bytes.starts_with("\xEF\xBB\xBF")) start = 3;
    start = skipSpace(bytes, start);
    if (start < n && bytes[start] == '[') ++start;

    // A scan after a failed one starts at or after every earlier failure (but inside the text the last one
    // failed in), so each byte is scanned a few times at most, however the bytes are damaged.
    size_t floor = 0;
    size_t i = start;
    Scan scan;
    std::vector<size_t> open;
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
        const size_t taken = out.elements.size();
        if (scan.tape.size() == 1 && scan.tape[0].kind != '[' && scan.tape[0].end != kNone) {
            // A value with nothing inside it to surface, the usual record among them.
            take(bytes, scan.tape[0].begin, scan.tape[0].end, out);
        } else if (!scan.tape.empty()) {
            Surfacer(bytes, scan, out).surface(0);
        }
        if (scan.complete && out.elements.size() > taken) {
            i = scan.end;
            continue;
        }
        // Damaged from here: read on at the next object. A value that is complete but gave nothing is
        // damage as a whole. A text cut short swallows what follows it up to the next quote, the start of
        // the next record among it: then read on inside that text.
        size_t resume = scan.complete ? scan.end : scan.failure;
        if (!scan.complete && scan.lastString != kNone) resume = scan.lastString + 1;
        resume = std::max({resume, i + 1, floor, out.spans.empty() ? size_t{0} : out.spans.back().end});
        floor = std::max(floor, scan.complete ? scan.end : scan.failure);
        i = nextObject(bytes, resume);
    }

    size_t from = start;
    auto keepRun = [&](size_t to) {
        std::string_view run = trimmed(bytes.substr(from, to - from), to == n);
        if (!onlySeparators(run)) out.damaged.emplace_back(run);
    };
    for (const Span& span : out.spans) {
        keepRun(span.begin);
        from = span.end;
    }
    keepRun(n);
    return out;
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

}  // namespace corvalen
